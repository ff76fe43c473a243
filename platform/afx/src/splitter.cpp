// CSplitterWnd: panes laid out in rows and columns with bars between them that the user
// drags; dragging a bar of a dynamic splitter against the edge removes the pane.
#include "afxext.h"
#include <stdlib.h>

// Divides a window into a grid of child panes and keeps two sizes per row and column: the ideal
// size that was asked for and the current size that fits. Creation, splitting and dragging write
// ideal sizes; RecalcLayout turns them into current sizes and moves the panes, and hit testing and
// dragging read the current sizes back. Panes are not stored but found by their control id, which
// encodes row and column, so moving a pane in the grid means changing its id. A drag runs from
// button down through mouse moves to button up, sharing the tracked row or column.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd()
    : m_pDynamicViewClass(NULL), m_nMaxRows(0), m_nMaxCols(0), m_nRows(0), m_nCols(0), m_bHasHScroll(FALSE),
      m_bHasVScroll(FALSE), m_pColInfo(NULL), m_pRowInfo(NULL), m_cxSplitter(4), m_cySplitter(4), m_nTrackRow(-1),
      m_nTrackCol(-1) {}

CSplitterWnd::~CSplitterWnd() {
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
}

// Needs m_nMaxRows and m_nMaxCols to be set. The arrays cover the maximum, not the current count,
// so a later split needs no new memory. They must exist before CreateEx, since the window can
// receive WM_SIZE while it is being created.
BOOL CSplitterWnd::CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID) {
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
    m_pRowInfo = new CRowColInfo[m_nMaxRows];
    m_pColInfo = new CRowColInfo[m_nMaxCols];
    for (int row = 0; row < m_nMaxRows; row++)
        m_pRowInfo[row] = { sizeMin.cy, 0, 0 };
    for (int col = 0; col < m_nMaxCols; col++)
        m_pColInfo[col] = { sizeMin.cx, 0, 0 };
    // Kept in members because the scroll styles are taken out of the window's own style below.
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
    // The panes bring their own scroll bars; the splitter window has none.
    DWORD dwCreateStyle = (dwStyle & ~(WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT | SPLS_INVERT_TRACKER))
        | WS_CHILD | WS_CLIPCHILDREN;
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    return CreateEx(0, lpszClass, NULL, dwCreateStyle, rect, pParentWnd, nID, NULL);
}

// 16 is a hard limit: pane ids leave room for 16 columns per row, and RecalcLayout works in arrays
// of 16. The NULL view class marks the splitter as static, which turns off splitting and the
// removal of panes by dragging.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    if (pParentWnd == NULL || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16)
        return FALSE;
    m_nMaxRows = m_nRows = nRows;
    m_nMaxCols = m_nCols = nCols;
    m_pDynamicViewClass = NULL;
    return CreateCommon(pParentWnd, CSize(0, 0), dwStyle, nID);
}

// Row and column are checked against the maximum rather than the current count, because SplitRow
// and SplitColumn create the new panes before they raise the count.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
    if (row < 0 || col < 0 || row >= m_nMaxRows || col >= m_nMaxCols || pViewClass == NULL)
        return FALSE;
    if (GetDlgItem(IdFromRowCol(row, col)) != NULL)
        return FALSE;   // the pane exists already

    // Without a context the new pane shows the document of the active one, and no
    // frame will send it its initial update: it gets one here.
    CCreateContext contextT;
    // Noted now, because pContext is redirected to the local context below.
    BOOL bSendInitialUpdate = pContext == NULL;
    if (pContext == NULL) {
        CWnd* pOldView = GetActivePane();
        if (pOldView == NULL)
            pOldView = GetPane(0, 0);
        if (pOldView != NULL && pOldView->IsKindOf(RUNTIME_CLASS(CView))) {
            contextT.m_pLastView = (CView*)pOldView;
            contextT.m_pCurrentDoc = ((CView*)pOldView)->GetDocument();
        }
        pContext = &contextT;
    }

    // CreateObject gives NULL for a class without a factory. An object that is no window is
    // deleted here, as nothing else owns it.
    CObject* pObject = pViewClass->CreateObject();
    if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return FALSE;
    }
    CWnd* pWnd = (CWnd*)pObject;
    CRect rect(CPoint(0, 0), sizeInit);
    if (!pWnd->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, rect, this, IdFromRowCol(row, col), pContext))
        return FALSE;   // the view deleted itself with its window
    // In a static splitter sizeInit sets just the pane's first rectangle, and the ideal sizes stay
    // as SetRowInfo and SetColumnInfo left them.
    if (m_pDynamicViewClass != NULL) {
        m_pRowInfo[row].nIdealSize = sizeInit.cy;
        m_pColInfo[col].nIdealSize = sizeInit.cx;
    }
    if (bSendInitialUpdate)
        pWnd->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    cyCur = m_pRowInfo[row].nCurSize;
    cyMin = m_pRowInfo[row].nMinSize;
}

// Nothing moves until the next RecalcLayout, which the caller has to bring about.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    m_pRowInfo[row].nIdealSize = cyIdeal;
    m_pRowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    cxCur = m_pColInfo[col].nCurSize;
    cxMin = m_pColInfo[col].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    m_pColInfo[col].nIdealSize = cxIdeal;
    m_pColInfo[col].nMinSize = cxMin;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    return CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

// Reverses the id scheme: an offset of 35 from the first pane id is row 35 / 16 = 2 and column 35
// % 16 = 3. Grandchildren and panes beyond the current counts are refused. Either output pointer
// may be NULL, and neither is written on failure.
BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) {
    if (pWnd == NULL || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    int nID = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    if (nID < 0 || nID / 16 >= m_nRows || nID % 16 >= m_nCols)
        return FALSE;
    if (pRow != NULL)
        *pRow = nID / 16;
    if (pCol != NULL)
        *pCol = nID % 16;
    return TRUE;
}

// Prefers the frame's active view and falls back to the window with the focus. The result is NULL
// if that window is not directly a pane of this splitter.
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
    CWnd* pView = NULL;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL)
        pView = pFrame->GetActiveView();
    if (pView == NULL)
        pView = CWnd::GetFocus();
    if (pView != NULL && !IsChildPane(pView, pRow, pCol))
        pView = NULL;
    return pView;
}

// A given pWnd overrides row and column. Views are activated through the frame so that its record
// of the active view stays right; other windows just take the focus.
void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd) {
    CWnd* pPane = pWnd != NULL ? pWnd : GetPane(row, col);
    if (pPane == NULL)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->SetActiveView((CView*)pPane);
    else
        pPane->SetFocus();
}

// Adds a row at the bottom. With a client height of 304, a bar of 4 and cyBefore 100, the new row
// gets 304 - 100 - 4 = 200. The row count rises after all columns have their pane, so a failure
// leaves the grid as it was.
BOOL CSplitterWnd::SplitRow(int cyBefore) {
    if (m_pDynamicViewClass == NULL || m_nRows >= m_nMaxRows || cyBefore < 0)
        return FALSE;
    int rowNew = m_nRows;
    CRect rect;
    GetClientRect(&rect);
    int cyNew = rect.Height() - cyBefore - m_cySplitter;
    for (int col = 0; col < m_nCols; col++) {
        CSize size(m_pColInfo[col].nCurSize, cyNew > 0 ? cyNew : 0);
        if (!CreateView(rowNew, col, m_pDynamicViewClass, size, NULL)) {
            // Removes the panes already made for this row: a failure at column 2 deletes columns 1
            // and 0.
            while (col-- > 0)
                DeleteView(rowNew, col);
            return FALSE;
        }
    }
    m_pRowInfo[rowNew - 1].nIdealSize = cyBefore;
    m_pRowInfo[rowNew].nIdealSize = cyNew;
    m_nRows++;
    RecalcLayout();
    return TRUE;
}

// The counterpart of SplitRow for a new column at the right, with the same undoing of a partial
// split.
BOOL CSplitterWnd::SplitColumn(int cxBefore) {
    if (m_pDynamicViewClass == NULL || m_nCols >= m_nMaxCols || cxBefore < 0)
        return FALSE;
    int colNew = m_nCols;
    CRect rect;
    GetClientRect(&rect);
    int cxNew = rect.Width() - cxBefore - m_cxSplitter;
    for (int row = 0; row < m_nRows; row++) {
        CSize size(cxNew > 0 ? cxNew : 0, m_pRowInfo[row].nCurSize);
        if (!CreateView(row, colNew, m_pDynamicViewClass, size, NULL)) {
            while (row-- > 0)
                DeleteView(row, colNew);
            return FALSE;
        }
    }
    m_pColInfo[colNew - 1].nIdealSize = cxBefore;
    m_pColInfo[colNew].nIdealSize = cxNew;
    m_nCols++;
    RecalcLayout();
    return TRUE;
}

// The frame must let go of the pane before its window is destroyed, or it would keep a pointer to
// a dead view. The first other view in row order takes over, or none if there is no other.
void CSplitterWnd::DeleteView(int row, int col) {
    CWnd* pPane = GetPane(row, col);
    if (pPane == NULL)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetActiveView() == pPane) {
        // Another pane becomes the active view.
        CWnd* pOther = NULL;
        for (int r = 0; r < m_nRows && pOther == NULL; r++) {
            for (int c = 0; c < m_nCols && pOther == NULL; c++) {
                CWnd* p = (r == row && c == col) ? NULL : GetPane(r, c);
                if (p != NULL && p->IsKindOf(RUNTIME_CLASS(CView)))
                    pOther = p;
            }
        }
        pFrame->SetActiveView((CView*)pOther);
    }
    pPane->DestroyWindow();
}

// The last remaining row is not deleted. If the active view moves to another pane of the doomed
// row, it moves on when that pane is deleted in turn, so it ends up in a remaining row.
void CSplitterWnd::DeleteRow(int rowDelete) {
    if (m_nRows <= 1 || rowDelete < 0 || rowDelete >= m_nRows)
        return;
    for (int col = 0; col < m_nCols; col++)
        DeleteView(rowDelete, col);
    // The panes below move up one row.
    for (int row = rowDelete + 1; row < m_nRows; row++) {
        for (int col = 0; col < m_nCols; col++) {
            CWnd* pPane = GetPane(row, col);
            if (pPane != NULL)
                pPane->SetDlgCtrlID(IdFromRowCol(row - 1, col));
        }
        // The size record must move together with the ids, or the row would take on the size of
        // its predecessor.
        m_pRowInfo[row - 1] = m_pRowInfo[row];
    }
    m_nRows--;
    RecalcLayout();
}

// Works as DeleteRow does, with ids and size records moving one column to the left.
void CSplitterWnd::DeleteColumn(int colDelete) {
    if (m_nCols <= 1 || colDelete < 0 || colDelete >= m_nCols)
        return;
    for (int row = 0; row < m_nRows; row++)
        DeleteView(row, colDelete);
    for (int col = colDelete + 1; col < m_nCols; col++) {
        for (int row = 0; row < m_nRows; row++) {
            CWnd* pPane = GetPane(row, col);
            if (pPane != NULL)
                pPane->SetDlgCtrlID(IdFromRowCol(row, col - 1));
        }
        m_pColInfo[col - 1] = m_pColInfo[col];
    }
    m_nCols--;
    RecalcLayout();
}

namespace {

// Sizes n panes along an extent: each but the last gets its ideal size (at least 0),
// the last one what is left.
void LayOut(int nExtent, int nBar, int n, int* pIdeal, int* pCur) {
    // With extent 304, bar 4 and a first ideal of 100, two panes get 100 and 200. With a first
    // ideal of 400 they get 304 and 0, because what is left is held at 0 or more. OnLButtonUp
    // relies on such a 0 to tell that a pane was pushed out.
    int nLeft = nExtent;
    for (int i = 0; i < n; i++) {
        int nSize = (i == n - 1) ? nLeft : pIdeal[i];
        if (nSize > nLeft)
            nSize = nLeft;
        if (nSize < 0)
            nSize = 0;
        pCur[i] = nSize;
        nLeft -= nSize + nBar;
        if (nLeft < 0)
            nLeft = 0;
    }
}

}

// Does nothing until both the window and the size arrays exist. Call it after a change to ideal
// sizes or counts, since current sizes are computed here and nowhere else.
void CSplitterWnd::RecalcLayout() {
    if (m_hWnd == NULL || m_pRowInfo == NULL || m_pColInfo == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    int ideal[16], cur[16];
    for (int row = 0; row < m_nRows; row++)
        ideal[row] = m_pRowInfo[row].nIdealSize;
    // The same two arrays serve rows and then columns, so the row results are copied back before
    // the columns are laid out.
    LayOut(rect.Height(), m_cySplitter, m_nRows, ideal, cur);
    for (int row = 0; row < m_nRows; row++)
        m_pRowInfo[row].nCurSize = cur[row];
    for (int col = 0; col < m_nCols; col++)
        ideal[col] = m_pColInfo[col].nIdealSize;
    LayOut(rect.Width(), m_cxSplitter, m_nCols, ideal, cur);
    for (int col = 0; col < m_nCols; col++)
        m_pColInfo[col].nCurSize = cur[col];

    int y = 0;
    for (int row = 0; row < m_nRows; row++) {
        int x = 0;
        for (int col = 0; col < m_nCols; col++) {
            HWND hWndPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
            if (hWndPane != NULL)
                ::MoveWindow(hWndPane, x, y, m_pColInfo[col].nCurSize, m_pRowInfo[row].nCurSize, TRUE);
            // Advances even if the pane does not exist, so a gap in the grid does not shift its
            // neighbours.
            x += m_pColInfo[col].nCurSize + m_cxSplitter;
        }
        y += m_pRowInfo[row].nCurSize + m_cySplitter;
    }
    Invalidate(TRUE);
}

// Index of the bar under pt (the bar after that row or column), -1 for none.
int CSplitterWnd::HitTestBar(CPoint pt, BOOL& bRow) const {
    // A bar covers its first pixel but not the one past its end: after a row of 100 with a bar of
    // 4 it spans y 100 to 103. Rows are tested first, so the row bar wins where two bars cross.
    // bRow is not written if no bar is hit.
    int y = 0;
    for (int row = 0; row < m_nRows - 1; row++) {
        y += m_pRowInfo[row].nCurSize;
        if (pt.y >= y && pt.y < y + m_cySplitter) {
            bRow = TRUE;
            return row;
        }
        y += m_cySplitter;
    }
    int x = 0;
    for (int col = 0; col < m_nCols - 1; col++) {
        x += m_pColInfo[col].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitter) {
            bRow = FALSE;
            return col;
        }
        x += m_cxSplitter;
    }
    return -1;
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // Fills the whole client area, but WS_CLIPCHILDREN keeps the panes out of it, so what shows is
    // the bars.
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    BOOL bRow = FALSE;
    int nBar = HitTestBar(point, bRow);
    if (nBar < 0)
        return;
    // One of the two indexes is set and the other is -1, which tells the later handlers the
    // direction of the drag. Capture keeps mouse moves coming when the pointer leaves the bar.
    m_nTrackRow = bRow ? nBar : -1;
    m_nTrackCol = bRow ? -1 : nBar;
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    if (::GetCapture() != m_hWnd || (m_nTrackRow < 0 && m_nTrackCol < 0))
        return;
    // The new ideal size is the distance from the start of the tracked row to the pointer. With
    // row 0 at 100, a bar of 4 and bar 1 dragged to y 254, row 1 gets 254 - 104 = 150. Dragging
    // past the start gives 0, and LayOut limits the other end.
    if (m_nTrackRow >= 0) {
        int y = 0;
        for (int row = 0; row < m_nTrackRow; row++)
            y += m_pRowInfo[row].nCurSize + m_cySplitter;
        int nNew = point.y - y;
        m_pRowInfo[m_nTrackRow].nIdealSize = nNew < 0 ? 0 : nNew;
    } else {
        int x = 0;
        for (int col = 0; col < m_nTrackCol; col++)
            x += m_pColInfo[col].nCurSize + m_cxSplitter;
        int nNew = point.x - x;
        m_pColInfo[m_nTrackCol].nIdealSize = nNew < 0 ? 0 : nNew;
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint) {
    if (::GetCapture() != m_hWnd)
        return;
    ::ReleaseCapture();
    // The indexes are copied and reset first, so the drag is over before a pane is deleted. A
    // static splitter stops here and keeps its panes at any size.
    int nRow = m_nTrackRow, nCol = m_nTrackCol;
    m_nTrackRow = m_nTrackCol = -1;
    if (m_pDynamicViewClass == NULL)
        return;
    // A pane of a dynamic splitter dragged below its minimum size goes away.
    if (nRow >= 0) {
        // The pane before the bar is tested first, then the one after it, so one drag removes at
        // most one row. Index nRow + 1 is valid because no bar follows the last row. The test for
        // 0 covers a minimum size of 0.
        if (m_pRowInfo[nRow].nCurSize < m_pRowInfo[nRow].nMinSize || m_pRowInfo[nRow].nCurSize == 0)
            DeleteRow(nRow);
        else if (m_pRowInfo[nRow + 1].nCurSize < m_pRowInfo[nRow + 1].nMinSize || m_pRowInfo[nRow + 1].nCurSize == 0)
            DeleteRow(nRow + 1);
    } else if (nCol >= 0) {
        if (m_pColInfo[nCol].nCurSize < m_pColInfo[nCol].nMinSize || m_pColInfo[nCol].nCurSize == 0)
            DeleteColumn(nCol);
        else if (m_pColInfo[nCol + 1].nCurSize < m_pColInfo[nCol + 1].nMinSize || m_pColInfo[nCol + 1].nCurSize == 0)
            DeleteColumn(nCol + 1);
    }
}

// Panes pass this message up to their parent, so pWnd is compared with the splitter to leave their
// cursors alone. The cursor position comes in screen coordinates and must be converted before the
// hit test.
BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest == HTCLIENT && pWnd == this) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        BOOL bRow = FALSE;
        if (HitTestBar(point, bRow) >= 0) {
            ::SetCursor(::LoadCursor(NULL, bRow ? IDC_SIZENS : IDC_SIZEWE));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
