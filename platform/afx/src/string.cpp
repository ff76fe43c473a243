// CString: one pointer to the characters, with length and capacity in front of them.
// Every string owns its buffer (no sharing), so GetBuffer never has to copy first.
#include "afx.h"
#include "large_blocks.h"
#include <stdio.h>
#include <stdlib.h>

namespace {

// The empty string shared by every string that has no buffer of its own.
struct EmptyString {
    // The characters must directly follow the header, because m_pchData points at the text and the
    // header is read from just in front of it.
    CStringData data;
    char text[1];
};
// A capacity of 0 marks this buffer as one that holds no text: code that changes a length first
// tests nAllocLength or compares with EmptyChars(), since a change here would show up in each
// string that shares it.
EmptyString emptyString = { { 0, 0 }, { 0 } };

LPSTR EmptyChars() { return emptyString.text; }

// Letter case of the ANSI code page (Windows-1251 here), one table for the process.
struct CaseTables {
    unsigned char lower[256];
    unsigned char upper[256];
    CaseTables() {
        for (int i = 0; i < 256; i++) {
            char ch[2] = { (char)i, 0 };
            ::CharLowerBuffA(ch, 1);
            lower[i] = (unsigned char)ch[0];
            ch[0] = (char)i;
            ::CharUpperBuffA(ch, 1);
            upper[i] = (unsigned char)ch[0];
        }
        // Byte 0 must map to 0, because CompareNoCase takes a zero difference at the end of one
        // string to mean that the other has ended too.
        lower[0] = upper[0] = 0;
    }
};

const CaseTables& Case() {
    // Built on first use, so the 512 system calls are made once, and a string used during static
    // start-up still finds the tables filled.
    static CaseTables tables;
    return tables;
}

int SafeStrlen(LPCSTR lpsz) { return lpsz == NULL ? 0 : (int)strlen(lpsz); }

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f'; }

}

void CString::Init() { m_pchData = EmptyChars(); }

CString::CString() { Init(); }

CString::CString(const CString& stringSrc) {
    // m_pchData must be valid before AssignCopy runs, because that reads the old length and
    // capacity through it.
    Init();
    AssignCopy(stringSrc.GetLength(), stringSrc.m_pchData);
}

CString::CString(char ch, int nRepeat) {
    Init();
    // A zero or negative count gives an empty string. Otherwise AllocBuffer sets the length and
    // the terminator, so that just the characters remain to be filled in.
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pchData, ch, nRepeat);
    }
}

CString::CString(LPCSTR lpsz) {
    Init();
    // A resource ID in the pointer loads the string, as the class library allows.
    if (lpsz != NULL && HIWORD((UINT_PTR)lpsz) == 0) {
        // An ID without a string leaves the object empty; the constructor has no way to report the
        // failure.
        LoadString(LOWORD((UINT_PTR)lpsz));
        return;
    }
    AssignCopy(SafeStrlen(lpsz), lpsz);
}

CString::CString(LPCSTR lpch, int nLength) {
    Init();
    if (lpch != NULL && nLength > 0)
        AssignCopy(nLength, lpch);
}

CString::CString(const unsigned char* psz) {
    Init();
    AssignCopy(SafeStrlen((LPCSTR)psz), (LPCSTR)psz);
}

CString::~CString() { Release(); }

void CString::Release() {
    // The shared empty text is static memory that did not come from large_blocks, so it must not
    // be handed to Free.
    if (m_pchData != EmptyChars())
        large_blocks::Free(GetData());
    Init();
}

// Drops the old text and makes a buffer of exactly nLen characters plus one byte for the
// terminator. The length is already set to nLen, and the caller must fill in the characters. When
// nLen is not positive or memory runs out, the string stays on the shared empty text, which
// callers detect through EmptyChars() or nAllocLength.
void CString::AllocBuffer(int nLen) {
    Release();
    if (nLen <= 0)
        return;
    CStringData* pData = (CStringData*)large_blocks::Allocate(sizeof(CStringData) + nLen + 1);
    if (pData == NULL)
        return;
    pData->nAllocLength = nLen;
    pData->nDataLength = nLen;
    pData->data()[nLen] = 0;
    m_pchData = pData->data();
}

// Grows the buffer to hold nLen characters, keeping the text.
void CString::Reserve(int nLen) {
    // If memory runs out, the string is left as it was, so callers check nAllocLength again before
    // they write past the old end.
    if (nLen <= GetData()->nAllocLength)
        return;
    int nOld = GetLength();
    int nAlloc = nLen < 16 ? 16 : nLen;
    // Doubling keeps a run of small appends from copying the text each time. A first request for 5
    // gets 16; at capacity 16, a request for 17 gets 32 and a request for 40 gets 40.
    if (nAlloc < GetData()->nAllocLength * 2)
        nAlloc = GetData()->nAllocLength * 2;
    CStringData* pData = (CStringData*)large_blocks::Allocate(sizeof(CStringData) + nAlloc + 1);
    if (pData == NULL)
        return;
    pData->nAllocLength = nAlloc;
    pData->nDataLength = nOld;
    // The extra byte brings the terminator along, and for an empty string it is the one byte
    // copied.
    memcpy(pData->data(), m_pchData, nOld + 1);
    if (m_pchData != EmptyChars())
        large_blocks::Free(GetData());
    m_pchData = pData->data();
}

void CString::AssignCopy(int nSrcLen, LPCSTR lpszSrcData) {
    if (nSrcLen <= 0) {
        Empty();
        return;
    }
    // The source may lie inside this string's own buffer, which AllocBuffer would free before the
    // copy. The part is therefore copied out first and the two buffers are swapped, so that the
    // destructor of the local copy frees the old one.
    if (lpszSrcData >= m_pchData && lpszSrcData <= m_pchData + GetLength()) {
        // Assigning a part of itself.
        CString copy(lpszSrcData, nSrcLen);
        char* p = copy.m_pchData;
        copy.m_pchData = m_pchData;
        m_pchData = p;
        return;
    }
    // A buffer that is large enough is reused, so assigning a shorter text does not shrink the
    // capacity; FreeExtra does that.
    if (nSrcLen > GetData()->nAllocLength)
        AllocBuffer(nSrcLen);
    if (m_pchData == EmptyChars())
        return;
    memcpy(m_pchData, lpszSrcData, nSrcLen);
    GetData()->nDataLength = nSrcLen;
    m_pchData[nSrcLen] = 0;
}

void CString::ConcatInPlace(int nSrcLen, LPCSTR lpszSrcData) {
    if (nSrcLen <= 0)
        return;
    // Appending a part of itself, as in s += s, needs a separate copy, because Reserve may free
    // the buffer that the source points into.
    if (lpszSrcData >= m_pchData && lpszSrcData <= m_pchData + GetLength()) {
        CString copy(lpszSrcData, nSrcLen);
        ConcatInPlace(nSrcLen, copy.m_pchData);
        return;
    }
    int nOld = GetLength();
    Reserve(nOld + nSrcLen);
    // Reserve reports nothing, so its success is read from the capacity; on failure the old text
    // stays whole.
    if (GetData()->nAllocLength < nOld + nSrcLen)
        return;
    memcpy(m_pchData + nOld, lpszSrcData, nSrcLen);
    GetData()->nDataLength = nOld + nSrcLen;
    m_pchData[nOld + nSrcLen] = 0;
}

void CString::Empty() {
    // The buffer is kept for reuse. A string without a buffer is already empty, and its shared
    // header must not be written.
    if (GetData()->nAllocLength > 0) {
        GetData()->nDataLength = 0;
        m_pchData[0] = 0;
    }
}

void CString::SetAt(int nIndex, char ch) {
    // An index outside the text is ignored, and the position of the terminator counts as outside.
    if (nIndex >= 0 && nIndex < GetLength())
        m_pchData[nIndex] = ch;
}

const CString& CString::operator=(const CString& stringSrc) {
    if (this != &stringSrc)
        AssignCopy(stringSrc.GetLength(), stringSrc.m_pchData);
    return *this;
}

const CString& CString::operator=(char ch) {
    // The address of the parameter serves as a one-character source; it needs no terminator
    // because the length is passed along.
    AssignCopy(1, &ch);
    return *this;
}

const CString& CString::operator=(LPCSTR lpsz) {
    AssignCopy(SafeStrlen(lpsz), lpsz);
    return *this;
}

const CString& CString::operator=(const unsigned char* psz) {
    return *this = (LPCSTR)psz;
}

const CString& CString::operator+=(const CString& string) {
    ConcatInPlace(string.GetLength(), string.m_pchData);
    return *this;
}

const CString& CString::operator+=(char ch) {
    ConcatInPlace(1, &ch);
    return *this;
}

const CString& CString::operator+=(LPCSTR lpsz) {
    ConcatInPlace(SafeStrlen(lpsz), lpsz);
    return *this;
}

CString AFXAPI operator+(const CString& string1, const CString& string2) {
    CString s(string1);
    s += string2;
    return s;
}

CString AFXAPI operator+(const CString& string, char ch) {
    CString s(string);
    s += ch;
    return s;
}

CString AFXAPI operator+(char ch, const CString& string) {
    CString s(ch);
    s += string;
    return s;
}

CString AFXAPI operator+(const CString& string, LPCSTR lpsz) {
    CString s(string);
    s += lpsz;
    return s;
}

CString AFXAPI operator+(LPCSTR lpsz, const CString& string) {
    CString s(lpsz);
    s += string;
    return s;
}

int CString::Compare(LPCSTR lpsz) const {
    return strcmp(m_pchData, lpsz != NULL ? lpsz : "");
}

// Compares byte by byte through the lower-case table and returns the difference at the first
// mismatch. With "ab" against "abc" the third step gives 0 - 99 = -99, so the shorter string sorts
// first. NULL is treated as an empty string.
int CString::CompareNoCase(LPCSTR lpsz) const {
    // The bytes are read as unsigned, because letters above 127 would otherwise give negative
    // table indexes.
    const unsigned char* a = (const unsigned char*)m_pchData;
    const unsigned char* b = (const unsigned char*)(lpsz != NULL ? lpsz : "");
    const CaseTables& c = Case();
    for (;; a++, b++) {
        int d = (int)c.lower[*a] - (int)c.lower[*b];
        if (d != 0 || *a == 0)
            return d;
    }
}

// Uses the ordering rules of the user's locale, whereas Compare orders by byte value, so the two
// can disagree on the same pair.
int CString::Collate(LPCSTR lpsz) const {
    return ::lstrcmpA(m_pchData, lpsz != NULL ? lpsz : "");
}

int CString::CollateNoCase(LPCSTR lpsz) const {
    return ::lstrcmpiA(m_pchData, lpsz != NULL ? lpsz : "");
}

CString CString::Mid(int nFirst, int nCount) const {
    int nLen = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    if (nFirst > nLen)
        nFirst = nLen;
    // Written as a subtraction so that a huge nCount cannot overflow, as nFirst + nCount could.
    // For "hello", Mid(2, 10) has 5 - 2 = 3 characters left and returns "llo"; a start beyond the
    // end returns an empty string.
    if (nCount > nLen - nFirst)
        nCount = nLen - nFirst;
    return CString(m_pchData + nFirst, nCount);
}

// The full length is an upper bound for the count, which the other Mid cuts down to what is left
// after nFirst.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    int nLen = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > nLen)
        nCount = nLen;
    return CString(m_pchData + nLen - nCount, nCount);
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const {
    // strspn gives the length of the leading run made up of the set's characters, so an unlisted
    // first character yields an empty string.
    return Left((int)strspn(m_pchData, lpszCharSet));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const {
    return Left((int)strcspn(m_pchData, lpszCharSet));
}

void CString::MakeUpper() {
    const CaseTables& c = Case();
    for (char* p = m_pchData; *p; p++)
        *p = (char)c.upper[(unsigned char)*p];
}

void CString::MakeLower() {
    const CaseTables& c = Case();
    for (char* p = m_pchData; *p; p++)
        *p = (char)c.lower[(unsigned char)*p];
}

void CString::MakeReverse() {
    int n = GetLength();
    // Swaps pairs from both ends towards the middle; with an odd length the middle character stays
    // where it is.
    for (int i = 0; i < n / 2; i++) {
        char t = m_pchData[i];
        m_pchData[i] = m_pchData[n - 1 - i];
        m_pchData[n - 1 - i] = t;
    }
}

int CString::Replace(char chOld, char chNew) {
    int nCount = 0;
    if (chOld == chNew || chOld == 0)
        return 0;
    for (char* p = m_pchData; *p; p++) {
        if (*p == chOld) {
            *p = chNew;
            nCount++;
        }
    }
    return nCount;
}

// Builds the new text in a separate string, which lets either argument point into this one, and
// assigns it at the end if something was found. A NULL or empty lpszNew deletes the matches; a
// NULL or empty lpszOld matches nothing.
int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew) {
    int nOldLen = SafeStrlen(lpszOld);
    if (nOldLen == 0)
        return 0;
    int nNewLen = SafeStrlen(lpszNew);
    CString result;
    int nCount = 0;
    LPCSTR p = m_pchData;
    for (;;) {
        LPCSTR pFound = strstr(p, lpszOld);
        if (pFound == NULL)
            break;
        result.ConcatInPlace((int)(pFound - p), p);
        result.ConcatInPlace(nNewLen, lpszNew);
        // The search goes on behind the match in the old text, so replacing "a" with "aa" does not
        // find its own output and comes to an end.
        p = pFound + nOldLen;
        nCount++;
    }
    if (nCount > 0) {
        result += p;
        *this = result;
    }
    return nCount;
}

int CString::Remove(char chRemove) {
    // The text is compacted in place: pDest never gets ahead of p, so no character is overwritten
    // before it has been read.
    char* pDest = m_pchData;
    int nCount = 0;
    for (char* p = m_pchData; *p; p++) {
        if (*p == chRemove)
            nCount++;
        else
            *pDest++ = *p;
    }
    *pDest = 0;
    if (GetData()->nAllocLength > 0)
        GetData()->nDataLength -= nCount;
    return nCount;
}

int CString::Insert(int nIndex, char ch) {
    // A zero character makes an empty string here, so inserting it changes nothing.
    char s[2] = { ch, 0 };
    return Insert(nIndex, s);
}

int CString::Insert(int nIndex, LPCSTR pstr) {
    int nLen = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > nLen)
        nIndex = nLen;
    // The result is put together from the front part, the new text and the rest, so pstr may point
    // into this string. An index below 0 inserts at the front, one past the end appends.
    CString result(m_pchData, nIndex);
    result += pstr;
    result += m_pchData + nIndex;
    *this = result;
    return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
    int nLen = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < nLen) {
        if (nCount > nLen - nIndex)
            nCount = nLen - nIndex;
        // The ranges can overlap, hence memmove, and the extra 1 moves the terminator. Delete(1,
        // 2) on "abcdef" moves 6 - 1 - 2 + 1 = 4 bytes, which leaves "adef" with length 4.
        memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, nLen - nIndex - nCount + 1);
        GetData()->nDataLength = nLen - nCount;
    }
    return GetLength();
}

void CString::TrimRight() {
    int n = GetLength();
    while (n > 0 && IsBlank(m_pchData[n - 1]))
        n--;
    // Writing just when something was cut keeps an empty string from touching the shared header.
    if (n < GetLength()) {
        m_pchData[n] = 0;
        GetData()->nDataLength = n;
    }
}

void CString::TrimRight(char chTarget) {
    char set[2] = { chTarget, 0 };
    TrimRight(set);
}

void CString::TrimRight(LPCSTR lpszTargets) {
    int n = GetLength();
    // strchr also finds the terminator of the set, so a zero character must be ruled out first or
    // it would count as a target.
    while (n > 0 && m_pchData[n - 1] != 0 && strchr(lpszTargets, m_pchData[n - 1]) != NULL)
        n--;
    if (n < GetLength()) {
        m_pchData[n] = 0;
        GetData()->nDataLength = n;
    }
}

void CString::TrimLeft() {
    int n = 0;
    while (m_pchData[n] != 0 && IsBlank(m_pchData[n]))
        n++;
    Delete(0, n);
}

void CString::TrimLeft(char chTarget) {
    char set[2] = { chTarget, 0 };
    TrimLeft(set);
}

void CString::TrimLeft(LPCSTR lpszTargets) {
    int n = 0;
    // The test for zero ends the loop at the end of the text, where strchr would match the set's
    // own terminator and the scan would run on.
    while (m_pchData[n] != 0 && strchr(lpszTargets, m_pchData[n]) != NULL)
        n++;
    Delete(0, n);
}

void CString::Trim() {
    // Trimming the right end first leaves fewer characters for TrimLeft to move.
    TrimRight();
    TrimLeft();
}

int CString::Find(char ch) const { return Find(ch, 0); }

int CString::Find(char ch, int nStart) const {
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    LPCSTR p = strchr(m_pchData + nStart, ch);
    // strchr and strrchr treat the terminator as part of the string, so a search for character 0
    // is turned into "not found" here.
    return (p == NULL || ch == 0) ? -1 : (int)(p - m_pchData);
}

int CString::Find(LPCSTR lpszSub) const { return Find(lpszSub, 0); }

int CString::Find(LPCSTR lpszSub, int nStart) const {
    // Unlike the search for a character, a start equal to the length is allowed; an empty lpszSub
    // is found there, and at any other valid start.
    if (lpszSub == NULL || nStart < 0 || nStart > GetLength())
        return -1;
    LPCSTR p = strstr(m_pchData + nStart, lpszSub);
    return p == NULL ? -1 : (int)(p - m_pchData);
}

int CString::ReverseFind(char ch) const {
    LPCSTR p = strrchr(m_pchData, ch);
    return (p == NULL || ch == 0) ? -1 : (int)(p - m_pchData);
}

int CString::FindOneOf(LPCSTR lpszCharSet) const {
    LPCSTR p = strpbrk(m_pchData, lpszCharSet);
    return p == NULL ? -1 : (int)(p - m_pchData);
}

void CString::FormatV(LPCSTR lpszFormat, va_list argList) {
    va_list args;
    // The first vsnprintf call just measures and uses up its argument list, so it works on a copy
    // and argList stays fresh for the second call.
    va_copy(args, argList);
    int nLen = vsnprintf(NULL, 0, lpszFormat, args);
    va_end(args);
    if (nLen <= 0) {
        Empty();
        return;
    }
    // Formatting goes into a separate string because the arguments may point into this one, as in
    // s.Format("%s!", s) with a plain character pointer. If memory runs out, the old text is kept.
    CString result;
    result.AllocBuffer(nLen);
    if (result.GetData()->nAllocLength < nLen)
        return;
    vsnprintf(result.m_pchData, nLen + 1, lpszFormat, argList);
    *this = result;
}

void AFX_CDECL CString::Format(LPCSTR lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void AFX_CDECL CString::Format(UINT nFormatID, ...) {
    CString strFormat;
    // If the ID has no string, the format is empty, and FormatV then empties this string.
    strFormat.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(strFormat, args);
    va_end(args);
}

BOOL CString::LoadString(UINT nID) {
    // String tables live in blocks of 16; the block's module is found along the chain.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE((nID >> 4) + 1), RT_STRING);
    // LoadStringA cuts the text to fit the buffer, so at most 1023 characters are loaded. In the
    // lookup above, ID 100 belongs to block (100 >> 4) + 1 = 7.
    char buffer[1024];
    int nLen = ::LoadStringA(hInst, nID, buffer, (int)sizeof(buffer));
    if (nLen <= 0) {
        Empty();
        return FALSE;
    }
    AssignCopy(nLen, buffer);
    return TRUE;
}

// Returns a writable buffer for at least nMinBufLength characters plus the terminator and keeps
// the current text. The stored length does not follow what the caller writes; ReleaseBuffer has to
// set it before other methods rely on it.
LPSTR CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength < 0)
        nMinBufLength = 0;
    Reserve(nMinBufLength);
    if (m_pchData == EmptyChars()) {
        // Even an empty request gets a buffer of its own, so callers may write the zero.
        Reserve(16);
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
    if (m_pchData == EmptyChars())
        return;
    // A negative length means "up to the terminator". The search is bounded by the capacity, so
    // text that fills the buffer without a zero gets the full capacity as its length.
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_pchData, GetData()->nAllocLength);
    if (nNewLength > GetData()->nAllocLength)
        nNewLength = GetData()->nAllocLength;
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = 0;
}

// Sets the length at once, so a caller that fills exactly nNewLength characters needs no
// ReleaseBuffer.
LPSTR CString::GetBufferSetLength(int nNewLength) {
    GetBuffer(nNewLength);
    if (m_pchData != EmptyChars() && nNewLength >= 0 && nNewLength <= GetData()->nAllocLength) {
        GetData()->nDataLength = nNewLength;
        m_pchData[nNewLength] = 0;
    }
    return m_pchData;
}

void CString::FreeExtra() {
    if (GetData()->nAllocLength > GetLength()) {
        // The copy gets a buffer of exactly the text's length; after the swap its destructor frees
        // the larger one. An empty string goes back to the shared text in this way.
        CString copy(m_pchData, GetLength());
        char* p = copy.m_pchData;
        copy.m_pchData = m_pchData;
        m_pchData = p;
    }
}
