// afxvslot.h: where a virtual function sits in an object's virtual table, for this
// compiler (g++, Itanium C++ ABI, 32-bit).
//
// A pointer to member function is two words { ptr, adj }. For a virtual function ptr is
// 1 + the byte offset of the function's slot in the table and adj is the offset of the
// sub-object whose table holds it; for a non-virtual one ptr is the (even) code address.
// Each virtual destructor takes two slots, so slot indices differ from other compilers'.
//
//   void** slot = AfxVirtualSlotOf(pFrame, &CWnd::OnCommand);   // address of the slot
//   int index = AfxVirtualSlotIndex(&CWnd::OnCommand);           // 0-based, -1: not virtual
#pragma once
#include <string.h>
#include <stddef.h>

struct AFX_MEMBER_POINTER {
    size_t ptr;
    ptrdiff_t adj;
};

template <class PMF>
inline AFX_MEMBER_POINTER AfxSplitMemberPointer(PMF pmf) {
    static_assert(sizeof(PMF) == sizeof(AFX_MEMBER_POINTER), "pointer to member function");
    AFX_MEMBER_POINTER mp;
    memcpy(&mp, &pmf, sizeof(mp));
    return mp;
}

// The table pointer of a polymorphic object (its first word).
inline void** AfxGetVTable(const void* pObject) {
    return *(void** const*)pObject;
}

// Index of the virtual function's slot, or -1 when pmf is not virtual.
template <class PMF>
inline int AfxVirtualSlotIndex(PMF pmf) {
    AFX_MEMBER_POINTER mp = AfxSplitMemberPointer(pmf);
    if ((mp.ptr & 1) == 0)
        return -1;
    return (int)((mp.ptr - 1) / sizeof(void*));
}

template <class T>
struct AfxIdentity { typedef T type; };

inline void** AfxVirtualSlotAt(const void* pObject, AFX_MEMBER_POINTER mp) {
    if ((mp.ptr & 1) == 0)
        return NULL;
    void** vtbl = AfxGetVTable((const char*)pObject + mp.adj);
    return (void**)((char*)vtbl + (mp.ptr - 1));
}

// Address of the slot that pObject's class uses for the virtual function pmf; pObject is
// converted to the class that pmf belongs to. NULL when pmf is not virtual.
template <class C, class R, class... A>
inline void** AfxVirtualSlotOf(const typename AfxIdentity<C>::type* pObject, R (C::*pmf)(A...)) {
    return AfxVirtualSlotAt(pObject, AfxSplitMemberPointer(pmf));
}
template <class C, class R, class... A>
inline void** AfxVirtualSlotOf(const typename AfxIdentity<C>::type* pObject, R (C::*pmf)(A...) const) {
    return AfxVirtualSlotAt(pObject, AfxSplitMemberPointer(pmf));
}
