/*
 * Answers true once for each finished range by remembering the last one; an empty selection
 * forgets it, so that range counts as new again.
 */
#include "copy_on_select.h"

namespace component {

bool CopyOnSelect::Wants(Sci_Position start, Sci_Position end, bool selecting) noexcept {
    if (!on)
        return false;
    if (start == end) {
        copiedStart = copiedEnd = -1;
        return false;
    }
    if (selecting || (start == copiedStart && end == copiedEnd))
        return false;
    copiedStart = start;
    copiedEnd = end;
    return true;
}

}  // namespace component
