// Component edits that did not reach the host document. The host refuses every change
// while the document is read-only, and host code may make it so under a component that
// still takes keys; a read-only component refuses an edit itself, but may drop its
// selection on the way without reporting it. The component accepts no change while it
// reports one, so the view follows up once it has finished: the refused edits are
// taken back, latest first, and the component's selection goes to the host.
#pragma once

#include <string>
#include <vector>

#include "editor/scintilla_wnd.h"

class CTextDocument;

// A replacement in the host of a non-empty range, or by a non-empty text, changes the
// line count or the length of the line it starts on: the same figures before and after
// say that the host refused it.
class CHostChangeCheck {
public:
    CHostChangeCheck(const CTextDocument &doc, int nLine);
    BOOL Refused() const;

private:
    const CTextDocument &m_doc;
    const int m_nLine;
    const int m_nLines;
    const int m_nLength;
};

class CRefusedEdits {
public:
    CRefusedEdits() : m_bDue(FALSE) {}
    // Each TRUE when no follow-up was due yet: the caller then arranges one.
    BOOL Inserted(int nPos, const std::string &text);
    BOOL Deleted(int nPos, const std::string &text);
    BOOL RefusedByComponent();
    // Every edit undone in the component, latest first; none is left afterwards, and no
    // follow-up is due. FALSE when there was none.
    BOOL TakeBack(CScintillaWnd &editor);

private:
    struct Edit {
        int nPos;
        std::string inserted;
        std::string deleted;
    };
    BOOL Due();

    std::vector<Edit> m_edits;
    BOOL m_bDue;
};
