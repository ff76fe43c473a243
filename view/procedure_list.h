// The procedures and functions of a module, as lexer 90 finds them for its folding:
// the component marks the line where each one opens (SC_1C_LINESTATE_PROCEDURE), and
// the header there is read for its name, parameters and export mark. A forward
// declaration ("Далее") is not listed; a procedure that opens and closes on one line is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CScintillaWnd;

struct ProcedureInfo {
    std::string strName;    // as written
    std::string strParams;  // between the brackets, blanks and line ends as one blank
    bool bExport = false;
    bool bFunction = false;
    int nLine = 0;          // the header's line, from 0
};

// The procedures of the component's text in text order; none unless its lexer is 90.
// Styles what the component has not styled yet.
std::vector<ProcedureInfo> ReadProcedures(CScintillaWnd &wnd);
// The procedures of a text no editor shows (Windows-1251), through a hidden component;
// none when the component cannot be made.
std::vector<ProcedureInfo> ProceduresOfText(const char *pszText);

// Names compare without regard to case, the Windows-1251 way.
std::string LowerName(std::string_view name);
// The procedure of that name, or null.
const ProcedureInfo *FindProcedure(const std::vector<ProcedureInfo> &procedures,
                                   std::string_view name);
// The names, each followed by one blank: a keyword list for the lexer.
std::string ProcedureNames(const std::vector<ProcedureInfo> &procedures);

// The procedures of one component's text, kept by its changes: the lines a change
// touched (and the headers just above them, which may run onto them) are read again, the
// others only move, so that a list asked for while one types does not read every header.
class CProcedureCache {
public:
    // nLinesAdded lines (fewer than 0: taken away) at line nLine, whose text changed.
    void OnTextChanged(int nLine, int nLinesAdded);
    const std::vector<ProcedureInfo> &Procedures(CScintillaWnd &wnd);
    // Every header has been read once.
    bool IsRead() const { return m_bRead; }

private:
    std::vector<ProcedureInfo> m_procedures;
    bool m_bRead = false;
    int m_nDirtyFirst = 0;
    int m_nDirtyLast = -1;
};
