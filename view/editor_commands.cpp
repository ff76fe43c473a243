// The editor's own commands, from the plug-in's menu and toolbar: folding, block
// selection, read-only mode, modified-line navigation, the line lists, reloading and
// colour highlighting. Each runs on the active view and keeps no state of its own.
#include "view/editor_view.h"

#include <afxdlgs.h>

#include <algorithm>
#include <iterator>

#include "linelist/line_list_dlg.h"
#include "resource.h"
#include "settings/settings.h"
#include "view/colour_block.h"
#include "view/modified_blocks.h"
#include "view/saved_block.h"

namespace {

// The colour the highlighting dialog starts with: a light yellow.
const COLORREF crDefaultHighlight = 0x80FFFF;

int Sci(CVexiloView &view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(view.SendSciMessage(message, wParam, lParam));
}

// Folding needs the fold levels, which only the lexer sets.
void EnsureColourised(CVexiloView &view) {
    if (view.m_bColourised)
        return;
    view.m_wndEditor.Colourise(-1);
    view.m_bColourised = 1;
}

// Every view of the document switches with it, not only the one the command came to.
void SwitchReadOnly(CVexiloView &view) {
    CTextDocument *pDoc = view.GetDocument();
    if (pDoc)
        SetDocumentReadOnly(pDoc, !pDoc->IsReadOnly());
}

// With the setting on, the next or previous block of adjacent modified lines.
int ModifiedTarget(CVexiloView &view, UINT nMessage, int nLine) {
    if (!g_pSettings->NavigateModifiedBlocks)
        return Sci(view, nMessage, nLine);
    const ModLineStep next = [&view](int n) { return Sci(view, SCI_NEXTMODLINE, n); };
    const ModLineStep previous = [&view](int n) { return Sci(view, SCI_PREVMODLINE, n); };
    return nMessage == SCI_NEXTMODLINE ? NextModifiedBlock(nLine, next)
                                       : PreviousModifiedBlock(nLine, next, previous);
}

void GoToModifiedLine(CVexiloView &view, UINT nMessage) {
    CScintillaWnd &editor = view.m_wndEditor;
    const int nLine = editor.GetCurrentLine();
    const int nTarget = ModifiedTarget(view, nMessage, nLine);
    if (nTarget == nLine)
        return;
    // Unfolding a block whose header is hidden puts the caret on that header; with
    // every enclosing block open first, the caret stays on the line it went to.
    Sci(view, SCI_ENSUREVISIBLE, nTarget);
    Sci(view, SCI_GOTOLINE, nTarget);
    editor.ExpandBlockAt(editor.GetCurrentPos(), TRUE);
    Sci(view, SCI_SCROLLCARET);
}

// The host selects the whole line; its caret display brings the selection into the
// component.
void ShowLineList(CVexiloView &view, BOOL bBookmarks) {
    CTextDocument *pDoc = view.GetDocument();
    CLineListDlg dlg;
    dlg.m_pDoc = pDoc;
    dlg.m_pEditor = &view.m_wndEditor;
    dlg.m_bBookmarks = bBookmarks;
    if (dlg.DoModal() != IDOK || dlg.m_nLine < 0 || !pDoc)
        return;
    const int nLine = dlg.m_nLine;
    Sci(view, SCI_ENSUREVISIBLE, nLine);
    view.MoveCaret(CPoint(0, nLine), CPoint(pDoc->GetLineLength(nLine), nLine), FALSE);
}

void Reload(CVexiloView &view) {
    CTextDocument *pDoc = view.GetDocument();
    if (!pDoc)
        return;
    view.TakeHostText(pDoc->GetText());
    view.m_wndEditor.Colourise(-1);
    Sci(view, SCI_RESETMODMARKS);
    // A new text takes the margin's bookmarks with the old lines; the host still
    // has them.
    view.ShowHostBookmarks();
}

int LineLength(CVexiloView &view, int nLine) {
    return Sci(view, SCI_GETLINEENDPOSITION, nLine) - Sci(view, SCI_POSITIONFROMLINE, nLine);
}

colour_block::MarkerKind MarkerKindOf(CVexiloView &view, CTextDocument *pDoc, int nLine) {
    const bool bLexerMarker =
        (Sci(view, SCI_GETLINESTATE, nLine) & SC_1C_LINESTATE_COLOURMARKER) != 0;
    return colour_block::KindOf(bLexerMarker, static_cast<LPCSTR>(pDoc->GetLine(nLine)));
}

// The selected lines, whole, between "//color<colour>" and "//color"; the text goes
// through the host document and comes back into the component by its replacement.
void HighlightWithColour(CVexiloView &view) {
    CTextDocument *pDoc = view.GetDocument();
    if (!pDoc)
        return;
    CColorDialog dlg(crDefaultHighlight, 0, NULL);
    if (dlg.DoModal() != IDOK)
        return;
    const COLORREF crColour = dlg.GetColor();

    const int nStart = Sci(view, SCI_GETSELECTIONSTART);
    const int nEnd = Sci(view, SCI_GETSELECTIONEND);
    const int nEndLine = Sci(view, SCI_LINEFROMPOSITION, nEnd);
    const colour_block::Lines sel = colour_block::SelectedLines(
        Sci(view, SCI_LINEFROMPOSITION, nStart), nEndLine, nStart == nEnd,
        nEnd == Sci(view, SCI_POSITIONFROMLINE, nEndLine));

    view.MoveCaret(CPoint(0, sel.nFirst), CPoint(LineLength(view, sel.nLast), sel.nLast), TRUE);
    const CString strSelText = view.GetSelText();
    if (strSelText.IsEmpty())
        return;

    const int nLineCount = pDoc->GetLineCount();
    const colour_block::MarkerKind above = sel.nFirst > 0
                                               ? MarkerKindOf(view, pDoc, sel.nFirst - 1)
                                               : colour_block::notMarker;
    const colour_block::MarkerKind below = sel.nLast < nLineCount - 1
                                               ? MarkerKindOf(view, pDoc, sel.nLast + 1)
                                               : colour_block::notMarker;
    const colour_block::Edit edit = colour_block::Highlight(
        sel, nLineCount, above, below, crColour, static_cast<LPCSTR>(strSelText));

    const CPoint ptFrom(0, edit.nFrom);
    const CPoint ptTo(LineLength(view, edit.nTo), edit.nTo);
    view.MoveCaret(ptFrom, ptTo, TRUE);
    pDoc->SetSel(ptFrom, ptTo);
    pDoc->Replace(edit.text.c_str());
}

// The saved text of the changed block at the caret.
void RevertBlockAtCaret(CVexiloView &view) {
    view.RevertSavedBlockAt(view.m_wndEditor.GetCurrentLine());
}

// The commands that select what the user asked to have selected: the host's select all
// and the editor's select block. Every other command that moves the host's caret (find,
// go to line, a bookmark) selects for the user nothing of the user's choosing.
const UINT anUserSelection[] = {ID_EDIT_SELECT_ALL, ID_EDITOR_SELECT_BLOCK};

bool IsUserSelection(UINT nID) {
    return std::find(std::begin(anUserSelection), std::end(anUserSelection), nID) !=
           std::end(anUserSelection);
}

}  // namespace

BOOL CVexiloView::OnCmdMsg(UINT nID, int nCode, void *pExtra, AFX_CMDHANDLERINFO *pHandlerInfo) {
    if (!CBodyTextView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return FALSE;
    if (nCode == CN_COMMAND && !pHandlerInfo && IsUserSelection(nID))
        m_wndEditor.CopyUserSelection();
    return TRUE;
}

void CVexiloView::OnEditorCommand(UINT nID) {
    switch (nID) {
    case ID_EDITOR_EXPAND_ALL:
        EnsureColourised(*this);
        m_wndEditor.ExpandAll();
        break;
    case ID_EDITOR_COLLAPSE_ALL:
        EnsureColourised(*this);
        m_wndEditor.CollapseAll();
        break;
    case ID_EDITOR_TOGGLE_BLOCK:
        m_wndEditor.ToggleBlockAt(m_wndEditor.GetCurrentPos(), FALSE);
        break;
    case ID_EDITOR_TOGGLE_BLOCK_DEEP:
        m_wndEditor.ToggleBlockAt(m_wndEditor.GetCurrentPos(), TRUE);
        break;
    case ID_EDITOR_SELECT_BLOCK:
        SelectBlock(m_wndEditor.GetCurrentPos());
        break;
    case ID_EDITOR_READ_ONLY:
        SwitchReadOnly(*this);
        break;
    case ID_EDITOR_NEXT_MODIFIED:
        GoToModifiedLine(*this, SCI_NEXTMODLINE);
        break;
    case ID_EDITOR_PREV_MODIFIED:
        GoToModifiedLine(*this, SCI_PREVMODLINE);
        break;
    case ID_EDITOR_RESET_MODIFIED:
        SendSciMessage(SCI_RESETMODMARKS, 0, 0);
        break;
    case ID_EDITOR_BOOKMARK_LIST:
        ShowLineList(*this, TRUE);
        break;
    case ID_EDITOR_MODIFIED_LIST:
        ShowLineList(*this, FALSE);
        break;
    case ID_EDITOR_RELOAD:
        Reload(*this);
        break;
    case ID_EDITOR_COLOUR_BLOCK:
        HighlightWithColour(*this);
        break;
    case ID_EDITOR_REVERT_BLOCK:
        RevertBlockAtCaret(*this);
        break;
    }
}

// The block's saved lines go back through the host, as one change of its own that its
// undo takes back and that every view of the document follows.
void CVexiloView::RevertSavedBlockAt(int nLine) {
    CTextDocument *pDoc = GetDocument();
    // A read-only text keeps its changes as they are.
    if (!pDoc || pDoc->IsReadOnly())
        return;
    const int nLines = Sci(*this, SCI_GETLINECOUNT);
    int nFirst = Sci(*this, SCI_MODBLOCKSTART, nLine);
    // On the last line, the saved lines deleted below it count as its block too.
    if (nFirst < 0 && nLine == nLines - 1) {
        nLine = nLines;
        nFirst = Sci(*this, SCI_MODBLOCKSTART, nLine);
    }
    if (nFirst < 0)
        return;
    const int nEnd = Sci(*this, SCI_MODBLOCKEND, nLine);
    std::string strSaved(static_cast<size_t>(Sci(*this, SCI_GETSAVEDBLOCK, nLine)), '\0');
    SendSciMessage(SCI_GETSAVEDBLOCK, nLine, reinterpret_cast<LPARAM>(&strSaved[0]));
    const saved_block::Edit edit = saved_block::Revert(
        nFirst, nEnd, nLines, [this](int n) { return LineLength(*this, n); }, strSaved);
    const CPoint ptFrom(edit.from.nCol, edit.from.nLine);
    const CPoint ptTo(edit.to.nCol, edit.to.nLine);
    MoveCaret(ptFrom, ptTo, TRUE);
    pDoc->SetSel(ptFrom, ptTo);
    pDoc->Replace(edit.text.c_str());
}

void CVexiloView::OnUpdateReadOnly(CCmdUI *pCmdUI) {
    CTextDocument *pDoc = GetDocument();
    pCmdUI->SetCheck(pDoc && pDoc->IsReadOnly() ? 1 : 0);
}
