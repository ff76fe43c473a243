// Seven.dll is an extension library of the class library.
#include <afxwin.h>

namespace {

AFX_EXTENSION_MODULE sevenModule = {};

}  // namespace

// Module windows save through the configuration or their workbook (config_cont.cpp).
void RegisterSaveOwner();

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(sevenModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(sevenModule);
        RegisterSaveOwner();
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(sevenModule);
    }
    return TRUE;
}
