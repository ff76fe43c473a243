// TxtEdt.dll is an extension library of the class library: its classes and its
// dialog templates join the process's chain.
#include <afxwin.h>

#include "editor_access.h"

namespace {

AFX_EXTENSION_MODULE txtEdtModule = {};

}  // namespace

HINSTANCE TxtEdtInstance() {
    return static_cast<HINSTANCE>(txtEdtModule.hModule);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(txtEdtModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(txtEdtModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(txtEdtModule);
    }
    return TRUE;
}
