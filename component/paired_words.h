// The paired-keyword highlight: the block word at the caret and its partner (Если and its
// КонецЕсли), found in a document that lexer 90 styles; the pair once found, the lexer that
// styles it, and whether its background shows on the caret line.
#ifndef COMPONENT_PAIRED_WORDS_H
#define COMPONENT_PAIRED_WORDS_H

#include <array>

#include "lexer_builtin.h"
#include "scintilla_document.h"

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

// The block word at `position` (the caret in it, before it or just after it) and its
// partner: the word first, the partner second. Strings and comments are passed over by
// their style, so the document is styled as far as the search goes. False when there is
// no block word there or it has no partner.
bool FindPairedWords(Scintilla::Internal::Document &doc, Sci_Position position, PairedWords::Ranges &pair);

}  // namespace component

#endif
