// CWnd: the default message handlers and the thin wrappers that do more than one call.
#include "afxwin.h"

#include <algorithm>

// Each default handler passes its message on unchanged.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
// Default takes no arguments, so values that an override changes before calling the base handler
// have no effect here.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
// Where a message has a result, Default's answer is handed back because the system acts on it:
// here non-zero means the background is erased.
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return (HBRUSH)Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }

// Bits are removed first and added second, so a bit in both masks ends up set: style 5, remove 4,
// add 2 gives 3. FALSE means nothing changed, and then nFlags is not applied either.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD dwStyle = (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)dwNewStyle);
    // Position, size, order and activation are kept; the caller's flags do the work, such as
    // SWP_FRAMECHANGED, which a changed border needs to show.
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

// Works as ModifyStyle does, on the extended style.
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD dwStyle = (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, (LONG)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

// For a pop-up the system gives the owner here. The object may be a temporary one that idle
// processing deletes, so do not store the pointer; the same goes for the other FromHandle results
// below.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

// A NULL new parent makes the desktop the parent. The result is the previous parent.
CWnd* CWnd::SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd())); }

CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }

CFrameWnd* CWnd::GetParentFrame() const {
    if (m_hWnd == NULL)
        return NULL;
    // The search starts above this window, so a frame never finds itself. Only permanent objects
    // are looked at, since a temporary one would not carry the real class.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return (CFrameWnd*)pWnd;
    }
    return NULL;
}

CWnd* CWnd::GetTopLevelParent() const {
    if (m_hWnd == NULL)
        return NULL;
    HWND hWnd = m_hWnd;
    // GetParent also steps from a pop-up to its owner, so a dialog owned by a frame ends at that
    // frame or above it, not at itself.
    for (HWND hWndParent; (hWndParent = ::GetParent(hWnd)) != NULL;)
        hWnd = hWndParent;
    return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
    if (m_hWnd == NULL)
        return NULL;
    CFrameWnd* pFrame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? (CFrameWnd*)this : GetParentFrame();
    // Climbs from frame to frame until none lies above, as from an MDI child to the main frame.
    while (pFrame != NULL) {
        CFrameWnd* pParent = pFrame->GetParentFrame();
        if (pParent == NULL)
            break;
        pFrame = pParent;
    }
    return pFrame;
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

// The result is the window that had the focus before, not this one; SetActiveWindow and SetCapture
// likewise return the previous holder.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* PASCAL CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* PASCAL CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* PASCAL CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// The rectangle is treated as two points lying one after the other, left/top and right/bottom,
// each converted by itself.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
}

// The system wants a size where the rectangle has edges: 10, 20, 110, 70 becomes 100 wide and 50
// high.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // The special insert-after values (&wndTop and the like) are handles in disguise.
    HWND hWndInsertAfter = (HWND)pWndInsertAfter;
    // NULL is not followed as a pointer: it falls under the limit and reaches the system as
    // HWND_TOP.
    if ((UINT_PTR)pWndInsertAfter > 0xFFFF)
        hWndInsertAfter = pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
}

// A child is centred in its parent's client area. A pop-up is centred over its owner
// (over the work area when the owner is hidden or minimised) and kept on the work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    const BOOL bChild = (GetStyle() & WS_CHILD) != 0;
    HWND hWndCenter = pAlternateOwner != NULL ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // For a child the parent wins even over pAlternateOwner, as its position is counted in the
    // parent's client area.
    if (bChild)
        hWndCenter = ::GetParent(m_hWnd);
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    CRect rcArea, rcCenter;
    if (bChild) {
        ::GetClientRect(hWndCenter, &rcArea);
        rcCenter = rcArea;
    } else {
        const DWORD dwCenterStyle = hWndCenter != NULL ? (DWORD)::GetWindowLongA(hWndCenter, GWL_STYLE) : 0;
        // A minimised window's rectangle says nothing useful about where to centre, so it is
        // dropped in favour of the work area.
        if (!(dwCenterStyle & WS_VISIBLE) || (dwCenterStyle & WS_MINIMIZE))
            hWndCenter = NULL;
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
        if (hWndCenter != NULL)
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }
    // With a centre area from 100 to 500 and a dialog 200 wide, x is 300 - 100 = 200.
    int x = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    // The outer max lets the left edge win when the dialog is too wide: on an area from 0 to 1000,
    // a width of 1200 gives -200 from min, then 0. The top edge is treated alike, which keeps the
    // caption reachable.
    x = std::max((int)rcArea.left, std::min(x, (int)rcArea.right - rcDlg.Width()));
    y = std::max((int)rcArea.top, std::min(y, (int)rcArea.bottom - rcDlg.Height()));
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Each successful GetDC or GetWindowDC needs a ReleaseDC on the same window.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc()); }

void CWnd::GetWindowText(CString& rString) const {
    // The extra character is for the terminating zero. The reported length may exceed the real
    // one, so ReleaseBuffer sets the string's length from the text actually copied.
    int nLen = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(nLen), nLen + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so a missing control leaves an empty string and not the caller's old text.
    rString.Empty();
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd == NULL)
        return 0;
    int nLen = ::GetWindowTextLengthA(hWnd);
    ::GetWindowTextA(hWnd, rString.GetBuffer(nLen), nLen + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

// The window does not take over the font: pFont's handle must live as long as the window uses it.
// A NULL pFont selects the system font.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), bRedraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        ::SendMessage(hWndChild, message, wParam, lParam);
        // The child has had the message before its own children get it. Asking for a grandchild
        // first avoids making an object for a window that has none.
        if (bDeep && ::GetTopWindow(hWndChild) != NULL)
            CWnd::FromHandle(hWndChild)->SendMessageToDescendants(message, wParam, lParam, bDeep);
    }
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
// A NULL pMenu removes the menu. The system does not destroy the menu replaced, so that is left to
// its holder.
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu()); }
// FALSE gives the window's own copy of the system menu for changing; TRUE restores the default
// menu, and the system then returns NULL.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }
