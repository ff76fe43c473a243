// The real common dialogs: the colour dialog starts at the given colour, and the font
// dialog built from a character format runs a hook put in front of the library's.
#include "afx_test_support.h"
#include <afxdlgs.h>
#include <gtest/gtest.h>

namespace {

HWND g_hCommonDialog = NULL;
int g_nButton = IDOK;

// Returning FALSE ends the enumeration, so the first visible window of the system dialog class
// "#32770" is kept; an invisible one is passed over.
BOOL CALLBACK FindDialog(HWND hWnd, LPARAM) {
    char szClass[16];
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (strcmp(szClass, "#32770") == 0 && ::IsWindowVisible(hWnd)) {
        g_hCommonDialog = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Presses the button of the common dialog once it shows (from inside its modal loop).
void CALLBACK PressButton(HWND, UINT, UINT_PTR idEvent, DWORD) {
    // Cleared on each tick, so a handle left from an earlier dialog is not taken for the new one.
    g_hCommonDialog = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, 0);
    // With no dialog up yet the timer is left running and the next tick tries again; it is killed
    // only once there is a button to press.
    if (g_hCommonDialog == NULL)
        return;
    ::KillTimer(NULL, idEvent);
    ::PostMessageA(g_hCommonDialog, WM_COMMAND, g_nButton, (LPARAM)::GetDlgItem(g_hCommonDialog, g_nButton));
}

// The test stores the library's hook here before FontHook takes its place in m_cf; FontHook passes
// messages on through it.
LPCFHOOKPROC g_pfnLibraryHook = NULL;
bool g_bHookSawInit = false;
bool g_bColourBoxHidden = false;

// Answers WM_INITDIALOG itself, so the library's hook does not get that message from here; other
// messages are forwarded with their result.
UINT_PTR CALLBACK FontHook(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        g_bHookSawInit = true;
        HWND hColour = ::GetDlgItem(hDlg, 1139);
        if (hColour != NULL)
            ::ShowWindow(hColour, SW_HIDE);
        g_bColourBoxHidden = hColour != NULL && !::IsWindowVisible(hColour);
        return TRUE;
    }
    return g_pfnLibraryHook != NULL ? g_pfnLibraryHook(hDlg, message, wParam, lParam) : 0;
}

}

TEST(CommonDialogTest, ColourDialogStartsAtTheGivenColour) {
    // A COLORREF is laid out as 0x00BBGGRR, so 0x80FFFF is blue 128, green 255, red 255.
    CColorDialog dlg(0x80FFFF);
    EXPECT_TRUE(dlg.m_cc.Flags & CC_RGBINIT);
    g_nButton = IDOK;
    // A timer without a window calls PressButton from whatever message loop runs on this thread,
    // here the one inside DoModal, so it must be set before DoModal blocks.
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, PressButton);
    EXPECT_EQ(IDOK, dlg.DoModal());
    ::KillTimer(NULL, timer);
    EXPECT_EQ(0x80FFFFu, dlg.GetColor());

    CColorDialog cancelled(RGB(1, 2, 3));
    // Cancel has to come back from DoModal as IDCANCEL, not IDOK.
    g_nButton = IDCANCEL;
    timer = ::SetTimer(NULL, 0, 100, PressButton);
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    ::KillTimer(NULL, timer);
}

TEST(CommonDialogTest, FontDialogFromCharacterFormatWithHook) {
    CHARFORMAT cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR | CFM_FACE | CFM_SIZE;
    cf.dwEffects = CFE_BOLD | CFE_UNDERLINE;
    cf.crTextColor = RGB(0, 0, 255);
    cf.yHeight = 200;   // 10 points
    strcpy(cf.szFaceName, "Tahoma");
    CFontDialog dlg(cf, CF_SCREENFONTS | CF_NOSCRIPTSEL);
    // What the character format leaves out: the script; effects come with its mask.
    EXPECT_EQ((DWORD)(CF_SCREENFONTS | CF_NOSCRIPTSEL | CF_EFFECTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT), dlg.m_cf.Flags);
    EXPECT_EQ(FW_BOLD, dlg.m_lf.lfWeight);
    EXPECT_TRUE(dlg.m_lf.lfUnderline);
    EXPECT_NE(nullptr, (void*)dlg.m_cf.lpfnHook);

    // The library's hook must be saved before the field is overwritten: saved afterwards, FontHook
    // would forward to itself without end.
    g_pfnLibraryHook = dlg.m_cf.lpfnHook;
    dlg.m_cf.lpfnHook = FontHook;
    g_bHookSawInit = g_bColourBoxHidden = false;
    g_nButton = IDOK;
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, PressButton);
    EXPECT_EQ(IDOK, dlg.DoModal());
    ::KillTimer(NULL, timer);
    EXPECT_TRUE(g_bHookSawInit);
    EXPECT_TRUE(g_bColourBoxHidden);
    EXPECT_STREQ("Tahoma", dlg.GetFaceName());
    EXPECT_EQ(700, dlg.GetWeight());
    EXPECT_TRUE(dlg.IsUnderline());
    EXPECT_FALSE(dlg.IsItalic());
    // GetSize counts tenths of a point: yHeight 200 is in twentieths, so 200 / 20 = 10 points,
    // which gives 100.
    EXPECT_EQ(100, dlg.GetSize());
}
