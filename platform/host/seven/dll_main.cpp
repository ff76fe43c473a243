// Seven.dll is an extension library of the class library.
#include <afxwin.h>

#include "common/extension_module.h"

namespace {

AFX_EXTENSION_MODULE sevenModule = {};

}  // namespace

// Module windows save through the configuration or their workbook (config_cont.cpp).
void RegisterSaveOwner();

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    return ExtensionModuleMain(sevenModule, hInstance, dwReason, RegisterSaveOwner);
}
