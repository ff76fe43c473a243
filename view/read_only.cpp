// Read-only mode is the host document's flag; the editor views of the document show
// it and refuse edits with it. They and the document always agree.
#include "view/editor_views.h"

void SetDocumentReadOnly(CTextDocument *pDoc, BOOL bReadOnly) {
    if (!pDoc)
        return;
    pDoc->SetReadOnly(bReadOnly);
    ForEachEditorView(pDoc, [](CVexiloView &view) { view.ApplyReadOnlyAppearance(); });
}

BOOL HasOtherView(CDocument *pDoc, CView *pView) {
    if (!pDoc)
        return FALSE;
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
        if (pDoc->GetNextView(pos) != pView)
            return TRUE;
    }
    return FALSE;
}
