// Where a name is used in module texts, as lexer 90 reads them: as a name of code, not in
// a comment, a string or a date, and not as a member after a dot unless it is called so
// (a procedure of the global module reached through a context: "Контекст.Имя(").
#pragma once

#include <string>
#include <vector>

#include "editor/scintilla_wnd.h"

// A place in a text: the line (from 0) and the column the name starts at.
struct NamePlace {
    int nLine;
    int nColumn;
};

// The places in a text (Windows-1251, any line ends) where the word stands whole, found
// without regard to case and before anything is lexed: `lowered` is the name in lower
// case. Each with whether a dot comes before it and a bracket after it.
struct NameCandidate {
    size_t nPos;
    bool bAfterDot;
    bool bCalled;
};
std::vector<NameCandidate> FindNameCandidates(const std::string &text, const std::string &lowered);

class CReferenceSearch {
public:
    // bCallsAfterDot: a call after a dot counts too.
    CReferenceSearch(const std::string &strName, bool bCallsAfterDot);
    ~CReferenceSearch();

    // The lines of the text where the name is used, each once, with the first place on it;
    // a text without the name is not lexed at all.
    std::vector<NamePlace> PlacesIn(const std::string &text);

private:
    bool Lexer();

    std::string m_strLowered;
    bool m_bCallsAfterDot;
    CScintillaWnd m_wnd;
    bool m_bTried = false;
};
