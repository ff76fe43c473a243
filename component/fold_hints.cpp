/*
 * Keeps one wait at a time: `line` is -1 when none runs, and `sent` stops Due from answering twice
 * until Wait or Cancel clears it.
 */
#include "fold_hints.h"

namespace component {

bool FoldHints::MovedTo(int x_, int y_, Sci_Position line_) noexcept {
    x = x_;
    y = y_;
    return line_ != line;
}

Sci_Position FoldHints::Due(Sci_Position lineNow) noexcept {
    if (line < 0 || sent || lineNow != line)
        return -1;
    sent = true;
    return line;
}

bool FoldHints::Cancel() noexcept {
    const bool waiting = line >= 0;
    line = -1;
    sent = false;
    return waiting;
}

}  // namespace component
