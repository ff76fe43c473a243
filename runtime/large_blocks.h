// Blocks of 16 KB and more come from the system's virtual memory and go straight back
// to it when freed; smaller ones come from the C runtime's heap.
//
// Why: Wine's heap keeps a freed block committed where it lies, and a small block that
// finds no free block of its own size takes the most recently freed large one first.
// The whole-text copies and per-line arrays of a module (tens to hundreds of KB, made
// and freed at every opening, save and reopening) then find their old room split by
// small blocks that live on, and the heap grows a little each time: a day's work grew
// the process by tens of megabytes with nothing more in use. Every binary of ours links
// this, so that such blocks never enter that heap. (A block takes whole 64 KB granules
// of address space but commits only its own pages.)
#pragma once

#include <cstddef>

namespace large_blocks {

const std::size_t threshold = 16 * 1024;

// A block of `size` bytes, aligned as malloc aligns; null when there is no memory.
void *Allocate(std::size_t size);
// Frees a block of Allocate, or any block of the C runtime's malloc; null does nothing.
void Free(void *block);
// Whether the block came from the system rather than from the heap.
bool IsLarge(const void *block);

}  // namespace large_blocks
