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
