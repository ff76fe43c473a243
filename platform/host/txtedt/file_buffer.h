// Bytes on their way into a file, gathered into large blocks, so that a text kept in
// many small pieces is written in a few writes without being joined first.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace txtedt {

class FileBuffer {
public:
    explicit FileBuffer(HANDLE hFile);

    // False once a write has failed (Error says why); nothing is taken after that.
    bool Put(const char* pBytes, size_t nBytes) {
        // Most pieces are short lines that fit: copied inline, 400,000 of them a large module.
        if (nBytes > m_block.size() - m_nUsed)
            return PutAfterFlush(pBytes, nBytes);
        std::memcpy(m_block.data() + m_nUsed, pBytes, nBytes);
        m_nUsed += nBytes;
        return true;
    }
    // Writes what has been gathered.
    bool Flush();
    DWORD Error() const { return m_dwError; }

private:
    bool PutAfterFlush(const char* pBytes, size_t nBytes);
    bool Write(const char* pBytes, size_t nBytes);

    HANDLE m_hFile;
    std::vector<char> m_block;
    size_t m_nUsed = 0;
    DWORD m_dwError = ERROR_SUCCESS;
};

}  // namespace txtedt
