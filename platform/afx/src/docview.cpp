// CDocument and CView: the document's view list, closing, and the view's part in
// activation and command routing.
#include "afxwin.h"

// Links documents and views in both directions: m_viewList on one side and m_pDocument on the
// other, changed together by AddView and RemoveView. A view joins the document of its create
// context during WM_CREATE and leaves it in its destructor, which PostNcDestroy triggers. When the
// last view leaves an m_bAutoDelete document, the document closes and deletes itself. Commands try
// the view first and then its document.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// CDocument

CDocument::CDocument() : m_bAutoDelete(TRUE), m_bModified(FALSE) {}

CDocument::~CDocument() {
    // Clears the back pointers so that a view outliving the document does not call RemoveView on
    // it. RemoveView is not used here, since emptying the list that way could enter
    // OnCloseDocument during destruction.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != NULL;)
        ((CView*)m_viewList.GetNext(pos))->m_pDocument = NULL;
    m_viewList.RemoveAll();
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    for (POSITION pos = GetFirstViewPosition(); pos != NULL;) {
        CFrameWnd* pFrame = GetNextView(pos)->GetParentFrame();
        if (pFrame != NULL)
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL) {
    // Kept as given: module documents may carry names that are not file paths.
    m_strPathName = lpszPathName;
    CString strName(lpszPathName);
    int nSlash = strName.ReverseFind('\\');
    // The later of the two separators counts. In "C:\data/plan.txt" they are at 2 and 7, so the
    // title starts at 8: "plan.txt". Without a separator nSlash is -1 and the whole name is the
    // title.
    if (strName.ReverseFind('/') > nSlash)
        nSlash = strName.ReverseFind('/');
    SetTitle(strName.Mid(nSlash + 1));
}

void CDocument::AddView(CView* pView) {
    if (pView == NULL || m_viewList.Find(pView) != NULL)
        return;
    // A view belongs to one document at a time. If it was the last view of an auto-delete
    // document, that document is deleted by this call.
    if (pView->m_pDocument != NULL && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (pos == NULL)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = NULL;
    // May end in delete this, so nothing may touch the document afterwards.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return (CView*)m_viewList.GetNext(rPosition); }

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION pos = GetFirstViewPosition(); pos != NULL;) {
        CView* pView = GetNextView(pos);
        // The sender is skipped because it already shows its own change. A NULL sender updates
        // every view.
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Reads nothing itself: it leaves an empty, unmodified document for an override to fill.
BOOL CDocument::OnOpenDocument(LPCSTR) {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The document must outlive the closing of its views.
    BOOL bAutoDelete = m_bAutoDelete;
    // While this is FALSE, the last view's departure cannot enter OnCloseDocument again through
    // OnChangedViewList.
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        // The head is fetched afresh each time, because destroying one frame can remove several
        // views from the list.
        CView* pView = (CView*)m_viewList.GetHead();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();   // destroys the view as well
        } else if (pView->m_hWnd != NULL) {
            pView->DestroyWindow();
        }
        // A view without a window or one that survived its frame just leaves.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
            RemoveView(pView);
    }
    // The flag is restored before it decides on deletion. Callers must not use an auto-delete
    // document after this method returns.
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}

void CDocument::OnChangedViewList() {
    if (m_bAutoDelete && m_viewList.IsEmpty()) {
        OnCloseDocument();
        return;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg) {
    for (POSITION pos = GetFirstViewPosition(); pos != NULL;) {
        CFrameWnd* pFrame = GetNextView(pos)->GetParentFrame();
        if (pFrame != NULL && pFrame != pFrameArg)
            return TRUE;   // another frame still shows the document
    }
    // Reached only when no other frame shows the document, so the user is asked about saving once,
    // at the last frame.
    return SaveModified();
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    CString strName = m_strTitle.IsEmpty() ? CString("Без имени") : m_strTitle;
    CString strPrompt;
    strPrompt.Format("Сохранить изменения в %s?", (LPCSTR)strName);
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A failed save returns FALSE and keeps the document open. With an empty m_strPathName,
        // DoFileSave passes NULL, DoSave finds no path, and the close is called off.
        return DoFileSave();
    default:
        return TRUE;
    }
}

void CDocument::PreCloseFrame(CFrameWnd*) {}
HMENU CDocument::GetDefaultMenu() { return NULL; }
HACCEL CDocument::GetDefaultAccel() { return NULL; }

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString strPath = lpszPathName != NULL ? CString(lpszPathName) : m_strPathName;
    if (strPath.IsEmpty())
        return FALSE;   // no file to save to, and no dialog to ask for one
    if (!OnSaveDocument(strPath))
        return FALSE;
    // The new path and title are adopted only after a successful save. With bReplace FALSE the
    // document keeps its old path, as for saving a copy.
    if (bReplace)
        SetPathName(strPath);
    return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? NULL : (LPCSTR)m_strPathName); }

void CDocument::OnFileClose() {
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

/////////////////////////////////////////////////////////////////////////////
// CView

CView::CView() : m_pDocument(NULL) {}

CView::~CView() {
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    // The plain border is exchanged for a sunken client edge, so the two are not drawn together.
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (m_pDocument != NULL)
        return m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

void CView::OnInitialUpdate() { OnUpdate(NULL, 0, NULL); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView*, CView*) {
    if (!bActivate)
        return;
    // Take the focus when this view's top-level window is the active one.
    CWnd* pTop = GetTopLevelParent();
    HWND hActive = ::GetActiveWindow();
    if (pTop != NULL && (hActive == pTop->m_hWnd || ::IsChild(pTop->m_hWnd, hActive)))
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}
void CView::OnPrepareDC(CDC*, void*) {}

// The last step of a window's life, so views must be allocated with new and not used after their
// window is destroyed.
void CView::PostNcDestroy() { delete this; }

int CView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The last argument of the window's creation arrives here. It may be NULL, and the view then
    // has no document.
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    CFrameWnd* pFrame = GetParentFrame();
    // Done while the window still exists, so the frame does not keep a pointer to a view about to
    // be deleted.
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL);
    CWnd::OnDestroy();
}

void CView::OnPaint() {
    // The CPaintDC constructor begins painting and its destructor ends it. OnPrepareDC comes
    // before OnDraw so that its settings apply to the drawing.
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pParentFrame = GetParentFrame();
    if (pParentFrame != NULL) {
        CView* pView = pParentFrame->GetActiveView();
        HWND hWndFocus = ::GetFocus();
        // SetActiveView returns at once for the view that is already active, so when only the
        // focus is elsewhere OnActivateView is called directly to take it back.
        if (pView == this && m_hWnd != hWndFocus && !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pParentFrame->SetActiveView(this);
    }
    return nResult;
}

// CFrameWnd::InitialUpdateFrame sends this message to all descendants, which reaches views nested
// inside a splitter too.
LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}
