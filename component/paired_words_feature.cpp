/*
 * Shows the paired keywords in the window and keeps three holders of the pair in agreement: the
 * stored ranges, the lexer and the document's styles with their indicator. Highlight finds a pair
 * and Apply swaps it for the old one; edits come through Modified, which only moves the positions.
 * The lexer has to be stored before a new pair is applied, because Apply reaches it through the
 * stored pointer.
 */
#include "paired_words_feature.h"

#include <algorithm>

#include "component_ext.h"

using Scintilla::FlagSet;
using Scintilla::ModificationFlags;

namespace component {

namespace {

constexpr int indicatorPaired = 20;

}  // namespace

bool PairedWordsFeature::Handle(const Msg &m, sptr_t &result) {
    switch (m.msg) {
    case SCI_HIGHLIGHTPAIREDWORD:
        result = Highlight(m.lParam);
        return true;
    case SCI_SETCARETLINEBACK:
        result = SetCaretLineBack(m.wParam, m.lParam);
        return true;
    case SCI_SETILEXER:
        // The pair is dropped while its lexer is still known, since Apply needs that pointer to
        // clear the lexer's copy. The false lets the message go on unanswered.
        Forget();
        return false;
    }
    return false;
}

void PairedWordsFeature::Answered(const Msg &m, sptr_t &result) {
    if (m.msg == SCI_GETSTYLEAT) {
        // The paired keywords are drawn in their own style but stay keywords to the caller.
        if (result == STYLE_PAIREDWORD && paired.lexer)
            result = SCE_1C_KEYWORD;
    } else if (m.msg == SCI_STYLESETBACK && m.wParam == STYLE_PAIREDWORD) {
        // The indicator holds a copy of the style's background, so it is set again after that
        // background changes.
        UpdateIndicator();
    }
}

void PairedWordsFeature::Modified(const Scintilla::Internal::DocModification &mh) {
    const bool inserted = FlagSet(mh.modificationType, ModificationFlags::InsertText);
    if (!inserted && !FlagSet(mh.modificationType, ModificationFlags::DeleteText))
        return;
    // The lexer has its own copy of the ranges and would restyle the wrong characters if it kept
    // the old positions.
    if (paired.Shift(mh.position, mh.length, inserted) && paired.lexer)
        paired.lexer->SetPairedWords(paired.Words()[0], paired.Words()[1]);
}

void PairedWordsFeature::DocumentChanged() {
    // No restyling here: the positions were counted in the former document.
    paired.Set({});
    paired.lexer = nullptr;
}

// A negative position clears the highlight. The answer is the start of the partner, or -1 when
// there is no pair.
sptr_t PairedWordsFeature::Highlight(Sci_Position position) {
    LexerBuiltin *lexer = position >= 0 ? host.OwnLexer() : nullptr;
    Scintilla::Internal::Document *doc = host.Doc();
    PairedWords::Ranges pair{};
    if (!lexer || !doc || !FindPairedWords(*doc, position, pair)) {
        Apply({});
        return -1;
    }
    paired.lexer = lexer;
    Apply(pair);
    return pair[1].start;
}

// Restyles the old and the new pair in place; the lexer keeps the pair for later restyling.
void PairedWordsFeature::Apply(const PairedWords::Ranges &ranges) {
    if (paired.Same(ranges))
        return;
    if (paired.lexer)
        paired.lexer->SetPairedWords(ranges[0], ranges[1]);
    Scintilla::Internal::Document *doc = host.Doc();
    if (!doc) {
        paired.Set(ranges);
        return;
    }
    // Styling a word in place moves the document's end of styling, so it is noted here and put
    // back at the end; otherwise text already styled would count as unstyled.
    const Sci_Position endStyled = doc->GetEndStyled();
    const Sci_Position length = doc->Length();
    auto restyle = [&](const LexerBuiltin::WordRange &range, int from, int to) {
        // A word beyond the styled part is left to the lexer, which already has the new pair.
        if (range.start < 0 || range.start + range.length > std::min(length, endStyled))
            return;
        if (static_cast<unsigned char>(doc->StyleAt(range.start)) != from)
            return;
        doc->StartStyling(range.start);
        doc->SetStyleFor(range.length, static_cast<char>(to));
    };
    host.Sci(SCI_SETINDICATORCURRENT, indicatorPaired);
    // The old pair is undone before the new one is drawn, so a word in both ends up highlighted.
    for (const LexerBuiltin::WordRange &range : paired.Words()) {
        restyle(range, STYLE_PAIREDWORD, SCE_1C_KEYWORD);
        if (range.start >= 0 && range.start + range.length <= length)
            host.Sci(SCI_INDICATORCLEARRANGE, range.start, range.length);
    }
    paired.Set(ranges);
    for (const LexerBuiltin::WordRange &range : paired.Words()) {
        restyle(range, SCE_1C_KEYWORD, STYLE_PAIREDWORD);
        if (paired.backOnCaretLine && range.start >= 0 && range.start + range.length <= length)
            host.Sci(SCI_INDICATORFILLRANGE, range.start, range.length);
    }
    doc->StartStyling(endStyled);
    // Only now may the lexer be let go, as it was told of the empty pair above.
    if (ranges[0].start < 0)
        paired.lexer = nullptr;
}

void PairedWordsFeature::Forget() {
    Apply({});
    paired.lexer = nullptr;
}

sptr_t PairedWordsFeature::SetCaretLineBack(uptr_t colour, sptr_t mode) {
    // -1: the paired keywords have the text background and the caret line covers them;
    // 0: their own background shows on the caret line too.
    paired.backOnCaretLine = mode != -1;
    UpdateIndicator();
    return host.Sci(SCI_SETCARETLINEBACK, colour, 0);
}

// An opaque box drawn under the text looks like the style's own background.
void PairedWordsFeature::UpdateIndicator() {
    host.Sci(SCI_INDICSETSTYLE, indicatorPaired, INDIC_STRAIGHTBOX);
    host.Sci(SCI_INDICSETALPHA, indicatorPaired, 255);
    host.Sci(SCI_INDICSETOUTLINEALPHA, indicatorPaired, 255);
    host.Sci(SCI_INDICSETUNDER, indicatorPaired, 1);
    host.Sci(SCI_INDICSETFORE, indicatorPaired, host.Sci(SCI_STYLEGETBACK, STYLE_PAIREDWORD));
}

}  // namespace component
