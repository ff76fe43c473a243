// The fold-state block that callers keep between views: a C-heap block that starts with
// its own size, so a stale block, one of another text or a foreign one is never read or
// written past its end. An all-zero block is the empty state.
#ifndef COMPONENT_FOLD_STATE_H
#define COMPONENT_FOLD_STATE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace component {

struct FoldState {
    std::uint32_t lineCount = 0;
    std::vector<std::uint32_t> collapsed;  // header lines, ascending
};

// Writes the state into `block` (reallocated with realloc as needed; null allocates a new
// one) and returns the block to keep, or null when memory runs out (`block` is then intact).
void *StoreFoldState(void *block, const FoldState &state);
// Reads a block; false for an empty, foreign or damaged one. `available` is the number of
// bytes the caller's block really holds.
bool ReadFoldState(const void *block, std::size_t available, FoldState &state);

}  // namespace component

#endif
