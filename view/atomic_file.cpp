// Whole-or-nothing file writes and bounded reads.
#include "view/atomic_file.h"

namespace {

// Owns one Win32 handle and closes it on every way out of a function. INVALID_HANDLE_VALUE stands
// for closed, so Close can be called again and then returns true.
class CFileHandle {
public:
    explicit CFileHandle(HANDLE hFile) : m_hFile(hFile) {}
    ~CFileHandle() { Close(); }
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_hFile; }
    bool Close() {
        if (!IsOpen())
            return true;
        const bool bClosed = ::CloseHandle(m_hFile) != FALSE;
        // Reset even when CloseHandle failed, so that the destructor does not close the same
        // handle a second time.
        m_hFile = INVALID_HANDLE_VALUE;
        return bClosed;
    }

private:
    // A copy would close the handle its original still uses.
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    HANDLE m_hFile;
};

// WriteFile takes at most a DWORD at a time.
bool WriteAll(HANDLE hFile, const char* pData, size_t nSize) {
    const size_t nChunk = 1 << 20;
    while (nSize > 0) {
        // With 1 MiB parts, 2,500,000 bytes go out as 1,048,576, 1,048,576 and 402,848; zero bytes
        // write nothing and succeed.
        const DWORD nPart = static_cast<DWORD>(nSize < nChunk ? nSize : nChunk);
        DWORD nWritten = 0;
        if (!::WriteFile(hFile, pData, nPart, &nWritten, NULL) || nWritten != nPart)
            return false;
        pData += nPart;
        nSize -= nPart;
    }
    return true;
}

BOOL Failed(DWORD* pdwError, DWORD dwError) {
    // FALSE must not come with code 0, which reads as success.
    if (pdwError)
        *pdwError = dwError ? dwError : ERROR_WRITE_FAULT;
    return FALSE;
}

}  // namespace

std::string AtomicTempPath(LPCSTR lpszPath) {
    return std::string(lpszPath) + ".tmp";
}

BOOL WriteFileAtomically(LPCSTR lpszPath, const void* pData, size_t nSize, DWORD* pdwError) {
    const std::string strTemp = AtomicTempPath(lpszPath);
    // Share mode 0: a second writer of the same path fails here while the first holds the
    // temporary file.
    CFileHandle file(::CreateFileA(strTemp.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, NULL));
    if (!file.IsOpen())
        return Failed(pdwError, ::GetLastError());
    // The bytes must be on the disk before the name moves to them: otherwise a power
    // cut could leave the new name on an empty file.
    if (!WriteAll(file.Get(), static_cast<const char*>(pData), nSize) || !::FlushFileBuffers(file.Get()) ||
        !file.Close()) {
        // Taken before the cleanup calls, which may overwrite the last error.
        const DWORD dwError = ::GetLastError();
        // DeleteFileA cannot remove the file while this unshared handle is open; if Close was the
        // step that failed, this does nothing.
        file.Close();
        ::DeleteFileA(strTemp.c_str());
        return Failed(pdwError, dwError);
    }
    // Needs the handle closed above. The temporary name is in the target's folder, so the move is
    // a rename, not a copy.
    if (!::MoveFileExA(strTemp.c_str(), lpszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD dwError = ::GetLastError();
        ::DeleteFileA(strTemp.c_str());
        return Failed(pdwError, dwError);
    }
    return TRUE;
}

ReadFileResult ReadFileBounded(LPCSTR lpszPath, size_t nMaxSize, std::string& bytes) {
    // Every result but rfRead leaves bytes empty.
    bytes.clear();
    CFileHandle file(::CreateFileA(lpszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL));
    if (!file.IsOpen()) {
        const DWORD dwError = ::GetLastError();
        return dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND ? rfMissing : rfFailed;
    }
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0)
        return rfFailed;
    // Compared in 64 bits before the size is narrowed: with a 32-bit size_t, 5 GiB would wrap to 1
    // GiB.
    if (static_cast<ULONGLONG>(size.QuadPart) > nMaxSize)
        return rfTooLarge;
    try {
        bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (...) {
        bytes.clear();
        return rfFailed;
    }
    size_t nDone = 0;
    while (nDone < bytes.size()) {
        DWORD nRead = 0;
        const DWORD nWant = static_cast<DWORD>(bytes.size() - nDone < (1u << 20) ? bytes.size() - nDone : (1u << 20));
        // Zero bytes before the expected size mean the file shrank.
        if (!::ReadFile(file.Get(), &bytes[nDone], nWant, &nRead, NULL) || nRead == 0) {
            bytes.clear();
            return rfFailed;
        }
        nDone += nRead;
    }
    // A file that grew meanwhile is not whole in what was read.
    char cMore = 0;
    DWORD nMore = 0;
    if (::ReadFile(file.Get(), &cMore, 1, &nMore, NULL) && nMore != 0) {
        bytes.clear();
        return rfFailed;
    }
    return rfRead;
}
