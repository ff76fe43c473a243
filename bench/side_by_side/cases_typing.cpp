// Typing through the host and a character the component inserts itself. Both need the
// host editor's typing to reach the component and the component's own insertions to
// reach the host document, which the plug-in does not do yet: the case reports that.
#include "cases.h"

#include <cstdio>

namespace bench {

void RunTyping(Context &) {
    std::fprintf(stderr, "typing: not measured, the text is not yet kept equal between the host "
                         "editor and the component\n");
}

}  // namespace bench
