// Every text of both dialogs fits its box at 100 % and 150 %, under the fonts
// the platform has: drawn from outside in the fonts the dialog gives its
// controls, and the ink measured. The build runs these in each of the nine
// languages (the locale the tests start in) and at each resolution, in a Wine
// session started at it; the sessions end every program, so they run alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resources/resource_ids.h"
#include "support/canvas.h"
#include "support/installation.h"
#include "support/player_window.h"
#include "support/screen_settings.h"
#include "support/starter_process.h"

namespace {

struct Language {
    LANGID primary;
    const char* developerPlay;  // button 1002's text, proof that the language took
    const char* playerPlay;
};

const Language kLanguages[] = {
    {LANG_CZECH, "Spustit &hru", "Spustit &hru"},
    {LANG_GERMAN, "&Spiel starten", "&Spiel starten"},
    {LANG_ENGLISH, "Play the &Game", "Play the &Game"},
    {LANG_SPANISH, "Ejecutar &partida", "Iniciar &partida"},
    {LANG_FRENCH, "&Jouer le jeu", "&Jouer le jeu"},
    {LANG_ITALIAN, "Lancia il &Gioco", "Avvia &Gioco"},
    {LANG_POLISH, "Uruchom &gre", "&Graj"},
    {LANG_ROMANIAN, "\xc3\x8e" "ncepe &jocul", "\xc3\x8e" "ncepe &jocul"},
    {LANG_RUSSIAN, "\xd0\x97\xd0\xb0\xd0\xbf\xd1\x83\xd1\x81\xd1\x82\xd0\xb8\xd1\x82\xd1\x8c &\xd0\xb8\xd0\xb3\xd1\x80\xd1\x83",
     "\xd0\x9d\xd0\xb0\xd1\x87\xd0\xb0\xd1\x82\xd1\x8c &\xd0\xb8\xd0\xb3\xd1\x80\xd1\x83"},
};

// The language the tests run in; English for any other.
const Language& TestLanguage()
{
    LANGID primary = PRIMARYLANGID(GetUserDefaultUILanguage());
    for (const Language& language : kLanguages) {
        if (language.primary == primary)
            return language;
    }
    return kLanguages[2];
}


// The fonts the dialog gives its controls: the template's 8-point face, and
// 10 points for the launch buttons.
HFONT DialogFontAt(int points, int dpi)
{
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
}

// Pixels from the text's left edge to the right edge of its ink, as a
// control draws it in the font selected into context: what its box must
// hold. Wine 10's DT_CALCRECT answers up to an eighth more than it draws,
// Wine 8's a few pixels less, so that extent only sizes the canvas.
int InkWidth(HDC context, const wchar_t* text, int length)
{
    RECT extent = {};
    DrawTextW(context, text, length, &extent, DT_CALCRECT | DT_SINGLELINE);
    Canvas canvas(2 * extent.right + 16, extent.bottom + 4);
    if (!canvas.valid()) {
        ADD_FAILURE() << "no bitmap to draw the text on";
        return canvas.width();
    }
    HDC drawing = canvas.context();
    SelectObject(drawing, GetCurrentObject(context, OBJ_FONT));
    RECT all = {0, 0, canvas.width(), canvas.height()};
    FillRect(drawing, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(drawing, RGB(0, 0, 0));
    SetBkMode(drawing, TRANSPARENT);
    DrawTextW(drawing, text, length, &all, DT_SINGLELINE);
    int inked = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = canvas.width() - 1; x >= inked; --x) {
            if (canvas.pixel(x, y) != RGB(255, 255, 255)) {
                inked = x + 1;
                break;
            }
        }
    }
    return inked;
}

bool IsCheckBox(HWND control)
{
    LONG kind = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return ClassNameOf(control) == "Button" && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX);
}

bool IsPushButton(HWND control)
{
    LONG kind = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return ClassNameOf(control) == "Button" && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
}

// What a control's text needs beside the text itself: the check box's glyph
// and gap, or a push button's frame.
int Allowance(HWND control, HDC context, int dpi)
{
    if (IsCheckBox(control)) {
        SIZE zero = {};
        GetTextExtentPoint32W(context, L"0", 1, &zero);
        return MulDiv(12, dpi, 96) + 1 + zero.cx / 2;
    }
    if (IsPushButton(control))
        return 2 * MulDiv(4, dpi, 96);
    return 0;
}

// The run is in the language it was asked for, not in English by default
// (the starters inherit the locale the tests run in).
TEST(TestLocale, IsTheOneTheRunAskedFor)
{
    char asked[32];
    const DWORD length = GetEnvironmentVariableA("STARTER_TEST_LOCALE", asked, sizeof asked);
    if (length == 0 || length >= sizeof asked)
        GTEST_SKIP() << "no language asked for";
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
    // "de_DE.UTF-8" asks for "de-DE".
    std::wstring expected(asked, asked + 5);
    expected[2] = L'-';
    EXPECT_EQ(std::wstring(name), expected);
}

class DialogTexts : public testing::TestWithParam<StarterBuild> {};

TEST_P(DialogTexts, EveryTextFitsItsBox)
{
    const StarterBuild build = GetParam();
    const int dpi = SessionScreenDpi();
    if (dpi == 0)
        GTEST_SKIP() << kNeedsSessionScreen;
    StoredPlacementCleared placement;  // a player opens at its template size
    GameInstallation installation(build);
    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(WindowTextUtf8(starter.control(IDC_PLAY)),
              build == StarterBuild::Developer ? TestLanguage().developerPlay : TestLanguage().playerPlay);
    if (const int windowDpi = DpiOfWindow(dialog); windowDpi != 0) {
        ASSERT_EQ(windowDpi, dpi);
    }

    HDC context = CreateCompatibleDC(nullptr);
    HFONT templateFont = DialogFontAt(8, dpi);
    HFONT launchFont = DialogFontAt(10, dpi);
    int measured = 0;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
        wchar_t text[256];
        int length = GetWindowTextW(control, text, 256);
        if (!IsWindowVisible(control) || length == 0 || ClassNameOf(control) == "RICHEDIT")
            continue;
        int id = GetDlgCtrlID(control);
        SelectObject(context, id == IDC_PLAY || id == IDC_EDITOR ? launchFont : templateFont);
        const int ink = InkWidth(context, text, length);
        RECT box = {};
        GetClientRect(control, &box);
        EXPECT_LE(ink + Allowance(control, context, dpi), box.right)
            << WindowTextUtf8(control) << " (control " << id << ")";
        ++measured;
    }
    EXPECT_GE(measured, build == StarterBuild::Developer ? 12 : 1);
    DeleteDC(context);
    DeleteObject(templateFont);
    DeleteObject(launchFont);

    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, DialogTexts, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
