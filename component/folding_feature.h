// Folding by block kind, the fold state callers keep between views, and the deep toggle.
#ifndef COMPONENT_FOLDING_FEATURE_H
#define COMPONENT_FOLDING_FEATURE_H

#include <cstddef>

#include "feature.h"

namespace component {

class FoldingFeature : public Feature {
public:
    using Feature::Feature;

    bool Handle(const Msg &m, sptr_t &result) override;

private:
    sptr_t GetFoldState(void *block);
    sptr_t SetFoldState(void *block);
    sptr_t FoldKinds(int kinds, int limit);
    sptr_t FoldLines(std::size_t count, const int *lines);
    sptr_t ExpandAll();
    sptr_t ToggleFoldDeep(Sci_Position line);
    void EnsureStyledAll();
};

}  // namespace component

#endif
