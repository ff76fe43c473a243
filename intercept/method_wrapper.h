// Code patches over host routines.
//
// A CDllMethodWrapper owns one patched routine: DoWrap writes a jump to the
// replacement over the routine's first 8 bytes, and a replacement that needs the
// routine's own behaviour calls it with CallThrough, which puts the routine's bytes
// back for the length of that one call. Patches are installed once at attach and
// never removed. All of this runs on the Configurator's user-interface thread only.
#pragma once

#include <windows.h>

#include "intercept/member_abi.h"

// The 8 bytes written over a routine: a jump with a 32-bit displacement to the
// replacement, then three zero bytes that are never executed.
void BuildPatch(BYTE abPatch[8], const void* pRoutine, const void* pReplacement);

// The part of a wrapper that does not depend on the routine's type.
class CDllMethodWrapperBase {
public:
    CDllMethodWrapperBase();
    virtual ~CDllMethodWrapperBase();  // leaves the patch in place

    // Finds the routine by decorated export name or by ordinal (MAKEINTRESOURCE)
    // and patches it. Does nothing once the wrapper holds a routine.
    void DoWrap(HMODULE hModule, LPCSTR pszName, void* pReplacement);
    template <typename TReplacement>
    void DoWrap(HMODULE hModule, LPCSTR pszName, TReplacement pmfReplacement) {
        DoWrap(hModule, pszName, member_abi::AddressOf(pmfReplacement));
    }

    // Exchanges the routine's first 8 bytes with m_abCode. The first exchange makes
    // their page writable, and it stays writable from then on.
    void Swap();

    void* m_pFunc;
    BYTE m_abCode[8];
    DWORD m_dwOldProtect;
    BOOL m_bOriginal;

protected:
    void* GetOrigAddress();

private:
    CDllMethodWrapperBase(const CDllMethodWrapperBase&) = delete;
    CDllMethodWrapperBase& operator=(const CDllMethodWrapperBase&) = delete;

    bool MakeWritable();

    bool m_bWritable;
    bool m_bProtectReported;
};

template <typename TMethod>
class CDllMethodWrapper;

// TMethod is the routine's own type, e.g. void (CTextDocument::*)(LPCSTR).
template <typename TResult, typename TClass, typename... TArgs>
class CDllMethodWrapper<TResult (TClass::*)(TArgs...)> : public CDllMethodWrapperBase {
public:
    typedef TResult (TClass::*Method)(TArgs...);

    // The routine, callable on a host object; null (with a message) before DoWrap.
    Method GetOrigMethod() {
        void* pFunc = GetOrigAddress();
        return pFunc ? member_abi::MethodAt<Method>(pFunc) : nullptr;
    }

    // Runs the routine itself on pObject: unpatched during the call, so that the
    // routine calling itself reaches itself, and patched again afterwards.
    TResult CallThrough(TClass* pObject, TArgs... args) {
        if (!m_bOriginal)
            Swap();
        // Still patched (the page could not be made writable): the routine's entry
        // would only lead back here.
        if (!m_bOriginal)
            return TResult();
        Repatch repatch(this);
        Method pfn = GetOrigMethod();
        if (!pfn)
            return TResult();
        return (pObject->*pfn)(args...);
    }

private:
    struct Repatch {
        explicit Repatch(CDllMethodWrapperBase* pWrapper) : m_pWrapper(pWrapper) {}
        ~Repatch() {
            if (m_pWrapper->m_bOriginal)
                m_pWrapper->Swap();
        }
        CDllMethodWrapperBase* m_pWrapper;
    };
};

// Puts pReplacement into a virtual-table slot and returns what the slot held.
// Every object of exactly that class reaches the replacement from then on.
void* PatchVirtualSlot(void** ppSlot, void* pReplacement);
// The same for a slot that must be patched once only: a slot that already holds
// pReplacement is left alone, since patching it again would make the replacement its
// own host routine. Returns what the slot held, or null when nothing was patched.
void* PatchVirtualSlotOnce(void** ppSlot, void* pReplacement);

// Installs the frame's command hook and every code patch. Called once at attach,
// after the settings are loaded and g_pMainFrame is set.
void InstallHooks();
