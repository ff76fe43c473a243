// Replacements of the host's save routines: once the host has saved, the lines
// modified so far count as modified before the last save, in the open views and in
// the states kept for closed ones.
#include "intercept/hooks.h"

#include "intercept/editor_views.h"
#include "view/global_methods.h"
#include "view/module_state.h"

namespace {

const int nSaved = 1;

void MarkViewsSaved(CDocument* pDoc) {
    ForEachEditorView(pDoc, [](CVexiloView& view) { view.MarkModifiedLinesSaved(); });
}

// A configuration save: the open views of configuration modules and the stored
// states of the closed ones.
void MarkConfigurationSaved() {
    for (POSITION pos = g_listViews.GetHeadPosition(); pos;) {
        if (CVexiloView* pView = static_cast<CVexiloView*>(g_listViews.GetNext(pos)))
            pView->MarkModifiedLinesSaved();
    }
    for (POSITION pos = g_mapModuleStates.GetStartPosition(); pos;) {
        CString strKey;
        void* pState = nullptr;
        g_mapModuleStates.GetNextAssoc(pos, strKey, pState);
        ModuleState* pModule = static_cast<ModuleState*>(pState);
        if (pModule && pModule->bStored && !pModule->bNoConfigID)
            MarkStoredLinesSaved(*pModule);
    }
}

}  // namespace

int CTextDocumentHooks::HookTextDocSave() {
    const int nResult = g_wrapTextDocSave.CallThrough(this);
    if (nResult == nSaved)
        MarkViewsSaved(this);
    return nResult;
}

int CWorkBookDocHooks::HookWorkBookSave() {
    const int nResult = g_wrapWorkBookSave.CallThrough(this);
    if (nResult != nSaved)
        return nResult;
    // Only a workbook outside the configuration saves its module; the configuration's
    // own save marks the others.
    ModuleState* pState = FindModuleState(GetModuleKey(this));
    if (!pState || !pState->bNoConfigID)
        return nResult;
    if (pState->bStored)
        MarkStoredLinesSaved(*pState);
    else
        MarkViewsSaved(GetTextDocument());
    return nResult;
}

int CConfigContHooks::HookConfigSaveToPath(LPCSTR pszPath, int nFlag) {
    const int nResult = g_wrapConfigSaveToPath.CallThrough(this, pszPath, nFlag);
    if (nResult == nSaved) {
        MarkConfigurationSaved();
        g_globalMethods.OnDocumentChanged(CGlobalMethods::Document());
    }
    return nResult;
}

int CConfigContHooks::HookConfigSave() {
    const int nResult = g_wrapConfigSave.CallThrough(this);
    if (nResult == nSaved) {
        MarkConfigurationSaved();
        g_globalMethods.OnDocumentChanged(CGlobalMethods::Document());
    }
    return nResult;
}
