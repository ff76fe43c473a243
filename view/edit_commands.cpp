// The host's Edit commands in an editor view. A rectangle is the component's own
// (the host's editor has one range, from its first corner to its last), so the
// component cuts, copies and pastes it; the host takes each change of its lines. Undo
// takes back the whole of the user's last step, however many changes it made.
#include "view/editor_view.h"

#include "view/undo_groups.h"

namespace {

// What the component puts beside the text of a rectangle it copies; pasted, the
// text goes in as a rectangle again.
BOOL ClipboardHoldsRectangle() {
    static const UINT nFormat = ::RegisterClipboardFormatA("MSDEVColumnSelect");
    return nFormat && ::IsClipboardFormatAvailable(nFormat);
}

}  // namespace

void CVexiloView::BeginComponentEdit() {
    g_undoGroups.Open(GetDocument());
}

void CVexiloView::EndComponentEdit() {
    g_undoGroups.Close();
}

// The clipboard commands the component carries out, as one step of the user's.
void CVexiloView::ComponentClipboardCommand(UINT nMessage) {
    BeginComponentEdit();
    m_wndEditor.ShowRectangleLines();
    SendSciMessage(nMessage, 0, 0);
    EndComponentEdit();
}

void CVexiloView::OnEditCut() {
    if (m_wndEditor.HasMultipleSelection())
        ComponentClipboardCommand(SCI_CUT);
    else
        CBodyTextView::OnEditCut();
}

void CVexiloView::OnEditCopy() {
    if (m_wndEditor.HasMultipleSelection())
        ComponentClipboardCommand(SCI_COPY);
    else
        CBodyTextView::OnEditCopy();
}

void CVexiloView::OnEditPaste() {
    if (m_wndEditor.HasMultipleSelection() || ClipboardHoldsRectangle())
        ComponentClipboardCommand(SCI_PASTE);
    else
        CBodyTextView::OnEditPaste();
}

void CVexiloView::OnEditUndo() {
    CTextDocument *pDoc = GetDocument();
    // A read-only document refuses the first undo already, with a beep of its own.
    const int nChanges = pDoc && !pDoc->IsReadOnly() ? g_undoGroups.BeginUndo(pDoc) : 1;
    CBodyTextView::OnEditUndo();
    for (int i = 1; i < nChanges && pDoc && pDoc->CanUndo(); ++i)
        CBodyTextView::OnEditUndo();
    g_undoGroups.EndUndo();
}
