// Copy on select: once enabled, each selection the user makes goes to the clipboard once.
// Only the user's: a selection set through the component's messages (a caret move of the
// host that the owner passes on, the owner's own jumps, the steps in between) is the
// program's, and one that an edit leaves behind (Ctrl+Backspace over a selection) is
// the edit's; neither is copied.
#ifndef COMPONENT_COPY_ON_SELECT_H
#define COMPONENT_COPY_ON_SELECT_H

#include "Scintilla.h"

namespace component {

class CopyOnSelect {
public:
    bool On() const noexcept { return on; }
    void Enable() noexcept {
        on = true;
        seenStart = seenEnd = -1;
        pending = false;
        edited = false;
    }
    // The text has changed.
    void Edited() noexcept { edited = true; }
    // The selection is start..end at the end of a stretch of the user's input (`byUser`)
    // or of the program's calls: a change since it was last seen is theirs, or the
    // edit's when the text changed meanwhile.
    void Seen(Sci_Position start, Sci_Position end, bool byUser) noexcept;
    // True when the user's latest selection is to be copied now; not while the mouse
    // (`selecting`) still drags it.
    bool Wants(bool selecting) noexcept;

private:
    bool on = false;
    Sci_Position seenStart = -1;
    Sci_Position seenEnd = -1;
    // The selection seen last is the user's and has not been copied yet.
    bool pending = false;
    // The text has changed since the selection was last seen.
    bool edited = false;
};

}  // namespace component

#endif
