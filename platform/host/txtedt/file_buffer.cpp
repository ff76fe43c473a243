#include "file_buffer.h"

namespace txtedt {

namespace {

// Few enough writes that they cost little beside the copying (under Wine each is a
// system call), small enough to stay in the processor's cache.
const size_t nBlockSize = 256 * 1024;

}  // namespace

FileBuffer::FileBuffer(HANDLE hFile) : m_hFile(hFile), m_block(nBlockSize) {
}

bool FileBuffer::PutAfterFlush(const char* pBytes, size_t nBytes) {
    if (!Flush())
        return false;
    // A piece as large as a block gains nothing from being copied.
    if (nBytes >= m_block.size())
        return Write(pBytes, nBytes);
    std::memcpy(m_block.data(), pBytes, nBytes);
    m_nUsed = nBytes;
    return true;
}

bool FileBuffer::Flush() {
    if (m_dwError != ERROR_SUCCESS || (m_nUsed > 0 && !Write(m_block.data(), m_nUsed)))
        return false;
    m_nUsed = 0;
    return true;
}

bool FileBuffer::Write(const char* pBytes, size_t nBytes) {
    DWORD nWritten = 0;
    if (::WriteFile(m_hFile, pBytes, static_cast<DWORD>(nBytes), &nWritten, NULL) && nWritten == nBytes)
        return true;
    m_dwError = ::GetLastError();
    // A file write that stops short without a reason has run out of room.
    if (m_dwError == ERROR_SUCCESS)
        m_dwError = ERROR_DISK_FULL;
    // Full from now on, every later piece goes to Flush, which refuses it.
    m_nUsed = m_block.size();
    return false;
}

}  // namespace txtedt
