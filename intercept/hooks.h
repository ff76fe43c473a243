// The replacements of host routines and the wrappers that hold their patches.
// Each replacement is a member of a class derived from the routine's class and has
// exactly the routine's parameters and result, so the jump enters it as the caller
// entered the routine.
#pragma once

#include "intercept/close_hook.h"
#include "intercept/method_wrapper.h"
#include "plugin/host.h"

class CTextDocumentHooks : public CTextDocument {
public:
    void HookReplace(LPCSTR pszText);
    void Hook_Replace(LPCSTR pszText);
    int HookSetText(LPCSTR pszText);
    void HookSetBookMark(int nLine, BOOL bSet);
    int HookTextDocSave();
};

class CTextEditorHooks : public CTextEditor {
public:
    void HookMoveCaret(CPoint ptFrom, CPoint ptTo, BOOL bFlag);
    void HookUpdateBars(int nBar);
};

class CSplitterHooks : public CSplitterWnd {
public:
    BOOL HookSplitterCreate(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin,
                            CCreateContext* pContext, DWORD dwStyle, UINT nID);
    BOOL HookCreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                        CCreateContext* pContext);
};

class CConfigContHooks : public CConfigCont {
public:
    int HookConfigSaveToPath(LPCSTR pszPath, int nFlag);
    int HookConfigSave();
};

class CWorkBookDocHooks : public CWorkBookDoc {
public:
    int HookWorkBookSave();
};

class CFrameHooks : public CFrameWnd {
public:
    BOOL HookFrameOnCommand(WPARAM wParam, LPARAM lParam);
    // Where the frame's table keeps its OnCommand.
    static void** OnCommandSlot(CFrameWnd* pFrame);
    // The main frame's window is gone: the Configurator ends the clean way.
    void HookFramePostNcDestroy();
    static void** PostNcDestroySlot(CFrameWnd* pFrame);
};

class CDocumentHooks : public CDocument {
public:
    void HookOnCloseDocument();
};

// The host's OnCommand of the main frame's class, as its table held it.
typedef BOOL (CWnd::*HostOnCommandFn)(WPARAM, LPARAM);
extern HostOnCommandFn g_pfnHostOnCommand;
// The host's PostNcDestroy of the main frame's class, as its table held it.
typedef void (CWnd::*HostPostNcDestroyFn)();
extern HostPostNcDestroyFn g_pfnHostPostNcDestroy;
// The host's OnCloseDocument of the module document class, as its table held it.
typedef void (CDocument::*HostOnCloseDocumentFn)();
extern HostOnCloseDocumentFn g_pfnHostOnCloseDocument;

// One wrapper per patched routine, in the order InstallHooks patches them.
extern CDllMethodWrapper<void (CTextDocument::*)(LPCSTR)> g_wrapReplace;
extern CDllMethodWrapper<void (CTextEditor::*)(CPoint, CPoint, BOOL)> g_wrapMoveCaret;
extern CDllMethodWrapper<void (CTextDocument::*)(LPCSTR)> g_wrap_Replace;
extern CDllMethodWrapper<int (CTextDocument::*)(LPCSTR)> g_wrapSetText;
extern CDllMethodWrapper<void (CTextDocument::*)(int, int)> g_wrapSetBookMark;
extern CDllMethodWrapper<void (CTextEditor::*)(int)> g_wrapUpdateBars;
extern CDllMethodWrapper<BOOL (CSplitterWnd::*)(CWnd*, int, int, SIZE, CCreateContext*, DWORD, UINT)>
    g_wrapSplitterCreate;
extern CDllMethodWrapper<int (CConfigCont::*)(LPCSTR, int)> g_wrapConfigSaveToPath;
extern CDllMethodWrapper<int (CConfigCont::*)()> g_wrapConfigSave;
extern CDllMethodWrapper<int (CTextDocument::*)()> g_wrapTextDocSave;
extern CDllMethodWrapper<int (CWorkBookDoc::*)()> g_wrapWorkBookSave;

// The patch table that InstallHooks works through: the library (an index into the
// module handles it takes), the routine's export name, its wrapper and replacement.
enum HookLibrary { HOOK_TXTEDT, HOOK_MFC42, HOOK_SEVEN, HOOK_LIBRARIES };
struct HookEntry {
    HookLibrary library;
    LPCSTR pszName;
    CDllMethodWrapperBase* pWrapper;
    void* pReplacement;
};
extern const char* const g_apszHookLibraries[HOOK_LIBRARIES];
const HookEntry* GetHookTable(int& nEntries);

// DoWrap for each entry in order; one that fails leaves its wrapper empty.
void InstallWrappers(const HookEntry* pEntries, int nEntries);
