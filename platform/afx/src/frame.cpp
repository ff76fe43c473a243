// CFrameWnd: a frame with one client pane (a view, a splitter or an MDI client), the
// active view, and the first stage of command routing.
#include "afxwin.h"

// Builds a frame whose menu, title, accelerators and icon share one resource id, fills its client
// area with one pane and tracks the active view. LoadFrame calls Create, and the WM_CREATE sent
// during that call builds the view named in the create context and lays it out. m_pViewActive then
// steers commands, focus, accelerators and closing, so it is changed through SetActiveView and
// cleared in OnDestroy. Frames delete themselves in PostNcDestroy and must therefore be allocated
// with new.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// Width or height of a rectangle, with CW_USEDEFAULT passed through as Windows expects.
int Extent(LONG from, LONG to) { return (int)((unsigned)to - (unsigned)from); }

// Only the part before the first newline is the title: "Editor\nText" gives "Editor". A string
// without a newline is used whole.
CString FrameTitle(UINT nIDResource) {
    CString strFull;
    strFull.LoadString(nIDResource);
    int nEnd = strFull.Find('\n');
    return nEnd < 0 ? strFull : strFull.Left(nEnd);
}

}

CFrameWnd::CFrameWnd()
    : m_hMenuDefault(NULL), m_hAccelTable(NULL), m_bAutoMenuEnable(TRUE), m_pViewActive(NULL), m_nIDHelp(0) {}

CFrameWnd::~CFrameWnd() {}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL) {
        HINSTANCE hInst = AfxFindResourceHandle(lpszMenuName, RT_MENU);
        hMenu = ::LoadMenuA(hInst, lpszMenuName);
        if (hMenu == NULL)
            return FALSE;
    }
    // Set before CreateEx, so the menu is already known to handlers that run during the window's
    // creation.
    m_hMenuDefault = hMenu;
    // For rectDefault, Extent computes 0 - 0x80000000 unsigned, which is 0x80000000, or
    // CW_USEDEFAULT again; the signed subtraction would overflow. An ordinary 10 to 110 gives 100.
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
            Extent(rect.left, rect.right), Extent(rect.top, rect.bottom), pParentWnd->GetSafeHwnd(), hMenu,
            (LPVOID)pContext)) {
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        m_hMenuDefault = NULL;
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    LPCSTR lpszMenu = MAKEINTRESOURCE(nIDResource);
    // Create fails when a named menu cannot be loaded, so a missing one is turned into NULL here
    // and the frame simply has no menu.
    if (::FindResourceA(AfxFindResourceHandle(lpszMenu, RT_MENU), lpszMenu, RT_MENU) == NULL)
        lpszMenu = NULL;
    CString strTitle = FrameTitle(nIDResource);
    if (!Create(NULL, strTitle, dwDefaultStyle, rectDefault, pParentWnd, lpszMenu, 0, pContext))
        return FALSE;
    LPCSTR lpszAccel = MAKEINTRESOURCE(nIDResource);
    HINSTANCE hInst = AfxFindResourceHandle(lpszAccel, RT_ACCELERATOR);
    if (::FindResourceA(hInst, lpszAccel, RT_ACCELERATOR) != NULL)
        m_hAccelTable = ::LoadAcceleratorsA(hInst, lpszAccel);
    // LoadIconA returns a shared icon, so the frame does not destroy it.
    HICON hIcon = ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON), MAKEINTRESOURCE(nIDResource));
    if (hIcon != NULL)
        SendMessage(WM_SETICON, ICON_BIG, (LPARAM)hIcon);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    return OnCreateHelper(lpcs, (CCreateContext*)lpcs->lpCreateParams) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    if (CWnd::OnCreate(lpcs) == -1)
        return FALSE;
    // The client comes before RecalcLayout because CreateView makes the view with an empty
    // rectangle; the layout gives it its first real size.
    if (!OnCreateClient(lpcs, pContext))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // Without a context or a view class the frame is still valid, just empty.
    if (pContext != NULL && pContext->m_pNewViewClass != NULL)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != NULL;
    return TRUE;
}

// The id given to the pane matters later: RecalcLayout and InitialUpdateFrame find the pane again
// by AFX_IDW_PANE_FIRST.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    // Any CWnd class will do as the pane, not just a CView. CreateObject may give NULL, and
    // deleting NULL does nothing.
    if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return NULL;
    }
    CWnd* pView = (CWnd*)pObject;
    // A view that fails to be created deletes itself when its window goes.
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return NULL;
    return pView;
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // During the old view's notification the frame reports no active view. The new pointer is
    // stored before the second call, so code run by that view already finds itself active.
    m_pViewActive = NULL;
    if (bNotify && pViewOld != NULL)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew != NULL)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive != NULL ? m_pViewActive->GetDocument() : NULL;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    CView* pView = NULL;
    if (GetActiveView() == NULL) {
        // The first pane, or the first pane of a splitter in it.
        CWnd* pWnd = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        if (pWnd != NULL && !pWnd->IsKindOf(RUNTIME_CLASS(CView)))
            pWnd = CWnd::FromHandlePermanent(::GetDlgItem(pWnd->m_hWnd, AFX_IDW_PANE_FIRST));
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            pView = (CView*)pWnd;
            // No notification yet: the frame may still be hidden, and the view could not usefully
            // take the focus. OnActivateView follows after ActivateFrame.
            SetActiveView(pView, FALSE);
        }
    }
    // Sent once the active view is known and before the frame is shown, so views are filled before
    // they first appear.
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    if (bMakeVisible) {
        ActivateFrame();
        if (pView != NULL)
            pView->OnActivateView(TRUE, pView, pView);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // With -1 the command depends on the state: a hidden frame is shown, a minimized one restored.
    // A visible one keeps -1 and is only brought to the top, so a maximized frame stays maximized.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::RecalcLayout(BOOL) {
    HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hWndPane == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    ::MoveWindow(hWndPane, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // The caption changes only for child frames with FWS_ADDTOTITLE and an active document. A
    // top-level frame keeps the text it was created with.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0 || !bAddToTitle)
        return;
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != NULL && (GetStyle() & WS_CHILD))
        SetWindowText(pDoc->GetTitle());
}

HACCEL CFrameWnd::GetDefaultAccelerator() {
    CDocument* pDoc = GetActiveDocument();
    HACCEL hAccel = pDoc != NULL ? pDoc->GetDefaultAccel() : NULL;
    // The document's accelerator table replaces the frame's own rather than adding to it.
    return hAccel != NULL ? hAccel : m_hAccelTable;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CView* pView = GetActiveView();
    // The active view passes on to its document what it does not handle, so the order is view,
    // document, frame, application, and the first handler ends the search.
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = GetDefaultAccelerator();
        // The key's command goes to the frame even though the focus is usually in the view. TRUE
        // stops the message from being dispatched as typing as well.
        if (hAccel != NULL && ::TranslateAcceleratorA(m_hWnd, hAccel, pMsg))
            return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnDestroy() {
    // Windows destroys the children after the parent's WM_DESTROY, so the pointer is dropped
    // before the view object goes.
    m_pViewActive = NULL;
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose() {
    CDocument* pDocument = GetActiveDocument();
    // FALSE means that the user cancelled or the save failed, and the frame stays.
    if (pDocument != NULL && !pDocument->CanCloseFrame(this))
        return;
    if (pDocument != NULL && pDocument->m_bAutoDelete) {
        BOOL bOtherFrame = FALSE;
        for (POSITION pos = pDocument->GetFirstViewPosition(); pos != NULL;) {
            // With a second frame on the document, CanCloseFrame asked nothing and only this frame
            // goes. Otherwise OnCloseDocument destroys this frame through its views, so the code
            // after it must return without touching members.
            if (pDocument->GetNextView(pos)->GetParentFrame() != this) {
                bOtherFrame = TRUE;
                break;
            }
        }
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();   // closes this frame too
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, and the pane keeps its size until the frame is
    // restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) {
    // TRUE tells Windows that the background is done, which avoids flicker before the view paints.
    if (m_pViewActive != NULL)
        return TRUE;   // the view covers the client area
    return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu) {
    CWnd::OnInitMenuPopup(pMenu, nIndex, bSysMenu);
    if (bSysMenu || pMenu == NULL)
        return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pMenu->GetMenuItemID(state.m_nIndex);
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue;   // separators and popups
        state.m_pSubMenu = NULL;
        // System and MDI window-list commands are left to Windows.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        // An update handler may have removed items.
        UINT nCount = pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            // Moves back by the number of removed items. If the handler for item 2 of 5 deletes
            // it, nCount is 4, the index drops to 1, and the loop's increment returns it to 2,
            // where the former item 3 now is.
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pMenu->GetMenuItemID(state.m_nIndex) == state.m_nID)
                state.m_nIndex++;
        }
        // Taken fresh on each pass, so items added by a handler are visited too.
        state.m_nIndexMax = nCount;
    }
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // The active view (of the active child, for an MDI frame) takes the focus again when
    // its frame becomes active: it may have been made active while the frame was not.
    CFrameWnd* pActiveFrame = GetActiveFrame();
    CView* pActiveView = GetActiveView();
    // An MDI frame may have no active view of its own, and the active child's view is used
    // instead.
    if (pActiveView == NULL && pActiveFrame != NULL)
        pActiveView = pActiveFrame->GetActiveView();
    if (pActiveView == NULL)
        return;
    // The view is passed as both new and old, since the active view does not change and only the
    // focus is taken again.
    if (nState != WA_INACTIVE && !bMinimized)
        pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
    // Called on deactivation and for a minimized frame too, so the view can tell the cases apart
    // by nState.
    pActiveView->OnActivateFrame(nState, pActiveFrame);
}
