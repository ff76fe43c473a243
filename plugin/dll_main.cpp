// Library entry: the plug-in is an extension library of the class library, so that
// the class library finds its resources and runtime classes.
#include "plugin/plugin.h"

namespace {

AFX_EXTENSION_MODULE s_extensionModule = {FALSE, NULL, NULL, NULL, NULL};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(s_extensionModule, hInstance))
            return FALSE;
        g_hInstance = hInstance;
        // The class library keeps the record in its resource chain and deletes it
        // when the extension module is terminated.
        new CDynLinkLibrary(s_extensionModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(s_extensionModule);
    }
    return TRUE;
}
