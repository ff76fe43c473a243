// The paired-keyword highlight as the window shows it: the pair restyled in place in
// STYLE_PAIREDWORD (and kept by the lexer when it restyles), an indicator under it for the
// caret line, and the pair moved along with the text.
#ifndef COMPONENT_PAIRED_WORDS_FEATURE_H
#define COMPONENT_PAIRED_WORDS_FEATURE_H

#include "feature.h"
#include "paired_words.h"

namespace component {

class PairedWordsFeature : public Feature {
public:
    using Feature::Feature;

    bool Handle(const Msg &m, sptr_t &result) override;
    void Answered(const Msg &m, sptr_t &result) override;
    void Modified(const Scintilla::Internal::DocModification &mh) override;
    void DocumentChanged() override;

private:
    sptr_t Highlight(Sci_Position position);
    void Apply(const PairedWords::Ranges &ranges);
    void Forget();
    sptr_t SetCaretLineBack(uptr_t colour, sptr_t mode);
    void UpdateIndicator();

    PairedWords paired;
};

}  // namespace component

#endif
