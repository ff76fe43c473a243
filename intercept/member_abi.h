// How this compiler lays out pointers to member functions and virtual tables.
// Everything in the plug-in that depends on that layout goes through this file.
//
// g++ on i686 follows the Itanium C++ ABI: a pointer to member function is the pair
// {ptr, adj}. For a non-virtual function ptr is the function's address (always even);
// for a virtual one ptr is 1 + the byte offset of its slot in the virtual table.
// Member functions use the thiscall convention, as the host's do. The slot lookup is
// the class library's own helper, which knows its tables.
#pragma once

#include <windows.h>

#include <afxvslot.h>

#include <cstring>

namespace member_abi {

struct MemberPtrRep {
    DWORD_PTR ptr;
    DWORD_PTR adj;
};

template <typename TMethod>
MemberPtrRep RepOf(TMethod pmf) {
    static_assert(sizeof(TMethod) == sizeof(MemberPtrRep), "unexpected member pointer layout");
    MemberPtrRep rep;
    std::memcpy(&rep, &pmf, sizeof(rep));
    return rep;
}

// Entry address of a non-virtual member function; null for a virtual one.
template <typename TMethod>
void* AddressOf(TMethod pmf) {
    MemberPtrRep rep = RepOf(pmf);
    if (rep.ptr & 1)
        return nullptr;
    return reinterpret_cast<void*>(rep.ptr);
}

// A pointer to member that calls the code at pFunc on the object as it is given.
template <typename TMethod>
TMethod MethodAt(void* pFunc) {
    static_assert(sizeof(TMethod) == sizeof(MemberPtrRep), "unexpected member pointer layout");
    MemberPtrRep rep = { reinterpret_cast<DWORD_PTR>(pFunc), 0 };
    TMethod pmf;
    std::memcpy(&pmf, &rep, sizeof(pmf));
    return pmf;
}

// Index of a virtual member function's slot in its class's table; -1 if not virtual.
template <typename TMethod>
int VirtualSlotIndex(TMethod pmf) {
    return AfxVirtualSlotIndex(pmf);
}

// The table an object's class shares with every other object of exactly that class.
inline void** VirtualTableOf(const void* pObject) {
    return AfxGetVTable(pObject);
}

// Address of the slot that a virtual member function occupies in pObject's table;
// null if the function is not virtual.
template <typename TObject, typename TMethod>
void** VirtualSlotOf(const TObject* pObject, TMethod pmf) {
    return AfxVirtualSlotOf(pObject, pmf);
}

}  // namespace member_abi
