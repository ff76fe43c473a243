// The host document and host editor stay the master copies of the text and the
// selection; these paths keep the component equal to them in both directions.
#include "view/editor_view.h"

#include <utility>

namespace {

// The host editor's selection in text order.
void OrderedHostSelection(const CTextEditor &editor, CPoint &ptFirst, CPoint &ptLast) {
    ptFirst = editor.m_ptSelStart;
    ptLast = editor.m_ptSelEnd;
    if (ptFirst.y > ptLast.y || (ptFirst.y == ptLast.y && ptFirst.x > ptLast.x))
        std::swap(ptFirst, ptLast);
}

}  // namespace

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
        // Right after a host deletion the folds stay as they are.
        if (!m_bLastReplaceDeleted) {
            m_wndEditor.ExpandBlockAt(m_wndEditor.GetCurrentPos(), TRUE);
            SyncSelectionToEditor(TRUE);
        }
        SendSciMessage(SCI_SCROLLCARET, 0, 0);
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
