// The paired-keyword highlight: the keyword at the caret and its partner, the lexer that
// styles them, and whether their background shows on the caret line.
#ifndef COMPONENT_PAIRED_WORDS_H
#define COMPONENT_PAIRED_WORDS_H

#include <array>

#include "lexer_builtin.h"

namespace component {

class PairedWords {
public:
    using Ranges = std::array<LexerBuiltin::WordRange, 2>;

    const Ranges &Words() const noexcept { return ranges; }
    bool Empty() const noexcept { return ranges[0].start < 0 && ranges[1].start < 0; }
    bool Same(const Ranges &other) const noexcept;
    void Set(const Ranges &words) noexcept { ranges = words; }
    // Text moved under the pair: it moves along, and a word that was edited drops out.
    // True when anything changed.
    bool Shift(Sci_Position position, Sci_Position length, bool inserted) noexcept;

    // The lexer that styles the pair (null: none does).
    LexerBuiltin *lexer = nullptr;
    bool backOnCaretLine = false;

private:
    Ranges ranges{};
};

}  // namespace component

#endif
