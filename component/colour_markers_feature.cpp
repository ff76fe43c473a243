/*
 * Brings the background markers of freshly lexed lines into step with the colours the lexer gives
 * them. The pool in colours turns a colour into a marker number, and AfterCall compares that with
 * the markers on the line and sends the difference. A change of lexer or document empties the
 * pool.
 */
#include "colour_markers_feature.h"

#include <optional>

#include "lexer_builtin.h"
#include "marker_update.h"

namespace component {

ColourMarkersFeature::ColourMarkersFeature(FeatureHost &host_)
    : Feature(host_), send([this](unsigned int m, uptr_t w, sptr_t l) { return host.Sci(m, w, l); }) {
}

bool ColourMarkersFeature::Handle(const Msg &m, sptr_t &) {
    // Another lexer colours no blocks, or others.
    if (m.msg == SCI_SETILEXER)
        colours.Clear(send);
    return false;
}

void ColourMarkersFeature::DocumentChanged() {
    if (host.Doc())
        colours.Clear(send);
}

void ColourMarkersFeature::AfterCall(const LexedLines &lexed) {
    LexerBuiltin *lexer = lexed.lexer;
    const Sci_Position first = lexed.first;
    const Sci_Position last = lexed.last;
    if (!lexer || first > last)
        return;
    const sptr_t lineCount = host.Sci(SCI_GETLINECOUNT);
    std::optional<MarkerUpdate> update;
    // Once a colour has a marker, a line without colour must be checked too, as it may still carry
    // an old one.
    bool anyDefined = colours.AnyDefined();
    for (Sci_Position line = first; line <= last && line < lineCount; line++) {
        const int marker = colours.MarkerFor(lexer->LineColour(line), send);
        // A module without colour blocks, the usual case, asks Scintilla nothing a line.
        if (marker < 0 && !anyDefined)
            continue;
        anyDefined = true;
        const unsigned int wanted = marker < 0 ? 0u : 1u << marker;
        const unsigned int shown = static_cast<unsigned int>(host.Sci(SCI_MARKERGET, line)) & ColourMarkers::mask;
        if (shown == wanted)
            continue;
        if (!update)
            update.emplace(host, last - line);
        // With markers 1 and 3 shown (0x0A) and 3 wanted (0x08), marker 1 goes and 3 is neither
        // removed nor added again.
        for (int other = ColourMarkers::first; other <= ColourMarkers::last; other++) {
            if (shown & (1u << other) & ~wanted)
                DeleteMarker(host, line, other);
        }
        if (marker >= 0 && !(shown & wanted))
            host.Sci(SCI_MARKERADD, line, marker);
    }
}

}  // namespace component
