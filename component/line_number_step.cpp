#include "line_number_step.h"

namespace component {

LineNumberStep::Change LineNumberStep::Set(int value) noexcept {
    const int previous = step;
    step = value > 1 ? value : 1;
    // Reported even when the step stays the same.
    if (step > 1)
        return Change::toStep;
    return previous > 1 ? Change::toEveryLine : Change::none;
}

std::string LineNumberStep::TextFor(Sci_Position line) const {
    return (line + 1) % step == 0 ? std::to_string(line + 1) : std::string();
}

}  // namespace component
