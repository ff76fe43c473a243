// Colour blocks are shown as line backgrounds: one background marker for each colour in
// use, from a small pool of marker numbers.
#ifndef COMPONENT_COLOUR_MARKERS_H
#define COMPONENT_COLOUR_MARKERS_H

#include <array>
#include <functional>

#include "Scintilla.h"

namespace component {

class ColourMarkers {
public:
    static constexpr int first = 1;   // marker 0 is the bookmark
    static constexpr int last = 20;   // 21 and 22 show the modified-line markers
    static constexpr unsigned int mask = ((1u << (last + 1)) - 1) & ~((1u << first) - 1);

    // send: the component's own messages to Scintilla.
    using Send = std::function<sptr_t(unsigned int, uptr_t, sptr_t)>;

    // The marker that shows `colour`, defined on first use; -1 for no colour.
    int MarkerFor(int colour, const Send &send);
    void Clear(const Send &send);
    // Whether any marker has been given a colour: until one has, no line shows one.
    bool AnyDefined() const noexcept {
        for (int marker = first; marker <= last; marker++) {
            if (colourOf[marker] >= 0)
                return true;
        }
        return false;
    }

private:
    std::array<int, last + 1> colourOf = MakeFree();
    int nextReuse = first;
    static std::array<int, last + 1> MakeFree() {
        std::array<int, last + 1> free{};
        free.fill(-1);
        return free;
    }
};

}  // namespace component

#endif
