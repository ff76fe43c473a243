#include "large_blocks.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace large_blocks {

namespace {

// The system hands out whole granules of 64 KB; a large block starts this far into
// its own, which no block of a heap does (their headers are larger).
const std::uintptr_t granule = 64 * 1024;
const std::size_t header = 16;

}  // namespace

void *Allocate(std::size_t size) {
    if (size < threshold)
        return std::malloc(size ? size : 1);
    if (size > SIZE_MAX - header)
        return nullptr;
    char *base = static_cast<char *>(VirtualAlloc(nullptr, size + header, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    return base ? base + header : nullptr;
}

bool IsLarge(const void *block) {
    if ((reinterpret_cast<std::uintptr_t>(block) & (granule - 1)) != header)
        return false;
    MEMORY_BASIC_INFORMATION info;
    return VirtualQuery(block, &info, sizeof info) == sizeof info &&
           info.AllocationBase == static_cast<const char *>(block) - header;
}

void Free(void *block) {
    if (!block)
        return;
    if (IsLarge(block))
        VirtualFree(static_cast<char *>(block) - header, 0, MEM_RELEASE);
    else
        std::free(block);
}

}  // namespace large_blocks

// The binary's own operator new and delete; the library's other forms (arrays,
// no-throw) end in these.
void *operator new(std::size_t size) {
    for (;;) {
        if (void *block = large_blocks::Allocate(size))
            return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void *block) noexcept {
    large_blocks::Free(block);
}

void operator delete(void *block, std::size_t) noexcept {
    large_blocks::Free(block);
}
