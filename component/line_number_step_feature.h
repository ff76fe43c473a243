// Line numbers on every n-th line only. Scintilla numbers every line, so with a step the
// number margin becomes a right-aligned text margin whose texts are set for the lines on
// screen just before each paint.
#ifndef COMPONENT_LINE_NUMBER_STEP_FEATURE_H
#define COMPONENT_LINE_NUMBER_STEP_FEATURE_H

#include "feature.h"
#include "line_number_step.h"

namespace component {

class LineNumberStepFeature : public Feature {
public:
    using Feature::Feature;

    bool Handle(const Msg &m, sptr_t &result) override;
    void Paint() override;

private:
    void SetStep(int step);

    LineNumberStep lineNumbers;
};

}  // namespace component

#endif
