// The scanners of lexer 90, one for each kind of token.
#include "lexer_tokens.h"

#include <algorithm>
#include <cstdlib>

#include "Scintilla.h"

#include "component_ext.h"
#include "lexer_builtin.h"
#include "text1251.h"

using namespace Lexilla;

namespace component {

namespace {

// A comment body is compared with custom-block words on its first characters only.
constexpr Sci_Position commentPrefixLength = 64;

}  // namespace

// A line that starts inside a string left open above. The string goes on at the line's
// first non-blank character when that is "|". Empty and blank lines and comment lines
// hold it open for a "|" line further down without being part of it: query texts have
// them. Any other line is code, and the string ended with the last of its lines above.
Sci_Position LexerBuiltin::LexContinuation(LexAccessor &styler, LineScan &scan, LineInfo &info) {
    Sci_Position pos = scan.start;
    while (pos < scan.end && IsBlank(styler[pos]))
        pos++;
    if (pos < scan.end && styler[pos] == '|') {
        scan.firstToken = false;
        return LexString(styler, pos + 1, scan.end, info);
    }
    scan.stringHeld = pos == scan.end || (pos + 1 < scan.end && styler[pos] == '/' && styler[pos + 1] == '/');
    if (!scan.stringHeld)
        info.inString = false;
    return scan.start;
}

Sci_Position LexerBuiltin::LexString(LexAccessor &styler, Sci_Position pos, Sci_Position end,
                                     LineInfo &info) {
    while (pos < end) {
        if (styler[pos] == '"') {
            if (pos + 1 < end && styler[pos + 1] == '"') {
                pos += 2;
                continue;
            }
            info.inString = false;
            return LexSingle(styler, pos, SCE_1C_STRING);
        }
        pos++;
    }
    info.inString = true;
    ColourTo(styler, pos, SCE_1C_STRING);
    return pos;
}

// A comment runs to the line end. When it is the line's first token, it may be a colour
// marker, open or close a custom block, or join a run of comment lines that folds.
Sci_Position LexerBuiltin::LexComment(LexAccessor &styler, Sci_Position pos, LineScan &scan,
                                      LineInfo &info) {
    if (scan.firstToken) {
        int colour = -1;
        switch (ClassifyComment(styler, pos + 2, scan.end, colour)) {
        case CommentKind::colourOpen:
            scan.lineState |= SC_1C_LINESTATE_COLOURMARKER;
            info.colour = -1;
            info.colourAfter = colour;
            break;
        case CommentKind::colourClose:
            scan.lineState |= SC_1C_LINESTATE_COLOURMARKER;
            info.colour = -1;
            info.colourAfter = -1;
            break;
        case CommentKind::customOpen:
            LeaveHeader(info);
            Push(scan, info, BlockKind::custom, pos);
            break;
        case CommentKind::customClose:
            LeaveHeader(info);
            CloseTo(scan, info, BlockKind::custom);
            break;
        case CommentKind::plain:
            info.comment = options.foldComments && !(options.skipInProc && InProcedure(info));
            break;
        }
    }
    styler.ColourTo(scan.end - 1, SCE_1C_COMMENT);
    return scan.end;
}

// '01.02.2003'; an unclosed date ends with the line.
Sci_Position LexerBuiltin::LexDate(LexAccessor &styler, Sci_Position pos, const LineScan &scan) {
    Sci_Position close = pos + 1;
    while (close < scan.end && styler[close] != '\'')
        close++;
    pos = close < scan.end ? close + 1 : scan.end;
    styler.ColourTo(pos - 1, SCE_1C_DATE);
    return pos;
}

// Digits with an optional fraction: "12.50".
Sci_Position LexerBuiltin::LexNumber(LexAccessor &styler, Sci_Position pos, const LineScan &scan) {
    pos++;
    while (pos < scan.end && IsDigit(styler[pos]))
        pos++;
    if (pos + 1 < scan.end && styler[pos] == '.' && IsDigit(styler[pos + 1])) {
        pos++;
        while (pos < scan.end && IsDigit(styler[pos]))
            pos++;
    }
    styler.ColourTo(pos - 1, SCE_1C_NUMBER);
    return pos;
}

// A name, a keyword or a label ("~Метка"). A word after a dot is a member of an object:
// never a keyword and never a block word.
Sci_Position LexerBuiltin::LexWord(LexAccessor &styler, Sci_Position pos, LineScan &scan,
                                   LineInfo &info) {
    const Sci_Position wordStart = pos;
    const bool label = styler[pos] == '~';
    if (label)
        pos++;
    word.clear();
    while (pos < scan.end && IsWordChar1251(Byte(styler[pos]))) {
        word.push_back(static_cast<char>(LowerCase1251(Byte(styler[pos]))));
        pos++;
    }
    int style = SCE_1C_IDENTIFIER;
    bool extra = false;
    if (label) {
        LeaveHeader(info);
    } else if (scan.afterDot) {
        if (scan.extraBeforeDot && options.customWordsAsClasses)
            style = SCE_1C_EXTRAWORD;
    } else {
        if (!HeaderWord(word, scan, info))
            HandleBlockWord(word, wordStart, scan, info);
        if (keywords.InList(word.c_str())) {
            style = SCE_1C_KEYWORD;
        } else if (extraWords.InList(word.c_str())) {
            style = SCE_1C_EXTRAWORD;
            extra = true;
        } else if (globalMethods.Contains(word)) {
            style = SCE_1C_GLOBALMETHOD;
        }
    }
    if (style == SCE_1C_KEYWORD) {
        for (const WordRange &range : paired) {
            if (range.start == wordStart && range.length == pos - wordStart)
                style = STYLE_PAIREDWORD;
        }
    }
    styler.ColourTo(pos - 1, style);
    scan.afterDot = false;
    scan.extraBeforeDot = false;
    scan.lastWasExtra = extra;
    return pos;
}

// A preprocessor line: the directive is a keyword, its argument (a file name) plain.
Sci_Position LexerBuiltin::LexPreprocessor(LexAccessor &styler, Sci_Position pos, const LineScan &scan) {
    pos++;
    while (pos < scan.end && IsWordChar1251(Byte(styler[pos])))
        pos++;
    styler.ColourTo(pos - 1, SCE_1C_KEYWORD);
    ColourTo(styler, scan.end, SCE_1C_DEFAULT);
    return scan.end;
}

bool LexerBuiltin::MatchesAny(const std::vector<std::string> &words, const std::string &body) {
    for (const std::string &candidate : words) {
        if (candidate.empty() || body.compare(0, candidate.size(), candidate) != 0)
            continue;
        // "//{Name" opens as "//{ Name" does; "//regionName" is not "//region".
        if (!IsWordChar1251(Byte(candidate.back())) || body.size() == candidate.size() ||
            !IsWordChar1251(Byte(body[candidate.size()])))
            return true;
    }
    return false;
}

LexerBuiltin::CommentKind LexerBuiltin::ClassifyComment(LexAccessor &styler, Sci_Position body,
                                                        Sci_Position end, int &colour) const {
    std::string text;
    const Sci_Position limit = std::min(end, body + commentPrefixLength);
    for (Sci_Position pos = body; pos < limit; pos++)
        text.push_back(static_cast<char>(LowerCase1251(Byte(styler[pos]))));
    if (text.compare(0, 5, "color") == 0) {
        size_t tail = text.find_last_not_of(" \t");
        const std::string number = tail == std::string::npos || tail < 5 ? std::string()
                                                                           : text.substr(5, tail - 4);
        if (number.empty() && end - body <= commentPrefixLength)
            return CommentKind::colourClose;
        if (!number.empty() && number.size() <= 10 &&
            number.find_first_not_of("0123456789") == std::string::npos) {
            colour = static_cast<int>(std::strtoul(number.c_str(), nullptr, 10) & 0xFFFFFF);
            return CommentKind::colourOpen;
        }
    }
    const size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos) {
        const std::string words = text.substr(start);
        if (MatchesAny(customOpen, words))
            return CommentKind::customOpen;
        if (MatchesAny(customClose, words))
            return CommentKind::customClose;
    }
    return CommentKind::plain;
}

// Whether a line is a whole-line comment that can join a comment fold. Comment lines are
// that inside an open string too, so the answer needs no state from the lines above.
bool LexerBuiltin::IsPlainCommentLine(LexAccessor &styler, Sci_Position line) {
    const Sci_Position end = styler.LineEnd(line);
    Sci_Position pos = styler.LineStart(line);
    while (pos < end && IsBlank(styler[pos]))
        pos++;
    if (pos + 1 >= end || styler[pos] != '/' || styler[pos + 1] != '/')
        return false;
    int colour = -1;
    return ClassifyComment(styler, pos + 2, end, colour) == CommentKind::plain;
}

}  // namespace component
