// Markers are how the component shows its own records of lines (modified lines, colour
// blocks), so the parent is told of none of their changes.
#ifndef COMPONENT_MARKER_UPDATE_H
#define COMPONENT_MARKER_UPDATE_H

#include <cstddef>

#include "feature.h"

namespace component {

// A strip at the left edge of the bookmark margin, in the backgrounds of styles 41 and 42.
constexpr int markerModified = 21;
constexpr int markerSaved = 22;
// A place where saved lines were deleted.
constexpr int markerDeleted = 24;
// Past this many lines the margin is redrawn whole rather than line by line.
constexpr std::ptrdiff_t bulkLines = 100;

// Held while the component changes its own markers; made at the first marker that
// changes, for `lines` lines.
class MarkerUpdate {
public:
    MarkerUpdate(FeatureHost &host_, std::ptrdiff_t lines);
    ~MarkerUpdate();
    MarkerUpdate(const MarkerUpdate &) = delete;
    MarkerUpdate &operator=(const MarkerUpdate &) = delete;

private:
    FeatureHost &host;
    const sptr_t mask;
};

// Lines that were joined bring their markers along, so a line can hold a marker twice.
void DeleteMarker(FeatureHost &host, sptr_t line, int marker);

}  // namespace component

#endif
