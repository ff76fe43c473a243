// Replacements of the host's document, editor and save routines. For now each one
// runs the host routine unchanged, so the host behaves as without the plug-in.
#include "intercept/hooks.h"

void CTextDocumentHooks::HookReplace(LPCSTR pszText) {
    g_wrapReplace.CallThrough(this, pszText);
}

void CTextDocumentHooks::Hook_Replace(LPCSTR pszText) {
    g_wrap_Replace.CallThrough(this, pszText);
}

int CTextDocumentHooks::HookSetText(LPCSTR pszText) {
    return g_wrapSetText.CallThrough(this, pszText);
}

void CTextDocumentHooks::HookSetBookMark(int nLine, BOOL bSet) {
    g_wrapSetBookMark.CallThrough(this, nLine, bSet);
}

int CTextDocumentHooks::HookTextDocSave() {
    return g_wrapTextDocSave.CallThrough(this);
}

void CTextEditorHooks::HookMoveCaret(CPoint ptFrom, CPoint ptTo, BOOL bFlag) {
    g_wrapMoveCaret.CallThrough(this, ptFrom, ptTo, bFlag);
}

int CConfigContHooks::HookConfigSaveToPath(LPCSTR pszPath, int nFlag) {
    return g_wrapConfigSaveToPath.CallThrough(this, pszPath, nFlag);
}

int CConfigContHooks::HookConfigSave() {
    return g_wrapConfigSave.CallThrough(this);
}

int CWorkBookDocHooks::HookWorkBookSave() {
    return g_wrapWorkBookSave.CallThrough(this);
}
