// The header of a procedure or function in lexer 90: its name, parameters and
// "Экспорт", and "Далее", which makes it a forward declaration that opens no block.
// The header's first word opens the procedure at once, since nearly every header is
// followed by a body; a "Далее" on a line below that word has the lines from it lexed
// again, with the word known as a declaration's.
#include "lexer_builtin.h"

#include "Scintilla.h"

#include "block_words.h"
#include "component_ext.h"

using namespace Lexilla;

namespace component {

namespace {

// A header longer than this is taken to have ended: an unclosed bracket being typed
// must not make every later key lex the lines from the header again.
constexpr Sci_Position maxHeaderLines = 32;

}  // namespace

void LexerBuiltin::OpenProcedure(const std::string &text, Sci_Position wordStart, LineScan &scan,
                                 LineInfo &info) {
    // A procedure starts at the module level: blocks left open before it end here.
    CheckHeader(text, wordStart, scan, info);
    while (info.overflow > 0 || (info.depth > 0 && Top(info) != BlockKind::custom))
        PopUnclosed(scan, info, wordStart);
    info.headerStep = HeaderStep::name;
    info.headerDepth = 0;
    info.headerStart = wordStart;
    info.headerForward = wordStart == forwardAt;
    if (info.headerForward)
        return;
    Push(scan, info, MethodKind(text), wordStart, &text);
    scan.proceduresOpened++;
}

void LexerBuiltin::LeaveHeader(LineInfo &info) noexcept {
    info.headerStep = HeaderStep::none;
    info.headerDepth = 0;
    info.headerForward = false;
    info.headerStart = -1;
}

void LexerBuiltin::LimitHeader(LexAccessor &styler, Sci_Position line, LineInfo &info) {
    if (info.headerStep != HeaderStep::none && line - styler.GetLine(info.headerStart) >= maxHeaderLines)
        LeaveHeader(info);
}

// True when the word is the header's own (its name, a parameter, "Экспорт", "Далее");
// a block word is never one, and the header ends before it.
bool LexerBuiltin::HeaderWord(const std::string &text, LineScan &scan, LineInfo &info) {
    if (info.headerStep == HeaderStep::none)
        return false;
    const BlockWord role = ClassifyBlockWord(text);
    const bool afterName =
        info.headerStep == HeaderStep::afterName || info.headerStep == HeaderStep::afterParams;
    if (role == BlockWord::forward && afterName) {
        DeclareForward(scan, info);
        return true;
    }
    if (role != BlockWord::none) {
        LeaveHeader(info);
        return false;
    }
    switch (info.headerStep) {
    case HeaderStep::name:
        info.headerStep = HeaderStep::afterName;
        return true;
    case HeaderStep::params:
        return true;
    case HeaderStep::afterName:
    case HeaderStep::afterParams:
        if (IsExportWord(text)) {
            info.headerStep = HeaderStep::afterParams;
            return true;
        }
        break;
    case HeaderStep::none:
        break;
    }
    LeaveHeader(info);
    return false;
}

// Any token but a word or a comment: brackets open and close the parameters, which hold
// anything but a statement's end; everything else begins the body.
void LexerBuiltin::HeaderToken(char ch, LineInfo &info) const noexcept {
    switch (info.headerStep) {
    case HeaderStep::none:
        return;
    case HeaderStep::afterName:
        if (ch == '(') {
            info.headerStep = HeaderStep::params;
            info.headerDepth = 1;
            return;
        }
        break;
    case HeaderStep::params:
        if (ch == '(') {
            if (info.headerDepth < 255)
                info.headerDepth++;
            return;
        }
        if (ch == ')') {
            if (--info.headerDepth == 0)
                info.headerStep = HeaderStep::afterParams;
            return;
        }
        if (ch != ';')
            return;
        break;
    case HeaderStep::name:
    case HeaderStep::afterParams:
        break;
    }
    LeaveHeader(info);
}

void LexerBuiltin::DeclareForward(LineScan &scan, LineInfo &info) {
    if (!info.headerForward) {
        if (info.headerStart >= scan.start) {
            // The header began on this line: its procedure closes again with the line.
            if (IsMethod(Top(info)))
                Pop(scan, info);
            scan.proceduresOpened--;
        } else {
            restartAt = info.headerStart;
        }
    }
    LeaveHeader(info);
}

// Where lexing from `line` has to begin: at the first word of a header that the line
// above leaves open, since a "Далее" below may still make it a declaration.
Sci_Position LexerBuiltin::FirstLineToLex(Scintilla::IDocument *pAccess, Sci_Position line) const {
    while (line > 0 && line - 1 < lines.Size() && lines.HeaderStart(line - 1) >= 0) {
        const Sci_Position headerLine = pAccess->LineFromPosition(lines.HeaderStart(line - 1));
        if (headerLine >= line)
            break;
        line = headerLine;
    }
    return line;
}

}  // namespace component
