// The global module's procedures and functions, looked up by a hash of the word. Lexilla's
// WordList walks the words of the identifier's first letter, and a global module's
// names share a few ("Получить...", "Прочитать...", "Проверить..."): a thousand names
// made every identifier of a large module cost a walk of hundreds of them.
#ifndef COMPONENT_WORD_SET_H
#define COMPONENT_WORD_SET_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace component {

class WordSet {
public:
    // The words of a list separated by blanks and line ends; false when they are the
    // ones already held.
    bool Set(std::string_view list);
    bool Contains(const std::string &word) const;

private:
    std::unordered_set<std::string> words;
    // Most identifiers are told apart by their first letter or their length alone,
    // without hashing them.
    std::array<bool, 256> firsts{};
    std::size_t shortest = 0;
    std::size_t longest = 0;
};

}  // namespace component

#endif
