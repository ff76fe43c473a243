// A 64-bit FNV-1a hash of a module's text (or of a key): cheap to take on every close
// and every copy, and any change of the bytes shows in it.
#pragma once

#include <cstddef>
#include <cstdint>

inline std::uint64_t HashText(const char *pText, size_t nLength) {
    std::uint64_t nHash = 14695981039346656037ull;
    for (size_t i = 0; i < nLength; ++i) {
        nHash ^= static_cast<unsigned char>(pText[i]);
        nHash *= 1099511628211ull;
    }
    return nHash;
}
