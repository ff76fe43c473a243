// The DllMain work shared by the Configurator's extension libraries: join the
// class library's chain on attach, leave it on detach.
#pragma once

#include <afxwin.h>

// onAttach, when given, runs once the module has joined the chain.
inline BOOL ExtensionModuleMain(AFX_EXTENSION_MODULE& module, HINSTANCE hInstance, DWORD dwReason,
                                void (*onAttach)() = NULL) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(module, hInstance))
            return FALSE;
        new CDynLinkLibrary(module);
        if (onAttach != NULL)
            onAttach();
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(module);
    }
    return TRUE;
}
