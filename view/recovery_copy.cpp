// The recovery copy's file: writing it whole, and reading only what is whole and ours.
#include "view/recovery_copy.h"

#include <cstdio>
#include <cstring>

#include "view/atomic_file.h"

namespace {

const char szSignature[] = "Vexilo recovery copy 1";
const char szModule[] = "Module: ";
const char szTime[] = "Time: ";
const char szLength[] = "Length: ";
const char szHash[] = "Hash: ";
const char szLineEnd[] = "\r\n";
// The header's lines, each well under this, the key included.
const size_t nMaxHeader = nMaxRecoveryKey + 256;

std::string Hex(std::uint64_t nValue) {
    char sz[17];
    std::snprintf(sz, sizeof sz, "%016llx", static_cast<unsigned long long>(nValue));
    return sz;
}

// Reads the next header line into strLine; false when there is no whole line.
bool NextLine(const std::string& bytes, size_t& nPos, std::string& strLine) {
    const size_t nEnd = bytes.find(szLineEnd, nPos);
    if (nEnd == std::string::npos || nEnd - nPos > nMaxHeader)
        return false;
    strLine.assign(bytes, nPos, nEnd - nPos);
    nPos = nEnd + 2;
    return true;
}

// The line's value after its name, when the line starts with the name.
bool Field(const std::string& bytes, size_t& nPos, const char* pszName, std::string& strValue) {
    std::string strLine;
    if (!NextLine(bytes, nPos, strLine))
        return false;
    const size_t nName = std::strlen(pszName);
    if (strLine.compare(0, nName, pszName) != 0)
        return false;
    strValue = strLine.substr(nName);
    return true;
}

// Digits only, of the base, and no more than the value can hold.
bool ParseNumber(const std::string& strValue, unsigned nBase, size_t nMaxDigits, ULONGLONG& nValue) {
    if (strValue.empty() || strValue.size() > nMaxDigits)
        return false;
    nValue = 0;
    for (char c : strValue) {
        unsigned nDigit;
        if (c >= '0' && c <= '9')
            nDigit = static_cast<unsigned>(c - '0');
        else if (nBase == 16 && c >= 'a' && c <= 'f')
            nDigit = static_cast<unsigned>(c - 'a' + 10);
        else
            return false;
        nValue = nValue * nBase + nDigit;
    }
    return true;
}

bool HasLineEnd(const std::string& str) {
    return str.find_first_of("\r\n") != std::string::npos;
}

// 64 bits of the key in hexadecimal: a name any file system takes.
std::string FileNameOf(const std::string& strKey) {
    return Hex(HashText(strKey.data(), strKey.size())) + ".rcv";
}

}  // namespace

std::string FormatRecoveryCopy(const RecoveryCopy& copy) {
    if (copy.strKey.empty() || copy.strKey.size() > nMaxRecoveryKey || HasLineEnd(copy.strKey) ||
        copy.strText.size() > nMaxRecoveryText)
        return std::string();
    std::string bytes;
    bytes.reserve(copy.strText.size() + copy.strKey.size() + 128);
    bytes += szSignature;
    bytes += szLineEnd;
    bytes += szModule + copy.strKey + szLineEnd;
    bytes += szTime + std::to_string(copy.nTime) + szLineEnd;
    bytes += szLength + std::to_string(copy.strText.size()) + szLineEnd;
    bytes += szHash + Hex(HashText(copy.strText.data(), copy.strText.size())) + szLineEnd;
    bytes += szLineEnd;
    bytes += copy.strText;
    return bytes;
}

bool ParseRecoveryCopy(const std::string& bytes, const std::string& strKey, RecoveryCopy& copy) {
    size_t nPos = 0;
    std::string strLine, strKeyRead, strTime, strLength, strHash;
    ULONGLONG nTime = 0, nLength = 0, nHash = 0;
    if (!NextLine(bytes, nPos, strLine) || strLine != szSignature ||
        !Field(bytes, nPos, szModule, strKeyRead) || strKeyRead != strKey ||
        !Field(bytes, nPos, szTime, strTime) || !ParseNumber(strTime, 10, 19, nTime) ||
        !Field(bytes, nPos, szLength, strLength) || !ParseNumber(strLength, 10, 10, nLength) ||
        !Field(bytes, nPos, szHash, strHash) || strHash.size() != 16 || !ParseNumber(strHash, 16, 16, nHash) ||
        !NextLine(bytes, nPos, strLine) || !strLine.empty())
        return false;
    // The text is the rest of the file, exactly.
    if (nLength > nMaxRecoveryText || bytes.size() - nPos != nLength)
        return false;
    if (HashText(bytes.data() + nPos, static_cast<size_t>(nLength)) != nHash)
        return false;
    copy.strKey = strKeyRead;
    copy.nTime = nTime;
    copy.strText.assign(bytes, nPos, static_cast<size_t>(nLength));
    return true;
}

std::string CRecoveryFolder::PathOf(const std::string& strKey) const {
    return m_strFolder + FileNameOf(strKey);
}

BOOL CRecoveryFolder::Write(const RecoveryCopy& copy, DWORD* pdwError) const {
    const std::string bytes = FormatRecoveryCopy(copy);
    if (bytes.empty()) {
        if (pdwError)
            *pdwError = ERROR_INVALID_DATA;
        return FALSE;
    }
    ::CreateDirectoryA(m_strFolder.c_str(), NULL);
    return WriteFileAtomically(PathOf(copy.strKey).c_str(), bytes.data(), bytes.size(), pdwError);
}

CRecoveryFolder::Found CRecoveryFolder::Read(const std::string& strKey, RecoveryCopy& copy) const {
    std::string bytes;
    const std::string strPath = PathOf(strKey);
    switch (ReadFileBounded(strPath.c_str(), nMaxRecoveryText + nMaxHeader * 6, bytes)) {
    case rfRead:
        if (ParseRecoveryCopy(bytes, strKey, copy))
            return fCopy;
        break;
    case rfTooLarge:
        break;
    default:
        // Not there, or not readable now (another program holds it): nothing to judge.
        return fNone;
    }
    Remove(strKey);
    return fRejected;
}

void CRecoveryFolder::Remove(const std::string& strKey) const {
    const std::string strPath = PathOf(strKey);
    ::DeleteFileA(strPath.c_str());
    ::DeleteFileA(AtomicTempPath(strPath.c_str()).c_str());
}
