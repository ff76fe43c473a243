// Colour blocks as Scintilla shows them: the lines lexer 90 has lexed since the last call
// get the background marker of their block's colour once the outermost call is done.
#ifndef COMPONENT_COLOUR_MARKERS_FEATURE_H
#define COMPONENT_COLOUR_MARKERS_FEATURE_H

#include "colour_markers.h"
#include "feature.h"

namespace component {

class ColourMarkersFeature : public Feature {
public:
    explicit ColourMarkersFeature(FeatureHost &host_);

    bool Handle(const Msg &m, sptr_t &result) override;
    void DocumentChanged() override;
    void AfterCall(const LexedLines &lexed) override;

private:
    // Scintilla itself as the marker pool calls it.
    const ColourMarkers::Send send;
    ColourMarkers colours;
};

}  // namespace component

#endif
