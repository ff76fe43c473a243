// The untyped collections. Nodes and associations come from blocks that are only
// freed when the collection is emptied, as the block size promises.
#include "afx.h"
#include <new>
#include <stdlib.h>

// Implements growable containers for untyped pointers and strings: a doubly linked list, two hash
// maps and two arrays. List and maps take their nodes from pools: TakeFromPool pops a free list,
// refilling it from a new CPlex block when it runs dry, and released nodes go back onto that list.
// When the last element leaves, RemoveAll drops the whole block chain, so no position or element
// reference survives it. The maps create their bucket table on the first insertion at the latest.
// The arrays keep one contiguous buffer, and their growing methods all reach it through SetSize.
struct CPlex {
    CPlex* pNext;
    // The elements start right behind the header, which is a single pointer wide.
    void* data() { return this + 1; }

    // Gets header and elements in one allocation and puts the block at the front of the chain,
    // where FreeChain will find it. The elements stay raw memory. On failure the chain is
    // unchanged and NULL comes back, which TakeFromPool turns into bad_alloc.
    static CPlex* Create(CPlex*& pHead, size_t nMax, size_t cbElement) {
        CPlex* p = (CPlex*)malloc(sizeof(CPlex) + nMax * cbElement);
        if (p == NULL)
            return NULL;
        p->pNext = pHead;
        pHead = p;
        return p;
    }

    static void FreeChain(CPlex*& pHead) {
        for (CPlex* p = pHead; p != NULL;) {
            // The link has to be read before the block that holds it is freed.
            CPlex* pNext = p->pNext;
            free(p);
            p = pNext;
        }
        // A NULL chain lets the same owner start allocating again after it was emptied.
        pHead = NULL;
    }
};

namespace {

// Node and association pools: a free list that is refilled a block at a time.
template <class T>
T* TakeFromPool(T*& pFree, CPlex*& pBlocks, int nBlockSize) {
    // The free list is the only source of items, so a new block is first threaded onto it and then
    // used like any recycled item.
    if (pFree == NULL) {
        CPlex* pBlock = CPlex::Create(pBlocks, nBlockSize, sizeof(T));
        if (pBlock == NULL)
            throw std::bad_alloc();
        T* pItems = (T*)pBlock->data();
        // Threading from the last slot to the first makes the items come out in address order:
        // with a block size of 3 the slots 2, 1, 0 are pushed and slot 0 is handed out first.
        for (int i = nBlockSize - 1; i >= 0; i--) {
            pItems[i].pNext = pFree;
            pFree = &pItems[i];
        }
    }
    // The item is returned with whatever bytes it held, so the caller must set its fields itself.
    T* pItem = pFree;
    pFree = pItem->pNext;
    return pItem;
}

// Links a new list node in between the neighbours it was made with; a missing
// neighbour makes it the list's head or tail.
template <class N>
POSITION LinkNode(N* pNewNode, N*& pHead, N*& pTail) {
    // The new node already points at its neighbours through NewNode; only the links that lead back
    // to it are missing here.
    if (pNewNode->pPrev != NULL)
        pNewNode->pPrev->pNext = pNewNode;
    else
        pHead = pNewNode;
    if (pNewNode->pNext != NULL)
        pNewNode->pNext->pPrev = pNewNode;
    else
        pTail = pNewNode;
    // A POSITION is simply the node's address, valid as long as the node stays in the list.
    return (POSITION)pNewNode;
}

// Hash tables of both maps: buckets of singly linked associations.
template <class A>
void ResetHashTable(A**& pTable, UINT& nTableSize, int nCount, UINT nHashSize, BOOL bAllocNow) {
    // The size may change only while the map is empty, because associations sit in buckets chosen
    // with the old size. Zero is refused as it would be the divisor in the bucket calculation.
    if (nCount != 0 || nHashSize == 0)
        return;
    free(pTable);
    pTable = NULL;
    // Zeroed memory gives a table of empty buckets. Without bAllocNow only the size is noted, and
    // operator[] allocates the table when it first inserts.
    if (bAllocNow)
        pTable = (A**)calloc(nHashSize, sizeof(A*));
    nTableSize = nHashSize;
}

// Walks one bucket from its head. In the string map the comparison is between a CString and a C
// string, so contents count; in the pointer map it is the address itself.
template <class A, class K>
A* FindInBucket(A* pAssoc, K key) {
    for (; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        if (pAssoc->key == key)
            return pAssoc;
    }
    return NULL;
}

// Takes the association with this key out of its bucket; the caller frees it.
template <class A, class K>
A* UnlinkFromBucket(A** ppAssocPrev, K key) {
    // ppAssocPrev always holds the address of the link that leads to pAssoc, at first the bucket's
    // head. Rewriting that link removes the first association just as it does a later one.
    for (A* pAssoc = *ppAssocPrev; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        if (pAssoc->key == key) {
            *ppAssocPrev = pAssoc->pNext;
            return pAssoc;
        }
        ppAssocPrev = &pAssoc->pNext;
    }
    return NULL;
}

// The head of the first non-empty bucket from nBucket on, or NULL.
template <class A>
A* FirstFromBucket(A** pTable, UINT nTableSize, UINT nBucket) {
    // nBucket may equal nTableSize, as when the search goes on after the last bucket; the loop
    // then does not run and NULL ends the iteration. A table not yet allocated counts as empty.
    for (; pTable != NULL && nBucket < nTableSize; nBucket++) {
        if (pTable[nBucket] != NULL)
            return pTable[nBucket];
    }
    return NULL;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CPtrList

IMPLEMENT_DYNAMIC(CPtrList, CObject)

CPtrList::CPtrList(int nBlockSize)
    : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0), m_pNodeFree(NULL), m_pBlocks(NULL),
      m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

CPtrList::~CPtrList() { RemoveAll(); }

// Drops the nodes only; whatever the stored pointers refer to is left to the caller.
void CPtrList::RemoveAll() {
    m_nCount = 0;
    // The free list must be cleared too, since its nodes lie in the blocks that are about to be
    // freed.
    m_pNodeHead = m_pNodeTail = m_pNodeFree = NULL;
    CPlex::FreeChain(m_pBlocks);
}

// Sets the node's own links and counts it, but leaves the neighbours alone. Each caller must
// follow with LinkNode, or the node is counted without being reachable.
CPtrList::CNode* CPtrList::NewNode(CNode* pPrev, CNode* pNext) {
    CNode* pNode = TakeFromPool(m_pNodeFree, m_pBlocks, m_nBlockSize);
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    pNode->data = NULL;
    m_nCount++;
    return pNode;
}

// Expects a node that is already out of the chain, because pNext is reused here as the free list
// link.
void CPtrList::FreeNode(CNode* pNode) {
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    m_nCount--;
    // With no node in use the blocks can go back to the heap, which also resets the head, the tail
    // and the free list.
    if (m_nCount == 0)
        RemoveAll();
}

// The head and tail accessors need a list that is not empty. The non-const forms return a
// reference, so a caller can replace the stored pointer in place.
void*& CPtrList::GetHead() { return m_pNodeHead->data; }
void* CPtrList::GetHead() const { return m_pNodeHead->data; }
void*& CPtrList::GetTail() { return m_pNodeTail->data; }
void* CPtrList::GetTail() const { return m_pNodeTail->data; }

POSITION CPtrList::AddHead(void* newElement) {
    CNode* pNewNode = NewNode(NULL, m_pNodeHead);
    pNewNode->data = newElement;
    return LinkNode(pNewNode, m_pNodeHead, m_pNodeTail);
}

POSITION CPtrList::AddTail(void* newElement) {
    CNode* pNewNode = NewNode(m_pNodeTail, NULL);
    pNewNode->data = newElement;
    return LinkNode(pNewNode, m_pNodeHead, m_pNodeTail);
}

// Goes through the other list backwards so that its order survives: putting 1, 2 in front of 3
// adds 2, then 1, and gives 1, 2, 3. The other list keeps its elements.
void CPtrList::AddHead(CPtrList* pNewList) {
    POSITION pos = pNewList->GetTailPosition();
    while (pos != NULL)
        AddHead(pNewList->GetPrev(pos));
}

void CPtrList::AddTail(CPtrList* pNewList) {
    POSITION pos = pNewList->GetHeadPosition();
    while (pos != NULL)
        AddTail(pNewList->GetNext(pos));
}

void* CPtrList::RemoveHead() {
    // The value is saved first because RemoveAt recycles the node, and with the last node frees
    // its block.
    void* returnValue = m_pNodeHead->data;
    RemoveAt((POSITION)m_pNodeHead);
    return returnValue;
}

void* CPtrList::RemoveTail() {
    void* returnValue = m_pNodeTail->data;
    RemoveAt((POSITION)m_pNodeTail);
    return returnValue;
}

// Returns the element at rPosition after moving rPosition on, to NULL behind the tail. rPosition
// must not be NULL on entry. As it already points at the next node, the element just returned may
// be removed without breaking the loop.
void*& CPtrList::GetNext(POSITION& rPosition) {
    CNode* pNode = (CNode*)rPosition;
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
}

void* CPtrList::GetNext(POSITION& rPosition) const {
    CNode* pNode = (CNode*)rPosition;
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
}

// The same step towards the head; rPosition becomes NULL once the head has been returned.
void*& CPtrList::GetPrev(POSITION& rPosition) {
    CNode* pNode = (CNode*)rPosition;
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
}

void* CPtrList::GetPrev(POSITION& rPosition) const {
    CNode* pNode = (CNode*)rPosition;
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
}

void*& CPtrList::GetAt(POSITION position) { return ((CNode*)position)->data; }
void* CPtrList::GetAt(POSITION position) const { return ((CNode*)position)->data; }
void CPtrList::SetAt(POSITION pos, void* newElement) { ((CNode*)pos)->data = newElement; }

// Closes the gap around the node, then recycles it. For the only node both tests are true, so head
// and tail both become NULL before FreeNode empties the list.
void CPtrList::RemoveAt(POSITION position) {
    CNode* pOldNode = (CNode*)position;
    if (pOldNode == m_pNodeHead)
        m_pNodeHead = pOldNode->pNext;
    else
        pOldNode->pPrev->pNext = pOldNode->pNext;
    if (pOldNode == m_pNodeTail)
        m_pNodeTail = pOldNode->pPrev;
    else
        pOldNode->pNext->pPrev = pOldNode->pPrev;
    FreeNode(pOldNode);
}

POSITION CPtrList::InsertBefore(POSITION position, void* newElement) {
    // Without a position the element goes to the front; InsertAfter puts it at the end in that
    // case.
    if (position == NULL)
        return AddHead(newElement);
    CNode* pOldNode = (CNode*)position;
    // NewNode records both neighbours while the old links are intact; LinkNode then turns them
    // towards the new node.
    CNode* pNewNode = NewNode(pOldNode->pPrev, pOldNode);
    pNewNode->data = newElement;
    return LinkNode(pNewNode, m_pNodeHead, m_pNodeTail);
}

POSITION CPtrList::InsertAfter(POSITION position, void* newElement) {
    if (position == NULL)
        return AddTail(newElement);
    CNode* pOldNode = (CNode*)position;
    CNode* pNewNode = NewNode(pOldNode, pOldNode->pNext);
    pNewNode->data = newElement;
    return LinkNode(pNewNode, m_pNodeHead, m_pNodeTail);
}

// Starts behind startAfter, or at the head when that is NULL, so passing the last result back in
// finds the next duplicate. Pointers are compared, not what they point to.
POSITION CPtrList::Find(void* searchValue, POSITION startAfter) const {
    CNode* pNode = (CNode*)startAfter;
    pNode = pNode == NULL ? m_pNodeHead : pNode->pNext;
    for (; pNode != NULL; pNode = pNode->pNext) {
        if (pNode->data == searchValue)
            return (POSITION)pNode;
    }
    return NULL;
}

POSITION CPtrList::FindIndex(int nIndex) const {
    // This check keeps the walk below inside the list; index m_nCount is already out of range.
    if (nIndex < 0 || nIndex >= m_nCount)
        return NULL;
    CNode* pNode = m_pNodeHead;
    while (nIndex--)
        pNode = pNode->pNext;
    return (POSITION)pNode;
}

/////////////////////////////////////////////////////////////////////////////
// CMapStringToPtr

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)

CMapStringToPtr::CMapStringToPtr(int nBlockSize)
    : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0), m_pFreeList(NULL), m_pBlocks(NULL),
      m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

CMapStringToPtr::~CMapStringToPtr() { RemoveAll(); }

// Multiplies by 33 and adds each byte, with unsigned wrap-around on long keys. For "ab" that is 97
// * 33 + 98 = 3299, which is bucket 1 of 17. The cast keeps bytes above 127 from being added as
// negative numbers.
UINT CMapStringToPtr::HashKey(LPCSTR key) const {
    UINT nHash = 0;
    while (*key)
        nHash = (nHash << 5) + nHash + (unsigned char)*key++;
    return nHash;
}

void CMapStringToPtr::InitHashTable(UINT nHashSize, BOOL bAllocNow) {
    ResetHashTable(m_pHashTable, m_nHashTableSize, m_nCount, nHashSize, bAllocNow);
}

void CMapStringToPtr::RemoveAll() {
    if (m_pHashTable != NULL) {
        // FreeChain releases raw memory, so the key strings must be destroyed by hand. Only the
        // buckets need visiting: keys on the free list were already destroyed in FreeAssoc.
        for (UINT n = 0; n < m_nHashTableSize; n++) {
            for (CAssoc* pAssoc = m_pHashTable[n]; pAssoc != NULL; pAssoc = pAssoc->pNext)
                pAssoc->key.~CString();
        }
        free(m_pHashTable);
        m_pHashTable = NULL;
    }
    // The table size is kept, so the next insertion builds a table of the same size.
    m_nCount = 0;
    m_pFreeList = NULL;
    CPlex::FreeChain(m_pBlocks);
}

CMapStringToPtr::CAssoc* CMapStringToPtr::NewAssoc() {
    CAssoc* pAssoc = TakeFromPool(m_pFreeList, m_pBlocks, m_nBlockSize);
    m_nCount++;
    // The memory is raw or holds a destroyed string, so the key must be constructed before
    // anything can be assigned to it. The link and the bucket number are left to operator[].
    new (&pAssoc->key) CString;
    pAssoc->value = NULL;
    return pAssoc;
}

// The association must be out of its bucket already; otherwise RemoveAll would reach it and
// destroy the key a second time.
void CMapStringToPtr::FreeAssoc(CAssoc* pAssoc) {
    pAssoc->key.~CString();
    pAssoc->pNext = m_pFreeList;
    m_pFreeList = pAssoc;
    m_nCount--;
    if (m_nCount == 0)
        RemoveAll();
}

CMapStringToPtr::CAssoc* CMapStringToPtr::GetAssocAt(LPCSTR key, UINT& nHash) const {
    // The bucket number is set even when there is no table yet, because operator[] needs it to
    // insert the missing key.
    nHash = HashKey(key) % m_nHashTableSize;
    if (m_pHashTable == NULL)
        return NULL;
    return FindInBucket(m_pHashTable[nHash], key);
}

// rValue is left as it was when the key is missing.
BOOL CMapStringToPtr::Lookup(LPCSTR key, void*& rValue) const {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL)
        return FALSE;
    rValue = pAssoc->value;
    return TRUE;
}

BOOL CMapStringToPtr::LookupKey(LPCSTR key, LPCSTR& rKey) const {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL)
        return FALSE;
    // rKey points at the map's own copy of the key and is good only while that association stays
    // in the map.
    rKey = pAssoc->key;
    return TRUE;
}

// Adds a missing key with a NULL value, so even reading through it makes the map grow; Lookup does
// not.
void*& CMapStringToPtr::operator[](LPCSTR key) {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL) {
        // The table gets the size GetAssocAt has just divided by, so nHash remains right.
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        pAssoc = NewAssoc();
        // This is the bucket index, already reduced by the table size; GetNextAssoc uses it to
        // find the following bucket.
        pAssoc->nHashValue = nHash;
        pAssoc->key = key;
        pAssoc->pNext = m_pHashTable[nHash];
        m_pHashTable[nHash] = pAssoc;
    }
    return pAssoc->value;
}

BOOL CMapStringToPtr::RemoveKey(LPCSTR key) {
    if (m_pHashTable == NULL)
        return FALSE;
    CAssoc* pAssoc = UnlinkFromBucket(&m_pHashTable[HashKey(key) % m_nHashTableSize], key);
    if (pAssoc == NULL)
        return FALSE;
    FreeAssoc(pAssoc);
    return TRUE;
}

void CMapStringToPtr::GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const {
    CAssoc* pAssocRet = (CAssoc*)rNextPosition;
    // A start value asks for the first association. In an empty map the position becomes NULL, and
    // key and value are not touched.
    if (pAssocRet == (CAssoc*)BEFORE_START_POSITION) {
        pAssocRet = FirstFromBucket(m_pHashTable, m_nHashTableSize, 0);
        if (pAssocRet == NULL) {
            rNextPosition = NULL;
            return;
        }
    }
    // The successor is looked up before returning, first in the same bucket and then in the ones
    // behind it. A NULL position therefore means that the pair returned now is the last.
    CAssoc* pAssocNext = pAssocRet->pNext;
    if (pAssocNext == NULL)
        pAssocNext = FirstFromBucket(m_pHashTable, m_nHashTableSize, pAssocRet->nHashValue + 1);
    rNextPosition = (POSITION)pAssocNext;
    rKey = pAssocRet->key;
    rValue = pAssocRet->value;
}

/////////////////////////////////////////////////////////////////////////////
// CMapPtrToPtr

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

CMapPtrToPtr::CMapPtrToPtr(int nBlockSize)
    : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0), m_pFreeList(NULL), m_pBlocks(NULL),
      m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

CMapPtrToPtr::~CMapPtrToPtr() { RemoveAll(); }

void CMapPtrToPtr::InitHashTable(UINT nHashSize, BOOL bAllocNow) {
    ResetHashTable(m_pHashTable, m_nHashTableSize, m_nCount, nHashSize, bAllocNow);
}

void CMapPtrToPtr::RemoveAll() {
    // Keys and values are plain pointers that need no destructor, so the table can go without
    // visiting its buckets.
    free(m_pHashTable);
    m_pHashTable = NULL;
    m_nCount = 0;
    m_pFreeList = NULL;
    CPlex::FreeChain(m_pBlocks);
}

CMapPtrToPtr::CAssoc* CMapPtrToPtr::NewAssoc() {
    CAssoc* pAssoc = TakeFromPool(m_pFreeList, m_pBlocks, m_nBlockSize);
    m_nCount++;
    pAssoc->key = NULL;
    pAssoc->value = NULL;
    return pAssoc;
}

void CMapPtrToPtr::FreeAssoc(CAssoc* pAssoc) {
    pAssoc->pNext = m_pFreeList;
    m_pFreeList = pAssoc;
    m_nCount--;
    if (m_nCount == 0)
        RemoveAll();
}

CMapPtrToPtr::CAssoc* CMapPtrToPtr::GetAssocAt(void* key, UINT& nHash) const {
    nHash = HashKey(key) % m_nHashTableSize;
    if (m_pHashTable == NULL)
        return NULL;
    return FindInBucket(m_pHashTable[nHash], key);
}

BOOL CMapPtrToPtr::Lookup(void* key, void*& rValue) const {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL)
        return FALSE;
    rValue = pAssoc->value;
    return TRUE;
}

void*& CMapPtrToPtr::operator[](void* key) {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL) {
        // A table is made only for a real insertion, with the size that nHash was computed from.
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        pAssoc = NewAssoc();
        pAssoc->key = key;
        pAssoc->pNext = m_pHashTable[nHash];
        m_pHashTable[nHash] = pAssoc;
    }
    return pAssoc->value;
}

BOOL CMapPtrToPtr::RemoveKey(void* key) {
    if (m_pHashTable == NULL)
        return FALSE;
    CAssoc* pAssoc = UnlinkFromBucket(&m_pHashTable[HashKey(key) % m_nHashTableSize], key);
    if (pAssoc == NULL)
        return FALSE;
    FreeAssoc(pAssoc);
    return TRUE;
}

void CMapPtrToPtr::GetNextAssoc(POSITION& rNextPosition, void*& rKey, void*& rValue) const {
    CAssoc* pAssocRet = (CAssoc*)rNextPosition;
    if (pAssocRet == (CAssoc*)BEFORE_START_POSITION) {
        pAssocRet = FirstFromBucket(m_pHashTable, m_nHashTableSize, 0);
        if (pAssocRet == NULL) {
            rNextPosition = NULL;
            return;
        }
    }
    CAssoc* pAssocNext = pAssocRet->pNext;
    // No bucket number is stored in this map, so it is worked out from the key again. From bucket
    // 16 of 17 the search starts at 17 and ends at once.
    if (pAssocNext == NULL)
        pAssocNext = FirstFromBucket(m_pHashTable, m_nHashTableSize, (HashKey(pAssocRet->key) % m_nHashTableSize) + 1);
    rNextPosition = (POSITION)pAssocNext;
    rKey = pAssocRet->key;
    rValue = pAssocRet->value;
}

/////////////////////////////////////////////////////////////////////////////
// CPtrArray

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

CPtrArray::CPtrArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

// Frees the buffer alone; the objects behind the pointers remain the caller's.
CPtrArray::~CPtrArray() { free(m_pData); }

void CPtrArray::SetSize(int nNewSize, int nGrowBy) {
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    // Size zero gives the memory back but keeps the growth step. Shrinking to any other size keeps
    // the buffer.
    if (nNewSize <= 0) {
        free(m_pData);
        m_pData = NULL;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (nNewSize > m_nMaxSize) {
        // Without a set step the spare room is an eighth of the size, held between 4 and 1024. A
        // full array of 100 that needs 101 slots grows by 12 to 112; an empty one that needs 1
        // gets 4.
        int nGrow = m_nGrowBy > 0 ? m_nGrowBy : (m_nSize / 8 < 4 ? 4 : (m_nSize / 8 > 1024 ? 1024 : m_nSize / 8));
        int nNewMax = nNewSize < m_nMaxSize + nGrow ? m_nMaxSize + nGrow : nNewSize;
        // The result is kept apart from m_pData because a failed realloc leaves the old buffer in
        // place, still owned by the array.
        void** pNewData = (void**)realloc(m_pData, nNewMax * sizeof(void*));
        if (pNewData == NULL)
            throw std::bad_alloc();
        m_pData = pNewData;
        m_nMaxSize = nNewMax;
    }
    if (nNewSize > m_nSize)
        memset(m_pData + m_nSize, 0, (nNewSize - m_nSize) * sizeof(void*));
    m_nSize = nNewSize;
}

void CPtrArray::SetAtGrow(int nIndex, void* newElement) {
    // Slots skipped on the way become NULL: index 5 in an array of 2 gives size 6 with slots 2 to
    // 4 empty.
    if (nIndex >= m_nSize)
        SetSize(nIndex + 1);
    m_pData[nIndex] = newElement;
}

int CPtrArray::Add(void* newElement) {
    int nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

void CPtrArray::InsertAt(int nIndex, void* newElement, int nCount) {
    if (nCount <= 0 || nIndex < 0)
        return;
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount);
    } else {
        // SetSize changes m_nSize, and the move needs the number of elements there were before.
        int nOldSize = m_nSize;
        SetSize(m_nSize + nCount);
        // Source and target can overlap, hence memmove. Inserting 2 at index 1 of 4 elements moves
        // the 3 elements from index 1 to index 3.
        memmove(m_pData + nIndex + nCount, m_pData + nIndex, (nOldSize - nIndex) * sizeof(void*));
    }
    for (int i = 0; i < nCount; i++)
        m_pData[nIndex + i] = newElement;
}

void CPtrArray::RemoveAt(int nIndex, int nCount) {
    if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize)
        return;
    // A count that reaches past the end is cut to what is there. The buffer keeps its capacity.
    if (nCount > m_nSize - nIndex)
        nCount = m_nSize - nIndex;
    memmove(m_pData + nIndex, m_pData + nIndex + nCount, (m_nSize - nIndex - nCount) * sizeof(void*));
    m_nSize -= nCount;
}

/////////////////////////////////////////////////////////////////////////////
// CStringArray

IMPLEMENT_DYNAMIC(CStringArray, CObject)

CStringArray::CStringArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

CStringArray::~CStringArray() { SetSize(0); }

void CStringArray::SetSize(int nNewSize, int nGrowBy) {
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    if (nNewSize < 0)
        nNewSize = 0;
    if (nNewSize > m_nMaxSize) {
        int nGrow = m_nGrowBy > 0 ? m_nGrowBy : 4;
        int nNewMax = nNewSize < m_nMaxSize + nGrow ? m_nMaxSize + nGrow : nNewSize;
        // The new buffer is raw memory. Only its first m_nSize slots receive strings here; those
        // up to nNewSize are constructed below, and the rest stay raw.
        CString* pNewData = (CString*)malloc(nNewMax * sizeof(CString));
        if (pNewData == NULL)
            throw std::bad_alloc();
        // A CString is one pointer to its own buffer, so moving the pointers moves them.
        if (m_nSize > 0)
            memcpy((void*)pNewData, (void*)m_pData, m_nSize * sizeof(CString));
        free((void*)m_pData);
        m_pData = pNewData;
        m_nMaxSize = nNewMax;
    }
    // At most one of these two loops runs: shrinking destroys the strings past the new end,
    // growing constructs empty ones. Slots from m_nSize to m_nMaxSize never hold a live string.
    for (int i = nNewSize; i < m_nSize; i++)
        m_pData[i].~CString();
    for (int i = m_nSize; i < nNewSize; i++)
        new (&m_pData[i]) CString;
    m_nSize = nNewSize;
    if (m_nSize == 0) {
        free((void*)m_pData);
        m_pData = NULL;
        m_nMaxSize = 0;
    }
}

void CStringArray::SetAtGrow(int nIndex, LPCSTR newElement) {
    CString value(newElement);   // newElement may live in this array
    if (nIndex >= m_nSize)
        SetSize(nIndex + 1);
    m_pData[nIndex] = value;
}

int CStringArray::Add(LPCSTR newElement) {
    int nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

void CStringArray::InsertAt(int nIndex, LPCSTR newElement, int nCount) {
    if (nCount <= 0 || nIndex < 0)
        return;
    CString value(newElement);
    int nOldSize = m_nSize;
    if (nIndex >= nOldSize) {
        SetSize(nIndex + nCount);
    } else {
        SetSize(m_nSize + nCount);
        // SetSize has filled the new tail with empty strings. They are destroyed first because the
        // move below writes over these slots without running any destructor.
        for (int i = nOldSize; i < m_nSize; i++)
            m_pData[i].~CString();
        memmove((void*)(m_pData + nIndex + nCount), (void*)(m_pData + nIndex), (nOldSize - nIndex) * sizeof(CString));
        // The slots of the gap still hold the bytes of strings that have moved up, so they are
        // constructed afresh; assigning would release buffers that the moved strings now own.
        for (int i = nIndex; i < nIndex + nCount; i++)
            new (&m_pData[i]) CString;
    }
    for (int i = 0; i < nCount; i++)
        m_pData[nIndex + i] = value;
}

void CStringArray::RemoveAt(int nIndex, int nCount) {
    if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize)
        return;
    if (nCount > m_nSize - nIndex)
        nCount = m_nSize - nIndex;
    // The removed strings release their buffers before the tail is moved bytewise over them.
    for (int i = nIndex; i < nIndex + nCount; i++)
        m_pData[i].~CString();
    memmove((void*)(m_pData + nIndex), (void*)(m_pData + nIndex + nCount), (m_nSize - nIndex - nCount) * sizeof(CString));
    // The slots past the new end hold moved-out copies and are raw memory again.
    m_nSize -= nCount;
}
