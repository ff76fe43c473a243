// Registration with the extension host.
#include "plugin/entry.h"

#include "plugin/plugin.h"
#include "res/resource.h"

namespace {

// The class library's toolbar record: version, width, height, item count, items.
struct ToolBarData {
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    WORD wItemCount;
};

// Number of items (buttons and separators) of the toolbar resource, or -1 when the
// library holds none.
int ToolBarItemCount() {
    HRSRC hResource = FindResourceA(g_hInstance, MAKEINTRESOURCEA(IDR_PLUGIN_TOOLBAR),
                                    MAKEINTRESOURCEA(241));
    if (!hResource)
        return -1;
    HGLOBAL hData = LoadResource(g_hInstance, hResource);
    const ToolBarData* pData = hData ? static_cast<const ToolBarData*>(LockResource(hData)) : NULL;
    if (!pData || SizeofResource(g_hInstance, hResource) < sizeof(ToolBarData))
        return -1;
    return pData->wItemCount;
}

}  // namespace

extern "C" int __cdecl SetConvigService(CConvigService* pService) {
    g_pService = pService;
    if (!pService)
        return 0;
    pService->SetCallback(1, reinterpret_cast<void*>(&AttachCallback));
    pService->SetCallback(2, reinterpret_cast<void*>(&NoOpCallback));
    const int nItems = ToolBarItemCount();
    if (nItems < 0)
        return 0;
    return pService->RegisterPlugin(g_hInstance, IDR_PLUGIN_TOOLBAR, "Tintra", nItems);
}

int WriteMessageLine(LPCSTR pszText) {
    if (!g_pBkEndUI)
        return 0;
    return g_pBkEndUI->DoMessageLine(pszText, 0);
}

extern "C" int __cdecl MsgLine(LPCSTR pszText) {
    return WriteMessageLine(pszText);
}

void __cdecl NoOpCallback() {}
