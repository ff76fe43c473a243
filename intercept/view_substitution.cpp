// Splitters of the Configurator's module windows create the plug-in's editor view
// where they would create the host's module view, and that view's hidden host
// editor gets no scroll bars of its own.
#include "intercept/view_substitution.h"

#include "intercept/hooks.h"
#include "view/editor_view.h"

#include <cstring>

CMapStringToPtr g_mapSplitterVtables(10);
CMapStringToPtr g_mapHostCreateView(10);

// Set once the class of that name has had its CreateView slot patched.
static BYTE g_bSplitterPatched;
static BYTE g_bWorkBookSplitterPatched;

typedef BOOL (CSplitterWnd::*CreateViewFn)(int, int, CRuntimeClass*, SIZE, CCreateContext*);

static LPCSTR ClassNameOf(const CObject* pObject) {
    return pObject->GetRuntimeClass()->m_lpszClassName;
}

void PatchCreateView(CSplitterWnd* pSplitter) {
    LPCSTR pszClass = ClassNameOf(pSplitter);
    void* pKnown = nullptr;
    if (g_mapSplitterVtables.Lookup(pszClass, pKnown))
        return;
    g_mapSplitterVtables.SetAt(pszClass, member_abi::VirtualTableOf(pSplitter));
    void** ppSlot = member_abi::VirtualSlotOf(pSplitter, &CSplitterWnd::CreateView);
    void* pHost = PatchVirtualSlotOnce(ppSlot, member_abi::AddressOf(&CSplitterHooks::HookCreateView));
    if (!pHost) {
        // The slot could not be written, or holds the hook already: the class keeps
        // what it has.
        g_mapSplitterVtables.RemoveKey(pszClass);
        return;
    }
    g_mapHostCreateView.SetAt(pszClass, pHost);
}

BOOL CSplitterHooks::HookSplitterCreate(CWnd* pParentWnd, int nMaxRows, int nMaxCols,
                                        SIZE sizeMin, CCreateContext* pContext, DWORD dwStyle,
                                        UINT nID) {
    LPCSTR pszClass = ClassNameOf(this);
    if (!g_bSplitterPatched && std::strcmp(pszClass, "CSplitterWnd") == 0) {
        PatchCreateView(this);
        g_bSplitterPatched = 1;
    }
    if (!g_bWorkBookSplitterPatched && std::strcmp(pszClass, "CWorkBookSplitter") == 0) {
        PatchCreateView(this);
        g_bWorkBookSplitterPatched = 1;
    }
    return g_wrapSplitterCreate.CallThrough(this, pParentWnd, nMaxRows, nMaxCols, sizeMin,
                                            pContext, dwStyle, nID);
}

BOOL CSplitterHooks::HookCreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                                    CCreateContext* pContext) {
    if (pViewClass && std::strcmp(pViewClass->m_lpszClassName, "CBodyTextView") == 0)
        pViewClass = RUNTIME_CLASS(CVexiloView);
    void* pHost = nullptr;
    if (!g_mapHostCreateView.Lookup(ClassNameOf(this), pHost) || !pHost)
        return FALSE;
    CreateViewFn pfnHost = member_abi::MethodAt<CreateViewFn>(pHost);
    return (this->*pfnHost)(row, col, pViewClass, sizeInit, pContext);
}

void CTextEditorHooks::HookUpdateBars(int nBar) {
    if (GetRuntimeClass() == RUNTIME_CLASS(CVexiloView)) {
        // The component over the view shows its own scroll bars.
        ModifyStyle(WS_VSCROLL | WS_HSCROLL, 0, 0);
        return;
    }
    g_wrapUpdateBars.CallThrough(this, nBar);
}
