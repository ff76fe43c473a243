// Replacements of the host's save routines: once the host has saved, the lines
// modified so far count as modified before the last save, in the open views and in
// the states kept for closed ones.
#include "intercept/hooks.h"

#include "view/global_methods.h"
#include "view/module_state.h"
#include "view/recovery.h"

namespace {

const int nSaved = 1;

void OnConfigurationSaved() {
    MarkConfigurationSaved();
    g_recovery.OnConfigurationSaved();
    g_globalMethods.OnDocumentChanged(CGlobalMethods::Document());
}

}  // namespace

int CTextDocumentHooks::HookTextDocSave() {
    const int nResult = g_wrapTextDocSave.CallThrough(this);
    if (nResult == nSaved) {
        MarkDocumentSaved(this);
        g_recovery.OnDocumentSaved(this);
    }
    return nResult;
}

int CWorkBookDocHooks::HookWorkBookSave() {
    const int nResult = g_wrapWorkBookSave.CallThrough(this);
    if (nResult == nSaved) {
        MarkWorkbookSaved(this);
        g_recovery.OnDocumentSaved(GetTextDocument());
    }
    return nResult;
}

int CConfigContHooks::HookConfigSaveToPath(LPCSTR pszPath, int nFlag) {
    const int nResult = g_wrapConfigSaveToPath.CallThrough(this, pszPath, nFlag);
    if (nResult == nSaved)
        OnConfigurationSaved();
    return nResult;
}

int CConfigContHooks::HookConfigSave() {
    const int nResult = g_wrapConfigSave.CallThrough(this);
    if (nResult == nSaved)
        OnConfigurationSaved();
    return nResult;
}
