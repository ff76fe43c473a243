// Copy on select as the window runs it: the selection seen at each edge between the
// user's input and the program's calls, and copied once the outermost call is over.
#ifndef COMPONENT_COPY_ON_SELECT_FEATURE_H
#define COMPONENT_COPY_ON_SELECT_FEATURE_H

#include "copy_on_select.h"
#include "feature.h"

namespace component {

class CopyOnSelectFeature : public Feature {
public:
    using Feature::Feature;

    bool Handle(const Msg &m, sptr_t &result) override;
    void Modified(const Scintilla::Internal::DocModification &mh) override;
    void StretchEnds(bool byUser) override;
    void AfterCall(const LexedLines &lexed) override;

private:
    CopyOnSelect copy;
};

}  // namespace component

#endif
