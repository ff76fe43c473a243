// A plug-in as the extension host sees one: it registers its callbacks and its
// toolbar, and remembers what the host gave it.
#include <convig_service.h>

namespace {

HINSTANCE instance = NULL;
CConvigService* service = NULL;

struct SampleState {
    CFrameWnd* pAttachedFrame;
    int nAttachCalls;
    char szBaseDirectory[MAX_PATH];
};

SampleState state = {};

int __cdecl AttachCallback(CFrameWnd* pMainFrame) {
    state.pAttachedFrame = pMainFrame;
    state.nAttachCalls++;
    lstrcpynA(state.szBaseDirectory, service->GetBaseDirectory(), MAX_PATH);
    return 5;
}

void __cdecl NoOpCallback() {
}

}  // namespace

extern "C" __declspec(dllexport) int __cdecl SetConvigService(CConvigService* pService) {
    service = pService;
    pService->SetCallback(1, reinterpret_cast<void*>(&AttachCallback));
    pService->SetCallback(2, reinterpret_cast<void*>(&NoOpCallback));
    return pService->RegisterPlugin(instance, 103, "Sample", 4);
}

extern "C" __declspec(dllexport) const SampleState* __cdecl GetSampleState() {
    return &state;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (dwReason == DLL_PROCESS_ATTACH)
        instance = hInstance;
    return TRUE;
}
