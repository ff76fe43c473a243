// The host document and host editor stay the master copies of the text and the
// selection; these paths keep the component equal to them in both directions.
#include "view/editor_view.h"

#include <utility>

#include "view/editor_views.h"

namespace {

// Line ends as the host counts them: CR LF, LF or a lone CR.
int LineEndCount(LPCSTR pszText) {
    int nCount = 0;
    for (LPCSTR p = pszText; p && *p; p++) {
        if (*p == '\n' || (*p == '\r' && p[1] != '\n'))
            nCount++;
    }
    return nCount;
}

// The host editor's selection in text order.
void OrderedHostSelection(const CTextEditor &editor, CPoint &ptFirst, CPoint &ptLast) {
    ptFirst = editor.m_ptSelStart;
    ptLast = editor.m_ptSelEnd;
    if (ptFirst.y > ptLast.y || (ptFirst.y == ptLast.y && ptFirst.x > ptLast.x))
        std::swap(ptFirst, ptLast);
}

}  // namespace

LineSpan CVexiloView::ApplyHostReplace(CTextDocument *pDoc, LPCSTR pszText) {
    if (!IsTextDocumentClass(pDoc))
        return LineSpan{0, -1};
    if (!pszText)
        pszText = "";
    CPoint ptStart, ptEnd;
    pDoc->GetSel(ptStart, ptEnd);
    ForEachEditorView(pDoc, [pszText, ptStart, ptEnd](CVexiloView &view) {
        if (!view.m_bTextToEditor)
            return;
        CScintillaWnd *pEditor = view.GetEditorWnd();
        if (!pEditor)
            return;
        CFlagClear textToHost(view.m_bTextToHost);
        if (!*pszText)
            view.m_bLastReplaceDeleted = 1;
        pEditor->ReplaceRange(ptStart.x, ptStart.y, ptEnd.x, ptEnd.y, pszText);
    });
    return LineSpan{ptStart.y, ptStart.y + LineEndCount(pszText)};
}

// Over the replaced lines the host keeps bookmarks by a rule of its own, which the
// component's markers do not always follow (lines taken away and others put in, the
// whole text deleted); elsewhere both move them alike. The host's are the bookmarks,
// in the view the change came from as well.
void CVexiloView::FollowHostBookmarks(CTextDocument *pDoc, const LineSpan &lines) {
    if (lines.nLast < lines.nFirst)
        return;
    ForEachEditorView(pDoc, [pDoc, &lines](CVexiloView &view) {
        CScintillaWnd *pEditor = view.GetEditorWnd();
        if (!pEditor)
            return;
        for (int nLine = lines.nFirst; nLine <= lines.nLast; nLine++)
            pEditor->SetBookmarkMarker(nLine, pDoc->IsSetBookMark(nLine));
    });
}

void CVexiloView::ApplyHostText(CTextDocument *pDoc, LPCSTR pszText) {
    if (!pDoc || !pDoc->GetFirstViewPosition() || !IsTextDocumentClass(pDoc))
        return;
    // A new document that is neither part of the configuration nor a file.
    if (GetDocumentID(pDoc) == -1 && pDoc->GetPathName().IsEmpty())
        return;
    ForEachEditorView(pDoc, [pszText](CVexiloView &view) {
        if (!view.m_bTextToEditor || !view.m_bTextLoaded)
            return;
        view.TakeHostText(pszText);
        // A new text takes the margin's bookmarks along with the old lines.
        view.ShowHostBookmarks();
    });
}

void CVexiloView::ApplyHostBookmark(CTextDocument *pDoc, int nLine, BOOL bSet) {
    if (!IsTextDocumentClass(pDoc))
        return;
    ForEachEditorView(pDoc, [nLine, bSet](CVexiloView &view) {
        if (!view.m_bBookmarkToEditor)
            return;
        CFlagClear bookmarkToHost(view.m_bBookmarkToHost);
        if (CScintillaWnd *pEditor = view.GetEditorWnd())
            pEditor->SetBookmarkMarker(nLine, bSet);
    });
}

void CVexiloView::ApplyHostCaret(CTextEditor *pEditor) {
    CVexiloView *pView = AsEditorView(pEditor);
    if (pView && pView->m_bSelToEditor)
        pView->FollowHostSelection();
}

void CVexiloView::TakeHostText(LPCSTR pszText) {
    CFlagClear textToHost(m_bTextToHost);
    m_wndEditor.SetText(pszText);
}

void CVexiloView::CopyEditToHost(const SCNotification &scn) {
    if (!m_bTextToHost)
        return;
    CTextDocument *pDoc = GetDocument();
    if (!pDoc)
        return;
    // The host applies the change to the other views of the document, not back here.
    CFlagClear textToEditor(m_bTextToEditor);
    if (scn.modificationType & SC_MOD_INSERTTEXT) {
        const CString strText(scn.text, static_cast<int>(scn.length));
        const CPoint pt = m_wndEditor.PointAt(static_cast<int>(scn.position));
        const CHostChangeCheck check(*pDoc, pt.y);
        pDoc->SetSel(pt, pt);
        pDoc->Replace(strText);
        if (!strText.IsEmpty() && check.Refused())
            FollowUpLater(m_refusedEdits.Inserted(static_cast<int>(scn.position),
                                                  static_cast<LPCSTR>(strText)));
    }
    if (scn.modificationType & SC_MOD_BEFOREDELETE) {
        // Converted now: once deleted, the end point is no longer in the component.
        m_nDelStart = static_cast<int>(scn.position);
        m_nDelLength = static_cast<int>(scn.length);
        m_nDelEnd = m_nDelStart + m_nDelLength;
        m_ptDelStart = m_wndEditor.PointAt(m_nDelStart);
        m_ptDelEnd = m_wndEditor.PointAt(m_nDelEnd);
    }
    if (scn.modificationType & SC_MOD_DELETETEXT) {
        const CHostChangeCheck check(*pDoc, m_ptDelStart.y);
        pDoc->SetSel(m_ptDelStart, m_ptDelEnd);
        pDoc->Replace("");
        // The host, refusing, still holds the text the component no longer has.
        if (m_nDelLength > 0 && check.Refused())
            FollowUpLater(m_refusedEdits.Deleted(
                m_nDelStart, static_cast<LPCSTR>(pDoc->GetTextRange(m_ptDelStart, m_ptDelEnd))));
    }
}

void CVexiloView::SyncSelectionToHost() {
    const int nStart = static_cast<int>(SendSciMessage(SCI_GETSELECTIONSTART, 0, 0));
    const int nEnd = static_cast<int>(SendSciMessage(SCI_GETSELECTIONEND, 0, 0));
    const CPoint ptStart = m_wndEditor.PointAt(nStart);
    const CPoint ptEnd = m_wndEditor.PointAt(nEnd);
    // The host has this selection already: moving its caret again would only lose
    // the end the host put the caret at.
    CPoint ptFirst, ptLast;
    OrderedHostSelection(*this, ptFirst, ptLast);
    if (ptFirst == ptStart && ptLast == ptEnd)
        return;
    CFlagClear selToEditor(m_bSelToEditor);
    MoveCaret(ptStart, ptEnd, TRUE);
}

void CVexiloView::SyncSelectionToEditor(BOOL bScroll) {
    CPoint ptFirst, ptLast;
    OrderedHostSelection(*this, ptFirst, ptLast);
    m_wndEditor.SetSelection(ptFirst.x, ptFirst.y, ptLast.x, ptLast.y, bScroll, m_bCaretAtEnd);
}

void CVexiloView::FollowHostSelection() {
    CFlagClear selToHost(m_bSelToHost);
    SyncSelectionToEditor(TRUE);
}

BOOL CVexiloView::HostHasSelection() {
    return m_ptSelStart != m_ptSelEnd;
}

void CVexiloView::SetShowCaret(BOOL bShow) {
    CBodyTextView::SetShowCaret(bShow);
    // Only the component shows a caret.
    HideCaret();
    if (m_bSelToEditor) {
        const LRESULT nAnchor = SendSciMessage(SCI_GETANCHOR, 0, 0);
        const LRESULT nCaret = SendSciMessage(SCI_GETCURRENTPOS, 0, 0);
        m_bSelToHost = 0;
        SyncSelectionToEditor(TRUE);
        // Right after a host deletion the folds stay as they are. An opened block moves
        // the lines below it, so the caret is brought into view once more.
        if (!m_bLastReplaceDeleted && m_wndEditor.ExpandBlockAt(m_wndEditor.GetCurrentPos(), TRUE))
            SyncSelectionToEditor(TRUE);
        // The cleared flag swallows the component's report of the selection just
        // set. When the selection did not change there is no such report, and the
        // flag would swallow the user's next selection instead.
        if (SendSciMessage(SCI_GETANCHOR, 0, 0) == nAnchor &&
            SendSciMessage(SCI_GETCURRENTPOS, 0, 0) == nCaret)
            m_bSelToHost = 1;
    }
    m_bLastReplaceDeleted = 0;
    if (GetFocus() == this && m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetFocus();
}

void CVexiloView::ScrollToPosition(CPoint pt) {
    // The host's editor lies hidden under the component; its own scrolling would
    // only move its idea of the visible lines.
    if (m_bAllowHostScroll)
        CBodyTextView::ScrollToPosition(pt);
}

void CVexiloView::ScrollHostToSelection() {
    m_bAllowHostScroll = 1;
    ScrollToPosition(CPoint(0, m_ptSelStart.y - 10));
    m_bAllowHostScroll = 0;
}

void CVexiloView::PlaceCaret(CPoint pt) {
    {
        CFlagClear selToHost(m_bSelToHost);
        m_wndEditor.SetSelection(pt.x, pt.y, pt.x, pt.y, FALSE, TRUE);
    }
    CFlagClear selToEditor(m_bSelToEditor);
    MoveCaret(pt, pt, FALSE);
}

void CVexiloView::SelectBlock(int nPos) {
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos, 0));
    SelectLines(BlockAt(m_wndEditor, nLine));
}

void CVexiloView::SelectLines(const LineSpan &lines) {
    CTextDocument *pDoc = GetDocument();
    const int nLength = pDoc ? pDoc->GetLineLength(lines.nLast) : 0;
    m_bSelToEditor = 1;
    MoveCaret(CPoint(0, lines.nFirst), CPoint(nLength, lines.nLast), FALSE);
}

void CVexiloView::MarkModifiedLinesSaved() {
    SendSciMessage(SCI_MODMARKSSAVED, 0, 0);
    ReportBlockFaultCount();
}

BOOL CVexiloView::IsSyncIdle() const {
    return m_bSelToEditor && m_bTextToHost && m_bTextToEditor && m_bForwardFocus &&
           m_bBookmarkToEditor && m_bBookmarkToHost;
}

// The component reports a selection only when it paints, and a key typed right after
// a click can arrive first: the host editor types at the selection the user sees.
void CVexiloView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    SyncSelectionToHost();
    CBodyTextView::OnChar(nChar, nRepCnt, nFlags);
}

void CVexiloView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    SyncSelectionToHost();
    CBodyTextView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CVexiloView::SetTextToHost(BOOL bCopy) {
    m_bTextToHost = bCopy ? 1 : 0;
}

void CVexiloView::SetSelToHost(BOOL bCopy) {
    m_bSelToHost = bCopy ? 1 : 0;
}
