#include "lexer_builtin.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Scintilla.h"

#include "block_words.h"
#include "component_ext.h"
#include "text1251.h"

using namespace Lexilla;

namespace component {

namespace {

bool IsBlank(char ch) noexcept {
    return ch == ' ' || ch == '\t';
}

bool IsOperator(char ch) noexcept {
    return ch != '\0' && std::strchr("%*()-+=[]:;<>,/?.", ch) != nullptr;
}

bool IsDigit(char ch) noexcept {
    return ch >= '0' && ch <= '9';
}

unsigned char Byte(char ch) noexcept {
    return static_cast<unsigned char>(ch);
}

// A comment body is compared with custom-block words on its first characters only.
constexpr Sci_Position commentPrefixLength = 64;

}  // namespace

// The state of one line while it is being lexed.
struct LexerBuiltin::LineScan {
    int levelStart = 0;  // folding blocks open at the start of the line
    int levelNow = 0;
    int levelMin = 0;
};

LexerBuiltin::LexerBuiltin() : DefaultLexer("1c", SCLEX_1C) {
}

Scintilla::ILexer5 *LexerBuiltin::Create() {
    return new LexerBuiltin();
}

Sci_Position SCI_METHOD LexerBuiltin::PropertySet(const char *key, const char *val) {
    struct Entry {
        const char *name;
        bool Options::*member;
    };
    static const Entry entries[] = {
        {"fold", &Options::fold},
        {"fold.comments", &Options::foldComments},
        {"fold.loops", &Options::foldLoops},
        {"fold.conditions", &Options::foldConditions},
        {"fold.methods", &Options::foldMethods},
        {"fold.customblocks", &Options::foldCustomBlocks},
        {"fold.subconditions", &Options::foldSubConditions},
        {"fold.skip.inproc", &Options::skipInProc},
        {"CustomWordsAsClasses", &Options::customWordsAsClasses},
    };
    if (!key || !val)
        return -1;
    for (const Entry &entry : entries) {
        if (std::strcmp(key, entry.name) == 0) {
            const bool value = std::atoi(val) != 0;
            if (options.*entry.member == value)
                return -1;
            options.*entry.member = value;
            return 0;
        }
    }
    return -1;
}

const char *SCI_METHOD LexerBuiltin::PropertyGet(const char *key) {
    propertyValue.clear();
    if (!key)
        return "";
    const std::pair<const char *, bool> values[] = {
        {"fold", options.fold},
        {"fold.comments", options.foldComments},
        {"fold.loops", options.foldLoops},
        {"fold.conditions", options.foldConditions},
        {"fold.methods", options.foldMethods},
        {"fold.customblocks", options.foldCustomBlocks},
        {"fold.subconditions", options.foldSubConditions},
        {"fold.skip.inproc", options.skipInProc},
        {"CustomWordsAsClasses", options.customWordsAsClasses},
    };
    for (const auto &value : values) {
        if (std::strcmp(key, value.first) == 0)
            propertyValue = value.second ? "1" : "0";
    }
    return propertyValue.c_str();
}

Sci_Position SCI_METHOD LexerBuiltin::WordListSet(int n, const char *wl) {
    if (!wl || n < 0 || n > 3)
        return -1;
    // Keywords compare without regard to case: the lists are folded once, words as they are lexed.
    const std::string lowered = Lowered1251(wl);
    if (n == 0 || n == 1) {
        WordList &list = n == 0 ? keywords : extraWords;
        return list.Set(lowered.c_str()) ? 0 : -1;
    }
    std::vector<std::string> words;
    std::string_view rest(lowered);
    while (!rest.empty()) {
        const size_t skip = rest.find_first_not_of(" \t\r\n");
        if (skip == std::string_view::npos)
            break;
        rest.remove_prefix(skip);
        const size_t length = std::min(rest.find_first_of(" \t\r\n"), rest.size());
        words.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    std::vector<std::string> &target = n == 2 ? customOpen : customClose;
    if (target == words)
        return -1;
    target = std::move(words);
    return 0;
}

void *SCI_METHOD LexerBuiltin::PrivateCall(int operation, void *) {
    return operation == privateCallSelf ? this : nullptr;
}

void SCI_METHOD LexerBuiltin::Fold(Sci_PositionU, Sci_Position, int, Scintilla::IDocument *) {
    // Levels are set while lexing: both need the same block stack.
}

bool LexerBuiltin::Folds(BlockKind kind) const noexcept {
    switch (kind) {
    case BlockKind::custom:
        return options.foldCustomBlocks;
    case BlockKind::comment:
        return options.foldComments;
    case BlockKind::procedure:
        return options.foldMethods;
    case BlockKind::condition:
    case BlockKind::tryBlock:
        return options.foldConditions;
    case BlockKind::branch:
    case BlockKind::except:
        return options.foldSubConditions;
    case BlockKind::loop:
        return options.foldLoops;
    case BlockKind::none:
        break;
    }
    return false;
}

bool LexerBuiltin::InProcedure(const LineInfo &info) const noexcept {
    for (int i = 0; i < info.depth; i++) {
        if (info.stack[i] == BlockKind::procedure)
            return true;
    }
    return false;
}

BlockKind LexerBuiltin::Top(const LineInfo &info) const noexcept {
    if (info.overflow > 0 || info.depth == 0)
        return BlockKind::none;
    return info.stack[info.depth - 1];
}

void LexerBuiltin::Push(LineScan &scan, LineInfo &info, BlockKind kind) const {
    if (info.depth < stackCapacity)
        info.stack[info.depth++] = kind;
    else if (info.overflow < 255)
        info.overflow++;
    if (Folds(kind))
        scan.levelNow++;
}

void LexerBuiltin::Pop(LineScan &scan, LineInfo &info) const {
    BlockKind kind = BlockKind::none;
    if (info.overflow > 0)
        info.overflow--;
    else if (info.depth > 0)
        kind = info.stack[--info.depth];
    else
        return;
    if (Folds(kind) && scan.levelNow > 0) {
        scan.levelNow--;
        if (scan.levelNow < scan.levelMin)
            scan.levelMin = scan.levelNow;
    }
}

// Closes the nearest open block of the kind with the blocks left open inside it. A closing
// word without its block is ignored; a block never closes across a procedure or a custom
// block that is not its own.
void LexerBuiltin::CloseTo(LineScan &scan, LineInfo &info, BlockKind kind) const {
    if (info.overflow > 0) {
        Pop(scan, info);
        return;
    }
    int found = -1;
    for (int i = info.depth - 1; i >= 0; i--) {
        const BlockKind open = info.stack[i];
        if (open == kind) {
            found = i;
            break;
        }
        if (kind != BlockKind::procedure && (open == BlockKind::procedure || open == BlockKind::custom))
            break;
        if (kind == BlockKind::procedure && open == BlockKind::custom)
            continue;
    }
    if (found < 0)
        return;
    while (info.depth > found)
        Pop(scan, info);
}

void LexerBuiltin::HandleBlockWord(const std::string &word, LineScan &scan, LineInfo &info) const {
    switch (ClassifyBlockWord(word)) {
    case BlockWord::procedureOpen:
        // A procedure starts at the module level: blocks left open before it end here.
        while (info.overflow > 0 || (info.depth > 0 && Top(info) != BlockKind::custom))
            Pop(scan, info);
        Push(scan, info, BlockKind::procedure);
        break;
    case BlockWord::forward:
        if (Top(info) == BlockKind::procedure)
            Pop(scan, info);
        break;
    case BlockWord::procedureClose:
        CloseTo(scan, info, BlockKind::procedure);
        break;
    case BlockWord::conditionOpen:
        Push(scan, info, BlockKind::condition);
        break;
    case BlockWord::conditionBranch:
        if (Top(info) == BlockKind::branch)
            Pop(scan, info);
        if (Top(info) == BlockKind::condition)
            Push(scan, info, BlockKind::branch);
        break;
    case BlockWord::conditionClose:
        if (Top(info) == BlockKind::branch)
            Pop(scan, info);
        CloseTo(scan, info, BlockKind::condition);
        break;
    case BlockWord::loopOpen:
        Push(scan, info, BlockKind::loop);
        break;
    case BlockWord::loopClose:
        CloseTo(scan, info, BlockKind::loop);
        break;
    case BlockWord::tryOpen:
        Push(scan, info, BlockKind::tryBlock);
        break;
    case BlockWord::tryExcept:
        if (Top(info) == BlockKind::tryBlock)
            Push(scan, info, BlockKind::except);
        break;
    case BlockWord::tryClose:
        if (Top(info) == BlockKind::except)
            Pop(scan, info);
        CloseTo(scan, info, BlockKind::tryBlock);
        break;
    case BlockWord::loopBody:
    case BlockWord::none:
        break;
    }
}

BlockKind LexerBuiltin::HeaderKind(const LineInfo &info, int foldingIndex) const noexcept {
    int index = 0;
    for (int i = 0; i < info.depth; i++) {
        if (Folds(info.stack[i])) {
            if (index == foldingIndex)
                return info.stack[i];
            index++;
        }
    }
    return BlockKind::none;
}

bool LexerBuiltin::MatchesAny(const std::vector<std::string> &words, const std::string &body) {
    for (const std::string &word : words) {
        if (word.empty() || body.compare(0, word.size(), word) != 0)
            continue;
        // "//{Name" opens as "//{ Name" does; "//regionName" is not "//region".
        if (!IsWordChar1251(Byte(word.back())) || body.size() == word.size() ||
            !IsWordChar1251(Byte(body[word.size()])))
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

// Whether a line is a whole-line comment that can join a comment fold. Asked of the line
// below the one being lexed, which starts outside a string since comments end their line.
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

Sci_Position LexerBuiltin::LexString(LexAccessor &styler, Sci_Position pos, Sci_Position end,
                                     LineInfo &info) {
    while (pos < end) {
        if (styler[pos] == '"') {
            if (pos + 1 < end && styler[pos + 1] == '"') {
                pos += 2;
                continue;
            }
            info.inString = false;
            styler.ColourTo(pos, SCE_1C_STRING);
            return pos + 1;
        }
        pos++;
    }
    // A string left open continues on the next line (query texts do so with "|").
    info.inString = true;
    if (pos > static_cast<Sci_Position>(styler.GetStartSegment()))
        styler.ColourTo(pos - 1, SCE_1C_STRING);
    return pos;
}

void LexerBuiltin::LexLine(LexAccessor &styler, Sci_Position line, LineInfo &info) {
    const LineInfo previous = info;
    const Sci_Position start = styler.LineStart(line);
    const Sci_Position end = styler.LineEnd(line);
    const Sci_Position next = styler.LineStart(line + 1);
    LineScan scan;
    for (int i = 0; i < info.depth; i++) {
        if (Folds(info.stack[i]))
            scan.levelStart++;
    }
    scan.levelStart += info.overflow;
    scan.levelNow = scan.levelMin = scan.levelStart;
    info.colour = info.colourAfter;
    info.comment = false;
    info.header = BlockKind::none;
    int lineState = 0;

    Sci_Position pos = start;
    if (info.inString)
        pos = LexString(styler, pos, end, info);
    bool firstToken = pos == start;
    bool afterExtraWord = false;  // the last token was a set-1 word followed by a dot
    std::string word;
    auto colourBlanks = [&styler](Sci_Position upTo) {
        if (upTo > static_cast<Sci_Position>(styler.GetStartSegment()))
            styler.ColourTo(upTo - 1, SCE_1C_DEFAULT);
    };
    while (pos < end) {
        const char ch = styler[pos];
        if (IsBlank(ch)) {
            pos++;
            continue;
        }
        colourBlanks(pos);
        const char chNext = styler.SafeGetCharAt(pos + 1);
        if (ch == '/' && chNext == '/') {
            if (firstToken) {
                int colour = -1;
                switch (ClassifyComment(styler, pos + 2, end, colour)) {
                case CommentKind::colourOpen:
                    lineState |= SC_1C_LINESTATE_COLOURMARKER;
                    info.colour = -1;
                    info.colourAfter = colour;
                    break;
                case CommentKind::colourClose:
                    lineState |= SC_1C_LINESTATE_COLOURMARKER;
                    info.colour = -1;
                    info.colourAfter = -1;
                    break;
                case CommentKind::customOpen:
                    Push(scan, info, BlockKind::custom);
                    break;
                case CommentKind::customClose:
                    CloseTo(scan, info, BlockKind::custom);
                    break;
                case CommentKind::plain:
                    info.comment = options.foldComments && !(options.skipInProc && InProcedure(info));
                    break;
                }
            }
            styler.ColourTo(end - 1, SCE_1C_COMMENT);
            pos = end;
            break;
        }
        const bool wasFirst = firstToken;
        firstToken = false;
        const bool afterDot = pos > start && styler[pos - 1] == '.';
        if (ch == '"') {
            pos = LexString(styler, pos + 1, end, info);
            afterExtraWord = false;
        } else if (ch == '\'') {
            Sci_Position close = pos + 1;
            while (close < end && styler[close] != '\'')
                close++;
            pos = close < end ? close + 1 : end;
            styler.ColourTo(pos - 1, SCE_1C_DATE);
            afterExtraWord = false;
        } else if (IsDigit(ch)) {
            pos++;
            while (pos < end && IsDigit(styler[pos]))
                pos++;
            if (pos + 1 < end && styler[pos] == '.' && IsDigit(styler[pos + 1])) {
                pos++;
                while (pos < end && IsDigit(styler[pos]))
                    pos++;
            }
            styler.ColourTo(pos - 1, SCE_1C_NUMBER);
            afterExtraWord = false;
        } else if (IsWordStart1251(Byte(ch)) || (ch == '~' && IsWordStart1251(Byte(chNext)))) {
            const bool label = ch == '~';
            const Sci_Position wordStart = pos;
            pos++;
            word.clear();
            if (!label)
                word.push_back(static_cast<char>(LowerCase1251(Byte(ch))));
            while (pos < end && IsWordChar1251(Byte(styler[pos]))) {
                word.push_back(static_cast<char>(LowerCase1251(Byte(styler[pos]))));
                pos++;
            }
            int style = SCE_1C_IDENTIFIER;
            bool extra = false;
            if (label) {
                style = SCE_1C_IDENTIFIER;
            } else if (afterDot && afterExtraWord && options.customWordsAsClasses) {
                style = SCE_1C_EXTRAWORD;
            } else if (keywords.InList(word.c_str())) {
                style = SCE_1C_KEYWORD;
            } else if (extraWords.InList(word.c_str())) {
                style = SCE_1C_EXTRAWORD;
                extra = true;
            }
            if (!label && !afterDot)
                HandleBlockWord(word, scan, info);
            if (style == SCE_1C_KEYWORD) {
                for (const WordRange &range : paired) {
                    if (range.start == wordStart && range.length == pos - wordStart)
                        style = STYLE_PAIREDWORD;
                }
            }
            styler.ColourTo(pos - 1, style);
            afterExtraWord = extra && pos < end && styler[pos] == '.';
        } else if (ch == '#' && wasFirst) {
            // Preprocessor line: the directive is a keyword, its argument (a file name) plain.
            pos++;
            while (pos < end && IsWordChar1251(Byte(styler[pos])))
                pos++;
            styler.ColourTo(pos - 1, SCE_1C_KEYWORD);
            colourBlanks(end);
            pos = end;
        } else if (IsOperator(ch)) {
            pos++;
            styler.ColourTo(pos - 1, SCE_1C_OPERATOR);
            if (ch != '.')
                afterExtraWord = false;
        } else {
            pos++;
            styler.ColourTo(pos - 1, SCE_1C_DEFAULT);
            afterExtraWord = false;
        }
    }
    // The line end takes the style of a string that goes on, else the default style.
    if (next > static_cast<Sci_Position>(styler.GetStartSegment()))
        styler.ColourTo(next - 1, info.inString ? SCE_1C_STRING : SCE_1C_DEFAULT);

    int level = SC_FOLDLEVELBASE;
    if (options.fold) {
        if (info.comment) {
            const bool nextComment = next < styler.Length() && IsPlainCommentLine(styler, line + 1);
            if (previous.comment) {
                level = SC_FOLDLEVELBASE + scan.levelStart + 1;
            } else if (nextComment) {
                level = (SC_FOLDLEVELBASE + scan.levelStart) | SC_FOLDLEVELHEADERFLAG;
                info.header = BlockKind::comment;
            } else {
                level = SC_FOLDLEVELBASE + scan.levelStart;
            }
        } else {
            // A closing line belongs to its block; a line that closes one block and opens
            // another ("Иначе", "КонецЕсли; Если …") heads the new one at the lower level.
            if (scan.levelNow > scan.levelMin) {
                level = (SC_FOLDLEVELBASE + scan.levelMin) | SC_FOLDLEVELHEADERFLAG;
                info.header = HeaderKind(info, scan.levelMin);
            } else {
                level = SC_FOLDLEVELBASE + scan.levelStart;
            }
        }
    }
    styler.SetLevel(line, level);
    styler.SetLineState(line, lineState);
}

void SCI_METHOD LexerBuiltin::Lex(Sci_PositionU startPos, Sci_Position lengthDoc, int,
                                  Scintilla::IDocument *pAccess) {
    LexAccessor styler(pAccess);
    const Sci_Position length = styler.Length();
    const Sci_Position lineCount = pAccess->LineFromPosition(length) + 1;
    lines.resize(lineCount);
    const Sci_Position endPos = std::min<Sci_Position>(startPos + lengthDoc, length);
    Sci_Position line = pAccess->LineFromPosition(startPos);
    // The line above may change with this one: a comment run's header looks one line ahead.
    if (line > 0)
        line--;
    const Sci_Position lastLine = pAccess->LineFromPosition(endPos > 0 ? endPos - 1 : 0);
    LineInfo info = line > 0 ? lines[line - 1] : LineInfo();
    const Sci_Position start = pAccess->LineStart(line);
    styler.StartAt(start);
    styler.StartSegment(start);
    for (Sci_Position current = line; current <= lastLine && current < lineCount; current++) {
        LexLine(styler, current, info);
        lines[current] = info;
    }
    styler.Flush();
    lexedFirst = lexedFirst < 0 ? line : std::min(lexedFirst, line);
    lexedLast = std::max(lexedLast, lastLine);
}

int LexerBuiltin::FoldKindBit(Sci_Position line) const noexcept {
    if (line < 0 || line >= static_cast<Sci_Position>(lines.size()))
        return 0;
    switch (lines[line].header) {
    case BlockKind::custom:
        return SC_FOLDKIND_CUSTOM;
    case BlockKind::comment:
        return SC_FOLDKIND_COMMENTS;
    case BlockKind::procedure:
        return SC_FOLDKIND_PROCEDURES;
    case BlockKind::condition:
    case BlockKind::tryBlock:
        return SC_FOLDKIND_CONDITIONS;
    case BlockKind::loop:
        return SC_FOLDKIND_LOOPS;
    case BlockKind::branch:
    case BlockKind::except:
        return SC_FOLDKIND_BRANCHES;
    case BlockKind::none:
        break;
    }
    return 0;
}

int LexerBuiltin::LineColour(Sci_Position line) const noexcept {
    if (line < 0 || line >= static_cast<Sci_Position>(lines.size()))
        return -1;
    return lines[line].colour;
}

bool LexerBuiltin::TakeLexedLines(Sci_Position &first, Sci_Position &last) noexcept {
    if (lexedFirst < 0)
        return false;
    first = lexedFirst;
    last = lexedLast;
    lexedFirst = lexedLast = -1;
    return true;
}

void LexerBuiltin::SetPairedWords(WordRange first, WordRange second) noexcept {
    paired = {first, second};
}

}  // namespace component
