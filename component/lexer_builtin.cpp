#include "lexer_builtin.h"

#include <algorithm>
#include <string_view>

#include "Scintilla.h"

#include "block_words.h"
#include "component_ext.h"
#include "lexer_tokens.h"
#include "text1251.h"

using namespace Lexilla;

namespace component {

LexerBuiltin::LexerBuiltin()
    : DefaultLexer("1c", SCLEX_1C, lexicalClassesBuiltin, lexicalClassCountBuiltin) {
}

Scintilla::ILexer5 *LexerBuiltin::Create() {
    return new LexerBuiltin();
}

const char *SCI_METHOD LexerBuiltin::PropertyNames() {
    return optionSet.PropertyNames();
}

int SCI_METHOD LexerBuiltin::PropertyType(const char *name) {
    return optionSet.PropertyType(name);
}

const char *SCI_METHOD LexerBuiltin::DescribeProperty(const char *name) {
    return optionSet.DescribeProperty(name);
}

// The answer is where restyling has to start: 0, the whole document, when the value changed, and
// -1 when there is nothing to restyle.
Sci_Position SCI_METHOD LexerBuiltin::PropertySet(const char *key, const char *val) {
    if (!key || !val)
        return -1;
    return optionSet.PropertySet(&options, key, val) ? 0 : -1;
}

const char *SCI_METHOD LexerBuiltin::PropertyGet(const char *key) {
    return key ? optionSet.PropertyGet(key) : nullptr;
}

const char *SCI_METHOD LexerBuiltin::DescribeWordListSets() {
    return optionSet.DescribeWordListSets();
}

Sci_Position SCI_METHOD LexerBuiltin::WordListSet(int n, const char *wl) {
    if (!wl || n < 0 || n > 4)
        return -1;
    // Keywords compare without regard to case: the lists are folded once, words as they are lexed.
    const std::string lowered = Lowered1251(wl);
    if (n == 4)
        return globalMethods.Set(lowered) ? 0 : -1;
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

namespace {

// The bits of the blocks open at a depth.
std::uint64_t OpenBits(int depth) noexcept {
    return depth >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << depth) - 1;
}

}  // namespace

bool LexerBuiltin::LineInfo::CarriesAs(const LineInfo &other) const noexcept {
    return depth == other.depth && overflow == other.overflow && inString == other.inString &&
           comment == other.comment && colourAfter == other.colourAfter &&
           headerStep == other.headerStep && headerDepth == other.headerDepth &&
           headerForward == other.headerForward &&
           ((settled ^ other.settled) & OpenBits(depth)) == 0 &&
           stack.SameAs(other.stack, depth);
}

bool LexerBuiltin::Folds(BlockKind kind) const noexcept {
    switch (kind) {
    case BlockKind::custom:
        return options.foldCustomBlocks;
    case BlockKind::comment:
        return options.foldComments;
    case BlockKind::procedure:
    case BlockKind::function:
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

BlockKind MethodKind(const std::string &word) noexcept {
    return IsFunctionWord(word) ? BlockKind::function : BlockKind::procedure;
}

bool LexerBuiltin::InProcedure(const LineInfo &info) const noexcept {
    for (int i = 0; i < info.depth; i++) {
        if (IsMethod(info.stack[i]))
            return true;
    }
    return false;
}

BlockKind LexerBuiltin::Top(const LineInfo &info) const noexcept {
    // The kinds of blocks beyond the capacity are not recorded, so the top is unknown then, and
    // branch words at that depth open nothing.
    if (info.overflow > 0 || info.depth == 0)
        return BlockKind::none;
    return info.stack[info.depth - 1];
}

void LexerBuiltin::Push(LineScan &scan, LineInfo &info, BlockKind kind, Sci_Position wordStart,
                        const std::string *text) {
    if (info.depth < stackCapacity) {
        info.settled &= ~(std::uint64_t{1} << info.depth);
        info.stack.Set(info.depth++, kind);
        if (options.checkBlocks && openers.size() < maxOpeners) {
            const unsigned int length = text ? static_cast<unsigned int>(std::min<size_t>(text->size(), 255)) : 0;
            openers.push_back({wordStart, info.opener, length});
            info.opener = static_cast<int>(openers.size()) - 1;
        }
    } else if (info.overflow < 255) {
        info.overflow++;
    }
    if (Folds(kind))
        scan.levelNow++;
}

void LexerBuiltin::Pop(LineScan &scan, LineInfo &info) const {
    BlockKind kind = BlockKind::none;
    if (info.overflow > 0) {
        info.overflow--;
    } else if (info.depth > 0) {
        kind = info.stack[--info.depth];
        // What the closed block leaves goes with it, so that equal states are equal in every byte.
        info.stack.Set(info.depth, BlockKind::none);
        info.settled &= ~(std::uint64_t{1} << info.depth);
        if (info.opener >= 0)
            info.opener = openers[info.opener].parent;
    } else {
        return;
    }
    if (Folds(kind) && scan.levelNow > 0) {
        scan.levelNow--;
        if (scan.levelNow < scan.levelMin)
            scan.levelMin = scan.levelNow;
    }
}

// A branch that ends with its whole block: the closing line belongs to the block, not to
// the last branch, so it stays in sight when that branch is collapsed.
void LexerBuiltin::PopBranch(LineScan &scan, LineInfo &info, BlockKind branch) const {
    if (Top(info) != branch)
        return;
    Pop(scan, info);
    scan.levelOwn = std::min(scan.levelOwn, scan.levelNow);
}

// Closes the nearest open block of the kind with the blocks left open inside it, which
// the check marks as such. A closing word without its block is ignored; a block never
// closes across a procedure or a custom block that is not its own.
bool LexerBuiltin::CloseTo(LineScan &scan, LineInfo &info, BlockKind kind, Sci_Position closer) {
    if (info.overflow > 0) {
        Pop(scan, info);
        return true;
    }
    int found = -1;
    for (int i = info.depth - 1; i >= 0; i--) {
        const BlockKind open = info.stack[i];
        if (open == kind || (IsMethod(kind) && IsMethod(open))) {
            found = i;
            break;
        }
        if (!IsMethod(kind) && (IsMethod(open) || open == BlockKind::custom))
            break;
        if (IsMethod(kind) && open == BlockKind::custom)
            continue;
    }
    if (found < 0)
        return false;
    while (info.depth > found + 1)
        PopUnclosed(scan, info, closer);
    Pop(scan, info);
    return true;
}

void LexerBuiltin::HandleBlockWord(const std::string &text, Sci_Position wordStart, LineScan &scan,
                                   LineInfo &info) {
    switch (ClassifyBlockWord(text)) {
    case BlockWord::procedureOpen:
        OpenProcedure(text, wordStart, scan, info);
        break;
    case BlockWord::procedureClose:
        CloseBlock(text, wordStart, scan, info, MethodKind(text));
        break;
    case BlockWord::conditionOpen:
        Push(scan, info, BlockKind::condition, wordStart, &text);
        break;
    case BlockWord::conditionBranch:
        if (Top(info) == BlockKind::branch)
            Pop(scan, info);
        if (Top(info) == BlockKind::condition)
            Push(scan, info, BlockKind::branch, wordStart);
        else
            CheckBranch(text, wordStart, scan, info, BlockKind::condition);
        break;
    case BlockWord::conditionClose:
        PopBranch(scan, info, BlockKind::branch);
        CloseBlock(text, wordStart, scan, info, BlockKind::condition);
        break;
    case BlockWord::loopOpen:
        Push(scan, info, BlockKind::loop, wordStart, &text);
        break;
    case BlockWord::loopClose:
        CloseBlock(text, wordStart, scan, info, BlockKind::loop);
        break;
    case BlockWord::tryOpen:
        Push(scan, info, BlockKind::tryBlock, wordStart, &text);
        break;
    case BlockWord::tryExcept:
        if (Top(info) == BlockKind::tryBlock)
            Push(scan, info, BlockKind::except, wordStart);
        else
            CheckBranch(text, wordStart, scan, info, BlockKind::tryBlock);
        break;
    case BlockWord::tryClose:
        PopBranch(scan, info, BlockKind::except);
        CloseBlock(text, wordStart, scan, info, BlockKind::tryBlock);
        break;
    case BlockWord::forward:  // a forward declaration's is the header's (lexer_header.cpp)
    case BlockWord::loopBody:
    case BlockWord::none:
        break;
    }
}

// Levels count folding blocks only, so the stack is walked skipping the others. For a stack of
// loop, condition, branch with loops not folding, index 1 is the branch.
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

void LexerBuiltin::LexLine(LexAccessor &styler, Sci_Position line, LineInfo &info) {
    const bool previousComment = info.comment;
    LineScan scan;
    scan.line = line;
    scan.start = styler.LineStart(line);
    scan.end = styler.LineEnd(line);
    for (int i = 0; i < info.depth; i++) {
        if (Folds(info.stack[i]))
            scan.levelStart++;
    }
    scan.levelStart += info.overflow;
    scan.levelNow = scan.levelMin = scan.levelOwn = scan.levelStart;
    info.colour = info.colourAfter;
    info.comment = false;
    info.header = BlockKind::none;
    LimitHeader(styler, line, info);

    Sci_Position pos = info.inString ? LexContinuation(styler, scan, info) : scan.start;
    while (pos < scan.end) {
        const char ch = styler[pos];
        if (IsBlank(ch)) {
            pos++;
            continue;
        }
        ColourTo(styler, pos, SCE_1C_DEFAULT);
        const char chNext = styler.SafeGetCharAt(pos + 1);
        if (ch == '/' && chNext == '/') {
            pos = LexComment(styler, pos, scan, info);
            break;
        }
        const bool wasFirst = scan.firstToken;
        scan.firstToken = false;
        const bool word = IsWordStart1251(Byte(ch)) || (ch == '~' && IsWordStart1251(Byte(chNext)));
        if (word) {
            pos = LexWord(styler, pos, scan, info);
            continue;
        }
        HeaderToken(ch, info);
        const bool dot = ch == '.';
        scan.extraBeforeDot = dot && scan.lastWasExtra;
        scan.afterDot = dot;
        scan.lastWasExtra = false;
        if (ch == '"')
            pos = LexString(styler, pos + 1, scan.end, info);
        else if (ch == '\'')
            pos = LexDate(styler, pos, scan);
        else if (IsDigit(ch))
            pos = LexNumber(styler, pos, scan);
        else if (ch == '#' && wasFirst)
            pos = LexPreprocessor(styler, pos, scan);
        else
            pos = LexSingle(styler, pos, IsOperator(ch) ? SCE_1C_OPERATOR : SCE_1C_DEFAULT);
    }
    // The line end of a string that may go on takes its style; a blank or comment line
    // that holds it open ends as such lines do.
    const bool stringEnd = info.inString && !scan.stringHeld;
    ColourTo(styler, styler.LineStart(line + 1), stringEnd ? SCE_1C_STRING : SCE_1C_DEFAULT);
    SetLineLevel(styler, line, scan, previousComment, info);
    if (options.checkBlocks && line == styler.GetLine(styler.Length()))
        CheckModuleEnd(scan, info);
    if (scan.proceduresOpened > 0)
        scan.lineState |= SC_1C_LINESTATE_PROCEDURE;
    styler.SetLineState(line, scan.lineState);
}

void LexerBuiltin::SetLineLevel(LexAccessor &styler, Sci_Position line, const LineScan &scan,
                                bool previousComment, LineInfo &info) {
    if (!options.fold) {
        styler.SetLevel(line, SC_FOLDLEVELBASE);
        return;
    }
    int level = SC_FOLDLEVELBASE;
    if (info.comment) {
        const Sci_Position next = styler.LineStart(line + 1);
        const bool nextComment = next < styler.Length() && IsPlainCommentLine(styler, line + 1);
        if (previousComment) {
            level = SC_FOLDLEVELBASE + scan.levelStart + 1;
        } else if (nextComment) {
            level = (SC_FOLDLEVELBASE + scan.levelStart) | SC_FOLDLEVELHEADERFLAG;
            info.header = BlockKind::comment;
        } else {
            level = SC_FOLDLEVELBASE + scan.levelStart;
        }
    } else if (scan.levelNow > scan.levelMin) {
        // A line that closes one block and opens another ("Иначе", "КонецЕсли; Если …")
        // heads the new one at the lower level.
        level = (SC_FOLDLEVELBASE + scan.levelMin) | SC_FOLDLEVELHEADERFLAG;
        info.header = HeaderKind(info, scan.levelMin);
    } else {
        // A closing line belongs to its block.
        level = SC_FOLDLEVELBASE + scan.levelOwn;
    }
    styler.SetLevel(line, level);
}

void SCI_METHOD LexerBuiltin::Lex(Sci_PositionU startPos, Sci_Position lengthDoc, int,
                                  Scintilla::IDocument *pAccess) {
    LexAccessor styler(pAccess);
    const Sci_Position length = styler.Length();
    const Sci_Position lineCount = pAccess->LineFromPosition(length) + 1;
    lines.Resize(lineCount);
    const Sci_Position endPos = std::min<Sci_Position>(startPos + lengthDoc, length);
    Sci_Position line = pAccess->LineFromPosition(startPos);
    // The line above may change with this one: a comment run's header looks one line ahead.
    if (line > 0)
        line--;
    line = FirstLineToLex(pAccess, line);
    Sci_Position lastLine = pAccess->LineFromPosition(endPos > 0 ? endPos - 1 : 0);
    // Lines are styled whole, line end included: at the text's end the empty line after a
    // final line end goes with them, or it would keep the level of what was deleted from it.
    if (pAccess->LineStart(lastLine + 1) >= length)
        lastLine = lineCount - 1;
    const LineInfo carriedBefore = lines.Get(lastLine);
    LineInfo info = StartAt(pAccess, line);
    Sci_Position start = pAccess->LineStart(line);
    styler.StartAt(start);
    styler.StartSegment(start);
    restartAt = forwardAt = -1;
    for (Sci_Position current = line; current <= lastLine && current < lineCount; current++) {
        LexLine(styler, current, info);
        lines.Set(current, info);
        if (restartAt < 0)
            continue;
        // A forward declaration over several lines: again from its first word, which is
        // not above `line` (no header was open where lexing began).
        forwardAt = restartAt;
        restartAt = -1;
        styler.Flush();
        current = pAccess->LineFromPosition(forwardAt);
        info = StartAt(pAccess, current);
        start = pAccess->LineStart(current);
        styler.StartAt(start);
        styler.StartSegment(start);
        current--;
    }
    styler.Flush();
    // Scintilla styles the lines below again where it shows them only when it sees that a
    // change goes on past the lexed lines. A string that a typed line ends or holds open
    // over a query text's lines below shows in no style at this line's end: say so.
    if (lastLine + 1 < lineCount && !lines.Get(lastLine).CarriesAs(carriedBefore))
        styler.ChangeLexerState(pAccess->LineStart(lastLine + 1), length);
    lexedFirst = lexedFirst < 0 ? line : std::min(lexedFirst, line);
    lexedLast = std::max(lexedLast, lastLine);
}

int LexerBuiltin::FoldKindBit(Sci_Position line) const noexcept {
    if (line < 0 || line >= lines.Size())
        return 0;
    switch (lines.Header(line)) {
    case BlockKind::custom:
        return SC_FOLDKIND_CUSTOM;
    case BlockKind::comment:
        return SC_FOLDKIND_COMMENTS;
    case BlockKind::procedure:
    case BlockKind::function:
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
    if (line < 0 || line >= lines.Size())
        return -1;
    return lines.Colour(line);
}

bool LexerBuiltin::TakeLexedLines(Sci_Position &first, Sci_Position &last) noexcept {
    if (lexedFirst < 0)
        return false;
    first = lexedFirst;
    last = lexedLast;
    lexedFirst = lexedLast = -1;
    return true;
}

// This only stores the ranges: the style shows once those words are lexed again.
void LexerBuiltin::SetPairedWords(WordRange first, WordRange second) noexcept {
    paired = {first, second};
}

}  // namespace component
