/*
 * Checks that blocks from a threshold size up come from the system and go back to it, while
 * smaller ones stay in the C runtime's heap. Each test asks IsLarge which way a block went, frees
 * it and looks at the result with VirtualQuery or _heapchk. A region's base has to be noted while
 * its block is alive, since a query of free memory reports no allocation base.
 */
#include "large_blocks.h"

#include <windows.h>
#include <malloc.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The system's region that holds the block, and whether it is given back.
const void *RegionOf(const void *block) {
    MEMORY_BASIC_INFORMATION info = {};
    VirtualQuery(block, &info, sizeof info);
    return info.AllocationBase;
}

// Only MEM_FREE counts: pages decommitted but still reserved would report MEM_RESERVE.
bool Released(const void *region) {
    MEMORY_BASIC_INFORMATION info = {};
    VirtualQuery(region, &info, sizeof info);
    return info.State == MEM_FREE;
}

std::uintptr_t AddressOf(const void *block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(LargeBlocks, BigBlocksComeFromTheSystemAndGoBackToItSmallOnesFromTheHeap) {
    struct Case {
        const char *name;
        std::size_t size;
        bool large;
    } cases[] = {
        {"one byte", 1, false},
        {"a line", 100, false},
        {"just under the threshold", large_blocks::threshold - 1, false},
        {"the threshold", large_blocks::threshold, true},
        {"a module's text", 436000, true},
        {"more than the heap's own large blocks", 2 * 1024 * 1024, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        char *block = static_cast<char *>(large_blocks::Allocate(c.size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(AddressOf(block) % 8, 0u);    // as malloc aligns in a 32-bit process
        // Touches every byte asked for; a block cut too short would fault here or show as heap
        // damage below.
        std::memset(block, 0x5A, c.size);
        EXPECT_EQ(large_blocks::IsLarge(block), c.large);
        const void *region = RegionOf(block);
        large_blocks::Free(block);
        // A small block's region stays with the heap after the free, so nothing is claimed about
        // it.
        if (c.large) {
            EXPECT_TRUE(Released(region));
        }
        EXPECT_EQ(_heapchk(), _HEAPOK);
    }
    large_blocks::Free(nullptr);
}

// Blocks of the C runtime's own malloc, of every size and so at every kind of
// address (the heap's small blocks, its own large ones), are never taken for ours.
TEST(LargeBlocks, HeapBlocksAreFreedToTheHeap) {
    std::vector<void *> blocks;
    // Sizes grow 8, 18, 30, 45 and so on; all blocks stay allocated until the loop below, so no
    // address is used twice.
    for (std::size_t size = 8; size < 1200 * 1024; size = size * 5 / 4 + 8)
        for (int i = 0; i < 8; i++)
            blocks.push_back(std::malloc(size));
    for (void *block : blocks) {
        ASSERT_NE(block, nullptr);
        EXPECT_FALSE(large_blocks::IsLarge(block)) << block;
        large_blocks::Free(block);
    }
    EXPECT_EQ(_heapchk(), _HEAPOK);
}

TEST(LargeBlocks, OperatorNewOfTheBinaryTakesTheSameWay) {
    auto text = std::make_unique<std::string>(300000, 'x');
    std::vector<int> starts(40000);
    EXPECT_TRUE(large_blocks::IsLarge(text->data()));
    EXPECT_TRUE(large_blocks::IsLarge(starts.data()));
    EXPECT_FALSE(large_blocks::IsLarge(text.get()));
    const void *region = RegionOf(starts.data());
    // The temporary takes the buffer and frees it at the end of the statement; clear() would keep
    // the capacity.
    std::vector<int>().swap(starts);
    EXPECT_TRUE(Released(region));
    EXPECT_EQ(_heapchk(), _HEAPOK);
}

}  // namespace
