// Replacements of the host document's and editor's routines: what host code does to
// the text, the bookmarks and the caret reaches the editor views as well.
#include "intercept/hooks.h"

#include "view/editor_view.h"
#include "view/global_methods.h"
#include "view/recovery.h"
#include "view/undo_groups.h"

void CTextDocumentHooks::HookReplace(LPCSTR pszText) {
    if (IsReadOnly())
        return;
    g_wrapReplace.CallThrough(this, pszText);
}

void CTextDocumentHooks::Hook_Replace(LPCSTR pszText) {
    if (IsReadOnly())
        return;
    g_undoGroups.OnReplace(this);
    const LineSpan lines = CVexiloView::ApplyHostReplace(this, pszText);
    g_wrap_Replace.CallThrough(this, pszText);
    g_recovery.OnTextChanged(this);
    CVexiloView::FollowHostBookmarks(this, lines);
}

int CTextDocumentHooks::HookSetText(LPCSTR pszText) {
    const int nResult = g_wrapSetText.CallThrough(this, pszText);
    g_undoGroups.Forget(this);
    g_globalMethods.OnDocumentChanged(this);
    g_recovery.OnTextChanged(this);
    CVexiloView::ApplyHostText(this, pszText);
    return nResult;
}

void CTextDocumentHooks::HookSetBookMark(int nLine, BOOL bSet) {
    g_wrapSetBookMark.CallThrough(this, nLine, bSet);
    CVexiloView::ApplyHostBookmark(this, nLine, bSet);
}

void CTextEditorHooks::HookMoveCaret(CPoint ptFrom, CPoint ptTo, BOOL bFlag) {
    g_wrapMoveCaret.CallThrough(this, ptFrom, ptTo, bFlag);
    CVexiloView::ApplyHostCaret(this);
}
