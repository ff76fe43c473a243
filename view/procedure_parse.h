// The procedures and functions of a module text in the built-in language, found with
// the block words the folding uses: a forward declaration ("Далее") declares no body
// and is not listed; a procedure that opens and closes on one line is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ProcedureInfo {
    std::string strName;    // as written
    std::string strParams;  // between the brackets, blanks and line ends as one blank
    bool bExport = false;
    bool bFunction = false;
    int nLine = 0;          // the header's line, from 0
    int nEndLine = 0;       // the closing line; the last line when the module ends first
};

// text: Windows-1251, any line ends.
std::vector<ProcedureInfo> ParseProcedures(std::string_view text);

// Names compare without regard to case, the Windows-1251 way.
std::string LowerName(std::string_view name);
// The procedure of that name, or null.
const ProcedureInfo *FindProcedure(const std::vector<ProcedureInfo> &procedures,
                                   std::string_view name);
// The names, each followed by one blank: a keyword list for the lexer.
std::string ProcedureNames(const std::vector<ProcedureInfo> &procedures);
