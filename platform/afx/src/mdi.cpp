// MDI frames and their children: the frame's client is the system's MDICLIENT; a child
// swaps the frame's menu while it is active.
#include "afxwin.h"
#include "dispatch.h"

// Runs a frame window whose client area is the system's MDICLIENT window, and the child frames
// that live inside it. OnCreateClient creates that window and gives it the popup in which the
// system lists the children. Commands are offered to the active child first and go to the frame if
// the child declines them. The client window keeps track of the active child, so the code asks it
// each time instead of storing a pointer. When activation changes, OnMDIActivate chooses a menu
// and the frame installs it through MDISetMenu.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_SIZE()
    ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTileHorz)
    ON_COMMAND(ID_WINDOW_TILE_VERT, OnWindowTileVert)
    ON_COMMAND(ID_WINDOW_ARRANGE, OnWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// CMDIFrameWnd

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL) {}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

// The frame's menu must already be set here, because the window popup is searched for in it.
// Without a menu or a matching popup NULL is passed on, and the client is created without a list
// of children.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
    HMENU hMenu = ::GetMenu(m_hWnd);
    HMENU hWindowMenu = hMenu != NULL ? GetWindowMenuPopup(hMenu) : NULL;
    return CreateClient(lpcs, CMenu::FromHandle(hWindowMenu));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu) {
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = pWindowMenu->GetSafeHmenu();
    // The system numbers the children upward from this id and uses the same ids for their entries
    // in the window popup, so they must not collide with other command ids.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    // Created with no size; RecalcLayout gives it its place. For a child window the menu argument
    // carries the window id, hence the cast.
    m_hWndMDIClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", NULL,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES,
        0, 0, 0, 0, m_hWnd, (HMENU)(UINT_PTR)AFX_IDW_PANE_FIRST, AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != NULL;
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    // The popup that holds the window commands gets the list of children.
    int nItems = ::GetMenuItemCount(hMenuBar);
    // Searches from the right, so the rightmost matching popup wins. A failed count of -1 skips
    // the loop, and entries that are no popup are passed over.
    for (int i = nItems - 1; i >= 0; i--) {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (hPopup == NULL)
            continue;
        int nSub = ::GetMenuItemCount(hPopup);
        for (int j = 0; j < nSub; j++) {
            UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_SPLIT)
                return hPopup;
        }
    }
    return NULL;
}

// Returns NULL without a client window, without an active child, or if the active window is not
// attached to a CMDIChildWnd. The maximized flag is written before the type check, so it may be
// set even when the result is NULL; without a client window it is left untouched.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    if (m_hWndMDIClient == NULL)
        return NULL;
    BOOL bMaximized = FALSE;
    HWND hWnd = (HWND)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
    if (pbMaximized != NULL)
        *pbMaximized = bMaximized;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
        return NULL;
    return (CMDIChildWnd*)pWnd;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* pActiveChild = MDIGetActive();
    return pActiveChild != NULL ? (CFrameWnd*)pActiveChild : (CFrameWnd*)this;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)pWndActivate->GetSafeHwnd(), 0);
}

// Either pointer may be NULL. The message also moves the list of children to the new window popup.
// The system does not redraw the menu bar for it, so DrawMenuBar must follow. The result is a
// temporary wrapper of the old menu, which is not destroyed here.
CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu) {
    HMENU hOld = (HMENU)::SendMessage(m_hWndMDIClient, WM_MDISETMENU, (WPARAM)pFrameMenu->GetSafeHmenu(),
        (LPARAM)pWindowMenu->GetSafeHmenu());
    ::DrawMenuBar(m_hWnd);
    return CMenu::FromHandle(hOld);
}

// Update requests travel this way as well as commands, so an item can be enabled by the active
// child or, failing that, by the frame.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CMDIChildWnd* pActiveChild = MDIGetActive();
    if (pActiveChild != NULL && pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The active child sees the command first, as if it had been sent to it.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    // A nonzero result means that the child has dealt with the command, and the frame must not
    // handle it a second time.
    if (pActiveChild != NULL && AfxCallWndProc(pActiveChild, pActiveChild->m_hWnd, WM_COMMAND, wParam, lParam) != 0)
        return TRUE;
    return CFrameWnd::OnCommand(wParam, lParam);
}

// The system's MDI keys, such as Ctrl+F4 and Ctrl+F6, are tried before the base class sees the
// message. With no active child they are not translated.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_hWndMDIClient != NULL && MDIGetActive() != NULL && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

// A frame with an MDICLIENT must use DefFrameProc in place of DefWindowProc: it activates a child
// picked from the window list and passes focus on to the client. The client handle is still NULL
// for messages that arrive before CreateClient has finished.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// Gives the client window the frame's whole client area. Sizing messages can come before the
// client exists, hence the check.
void CMDIFrameWnd::RecalcLayout(BOOL) {
    if (m_hWndMDIClient == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    ::MoveWindow(m_hWndMDIClient, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void CMDIFrameWnd::OnSize(UINT nType, int, int) {
    // DefFrameProc would size the client itself; the layout does it instead.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CMDIFrameWnd::OnWindowCascade() { MDICascade(); }
void CMDIFrameWnd::OnWindowTileHorz() { MDITile(MDITILE_HORIZONTAL); }
void CMDIFrameWnd::OnWindowTileVert() { MDITile(MDITILE_VERTICAL); }
void CMDIFrameWnd::OnWindowArrange() { MDIIconArrange(); }
void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != NULL); }

/////////////////////////////////////////////////////////////////////////////
// CMDIChildWnd

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL) {}

// A class name supplied by the caller is kept. WS_CHILD is forced because the window is created
// inside the client window.
BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    cs.style |= WS_CHILD;
    return TRUE;
}

// Creates the child by sending WM_MDICREATE to the client window instead of creating a window
// directly, so that the system registers it as an MDI child. Without a parent the application's
// main window is used, which must then be a CMDIFrameWnd with its client already created.
BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (pParentWnd == NULL) {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd == NULL || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            return FALSE;
        pParentWnd = (CMDIFrameWnd*)pMainWnd;
    }
    if (pParentWnd->m_hWndMDIClient == NULL)
        return FALSE;
    afx_internal::RegisterClasses();

    CREATESTRUCT cs;
    memset(&cs, 0, sizeof(cs));
    cs.style = dwStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.x = rect.left;
    cs.y = rect.top;
    // Unsigned subtraction avoids signed overflow with default positions: a left of CW_USEDEFAULT
    // (0x80000000) and a right of 0 give a width of 0x80000000, which is CW_USEDEFAULT again.
    cs.cx = (int)((unsigned)rect.right - (unsigned)rect.left);
    cs.cy = (int)((unsigned)rect.bottom - (unsigned)rect.top);
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = (LPVOID)pContext;
    // No window exists yet whose destruction would lead to PostNcDestroy, so it is called by hand.
    // Members are not touched after it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    MDICREATESTRUCTA mcs;
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    // The child is created hidden and at normal size, then shown below according to dwStyle once
    // it is complete.
    mcs.style = cs.style & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = (LPARAM)cs.lpCreateParams;

    // The hook surrounds just the message that creates the window and is removed before the result
    // is tested, so a failed creation does not leave it in place.
    afx_internal::HookWindowCreate(this);
    HWND hWnd = (HWND)::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    afx_internal::UnhookWindowCreate();
    if (hWnd == NULL)
        return FALSE;
    if (dwStyle & WS_VISIBLE) {
        ::ShowWindow(hWnd, (dwStyle & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        // Activation leads to OnMDIActivate, which swaps the frame's menu.
        pParentWnd->MDIActivate(this);
    }
    return TRUE;
}

// The menu is loaded before Create, since activation inside Create already needs m_hMenuShared. It
// is loaded once, and a missing menu resource is no error. The title ends at the first line break
// of the string resource: "Sheet\nData" gives "Sheet". A parent that is no CMDIFrameWnd is
// dropped, and Create falls back to the main window.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    LPCSTR lpszRes = MAKEINTRESOURCE(nIDResource);
    HINSTANCE hInst = AfxFindResourceHandle(lpszRes, RT_MENU);
    if (m_hMenuShared == NULL && ::FindResourceA(hInst, lpszRes, RT_MENU) != NULL)
        m_hMenuShared = ::LoadMenuA(hInst, lpszRes);
    CString strTitle;
    strTitle.LoadString(nIDResource);
    int nEnd = strTitle.Find('\n');
    if (nEnd >= 0)
        strTitle = strTitle.Left(nEnd);
    CMDIFrameWnd* pFrame = NULL;
    if (pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        pFrame = (CMDIFrameWnd*)pParentWnd;
    return Create(NULL, strTitle, dwDefaultStyle, rectDefault, pFrame, pContext);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs) {
    // The context travels in the MDI creation record.
    MDICREATESTRUCTA* lpmcs = (MDICREATESTRUCTA*)lpcs->lpCreateParams;
    CCreateContext* pContext = lpmcs != NULL ? (CCreateContext*)lpmcs->lParam : NULL;
    // Returning -1 makes the system destroy the window again, and the WM_MDICREATE sent by Create
    // then yields NULL.
    return OnCreateHelper(lpcs, pContext) ? 0 : -1;
}

// Goes through the client window, which must update its list of children and activate another one.
// The object may be gone when MDIDestroy returns, so no member is read after it.
BOOL CMDIChildWnd::DestroyWindow() {
    if (m_hWnd == NULL)
        return FALSE;
    MDIDestroy();
    return TRUE;
}

// The direct parent is the client window, so the frame is found two levels up.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() {
    HWND hWndClient = ::GetParent(m_hWnd);
    CWnd* pWnd = CWnd::FromHandlePermanent(::GetParent(hWndClient));
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return NULL;
    return (CMDIFrameWnd*)pWnd;
}

void CMDIChildWnd::MDIDestroy() { ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, (WPARAM)m_hWnd, 0); }
void CMDIChildWnd::MDIActivate() { ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, (WPARAM)m_hWnd, 0); }
void CMDIChildWnd::MDIMaximize() { ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, (WPARAM)m_hWnd, 0); }
void CMDIChildWnd::MDIRestore() { ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, (WPARAM)m_hWnd, 0); }

// MDI children need DefMDIChildProc in place of DefWindowProc; it handles activation, maximizing
// and the sizing that goes with them.
LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) { return CFrameWnd::PreTranslateMessage(pMsg); }

// With -1 the show state is worked out: a hidden window is shown normally, an iconic one is
// restored, and a visible one stays as it is, so a maximized child remains maximized.
void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1)
        nCmdShow = IsWindowVisible() ? (IsIconic() ? SW_RESTORE : -1) : SW_SHOWNORMAL;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    MDIActivate();
}

// When the user goes from child A to child B, A is told first and returns early, then B installs
// its menu. When the last child goes, there is no window to activate and the frame's default menu
// returns. The order of choice is the document's menu, the child's shared menu, then the frame's
// default.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    CFrameWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL)
        return;
    HMENU hMenu = NULL;
    if (bActivate) {
        CDocument* pDoc = GetActiveDocument();
        hMenu = pDoc != NULL ? pDoc->GetDefaultMenu() : NULL;
        if (hMenu == NULL)
            hMenu = m_hMenuShared;
    } else if (pActivateWnd != NULL) {
        return;   // the child that becomes active sets its own menu
    }
    if (hMenu == NULL)
        hMenu = pFrame->m_hMenuDefault;
    // Setting the menu that is already there is skipped, which also saves a redraw when two
    // children share one.
    if (hMenu != NULL && hMenu != ::GetMenu(pFrame->m_hWnd))
        pFrame->MDISetMenu(CMenu::FromHandle(hMenu), CMenu::FromHandle(pFrame->GetWindowMenuPopup(hMenu)));
}

int CMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    return CFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) { CFrameWnd::OnSize(nType, cx, cy); }
