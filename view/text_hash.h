// A 64-bit FNV-1a hash of a module's text (or of a key): cheap to take on every close
// and every copy, and any change of the bytes shows in it.
#pragma once

#include <cstddef>
#include <cstdint>

// The product with the 64-bit prime (2^40 + 0x1B3) in 32-bit halves: this code is
// 32-bit, and the compiler's 64-bit product keeps a half on the stack on the way of
// every byte, which took twice as long. The value is the same, as the state file and
// the recovery copies keep it.
inline std::uint64_t HashText(const char *pText, size_t nLength) {
    std::uint32_t nLow = 0x84222325u;
    std::uint32_t nHigh = 0xCBF29CE4u;
    for (size_t i = 0; i < nLength; ++i) {
        nLow ^= static_cast<unsigned char>(pText[i]);
        const std::uint64_t nProduct = static_cast<std::uint64_t>(nLow) * 0x1B3u;
        nHigh = nHigh * 0x1B3u + (nLow << 8) + static_cast<std::uint32_t>(nProduct >> 32);
        nLow = static_cast<std::uint32_t>(nProduct);
    }
    return (static_cast<std::uint64_t>(nHigh) << 32) | nLow;
}
