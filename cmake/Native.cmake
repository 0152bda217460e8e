# Native configuration: the platform-free logic and its tests, with
# AddressSanitizer and UndefinedBehaviorSanitizer; libFuzzer targets with clang.

set(STARTER_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_compile_options(${STARTER_SANITIZERS})
add_link_options(${STARTER_SANITIZERS})

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)

add_library(starter_portable STATIC ${STARTER_PORTABLE_SOURCES})
target_include_directories(starter_portable PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(starter_portable PRIVATE ${STARTER_WARNINGS})

file(GLOB NATIVE_TEST_SOURCES CONFIGURE_DEPENDS tests/native/*.cpp)
# The picture strip's encoder is tested here too; the generator itself runs in
# the Windows build. So is the reader of the fault build's file-call log, whose
# rules the fault tests apply under Wine, the disk states of the power-cut
# table, and the explorer's cases.
add_executable(native_tests ${NATIVE_TEST_SOURCES} resources/pictures/rle8.cpp tests/faults/seam_log.cpp
               tests/faults/power_cut.cpp tests/explore/explore_case.cpp)
target_include_directories(native_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(native_tests PRIVATE starter_portable GTest::gtest_main GTest::gmock)
target_compile_options(native_tests PRIVATE ${STARTER_WARNINGS})
gtest_discover_tests(native_tests TEST_PREFIX "native." DISCOVERY_MODE PRE_TEST)

# The includes keep the layers of the code; the check itself is tried on
# small trees, one of them with each rule broken.
add_test(NAME native.layers COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_SOURCE_DIR})
add_test(NAME native.layers.check COMMAND ${CMAKE_SOURCE_DIR}/tests/layers/check-layers-test)

if(EXISTS ${CMAKE_SOURCE_DIR}/fuzz/CMakeLists.txt)
  add_subdirectory(fuzz)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/bench/CMakeLists.txt)
  add_subdirectory(bench)
endif()
