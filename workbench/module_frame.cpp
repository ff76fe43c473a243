#include "module_frame.h"

#include "resource.h"
#include "window_class.h"

#include <text_document.h>
#include <text_editor.h>

#include <commctrl.h>

namespace {

const UINT idTabs = 0xE800;
const UINT idForm = 0xE801;
const int tabsHeight = 24;

// The form page: the dialog editor is not part of the workbench, so the page only
// says what it stands for.
LRESULT CALLBACK FormPageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hWnd, &ps);
        RECT rect;
        GetClientRect(hWnd, &rect);
        FillRect(hdc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        SetBkMode(hdc, TRANSPARENT);
        HGDIOBJ old = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
        char caption[256] = "";
        GetWindowTextA(hWnd, caption, sizeof caption);
        DrawTextA(hdc, caption, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(hdc, old);
        EndPaint(hWnd, &ps);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

LPCSTR FormPageClass() {
    return WorkbenchWindowClass("WorkbenchFormPage", FormPageProc, NULL);
}

}

CTextDocument* TextDocumentOf(CDocument* pDoc) {
    if (pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CWorkBookDoc)))
        return static_cast<CWorkBookDoc*>(pDoc)->GetTextDocument();
    return DYNAMIC_DOWNCAST(CTextDocument, pDoc);
}

IMPLEMENT_DYNAMIC(CModuleFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CModuleFrame, CMDIChildWnd)
    ON_WM_CLOSE()
    ON_COMMAND(ID_WINDOW_SPLIT, OnWindowSplit)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_SPLIT, OnUpdateWindowSplit)
END_MESSAGE_MAP()

CModuleFrame::CModuleFrame(CModuleFrameOwner& owner) : m_owner(owner) {
}

BOOL CModuleFrame::CreateSplitter(CSplitterWnd& splitter, CWnd* pParent, CCreateContext* pContext) {
    // Up to two rows: Window > Split adds the second.
    if (!splitter.Create(pParent, 2, 1, CSize(10, 10), pContext))
        return FALSE;
    // The frame hands the focus on to its active view from the start.
    if (CView* pView = DYNAMIC_DOWNCAST(CView, splitter.GetPane(0, 0)))
        SetActiveView(pView, FALSE);
    return TRUE;
}

BOOL CModuleFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    return CreateSplitter(m_wndSplitter, this, pContext);
}

CDocument* CModuleFrame::GetOwnerDocument() {
    CView* pView = GetActiveView();
    if (!pView) {
        CWnd* pPane = GetSplitter().GetPane(0, 0);
        pView = DYNAMIC_DOWNCAST(CView, pPane);
    }
    CDocument* pDoc = pView ? pView->GetDocument() : NULL;
    if (CWBModuleDoc* pModule = DYNAMIC_DOWNCAST(CWBModuleDoc, pDoc)) {
        if (pModule->m_pWorkBook)
            return pModule->m_pWorkBook;
    }
    return pDoc;
}

// File > Close closes the window the way its close box does. The document's own
// handler, which the view would reach first, would close a module of the
// configuration together with its unsaved changes.
BOOL CModuleFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (nID == ID_FILE_CLOSE && (nCode == (int)CN_COMMAND || nCode == (int)CN_UPDATE_COMMAND_UI)) {
        if (nCode == (int)CN_UPDATE_COMMAND_UI)
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        else if (!pHandlerInfo)
            PostMessage(WM_CLOSE);
        return TRUE;
    }
    return CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CModuleFrame::OnClose() {
    m_owner.CloseFrame(this, GetOwnerDocument());
}

void CModuleFrame::OnWindowSplit() {
    CSplitterWnd& splitter = GetSplitter();
    if (splitter.GetRowCount() > 1) {
        splitter.DeleteRow(1);
        return;
    }
    CRect rect;
    splitter.GetClientRect(&rect);
    splitter.SplitRow(rect.Height() / 2);
}

void CModuleFrame::OnUpdateWindowSplit(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(GetSplitter().GetRowCount() > 1);
}

IMPLEMENT_DYNAMIC(CWorkBookFrame, CModuleFrame)

BEGIN_MESSAGE_MAP(CWorkBookFrame, CModuleFrame)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CWorkBookFrame::CWorkBookFrame(CModuleFrameOwner& owner) : CModuleFrame(owner), m_pWorkBook(NULL) {
}

BOOL CWorkBookFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    m_pWorkBook = DYNAMIC_DOWNCAST(CWorkBookDoc, pContext->m_pCurrentDoc);
    CCreateContext context = *pContext;
    context.m_pCurrentDoc = TextDocumentOf(pContext->m_pCurrentDoc);
    if (!CreateSplitter(m_wndBookSplitter, this, &context))
        return FALSE;
    CString caption;
    caption.Format("Форма \"%s\": редактор диалога в workbench не входит", m_pWorkBook ? (LPCSTR)m_pWorkBook->GetTitle() : "");
    if (!m_wndForm.CreateEx(0, FormPageClass(), caption, WS_CHILD, CRect(0, 0, 0, 0), this, idForm))
        return FALSE;
    if (!m_wndTabs.CreateEx(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | TCS_BOTTOM | WS_CLIPSIBLINGS,
                            CRect(0, 0, 0, 0), this, idTabs))
        return FALSE;
    m_wndTabs.SendMessage(WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 0);
    const char* names[] = {"Диалог", "Модуль"};
    for (int i = 0; i < 2; i++) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(names[i]);
        m_wndTabs.SendMessage(TCM_INSERTITEMA, i, (LPARAM)&item);
    }
    m_wndTabs.SendMessage(TCM_SETCURSEL, 1, 0);
    return TRUE;
}

void CWorkBookFrame::LayoutPages() {
    if (!m_wndTabs.GetSafeHwnd())
        return;
    CRect rect;
    GetClientRect(&rect);
    const int pageBottom = rect.bottom > tabsHeight ? rect.bottom - tabsHeight : 0;
    m_wndTabs.MoveWindow(0, pageBottom, rect.Width(), rect.bottom - pageBottom);
    m_wndBookSplitter.MoveWindow(0, 0, rect.Width(), pageBottom);
    m_wndForm.MoveWindow(0, 0, rect.Width(), pageBottom);
}

void CWorkBookFrame::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    LayoutPages();
}

void CWorkBookFrame::ShowPage(int nPage) {
    const BOOL bModule = nPage == 1;
    if (m_pWorkBook)
        m_pWorkBook->SetModulePageActive(bModule);
    m_wndBookSplitter.ShowWindow(bModule ? SW_SHOW : SW_HIDE);
    m_wndForm.ShowWindow(bModule ? SW_HIDE : SW_SHOW);
    if (bModule) {
        if (CView* pView = DYNAMIC_DOWNCAST(CView, m_wndBookSplitter.GetPane(0, 0))) {
            SetActiveView(pView);
            pView->SetFocus();
        }
    } else {
        m_wndForm.SetFocus();
    }
}

BOOL CWorkBookFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->idFrom == idTabs && pHeader->code == TCN_SELCHANGE) {
        ShowPage((int)m_wndTabs.SendMessage(TCM_GETCURSEL, 0, 0));
        *pResult = 0;
        return TRUE;
    }
    return CModuleFrame::OnNotify(wParam, lParam, pResult);
}
