/*
 * Writes and reads the fold-state block: four 32-bit header numbers, then the collapsed lines.
 * StoreFoldState records the block's size in the header; ReadFoldState checks that size against
 * the caller's, and the line count against that size, before copying any lines.
 */
#include "fold_state.h"

#include <cstdlib>
#include <cstring>

namespace component {

namespace {

// Layout: magic, total size in bytes, line count of the text, count of lines, the lines.
constexpr std::uint32_t magic = 0x31534656;  // "VFS1"
constexpr std::size_t headerSize = 4 * sizeof(std::uint32_t);
// Callers hand in 32 zero bytes for a fresh state; never shrink a block below that.
constexpr std::size_t minimumSize = 32;

}  // namespace

void *StoreFoldState(void *block, const FoldState &state) {
    // Three collapsed lines need 16 + 3 * 4 = 28 bytes and get 32; five need 36 and get 36.
    const std::size_t needed = headerSize + state.collapsed.size() * sizeof(std::uint32_t);
    const std::size_t size = needed < minimumSize ? minimumSize : needed;
    void *target = std::realloc(block, size);
    if (!target)
        return nullptr;
    std::memset(target, 0, size);
    const std::uint32_t header[4] = {magic, static_cast<std::uint32_t>(size), state.lineCount,
                                     static_cast<std::uint32_t>(state.collapsed.size())};
    std::memcpy(target, header, headerSize);
    if (!state.collapsed.empty()) {
        std::memcpy(static_cast<char *>(target) + headerSize, state.collapsed.data(),
                    state.collapsed.size() * sizeof(std::uint32_t));
    }
    return target;
}

bool ReadFoldState(const void *block, std::size_t available, FoldState &state) {
    // Cleared first, so each false return leaves an empty state behind.
    state = FoldState();
    if (!block || available < headerSize)
        return false;
    std::uint32_t header[4];
    std::memcpy(header, block, headerSize);
    if (header[0] != magic)
        return false;
    const std::size_t size = header[1];
    if (size < headerSize || size > available)
        return false;
    const std::size_t count = header[3];
    // Dividing the room, not multiplying the count, keeps a huge count from wrapping; 32 bytes
    // hold (32 - 16) / 4 = 4 lines.
    if (count > (size - headerSize) / sizeof(std::uint32_t))
        return false;
    state.lineCount = header[2];
    state.collapsed.resize(count);
    if (count)
        std::memcpy(state.collapsed.data(), static_cast<const char *>(block) + headerSize,
                    count * sizeof(std::uint32_t));
    return true;
}

}  // namespace component
