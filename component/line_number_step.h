// Line numbers on every n-th line only: the step and the number text of each line.
#ifndef COMPONENT_LINE_NUMBER_STEP_H
#define COMPONENT_LINE_NUMBER_STEP_H

#include <string>

#include "Scintilla.h"

namespace component {

class LineNumberStep {
public:
    enum class Change { none, toEveryLine, toStep };

    // Steps below 2 number every line. Says how the number margin has to change.
    Change Set(int value) noexcept;
    bool Stepped() const noexcept { return step > 1; }
    // What the margin shows beside `line` (from 0).
    std::string TextFor(Sci_Position line) const;

private:
    int step = 1;
};

}  // namespace component

#endif
