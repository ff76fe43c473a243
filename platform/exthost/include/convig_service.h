// The configurator-extension host: the service object it hands to every plug-in and
// the toolbars of the plug-ins.
//
// A plug-in is a DLL exporting "SetConvigService" (cdecl, undecorated):
//     int SetConvigService(CConvigService* pService);
// In that call it registers its callbacks and its toolbar. Callback kind 1,
//     int (__cdecl*)(CFrameWnd* pMainFrame),
// is called once with the main frame, when the frame exists and before any module
// window opens; its result goes back to the host. Callback kind 2,
//     void (__cdecl*)(),
// is kept but never needed. The virtual functions below keep their order: plug-ins
// reach them by their place in the table.
#pragma once

#include <afxwin.h>

struct CConvigServiceData;

class CConvigService {
public:
    CConvigService();
    // Not virtual: the table holds exactly the seven functions below.
    ~CConvigService();

    // 1. The host's name.
    virtual CString GetHostName();
    // 2. The directory of the configuration, ending in a path separator.
    virtual CString GetBaseDirectory();
    // 3. The directory the plug-ins are loaded from, ending in a path separator.
    virtual CString GetPluginDirectory();
    // 4. The main frame, NULL before it exists.
    virtual CFrameWnd* GetMainFrame();
    // 5. Registers a callback (kind 1 or 2, see above) of the plug-in being loaded.
    virtual void SetCallback(int nKind, void* pfnCallback);
    // 6. How many plug-ins have registered themselves.
    virtual int GetPluginCount();
    // 7. Shows the plug-in under lpszName with the toolbar nIDResource (toolbar
    // resource of type 241 and bitmap of that ID) of hInstance; its buttons send their
    // command IDs to the main window. nItems is the toolbar's item count, separators
    // included. A button's tool tip and message-line prompt are the string of its
    // command ID in hInstance ("prompt\ntip", or one text for both). Returns 1, or 0
    // when the toolbar cannot be read from hInstance.
    virtual int RegisterPlugin(HINSTANCE hInstance, UINT nIDResource, LPCSTR lpszName, int nItems);

    // The host's side, for the workbench and test hosts.
    void SetBaseDirectory(LPCSTR lpszDirectory);   // a separator is added when missing
    void SetPluginDirectory(LPCSTR lpszDirectory);
    // The frame whose window gets the toolbar buttons' commands; hWndToolbarParent is
    // the window the toolbars are created in (the frame itself when NULL). Toolbars
    // registered before are created now, later ones at once.
    void SetMainFrame(CFrameWnd* pMainFrame, HWND hWndToolbarParent = NULL);

    // What plug-ins registered, in the order they did.
    struct Plugin {
        HMODULE hModule;     // the DLL (NULL for callbacks registered outside a load)
        void* pfnAttach;     // callback kind 1, or NULL
        void* pfnKind2;      // callback kind 2, or NULL
        HINSTANCE hToolbarInstance;
        UINT nToolbarID;
        CString strName;
        int nItems;
        HWND hWndToolbar;    // NULL until shown
    };
    int GetPluginRecordCount() const;
    const Plugin* GetPluginRecord(int nIndex) const;

    // Loading (plugin_loader.cpp): the DLL being loaded takes the callbacks
    // registered while its SetConvigService runs.
    void BeginPlugin(HMODULE hModule);
    void EndPlugin();
    // Callback kind 1 of every plug-in, in load order, with pMainFrame; returns how
    // many were called.
    int AttachPlugins(CFrameWnd* pMainFrame);

private:
    CConvigServiceData* m_pData;

    CConvigService(const CConvigService&) = delete;
    CConvigService& operator=(const CConvigService&) = delete;
    void ShowToolbar(Plugin& plugin);
    HWND ToolbarOwner();
    static LRESULT CALLBACK ToolbarOwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    Plugin& Registering(int nSlot);
};
