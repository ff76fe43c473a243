// Closing of module documents, reached through their class's virtual table: the
// module's kept state goes before the host closes the document and its views.
#include "intercept/hooks.h"

#include <cstring>

#include "view/editor_view.h"
#include "view/module_state.h"

HostOnCloseDocumentFn g_pfnHostOnCloseDocument;

void PatchCloseDocument(CDocument* pDoc) {
    // One class only: the hook keeps one host routine.
    if (!pDoc || g_pfnHostOnCloseDocument)
        return;
    void** ppSlot = member_abi::VirtualSlotOf(pDoc, &CDocument::OnCloseDocument);
    void* pHost = PatchVirtualSlotOnce(ppSlot, member_abi::AddressOf(&CDocumentHooks::HookOnCloseDocument));
    if (pHost)
        g_pfnHostOnCloseDocument = member_abi::MethodAt<HostOnCloseDocumentFn>(pHost);
}

void CDocumentHooks::HookOnCloseDocument() {
    // Gone before the views close, so that they store nothing.
    if (std::strcmp(GetRuntimeClass()->m_lpszClassName, "CWBModuleDoc") == 0)
        DropModuleState(GetModuleKey(this));
    (this->*g_pfnHostOnCloseDocument)();
}
