// Moving by procedure: the procedure list, go to definition and back. The places a
// jump started from are kept for the process, newest last, by module key, so that
// back finds its module again even when the jump went to another module's window.
#pragma once

#include <afxwin.h>

#include <vector>

class CVexiloView;

struct JumpOrigin {
    CString strModuleKey;
    long nID;        // the document's configuration ID, -1 for none
    CPoint ptCaret;  // host point: column, line
};

class CJumpHistory {
public:
    void Push(const JumpOrigin &origin);
    bool Pop(JumpOrigin &origin);

private:
    std::vector<JumpOrigin> m_origins;
};

extern CJumpHistory g_jumpHistory;

// The caret at a host point (column, line), host and component alike, the block of
// that line unfolded and the line brought into view.
void JumpToPoint(CVexiloView &view, CPoint pt);
void JumpToLine(CVexiloView &view, int nLine);
