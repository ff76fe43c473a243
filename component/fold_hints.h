// The wait before a fold hint: which collapsed header the mouse rests on, where, and
// whether its hint has gone out already. The window measures the hint field and runs
// the timer; this only decides.
#ifndef COMPONENT_FOLD_HINTS_H
#define COMPONENT_FOLD_HINTS_H

#include "Scintilla.h"

namespace component {

class FoldHints {
public:
    bool On() const noexcept { return on; }
    void SetOn(bool value) noexcept { on = value; }

    // The mouse moved to (x, y), over the hint field of `line` (-1: over none). True
    // when that is another line than the one waited for.
    bool MovedTo(int x, int y, Sci_Position line) noexcept;
    void Wait(Sci_Position line_) noexcept {
        line = line_;
        sent = false;
    }
    // The wait is over and the mouse is over the field of `lineNow`: the line whose
    // hint is due, or -1. A hint goes out once per rest.
    Sci_Position Due(Sci_Position lineNow) noexcept;
    // Forgets the wait; true when one was running.
    bool Cancel() noexcept;

    int X() const noexcept { return x; }
    int Y() const noexcept { return y; }

private:
    bool on = false;
    Sci_Position line = -1;
    bool sent = false;
    int x = 0;
    int y = 0;
};

}  // namespace component

#endif
