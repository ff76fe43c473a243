#include "window_layout.h"

#include <algorithm>

namespace workbench {

namespace {

const int cascadeStep = 24;
const int cascadeSteps = 5;
const int leastWidth = 200;
const int leastHeight = 150;

}

RECT ModuleWindowRect(int clientWidth, int clientHeight, bool bConfigWindow, int nOpened) {
    const int left = bConfigWindow && clientWidth > 2 * configWindowWidth ? configWindowWidth : 0;
    // A client too small for even one step gets the window at the start of the cascade.
    const int room = std::min(clientWidth - left - leastWidth, clientHeight - leastHeight);
    const int steps = std::max(1, std::min(cascadeSteps, 1 + room / cascadeStep));
    const int offset = (std::max(0, nOpened) % steps) * cascadeStep;
    RECT rect = {left + offset, offset, clientWidth, clientHeight};
    return rect;
}

}
