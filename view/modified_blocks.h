// Moving by block of adjacent modified lines, with only the component's next and
// previous modified line to ask: both answer the line they were given when there is
// none in that direction.
#pragma once

#include <functional>

using ModLineStep = std::function<int(int)>;

// The first line of the next block after the one the line is in; the line itself
// when there is none.
int NextModifiedBlock(int nLine, const ModLineStep &next);
// The first line of the block before the one the line is in; the line itself when
// there is none.
int PreviousModifiedBlock(int nLine, const ModLineStep &next, const ModLineStep &previous);
