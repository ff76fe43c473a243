// TxtEdt.dll is an extension library of the class library: its classes and its
// dialog templates join the process's chain.
#include <afxwin.h>

#include "common/extension_module.h"

#include "editor_access.h"

namespace {

AFX_EXTENSION_MODULE txtEdtModule = {};

}  // namespace

HINSTANCE TxtEdtInstance() {
    return static_cast<HINSTANCE>(txtEdtModule.hModule);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    return ExtensionModuleMain(txtEdtModule, hInstance, dwReason);
}
