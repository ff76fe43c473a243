// The patch table and the one call that installs it at attach.
#include "intercept/hooks.h"

#include "plugin/plugin.h"

// Redirects the host's main-frame command handler and a table of exported host routines to the
// plug-in's replacements. InstallHooks patches the frame's virtual-table slot first, then walks
// the table, handing each row to its wrapper. The globals last as long as the plug-in because the
// replacements need them at run time: HookFrameOnCommand calls on through g_pfnHostOnCommand, and
// others reach the host's own code through a wrapper's CallThrough.
HostOnCommandFn g_pfnHostOnCommand;

CDllMethodWrapper<void (CTextDocument::*)(LPCSTR)> g_wrapReplace;
CDllMethodWrapper<void (CTextEditor::*)(CPoint, CPoint, BOOL)> g_wrapMoveCaret;
CDllMethodWrapper<void (CTextDocument::*)(LPCSTR)> g_wrap_Replace;
CDllMethodWrapper<int (CTextDocument::*)(LPCSTR)> g_wrapSetText;
CDllMethodWrapper<void (CTextDocument::*)(int, int)> g_wrapSetBookMark;
CDllMethodWrapper<void (CTextEditor::*)(int)> g_wrapUpdateBars;
CDllMethodWrapper<BOOL (CSplitterWnd::*)(CWnd*, int, int, SIZE, CCreateContext*, DWORD, UINT)>
    g_wrapSplitterCreate;
CDllMethodWrapper<int (CConfigCont::*)(LPCSTR, int)> g_wrapConfigSaveToPath;
CDllMethodWrapper<int (CConfigCont::*)()> g_wrapConfigSave;
CDllMethodWrapper<int (CTextDocument::*)()> g_wrapTextDocSave;
CDllMethodWrapper<int (CWorkBookDoc::*)()> g_wrapWorkBookSave;

// The order must follow the HookLibrary enum, which indexes this array: HOOK_MFC42 is 1 and so
// picks "mfc42.dll".
const char* const g_apszHookLibraries[HOOK_LIBRARIES] = {"TxtEdt.dll", "mfc42.dll", "Seven.dll"};

// CSplitterWnd::Create has no name in the class library's exports, only an ordinal.
static const WORD kSplitterCreateOrdinal = 2115;

const HookEntry* GetHookTable(int& nEntries) {
    using member_abi::AddressOf;
    // A row holds its wrapper and replacement as untyped pointers, so the compiler can't notice a
    // mismatched pair; name, wrapper type and replacement signature must be kept in step by hand.
    // Replacements must be non-virtual, since AddressOf gives null for a virtual one.
    static const HookEntry aTable[] = {
        {HOOK_TXTEDT, "?Replace@CTextDocument@@QAEXPBD@Z", &g_wrapReplace,
         AddressOf(&CTextDocumentHooks::HookReplace)},
        {HOOK_TXTEDT, "?MoveCaret@CTextEditor@@QAEXVCPoint@@0H@Z", &g_wrapMoveCaret,
         AddressOf(&CTextEditorHooks::HookMoveCaret)},
        {HOOK_TXTEDT, "?_Replace@CTextDocument@@IAEXPBD@Z", &g_wrap_Replace,
         AddressOf(&CTextDocumentHooks::Hook_Replace)},
        {HOOK_TXTEDT, "?SetText@CTextDocument@@QAEHPBD@Z", &g_wrapSetText,
         AddressOf(&CTextDocumentHooks::HookSetText)},
        {HOOK_TXTEDT, "?SetBookMark@CTextDocument@@QAEXHH@Z", &g_wrapSetBookMark,
         AddressOf(&CTextDocumentHooks::HookSetBookMark)},
        {HOOK_TXTEDT, "?UpdateBars@CTextEditor@@IAEXH@Z", &g_wrapUpdateBars,
         AddressOf(&CTextEditorHooks::HookUpdateBars)},
        {HOOK_MFC42, MAKEINTRESOURCEA(kSplitterCreateOrdinal), &g_wrapSplitterCreate,
         AddressOf(&CSplitterHooks::HookSplitterCreate)},
        {HOOK_SEVEN, "?DoFileSaveToPath@CConfigCont@@QAEHPBDH@Z", &g_wrapConfigSaveToPath,
         AddressOf(&CConfigContHooks::HookConfigSaveToPath)},
        {HOOK_SEVEN, "?DoFileSave@CConfigCont@@UAEHXZ", &g_wrapConfigSave,
         AddressOf(&CConfigContHooks::HookConfigSave)},
        {HOOK_TXTEDT, "?DoFileSave@CTextDocument@@UAEHXZ", &g_wrapTextDocSave,
         AddressOf(&CTextDocumentHooks::HookTextDocSave)},
        {HOOK_SEVEN, "?DoFileSave@CWorkBookDoc@@UAEHXZ", &g_wrapWorkBookSave,
         AddressOf(&CWorkBookDocHooks::HookWorkBookSave)},
    };
    // Taken from the array itself, 11 rows here, so the count follows when a row is added.
    nEntries = static_cast<int>(sizeof(aTable) / sizeof(aTable[0]));
    return aTable;
}

void InstallWrappers(const HookEntry* pEntries, int nEntries) {
    HMODULE ahModules[HOOK_LIBRARIES];
    // GetModuleHandleA finds only libraries already loaded in the process and loads none. A null
    // handle is passed on, and DoWrap then reports each row of that library.
    for (int i = 0; i < HOOK_LIBRARIES; ++i)
        ahModules[i] = GetModuleHandleA(g_apszHookLibraries[i]);
    for (int i = 0; i < nEntries; ++i) {
        const HookEntry& entry = pEntries[i];
        // DoWrap returns no result, so a row that fails doesn't stop the ones after it.
        entry.pWrapper->DoWrap(ahModules[entry.library], entry.pszName, entry.pReplacement);
    }
}

static void HookMainFrameCommands() {
    if (!g_pMainFrame)
        return;
    void* pHost = PatchVirtualSlotOnce(CFrameHooks::OnCommandSlot(g_pMainFrame),
                                       member_abi::AddressOf(&CFrameHooks::HookFrameOnCommand));
    if (pHost)
        g_pfnHostOnCommand = member_abi::MethodAt<HostOnCommandFn>(pHost);
    pHost = PatchVirtualSlotOnce(CFrameHooks::PostNcDestroySlot(g_pMainFrame),
                                 member_abi::AddressOf(&CFrameHooks::HookFramePostNcDestroy));
    if (pHost)
        g_pfnHostPostNcDestroy = member_abi::MethodAt<HostPostNcDestroyFn>(pHost);
}

void InstallHooks() {
    HookMainFrameCommands();
    int nEntries = 0;
    const HookEntry* pEntries = GetHookTable(nEntries);
    InstallWrappers(pEntries, nEntries);
}
