#include "marker_update.h"

namespace component {

MarkerUpdate::MarkerUpdate(FeatureHost &host_, std::ptrdiff_t lines)
    : host(host_), mask(host.Sci(SCI_GETMODEVENTMASK)) {
    host.Sci(SCI_SETMODEVENTMASK, static_cast<uptr_t>(mask & ~SC_MOD_CHANGEMARKER));
    // Scintilla redraws the margin of each line whose marker changes, and under Wine
    // each redraw is a trip to the server. Once the whole margin waits for a redraw it
    // skips them until it paints; redefining a marker as it was makes the margin wait.
    if (lines > bulkLines)
        host.Sci(SCI_MARKERDEFINE, markerModified, SC_MARK_LEFTRECT);
}

MarkerUpdate::~MarkerUpdate() {
    host.Sci(SCI_SETMODEVENTMASK, static_cast<uptr_t>(mask));
}

void DeleteMarker(FeatureHost &host, sptr_t line, int marker) {
    for (int copies = 0; copies < 64 && (host.Sci(SCI_MARKERGET, line) & (1 << marker)); copies++)
        host.Sci(SCI_MARKERDELETE, line, marker);
}

}  // namespace component
