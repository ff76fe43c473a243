// Closing of module documents, reached through their class's virtual table. For now
// the host closes the document unchanged.
#include "intercept/hooks.h"

HostOnCloseDocumentFn g_pfnHostOnCloseDocument;

void PatchCloseDocument(CDocument* pDoc) {
    // One class only: the hook keeps one host routine, and patching the same slot
    // twice would make the hook its own host routine.
    if (!pDoc || g_pfnHostOnCloseDocument)
        return;
    void** ppSlot = member_abi::VirtualSlotOf(pDoc, &CDocument::OnCloseDocument);
    void* pHook = member_abi::AddressOf(&CDocumentHooks::HookOnCloseDocument);
    if (!ppSlot || *ppSlot == pHook)
        return;
    void* pHost = PatchVirtualSlot(ppSlot, pHook);
    if (pHost)
        g_pfnHostOnCloseDocument = member_abi::MethodAt<HostOnCloseDocumentFn>(pHost);
}

void CDocumentHooks::HookOnCloseDocument() {
    (this->*g_pfnHostOnCloseDocument)();
}
