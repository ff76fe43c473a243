// Frame.dll is an extension library of the class library.
#include <afxwin.h>

namespace {

AFX_EXTENSION_MODULE frameModule = {};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(frameModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(frameModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(frameModule);
    }
    return TRUE;
}
