/*
 * Compares the highlighted pair and keeps it in step with edits: text changed before a word moves
 * it, and an edit inside it empties that range.
 */
#include "paired_words.h"

namespace component {

bool PairedWords::Same(const Ranges &other) const noexcept {
    for (size_t i = 0; i < ranges.size(); i++) {
        if (ranges[i].start != other[i].start || ranges[i].length != other[i].length)
            return false;
    }
    return true;
}

bool PairedWords::Shift(Sci_Position position, Sci_Position length, bool inserted) noexcept {
    if (Empty())
        return false;
    for (LexerBuiltin::WordRange &range : ranges) {
        if (range.start < 0)
            continue;
        if (inserted) {
            // For a word at 10 of length 4, inserting 3 characters at 10 moves it to 13, at 12
            // drops it, and at 14 leaves it alone.
            if (position <= range.start)
                range.start += length;
            else if (position < range.start + range.length)
                range = LexerBuiltin::WordRange();
        } else {
            if (position + length <= range.start)
                range.start -= length;
            else if (position < range.start + range.length)
                range = LexerBuiltin::WordRange();
        }
    }
    return true;
}

}  // namespace component
