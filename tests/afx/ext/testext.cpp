// An extension library as the plug-in is one: it joins the resource chain at load.
#include <afxwin.h>
#include "testext.h"

static AFX_EXTENSION_MODULE g_extensionModule = { FALSE, NULL, NULL, NULL, NULL };

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_extensionModule, hInstance))
            return FALSE;
        new CDynLinkLibrary(g_extensionModule);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_extensionModule);
    }
    return TRUE;
}

// A dialog class of this library, built on its own template IDD_OWNED.
class COwnedDialog : public CDialog {
public:
    COwnedDialog() : CDialog(IDD_OWNED) {}
};

extern "C" __declspec(dllexport) CDialog* NewOwnedDialog() { return new COwnedDialog; }
