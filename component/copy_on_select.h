// Copy on select: once enabled, each finished selection goes to the clipboard once.
#ifndef COMPONENT_COPY_ON_SELECT_H
#define COMPONENT_COPY_ON_SELECT_H

#include "Scintilla.h"

namespace component {

class CopyOnSelect {
public:
    bool On() const noexcept { return on; }
    void Enable() noexcept {
        on = true;
        copiedStart = copiedEnd = -1;
    }
    // The selection is now start..end; `selecting` while the mouse still drags it.
    // True when this selection is to be copied now.
    bool Wants(Sci_Position start, Sci_Position end, bool selecting) noexcept;

private:
    bool on = false;
    Sci_Position copiedStart = -1;
    Sci_Position copiedEnd = -1;
};

}  // namespace component

#endif
