#include "colour_markers.h"

#include "Scintilla.h"

namespace component {

int ColourMarkers::MarkerFor(int colour, const Send &send) {
    if (colour < 0)
        return -1;
    for (int marker = first; marker <= last; marker++) {
        if (colourOf[marker] == colour)
            return marker;
    }
    int chosen = -1;
    for (int marker = first; marker <= last && chosen < 0; marker++) {
        if (colourOf[marker] < 0)
            chosen = marker;
    }
    // All taken: take back a marker no line shows any more.
    for (int marker = first; marker <= last && chosen < 0; marker++) {
        if (send(SCI_MARKERNEXT, 0, static_cast<sptr_t>(1u << marker)) < 0)
            chosen = marker;
    }
    // More colours on screen than markers: the oldest colours are shared in turn.
    if (chosen < 0) {
        chosen = nextReuse;
        nextReuse = nextReuse == last ? first : nextReuse + 1;
    }
    colourOf[chosen] = colour;
    send(SCI_MARKERDEFINE, chosen, SC_MARK_BACKGROUND);
    send(SCI_MARKERSETBACK, chosen, colour);
    return chosen;
}

void ColourMarkers::Clear(const Send &send) {
    for (int marker = first; marker <= last; marker++) {
        if (colourOf[marker] >= 0)
            send(SCI_MARKERDELETEALL, marker, 0);
        colourOf[marker] = -1;
    }
}

}  // namespace component
