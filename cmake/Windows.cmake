# Windows configuration: both starters as single static executables, the
# Windows unit tests and the end-to-end tests, run under Wine.

set(STARTER_WINDOWS_DEFINITIONS WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0600 NOMINMAX)
set(STARTER_STATIC_LINK -static -static-libgcc -static-libstdc++)
set(STARTER_SYSTEM_LIBRARIES comctl32 shell32 advapi32 gdi32 user32 kernel32)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

# Reproducible executables: the same sources give the same bytes in any
# folder, on any machine. No build path is written into them, and the one time
# the linker writes (the PE header's time stamp) is the time of the commit
# built, or SOURCE_DATE_EPOCH where the caller gives one.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
# Small executables: a dialog program gains nothing from -O3's larger code.
# Each function in its own section, and the linker drops those never called.
add_compile_options($<$<CONFIG:Release>:-Os> -ffunction-sections -fdata-sections)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(STARTER_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE STARTER_SOURCE_DATE_EPOCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(STARTER_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(STARTER_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${STARTER_SOURCE_DATE_EPOCH})
else()
  # A source archive without history and no SOURCE_DATE_EPOCH: no time at all.
  message(STATUS "No git history and no SOURCE_DATE_EPOCH: the executables carry no time stamp")
  set(STARTER_TIMESTAMP_LINK -Wl,--no-insert-timestamp)
endif()

add_library(starter_portable STATIC ${STARTER_PORTABLE_SOURCES})
target_include_directories(starter_portable PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(starter_portable PRIVATE ${STARTER_WARNINGS})

# The list pictures and the program icon are drawn by a generator that runs on
# the build machine.
file(GLOB PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/pictures/*.cpp)
set(PICTURE_DIR ${CMAKE_BINARY_DIR}/pictures)
if(PICTURE_SOURCES)
  find_program(HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  add_custom_command(
    OUTPUT ${PICTURE_DIR}/strip.bmp ${PICTURE_DIR}/strip64.bmp ${PICTURE_DIR}/starter.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PICTURE_DIR}
    COMMAND ${HOST_CXX} -std=c++20 -O2 -I${CMAKE_SOURCE_DIR} -o ${PICTURE_DIR}/draw_pictures ${PICTURE_SOURCES}
    COMMAND ${PICTURE_DIR}/draw_pictures ${PICTURE_DIR}
    DEPENDS ${PICTURE_SOURCES}
    COMMENT "Drawing the list pictures and the program icon")
  add_custom_target(pictures DEPENDS ${PICTURE_DIR}/strip.bmp ${PICTURE_DIR}/strip64.bmp ${PICTURE_DIR}/starter.ico)
  set(STARTER_ICON_FILE ${PICTURE_DIR}/starter.ico)
  set(STARTER_STRIP_FILE ${PICTURE_DIR}/strip.bmp)
  set(STARTER_LARGE_STRIP_FILE ${PICTURE_DIR}/strip64.bmp)
else()
  set(STARTER_ICON_FILE ${CMAKE_SOURCE_DIR}/resources/common/placeholder.ico)
endif()
configure_file(resources/generated_files.h.in ${CMAKE_BINARY_DIR}/generated/generated_files.h @ONLY)

# The core: the game run, the mod list, the start-up. Both starters link it.
file(GLOB CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/*/*_win.cpp)
# How the starters end on an exception that nothing caught: theirs alone, so
# it goes into each executable, not into the library the tests link too.
set(STARTER_TERMINATE_SOURCE ${CMAKE_SOURCE_DIR}/core/startup/terminate_win.cpp)
list(REMOVE_ITEM CORE_SOURCES ${STARTER_TERMINATE_SOURCE})
add_library(starter_core STATIC ${CORE_SOURCES})
target_compile_definitions(starter_core PUBLIC ${STARTER_WINDOWS_DEFINITIONS})
target_compile_options(starter_core PRIVATE ${STARTER_WARNINGS})
target_link_libraries(starter_core PUBLIC starter_portable ${STARTER_SYSTEM_LIBRARIES})

# A test build only, in its own build folder (scripts/test-faults): the core's
# file calls are counted and logged, and a chosen one fails or ends the
# process. The deliverables of the ordinary builds never carry it.
option(STARTER_FILE_FAULTS "Build the starters with the fault-injecting file seam (tests only)" OFF)
if(STARTER_FILE_FAULTS)
  target_compile_definitions(starter_core PUBLIC STARTER_FILE_FAULTS)
endif()

# A front end: its dialog file (with WinMain and the front end the core is
# given) goes into the executable, the rest of its Windows code into a library.
function(starter_executable name variant)
  set(dialog_source ${CMAKE_SOURCE_DIR}/${variant}/${variant}_dialog_win.cpp)
  file(GLOB front_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${variant}/*_win.cpp)
  list(REMOVE_ITEM front_sources ${dialog_source})

  add_library(front_${variant} STATIC ${front_sources})
  target_compile_options(front_${variant} PRIVATE ${STARTER_WARNINGS})
  target_link_libraries(front_${variant} PUBLIC starter_core)

  add_executable(${name} WIN32 ${dialog_source} ${STARTER_TERMINATE_SOURCE}
                 ${CMAKE_SOURCE_DIR}/resources/${variant}/starter.rc)
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${STARTER_WARNINGS}>)
  target_link_libraries(${name} PRIVATE front_${variant})
  target_link_options(${name} PRIVATE ${STARTER_STATIC_LINK} -mwindows $<$<CONFIG:Release>:-s> -Wl,--gc-sections
                      ${STARTER_TIMESTAMP_LINK})
  if(STARTER_LINKER_LAUNCHER)
    set_property(TARGET ${name} PROPERTY CXX_LINKER_LAUNCHER ${STARTER_LINKER_LAUNCHER})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/generated)
  # windres does not report the files its script includes.
  file(GLOB rc_parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${variant}/*.rc
       ${CMAKE_SOURCE_DIR}/resources/common/* ${CMAKE_SOURCE_DIR}/resources/resource_ids.h)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/resources/${variant}/starter.rc APPEND PROPERTY OBJECT_DEPENDS ${rc_parts})
  if(TARGET pictures)
    add_dependencies(${name} pictures)
    set_property(SOURCE ${CMAKE_SOURCE_DIR}/resources/${variant}/starter.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${STARTER_ICON_FILE} ${STARTER_STRIP_FILE} ${STARTER_LARGE_STRIP_FILE})
  endif()
endfunction()

starter_executable(ValdunStarter_mod developer)
starter_executable(ValdunStarter player)

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/CMakeLists.txt)
  add_subdirectory(tests)
endif()

if(EXISTS ${CMAKE_SOURCE_DIR}/bench/CMakeLists.txt)
  add_subdirectory(bench)
endif()
