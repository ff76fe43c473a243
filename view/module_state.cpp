// A module's editor state at opening and closing of its views.
#include "view/editor_view.h"

// A view starts afresh: no state is kept between the views of a module, so every
// opening folds by the on-open settings, counts the loaded text as unmodified and
// shows the host's bookmarks.
void CVexiloView::RestoreModuleState() {
    m_wndEditor.FoldOnOpen();
    CTextDocument *pDoc = GetDocument();
    if (pDoc && pDoc->GetLineCount() > 0)
        SendSciMessage(SCI_RESETMODMARKS, 0, 0);
    ShowHostBookmarks();
}

void CVexiloView::StoreModuleState() {
}

void CVexiloView::ShowHostBookmarks() {
    CTextDocument *pDoc = GetDocument();
    if (!pDoc)
        return;
    // The host wraps around to its first bookmark; stop when the answer goes back.
    int nLine = pDoc->GetNextBookMark(-1);
    while (nLine >= 0) {
        m_wndEditor.SetBookmarkMarker(nLine, TRUE);
        const int nNext = pDoc->GetNextBookMark(nLine);
        if (nNext <= nLine)
            break;
        nLine = nNext;
    }
}
