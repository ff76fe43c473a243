// Moving by procedure: the procedure list, go to definition and back (the commands
// are the editor view's, in navigation.cpp).
#pragma once

#include <afxwin.h>

class CVexiloView;

// The caret at a host point (column, line), host and component alike, the block of
// that line unfolded and the line brought into view.
void JumpToPoint(CVexiloView &view, CPoint pt);
void JumpToLine(CVexiloView &view, int nLine);
