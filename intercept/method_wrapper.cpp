// The code-patch wrapper: building the jump, installing it and exchanging it with
// the routine's own bytes around each call-through.
#include "intercept/method_wrapper.h"

#include <afx.h>

#include <cstdio>
#include <cstring>

// Diverts host routines by overwriting either their first 8 bytes or a virtual-table slot. DoWrap
// finds a routine, has BuildPatch compose the jump in m_abCode, and calls Swap to put it in. From
// then on m_abCode holds whichever 8 bytes are not in the routine, so each further Swap undoes the
// one before, and m_bOriginal tells which set is in place.
void BuildPatch(BYTE abPatch[8], const void* pRoutine, const void* pReplacement) {
    // The displacement counts from the end of the 5-byte jump; unsigned arithmetic
    // gives it modulo 2^32 in either direction.
    DWORD dwDisp = static_cast<DWORD>(reinterpret_cast<DWORD_PTR>(pReplacement) -
                                      reinterpret_cast<DWORD_PTR>(pRoutine) - 5);
    // E9 is the x86 near jump, its displacement stored low byte first. For a routine at 0x10001000
    // and a replacement at 0x10003000 it is 0x2000 - 5 = 0x1FFB, giving E9 FB 1F 00 00.
    abPatch[0] = 0xE9;
    abPatch[1] = static_cast<BYTE>(dwDisp);
    abPatch[2] = static_cast<BYTE>(dwDisp >> 8);
    abPatch[3] = static_cast<BYTE>(dwDisp >> 16);
    abPatch[4] = static_cast<BYTE>(dwDisp >> 24);
    abPatch[5] = 0;
    abPatch[6] = 0;
    abPatch[7] = 0;
}

CDllMethodWrapperBase::CDllMethodWrapperBase()
    : m_pFunc(nullptr), m_dwOldProtect(0), m_bOriginal(TRUE), m_bWritable(false), m_bProtectReported(false) {
    std::memset(m_abCode, 0, sizeof(m_abCode));
}

CDllMethodWrapperBase::~CDllMethodWrapperBase() {
}

void CDllMethodWrapperBase::DoWrap(HMODULE hModule, LPCSTR pszName, void* pReplacement) {
    // Once patched, m_abCode holds the routine's own bytes; building a jump there again would lose
    // them.
    if (m_pFunc)
        return;
    m_pFunc = hModule ? reinterpret_cast<void*>(GetProcAddress(hModule, pszName)) : nullptr;
    if (!m_pFunc) {
        char szName[16];
        // An ordinal travels in the pointer value itself, so it can't be printed as a string; 2115
        // is shown as "#2115".
        if (IS_INTRESOURCE(pszName)) {
            std::snprintf(szName, sizeof(szName), "#%u",
                          static_cast<unsigned>(reinterpret_cast<DWORD_PTR>(pszName)));
            pszName = szName;
        }
        CString strMessage;
        strMessage.Format("DoWrap failed: %s", pszName);
        AfxMessageBox(strMessage, MB_OK);
        return;
    }
    BuildPatch(m_abCode, m_pFunc, pReplacement);
    Swap();
}

void CDllMethodWrapperBase::Swap() {
    if (!m_pFunc) {
        AfxMessageBox("CDllMethodWrapper::Swap failed: m_pFunc == NULL", MB_OK);
        return;
    }
    if (!MakeWritable())
        return;
    DWORD* pdwCode = static_cast<DWORD*>(m_pFunc);
    DWORD adwSaved[2];
    std::memcpy(adwSaved, m_abCode, sizeof(adwSaved));
    std::memcpy(m_abCode, pdwCode, sizeof(m_abCode));
    pdwCode[0] = adwSaved[0];
    pdwCode[1] = adwSaved[1];
    m_bOriginal = !m_bOriginal;
    FlushInstructionCache(GetCurrentProcess(), m_pFunc, sizeof(m_abCode));
}

// The routine's bytes are exchanged twice around every call through a hook, a few times
// a key, and changing the page's protection there and back each time cost twenty times
// the exchange itself. So the page is made writable at the first exchange and stays so,
// for the life of the process, like the patch.
bool CDllMethodWrapperBase::MakeWritable() {
    if (m_bWritable)
        return true;
    if (!VirtualProtect(m_pFunc, sizeof(m_abCode), PAGE_EXECUTE_READWRITE, &m_dwOldProtect)) {
        // The routine stays as it is; saying so at every call would flood the user.
        if (!m_bProtectReported) {
            m_bProtectReported = true;
            AfxMessageBox("CDllMethodWrapper::Swap failed: VirtualProtect", MB_OK);
        }
        return false;
    }
    m_bWritable = true;
    return true;
}

void* CDllMethodWrapperBase::GetOrigAddress() {
    if (!m_pFunc) {
        AfxMessageBox("CDllMethodWrapper::GetOrigMethod failed: m_pFunc == NULL", MB_OK);
        return nullptr;
    }
    return m_pFunc;
}

void* PatchVirtualSlot(void** ppSlot, void* pReplacement) {
    DWORD dwOldProtect = 0;
    if (!VirtualProtect(ppSlot, sizeof(*ppSlot), PAGE_EXECUTE_READWRITE, &dwOldProtect)) {
        AfxMessageBox("PatchVirtualSlot failed: VirtualProtect", MB_OK);
        return nullptr;
    }
    // Read before the overwrite, as the caller needs the host's address to call on to it.
    void* pOld = *ppSlot;
    *ppSlot = pReplacement;
    return pOld;
}

void* PatchVirtualSlotOnce(void** ppSlot, void* pReplacement) {
    // VirtualSlotOf gives a null slot for a function that isn't virtual.
    if (!ppSlot || *ppSlot == pReplacement)
        return nullptr;
    return PatchVirtualSlot(ppSlot, pReplacement);
}
