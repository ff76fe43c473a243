// A block of modified-line marks, one byte a line, of the kind the component fills
// (SCI_GETMODMARKS) and reads (SCI_SETMODMARKS). The component goes no further into a
// block than its heap allocation, so the block is one of the C runtime's heap of its
// own size: a vector's data of 16 KB or more comes from the system's memory instead
// (runtime/large_blocks.h), where no allocation size can be read.
#pragma once

#include <cstdlib>
#include <string>

#include <windows.h>

class ModMarkBlock {
public:
    explicit ModMarkBlock(size_t nLines)
        : m_nLines(nLines), m_pBytes(static_cast<unsigned char *>(std::calloc(nLines ? nLines : 1, 1))) {}
    ~ModMarkBlock() { std::free(m_pBytes); }
    ModMarkBlock(const ModMarkBlock &) = delete;
    ModMarkBlock &operator=(const ModMarkBlock &) = delete;

    WPARAM Param() const { return reinterpret_cast<WPARAM>(m_pBytes); }
    unsigned char &operator[](size_t nLine) { return m_pBytes[nLine]; }
    // The marks as digits, one a line: "0120".
    std::string Digits() const {
        std::string digits;
        for (size_t i = 0; i < m_nLines; ++i)
            digits += static_cast<char>('0' + m_pBytes[i]);
        return digits;
    }

private:
    size_t m_nLines;
    unsigned char *m_pBytes;
};
