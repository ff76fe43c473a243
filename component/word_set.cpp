/*
 * Splits the list into a hash set and derives from it the first bytes and length range by which
 * Contains rejects words before hashing.
 */
#include "word_set.h"

#include <algorithm>
#include <cstdint>

namespace component {

bool WordSet::Set(std::string_view list) {
    std::unordered_set<std::string> given;
    while (!list.empty()) {
        const size_t skip = list.find_first_not_of(" \t\r\n");
        if (skip == std::string_view::npos)
            break;
        list.remove_prefix(skip);
        // The last word has no blank after it: npos is cut to what remains.
        const size_t length = std::min(list.find_first_of(" \t\r\n"), list.size());
        given.emplace(list.substr(0, length));
        list.remove_prefix(length);
    }
    // Order and repeats don't count: "b a a" equals "a b".
    if (given == words)
        return false;
    words.swap(given);
    firsts.fill(false);
    shortest = words.empty() ? 0 : SIZE_MAX;
    longest = 0;
    for (const std::string &word : words) {
        firsts[static_cast<unsigned char>(word[0])] = true;
        shortest = std::min(shortest, word.size());
        longest = std::max(longest, word.size());
    }
    return true;
}

bool WordSet::Contains(const std::string &word) const {
    // An empty set has both lengths 0, so only the empty word gets past them.
    if (word.size() < shortest || word.size() > longest || word.empty() ||
        !firsts[static_cast<unsigned char>(word[0])])
        return false;
    return words.count(word) != 0;
}

}  // namespace component
