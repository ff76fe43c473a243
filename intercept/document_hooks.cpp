// Replacements of the host document's and editor's routines: what host code does to
// the text, the bookmarks and the caret reaches the editor views as well.
#include "intercept/hooks.h"

#include <cstring>

#include "intercept/editor_views.h"
#include "view/global_methods.h"
#include "view/undo_groups.h"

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

}  // namespace

BOOL IsTextDocumentClass(const CObject* pDoc) {
    if (!pDoc)
        return FALSE;
    LPCSTR pszClass = pDoc->GetRuntimeClass()->m_lpszClassName;
    return std::strcmp(pszClass, "CBodyTextDoc") == 0 ||
           std::strcmp(pszClass, "CMDDescriptionDoc") == 0 ||
           std::strcmp(pszClass, "CWBModuleDoc") == 0;
}

void CTextDocumentHooks::HookReplace(LPCSTR pszText) {
    if (IsReadOnly())
        return;
    g_wrapReplace.CallThrough(this, pszText);
}

void CTextDocumentHooks::Hook_Replace(LPCSTR pszText) {
    if (IsReadOnly())
        return;
    g_undoGroups.OnReplace(this);
    if (!IsTextDocumentClass(this)) {
        g_wrap_Replace.CallThrough(this, pszText);
        return;
    }
    // Applied before the host's own change, while GetSel still gives the range that the
    // host is about to replace.
    CPoint ptStart, ptEnd;
    GetSel(ptStart, ptEnd);
    ForEachEditorView(this, [pszText, ptStart, ptEnd](CVexiloView& view) {
        if (!view.m_bTextToEditor)
            return;
        CScintillaWnd* pEditor = view.GetEditorWnd();
        if (!pEditor)
            return;
        CFlagClear textToHost(view.m_bTextToHost);
        if (!pszText || !*pszText)
            view.m_bLastReplaceDeleted = 1;
        pEditor->ReplaceRange(ptStart.x, ptStart.y, ptEnd.x, ptEnd.y, pszText ? pszText : "");
    });
    g_wrap_Replace.CallThrough(this, pszText);
    // Over the replaced lines the host keeps bookmarks by a rule of its own, which the
    // component's markers do not always follow (lines taken away and others put in, the
    // whole text deleted); elsewhere both move them alike. The host's are the bookmarks,
    // in the view the change came from as well.
    const int nLast = ptStart.y + LineEndCount(pszText);
    ForEachEditorView(this, [&ptStart, nLast](CVexiloView& view) {
        if (view.GetEditorWnd())
            view.FollowHostBookmarks(ptStart.y, nLast);
    });
}

int CTextDocumentHooks::HookSetText(LPCSTR pszText) {
    const int nResult = g_wrapSetText.CallThrough(this, pszText);
    g_undoGroups.Forget(this);
    g_globalMethods.OnDocumentChanged(this);
    if (!GetFirstViewPosition() || !IsTextDocumentClass(this))
        return nResult;
    // A new document that is neither part of the configuration nor a file.
    if (GetDocumentID(this) == -1 && GetPathName().IsEmpty())
        return nResult;
    ForEachEditorView(this, [pszText](CVexiloView& view) {
        if (!view.m_bTextToEditor || !view.m_bTextLoaded)
            return;
        CFlagClear textToHost(view.m_bTextToHost);
        view.m_wndEditor.SetText(pszText);
        // A new text takes the margin's bookmarks along with the old lines.
        view.ShowHostBookmarks();
    });
    return nResult;
}

void CTextDocumentHooks::HookSetBookMark(int nLine, BOOL bSet) {
    const BOOL bTextDocument = IsTextDocumentClass(this);
    g_wrapSetBookMark.CallThrough(this, nLine, bSet);
    if (!bTextDocument)
        return;
    ForEachEditorView(this, [nLine, bSet](CVexiloView& view) {
        if (!view.m_bBookmarkToEditor)
            return;
        CFlagClear bookmarkToHost(view.m_bBookmarkToHost);
        if (CScintillaWnd* pEditor = view.GetEditorWnd())
            pEditor->SetBookmarkMarker(nLine, bSet);
    });
}

void CTextEditorHooks::HookMoveCaret(CPoint ptFrom, CPoint ptTo, BOOL bFlag) {
    g_wrapMoveCaret.CallThrough(this, ptFrom, ptTo, bFlag);
    CVexiloView* pView = AsEditorView(this);
    if (pView && pView->m_bSelToEditor)
        pView->FollowHostSelection();
}
