#include "support/dialog_driver.h"

#include <vector>

namespace {

std::function<void(HWND)> s_act;
UINT_PTR s_nTimer = 0;

BOOL CALLBACK FindVisibleDialog(HWND hWnd, LPARAM lParam) {
    char szClass[16] = "";
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (strcmp(szClass, "#32770") == 0 && ::IsWindowVisible(hWnd)) {
        *reinterpret_cast<HWND *>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    HWND hDlg = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindVisibleDialog,
                        reinterpret_cast<LPARAM>(&hDlg));
    if (!hDlg || !s_act)
        return;
    ::KillTimer(NULL, s_nTimer);
    s_nTimer = 0;
    std::function<void(HWND)> act;
    act.swap(s_act);
    act(hDlg);
}

void NotifyList(HWND hDlg, int nListID, int nCode) {
    ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nListID, nCode),
                   reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nListID)));
}

}  // namespace

INT_PTR WithDialog(const std::function<INT_PTR()> &run, const std::function<void(HWND)> &act) {
    s_act = act;
    s_nTimer = ::SetTimer(NULL, 0, 50, OnTimer);
    const INT_PTR nResult = run();
    if (s_nTimer)
        ::KillTimer(NULL, s_nTimer);
    s_nTimer = 0;
    s_act = nullptr;
    return nResult;
}

void PressButton(HWND hDlg, int nID) {
    HWND hButton = ::GetDlgItem(hDlg, nID);
    if (hButton && !::IsWindowEnabled(hButton))
        return;
    ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
}

void SelectListItem(HWND hDlg, int nListID, int nItem) {
    ::SendDlgItemMessageA(hDlg, nListID, LB_SETCURSEL, nItem, 0);
    NotifyList(hDlg, nListID, LBN_SELCHANGE);
}

void DoubleClickListItem(HWND hDlg, int nListID, int nItem) {
    SelectListItem(hDlg, nListID, nItem);
    NotifyList(hDlg, nListID, LBN_DBLCLK);
}

std::string WindowText(HWND hWnd) {
    std::vector<char> text(::GetWindowTextLengthA(hWnd) + 1, '\0');
    ::GetWindowTextA(hWnd, text.data(), static_cast<int>(text.size()));
    return text.data();
}

std::string ListItemText(HWND hList, int nItem) {
    const LRESULT nLength = ::SendMessageA(hList, LB_GETTEXTLEN, nItem, 0);
    if (nLength < 0)
        return std::string();
    std::vector<char> text(nLength + 1, '\0');
    ::SendMessageA(hList, LB_GETTEXT, nItem, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void SetColourDialogColour(HWND hDlg, COLORREF crColour) {
    // The colour dialog's fields for red, green and blue; a change of their text
    // moves the dialog's colour.
    const int nFieldIDs[] = {706, 707, 708};
    const BYTE parts[] = {GetRValue(crColour), GetGValue(crColour), GetBValue(crColour)};
    for (int i = 0; i < 3; ++i)
        ::SetDlgItemInt(hDlg, nFieldIDs[i], parts[i], FALSE);
}
