#include "copy_on_select.h"

namespace component {

void CopyOnSelect::Seen(Sci_Position start, Sci_Position end, bool byUser) noexcept {
    if (start == seenStart && end == seenEnd)
        return;
    seenStart = start;
    seenEnd = end;
    pending = byUser && start != end;
}

bool CopyOnSelect::Wants(bool selecting) noexcept {
    if (!on || !pending || selecting)
        return false;
    pending = false;
    return true;
}

}  // namespace component
