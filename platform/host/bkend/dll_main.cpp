// BkEnd.dll is an extension library of the class library.
#include <afxwin.h>

#include "common/extension_module.h"

namespace {

AFX_EXTENSION_MODULE bkEndModule = {};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    return ExtensionModuleMain(bkEndModule, hInstance, dwReason);
}
