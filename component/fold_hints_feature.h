// Fold hints: the field right of a collapsed header's text (Scintilla's fold display text)
// and SCN_FOLDHINT sent to the parent when the mouse rests on it.
#ifndef COMPONENT_FOLD_HINTS_FEATURE_H
#define COMPONENT_FOLD_HINTS_FEATURE_H

#include "feature.h"
#include "fold_hints.h"

namespace component {

class FoldHintsFeature : public Feature {
public:
    using Feature::Feature;

    bool Handle(const Msg &m, sptr_t &result) override;

private:
    sptr_t SetFoldFlags(int flags);
    void MouseMove(int x, int y);
    void Timer();
    void Cancel();
    Sci_Position LineAt(int x, int y);

    FoldHints hints;
};

}  // namespace component

#endif
