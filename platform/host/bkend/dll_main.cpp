// BkEnd.dll is an extension library of the class library.
#include <afxwin.h>

namespace {

AFX_EXTENSION_MODULE bkEndModule = {};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(bkEndModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(bkEndModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(bkEndModule);
    }
    return TRUE;
}
