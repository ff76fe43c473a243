// Component edits the host document did not take. The host refuses every change while
// the document is read-only, and host code may make it so under a component that still
// takes keys. The component accepts no change while it reports one, so the edits are
// taken back once it has finished, latest first, and it holds the host's text again.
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
    // Each TRUE for the first edit since the last take-back, which is then due.
    BOOL Inserted(int nPos, const std::string &text);
    BOOL Deleted(int nPos, const std::string &text);
    // Every edit undone in the component, latest first; none is left afterwards.
    void TakeBack(CScintillaWnd &editor);

private:
    struct Edit {
        int nPos;
        std::string inserted;
        std::string deleted;
    };
    BOOL Add(const Edit &edit);

    std::vector<Edit> m_edits;
};
