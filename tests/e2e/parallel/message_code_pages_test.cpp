// Every text of the starters' string tables can be shown in the ANSI code
// page of its language: the starters load their texts with LoadStringA,
// which narrows them through that code page, and a letter it lacks comes out
// as "?" (Romanian's s and t with a comma below are not in code page 1250;
// the same letters with a cedilla are).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "support/installation.h"

namespace {

// The ANSI code page of each language's Windows.
UINT AnsiCodePageOf(LANGID language)
{
    switch (PRIMARYLANGID(language)) {
    case LANG_CZECH:
    case LANG_POLISH:
    case LANG_ROMANIAN:
        return 1250;
    case LANG_RUSSIAN:
        return 1251;
    default:
        return 1252;
    }
}

struct Table {
    HMODULE module;
    std::vector<std::string> faults;
};

// Each string of one block of 16 in one language that its code page cannot
// hold, as "language id: text" in UTF-8.
void CheckBlock(Table& table, LPCSTR block, LANGID language)
{
    HRSRC found = FindResourceExA(table.module, RT_STRING, block, language);
    const auto* data = static_cast<const WCHAR*>(found != nullptr ? LockResource(LoadResource(table.module, found)) : nullptr);
    if (data == nullptr) {
        table.faults.push_back("block " + std::to_string(reinterpret_cast<ULONG_PTR>(block)) + " unreadable");
        return;
    }
    const DWORD size = SizeofResource(table.module, found) / sizeof(WCHAR);
    DWORD at = 0;
    for (int entry = 0; entry < 16 && at < size; ++entry) {
        const DWORD length = data[at++];
        if (length == 0 || at + length > size) {
            at += length;
            continue;
        }
        const WCHAR* text = data + at;
        at += length;
        BOOL lacking = FALSE;
        WideCharToMultiByte(AnsiCodePageOf(language), WC_NO_BEST_FIT_CHARS, text, static_cast<int>(length), nullptr,
                            0, nullptr, &lacking);
        if (!lacking)
            continue;
        std::string utf8(length * 4, '\0');
        utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(),
                                        static_cast<int>(utf8.size()), nullptr, nullptr));
        const int id = (static_cast<int>(reinterpret_cast<ULONG_PTR>(block)) - 1) * 16 + entry;
        table.faults.push_back("language " + std::to_string(language) + " id " + std::to_string(id) + ": " + utf8);
    }
}

BOOL CALLBACK OnLanguage(HMODULE, LPCSTR, LPCSTR block, WORD language, LONG_PTR cookie)
{
    CheckBlock(*reinterpret_cast<Table*>(cookie), block, language);
    return TRUE;
}

BOOL CALLBACK OnBlock(HMODULE module, LPCSTR type, LPSTR block, LONG_PTR cookie)
{
    EnumResourceLanguagesA(module, type, block, OnLanguage, cookie);
    return TRUE;
}

class MessageCodePages : public ::testing::TestWithParam<StarterBuild> {};

TEST_P(MessageCodePages, EveryTextFitsItsLanguagesCodePage)
{
    HMODULE module = LoadLibraryExA(StarterPathFor(GetParam()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << GetLastError();
    Table table{module, {}};
    EXPECT_TRUE(EnumResourceNamesA(module, RT_STRING, OnBlock, reinterpret_cast<LONG_PTR>(&table)));
    FreeLibrary(module);
    std::string all;
    for (const std::string& fault : table.faults)
        all += fault + "\n";
    EXPECT_TRUE(table.faults.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(BothStarters, MessageCodePages,
                         ::testing::Values(StarterBuild::Developer, StarterBuild::Player),
                         [](const testing::TestParamInfo<StarterBuild>& param) {
                             return param.param == StarterBuild::Developer ? "Developer" : "Player";
                         });

} // namespace
