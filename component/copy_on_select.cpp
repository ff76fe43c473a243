/*
 * Tracks changes of the selection and arms one pending copy, which a later change replaces.
 */
#include "copy_on_select.h"

namespace component {

void CopyOnSelect::Seen(Sci_Position start, Sci_Position end, bool byUser) noexcept {
    const bool byEdit = edited;
    // Cleared even for an unchanged selection, so an edit counts against one look only.
    edited = false;
    if (start == seenStart && end == seenEnd)
        return;
    seenStart = start;
    seenEnd = end;
    pending = byUser && !byEdit && start != end;
}

bool CopyOnSelect::Wants(bool selecting) noexcept {
    if (!on || !pending || selecting)
        return false;
    pending = false;
    return true;
}

}  // namespace component
