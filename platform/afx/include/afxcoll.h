// afxcoll.h: the untyped collections (list and array of pointers, maps from strings
// and from pointers, array of strings). Iteration goes by POSITION.
#pragma once
#include "afx.h"

// Declares containers that store bare pointers or strings and leave the storage work to protected
// helpers. The list and both maps share one scheme: a count, a free list, and CPlex blocks from
// which NewNode or NewAssoc take their entries. The arrays instead keep one contiguous buffer,
// with a size and a capacity. A traversal gets a POSITION from a Get...Position call and hands it
// by reference to GetNext, GetPrev or GetNextAssoc until it is NULL. The pointer containers hold
// plain void*, so whoever stores an object remains responsible for deleting it.
struct CPlex;

// Doubly linked list of pointers; nodes are taken from blocks of nBlockSize.
class AFX_CORE_API CPtrList : public CObject {
    DECLARE_DYNAMIC(CPtrList)
protected:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        void* data;
    };
public:
    explicit CPtrList(int nBlockSize = 10);
    ~CPtrList();

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Returns a reference into the node, so assigning to the result replaces the stored pointer;
    // the const overload gives only a copy.
    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;
    void* RemoveHead();
    void* RemoveTail();
    POSITION AddHead(void* newElement);
    POSITION AddTail(void* newElement);
    void AddHead(CPtrList* pNewList);
    void AddTail(CPtrList* pNewList);
    void RemoveAll();

    // A POSITION is the node's own address, so it has meaning only for this list and only while
    // that node stays in it.
    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    // Gives the element at rPosition and moves rPosition on. Keep the old value first if that
    // element may have to go to RemoveAt.
    void*& GetNext(POSITION& rPosition);
    void* GetNext(POSITION& rPosition) const;
    void*& GetPrev(POSITION& rPosition);
    void* GetPrev(POSITION& rPosition) const;
    void*& GetAt(POSITION position);
    void* GetAt(POSITION position) const;
    void SetAt(POSITION pos, void* newElement);
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, void* newElement);
    POSITION InsertAfter(POSITION position, void* newElement);
    // Compares the pointers themselves, not what they point to. Passing the last result as
    // startAfter finds the next duplicate.
    POSITION Find(void* searchValue, POSITION startAfter = NULL) const;
    POSITION FindIndex(int nIndex) const;

protected:
    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    int m_nCount;
    CNode* m_pNodeFree;
    CPlex* m_pBlocks;
    int m_nBlockSize;

    CNode* NewNode(CNode* pPrev, CNode* pNext);
    void FreeNode(CNode* pNode);
};

// Hash map from strings (compared exactly) to pointers; associations are taken from
// blocks of nBlockSize.
class AFX_CORE_API CMapStringToPtr : public CObject {
    DECLARE_DYNAMIC(CMapStringToPtr)
protected:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        // A string object with its own text, so the buffer passed as a key need not outlive the
        // call that added it.
        CString key;
        void* value;
    };
public:
    explicit CMapStringToPtr(int nBlockSize = 10);
    ~CMapStringToPtr();

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(LPCSTR key, void*& rValue) const;
    // rKey receives a bare pointer, not a copy of the text, so it must not be used after the
    // association is removed.
    BOOL LookupKey(LPCSTR key, LPCSTR& rKey) const;
    void*& operator[](LPCSTR key);
    // Works through operator[], which adds a missing key; for an existing key the old pointer is
    // overwritten and not freed.
    void SetAt(LPCSTR key, void* newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(LPCSTR key);
    void RemoveAll();

    // NULL for an empty map keeps a "while (pos != NULL)" loop from starting. Otherwise the marker
    // names no association yet, and the first one comes from GetNextAssoc.
    POSITION GetStartPosition() const { return (m_nCount == 0) ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const;

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);
    UINT HashKey(LPCSTR key) const;

protected:
    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
    CAssoc* m_pFreeList;
    CPlex* m_pBlocks;
    int m_nBlockSize;

    CAssoc* NewAssoc();
    void FreeAssoc(CAssoc* pAssoc);
    CAssoc* GetAssocAt(LPCSTR key, UINT& nHash) const;
};

// Hash map from pointers to pointers.
class AFX_CORE_API CMapPtrToPtr : public CObject {
    DECLARE_DYNAMIC(CMapPtrToPtr)
protected:
    struct CAssoc {
        CAssoc* pNext;
        void* key;
        void* value;
    };
public:
    explicit CMapPtrToPtr(int nBlockSize = 10);
    ~CMapPtrToPtr();

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(void* key, void*& rValue) const;
    void*& operator[](void* key);
    void SetAt(void* key, void* newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(void* key);
    void RemoveAll();

    POSITION GetStartPosition() const { return (m_nCount == 0) ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, void*& rKey, void*& rValue) const;

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);
    // Drops the low four bits, which differ little between aligned addresses: 0x1000 and 0x100F
    // both give 0x100, while 0x1010 gives 0x101. Equal hashes therefore do not prove equal keys.
    UINT HashKey(void* key) const { return (UINT)(((UINT_PTR)key) >> 4); }

protected:
    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
    CAssoc* m_pFreeList;
    CPlex* m_pBlocks;
    int m_nBlockSize;

    CAssoc* NewAssoc();
    void FreeAssoc(CAssoc* pAssoc);
    CAssoc* GetAssocAt(void* key, UINT& nHash) const;
};

// Growable array of pointers.
class AFX_CORE_API CPtrArray : public CObject {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray();
    ~CPtrArray();

    int GetSize() const { return m_nSize; }
    // Yields -1 for an empty array, so a loop up to and including it runs zero times.
    int GetUpperBound() const { return m_nSize - 1; }
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll() { SetSize(0); }
    // The index is used as it comes: it must lie between 0 and GetUpperBound(). SetAtGrow is the
    // call for an index past the end.
    void* GetAt(int nIndex) const { return m_pData[nIndex]; }
    void SetAt(int nIndex, void* newElement) { m_pData[nIndex] = newElement; }
    void*& ElementAt(int nIndex) { return m_pData[nIndex]; }
    // Use the buffer only until the next call that changes the size, which may move the elements.
    void** GetData() { return m_pData; }
    void SetAtGrow(int nIndex, void* newElement);
    int Add(void* newElement);
    void InsertAt(int nIndex, void* newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1);
    void* operator[](int nIndex) const { return m_pData[nIndex]; }
    void*& operator[](int nIndex) { return m_pData[nIndex]; }

protected:
    void** m_pData;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;
};

// Growable array of strings.
class AFX_CORE_API CStringArray : public CObject {
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray();
    ~CStringArray();

    int GetSize() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll() { SetSize(0); }
    // Returns a separate CString, so changing the result leaves the array alone; ElementAt gives
    // the stored string itself.
    CString GetAt(int nIndex) const { return m_pData[nIndex]; }
    void SetAt(int nIndex, LPCSTR newElement) { m_pData[nIndex] = newElement; }
    CString& ElementAt(int nIndex) { return m_pData[nIndex]; }
    void SetAtGrow(int nIndex, LPCSTR newElement);
    int Add(LPCSTR newElement);
    void InsertAt(int nIndex, LPCSTR newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1);
    CString operator[](int nIndex) const { return m_pData[nIndex]; }
    CString& operator[](int nIndex) { return m_pData[nIndex]; }

protected:
    CString* m_pData;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;
};
