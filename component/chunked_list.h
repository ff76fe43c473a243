// A list that grows a fixed chunk at a time rather than by doubling, for the long lists a
// lexer keeps while a text is open: its memory stays within a chunk of what it holds.
#ifndef COMPONENT_CHUNKED_LIST_H
#define COMPONENT_CHUNKED_LIST_H

#include <cstddef>
#include <memory>
#include <vector>

namespace component {

template <class T, std::size_t chunkSize = 4096>
class ChunkedList {
public:
    std::size_t size() const noexcept { return count; }
    bool empty() const noexcept { return count == 0; }
    T &operator[](std::size_t i) noexcept { return chunks[i / chunkSize][i % chunkSize]; }
    const T &operator[](std::size_t i) const noexcept { return chunks[i / chunkSize][i % chunkSize]; }
    T &back() noexcept { return (*this)[count - 1]; }
    void push_back(const T &value) {
        if (count == chunks.size() * chunkSize)
            chunks.push_back(std::make_unique<T[]>(chunkSize));
        (*this)[count++] = value;
    }
    // The chunks stay, for the items lexed again.
    void pop_back() noexcept { count--; }

private:
    std::vector<std::unique_ptr<T[]>> chunks;
    std::size_t count = 0;
};

}  // namespace component

#endif
