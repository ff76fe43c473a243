// The component's notifications, each turned into the editor's behaviour by a
// handler of its own.
#include "view/editor_view.h"

#include <string>

#include "settings/settings.h"
#include "view/commented_blocks.h"
#include "view/fold_hint.h"
#include "view/saved_block.h"

namespace {

const int nBookmarkMargin = 1;
const int nFoldMargin = 2;

}  // namespace

BOOL CVexiloView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT *pResult) {
    const SCNotification *pScn = reinterpret_cast<const SCNotification *>(lParam);
    if (!pScn || !m_wndEditor.GetSafeHwnd() || pScn->nmhdr.hwndFrom != m_wndEditor.GetSafeHwnd())
        return CWnd::OnNotify(wParam, lParam, pResult);
    switch (pScn->nmhdr.code) {
    case SCN_UPDATEUI:
        OnSciUpdateUI(*pScn);
        break;
    case SCN_MODIFIED:
        OnSciModified(*pScn);
        break;
    case SCN_MODIFYATTEMPTRO:
        OnSciModifyAttemptRO(*pScn);
        break;
    case SCN_MARGINCLICK:
        OnSciMarginClick(*pScn);
        break;
    case SCN_DWELLSTART:
        ShowBlockFaultTip(static_cast<int>(pScn->position));
        OnSciDwellStart(*pScn);
        break;
    case SCN_DWELLEND:
    case SCN_CALLTIPCLICK:
        OnSciCancelCallTip(*pScn);
        break;
    case SCN_ZOOM:
        OnSciZoom(*pScn);
        break;
    case SCN_FOLDHINT:
        OnSciFoldHint(*pScn);
        break;
    case SCN_BLOCKFAULTS:
        OnSciBlockFaults(*pScn);
        break;
    case SCN_PAINTED:
        OnSciPainted(*pScn);
        break;
    case SCN_AUTOCSELECTION:
        OnSciAutoCSelection(*pScn);
        break;
    }
    return TRUE;
}

void CVexiloView::OnSciUpdateUI(const SCNotification &scn) {
    if (scn.updated & SC_UPDATE_SELECTION)
        m_wndEditor.ShowRectangleLines();
    // A cleared flag skips exactly this one report: the selection came from the host.
    if (m_bSelToHost)
        SyncSelectionToHost();
    m_bSelToHost = 1;
    m_wndEditor.UpdatePairHighlight();
    ShowBlockFaultAtCaret();
    FollowParameterTip();
    // Marks set inside the paint would make the component abandon it and paint the
    // whole window. Their own change must not call for another marking: what changed
    // the text is taken from the edits instead.
    MarkOccurrencesLater(scn.updated & ~SC_UPDATE_CONTENT);
    ReadNamesAhead();
}

void CVexiloView::OnSciModified(const SCNotification &scn) {
    if (scn.modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) {
        m_completion.procedures.OnTextChanged(
            static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, scn.position)),
            static_cast<int>(scn.linesAdded));
        m_completion.nMarkUpdated |= SC_UPDATE_CONTENT;
    }
    CopyEditToHost(scn);
}

void CVexiloView::OnSciModifyAttemptRO(const SCNotification &) {
    FollowUpLater(m_refusedEdits.RefusedByComponent());
}

void CVexiloView::OnSciMarginClick(const SCNotification &scn) {
    const int nPos = static_cast<int>(scn.position);
    if (scn.margin == nBookmarkMargin && (scn.modifiers & SCMOD_ALT)) {
        RevertSavedBlockAt(static_cast<int>(m_wndEditor.SendSciMessage(SCI_LINEFROMPOSITION, nPos)));
    } else if (scn.margin == nBookmarkMargin) {
        ToggleBookmarkAt(nPos);
    } else if (scn.margin == nFoldMargin) {
        const BOOL bShift = (scn.modifiers & SCMOD_SHIFT) != 0;
        const BOOL bCtrl = (scn.modifiers & SCMOD_CTRL) != 0;
        if (bShift)
            CommentBlockAt(nPos, !bCtrl);
        else
            m_wndEditor.ToggleBlockAt(nPos, bCtrl);
    }
}

void CVexiloView::ToggleBookmarkAt(int nPos) {
    const int nLine = static_cast<int>(m_wndEditor.SendSciMessage(SCI_LINEFROMPOSITION, nPos));
    CTextDocument *pDoc = GetDocument();
    if (!m_bBookmarkToHost || !pDoc)
        return;
    // The host's bookmark hook would show the change a second time.
    CFlagClear bookmarkToEditor(m_bBookmarkToEditor);
    const BOOL bSet = !pDoc->IsSetBookMark(nLine);
    pDoc->SetBookMark(nLine, bSet);
    m_wndEditor.SetBookmarkMarker(nLine, bSet);
}

// The host comments the block's lines out (or in); the component then shows what the
// host selected. Uncommenting takes back what commenting at the same line did, and no
// more: the lines commenting took are noted for it.
void CVexiloView::CommentBlockAt(int nPos, BOOL bComment) {
    CTextDocument *pDoc = GetDocument();
    const int nLine = static_cast<int>(m_wndEditor.SendSciMessage(SCI_LINEFROMPOSITION, nPos));
    if (bComment) {
        const LineSpan block = BlockAt(m_wndEditor, nLine);
        SelectLines(block);
        const unsigned long long nExpected = pDoc ? CommentedFingerprint(*pDoc, block) : 0;
        OnCommSection();
        if (pDoc)
            RememberCommentedBlock(*pDoc, block, nExpected);
    } else {
        SelectLines(pDoc ? UncommentBlockAt(m_wndEditor, *pDoc, nLine)
                         : BlockAt(m_wndEditor, nLine));
        OnUncommSection();
    }
    FollowHostSelection();
}

// The component shows one tip at a time: a parameter tip replaced by another one is no
// longer followed, nor is another tip's text highlighted as its arguments.
void CVexiloView::ShowOtherTip(int nPos, LPCSTR pszText) {
    m_completion.nTipBracket = -1;
    m_wndEditor.SendSciMessage(SCI_CALLTIPSHOW, nPos, reinterpret_cast<LPARAM>(pszText));
}

void CVexiloView::OnSciCancelCallTip(const SCNotification &) {
    m_wndEditor.SendSciMessage(SCI_CALLTIPCANCEL);
}

void CVexiloView::OnSciZoom(const SCNotification &) {
    // The margin keeps to the setting: zooming resizes the numbers, it does not show
    // a margin the user turned off.
    m_wndEditor.ShowLineNumbers(g_pSettings->ShowLineNumbersMargin ? TRUE : FALSE);
    g_pSettings->SaveZoom(static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETZOOM)));
}

void CVexiloView::OnSciFoldHint(const SCNotification &scn) {
    const int nHeader = static_cast<int>(scn.line);
    const int nLastChild = static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETLASTCHILD, nHeader, -1));
    const int nLast = FoldHintLastLine(nHeader, nLastChild, g_pSettings->FoldHintLinesCount);
    // Line ends by the component: the last line of the text has none.
    const int nStart = static_cast<int>(scn.position);
    const int nTip = static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETLINEENDPOSITION, nHeader));
    const int nEnd = static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETLINEENDPOSITION, nLast));
    if (nEnd < nStart || nStart < 0)
        return;
    std::string text(static_cast<size_t>(nEnd - nStart) + 1, '\0');
    Sci_TextRange range = {{nStart, nEnd}, &text[0]};
    m_wndEditor.SendSciMessage(SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    text.resize(static_cast<size_t>(nEnd - nStart));
    FoldHintTipText(text);
    ShowOtherTip(nTip, text.c_str());
}

// Resting on a changed line's marker shows what the block's lines were when saved, in
// the fold hint's call tip and within its line limit.
void CVexiloView::OnSciDwellStart(const SCNotification &scn) {
    const int nMarginLeft = static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETMARGINWIDTHN, 0));
    const int nMarginRight = nMarginLeft + static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETMARGINWIDTHN, nBookmarkMargin));
    if (scn.x < nMarginLeft || scn.x >= nMarginRight)
        return;
    const int nPos = static_cast<int>(m_wndEditor.SendSciMessage(SCI_POSITIONFROMPOINT, scn.x, scn.y));
    int nLine = static_cast<int>(m_wndEditor.SendSciMessage(SCI_LINEFROMPOSITION, nPos));
    const int nLines = static_cast<int>(m_wndEditor.SendSciMessage(SCI_GETLINECOUNT));
    int nFirst = static_cast<int>(m_wndEditor.SendSciMessage(SCI_MODBLOCKSTART, nLine));
    if (nFirst < 0 && nLine == nLines - 1)
        nFirst = static_cast<int>(m_wndEditor.SendSciMessage(SCI_MODBLOCKSTART, ++nLine));
    if (nFirst < 0)
        return;
    const bool bDeletion = m_wndEditor.SendSciMessage(SCI_MODBLOCKEND, nLine) == nFirst;
    std::string strSaved(static_cast<size_t>(m_wndEditor.SendSciMessage(SCI_GETSAVEDBLOCK, nLine)), '\0');
    m_wndEditor.SendSciMessage(SCI_GETSAVEDBLOCK, nLine, reinterpret_cast<LPARAM>(&strSaved[0]));
    const unsigned int nLimit = g_pSettings->FoldHintLinesCount;
    const int nMaxLines = nLimit != 0 && nLimit < static_cast<unsigned int>(nFoldHintMaxLines)
                              ? static_cast<int>(nLimit) : nFoldHintMaxLines;
    const std::string strTip = saved_block::TipText(strSaved, bDeletion, nMaxLines);
    const int nTipLine = nLine < nLines ? nLine : nLines - 1;
    ShowOtherTip(static_cast<int>(m_wndEditor.SendSciMessage(SCI_POSITIONFROMLINE, nTipLine)), strTip.c_str());
}

// A rectangle's carets can move without a report of the selection: laid out again
// after a change of style or zoom, or lined up in one column by an edit that changed
// nothing. Once the component has painted them, the host takes them.
void CVexiloView::OnSciPainted(const SCNotification &) {
    if (m_wndEditor.HasMultipleSelection())
        SyncSelectionToHost();
}
