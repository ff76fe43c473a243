// The block check of lexer 90: the words that open, divide or close a block without their
// partner, found on the block stack that folding keeps anyway. Each open block carries its
// opening word in `openers`, so that a block found unclosed further down is marked where
// it opens. A fault belongs to the line it was found on: lexing from a line forgets what
// was found there and below, and finds it again.
#include "lexer_builtin.h"

#include <algorithm>

#include "Scintilla.h"

#include "block_words.h"
#include "component_ext.h"

using namespace Lexilla;

namespace component {

namespace {

int BlockOf(BlockKind kind) noexcept {
    switch (kind) {
    case BlockKind::condition:
        return SC_BLOCK_CONDITION;
    case BlockKind::loop:
        return SC_BLOCK_LOOP;
    case BlockKind::tryBlock:
        return SC_BLOCK_TRY;
    case BlockKind::procedure:
        return SC_BLOCK_PROCEDURE;
    case BlockKind::function:
        return SC_BLOCK_FUNCTION;
    default:
        return 0;
    }
}

// A block of the language, as opposed to a custom block or a branch of one.
bool IsLanguageBlock(BlockKind kind) noexcept {
    return kind == BlockKind::condition || kind == BlockKind::loop || kind == BlockKind::tryBlock ||
           IsMethod(kind);
}

// Where the nearest open block of the kind stands on the stack, across custom blocks and
// other blocks but not out of a procedure: its index, -1 for none, -2 when the blocks
// opened beyond the stack's capacity hide it.
template <class Info>
int Reach(const Info &info, BlockKind kind) noexcept {
    if (info.overflow > 0)
        return -2;
    for (int i = info.depth - 1; i >= 0; i--) {
        if (info.stack[i] == kind)
            return i;
        if (IsMethod(info.stack[i]))
            break;
    }
    return -1;
}

}  // namespace

void LexerBuiltin::AddFault(const LineScan &scan, int kind, int block, Sci_Position position,
                            Sci_Position length, Sci_Position related) {
    faults.push_back({scan.line, position, length, kind, block, related});
    faultsSorted = false;
    faultsVersion++;
}

void LexerBuiltin::AddUnclosed(const LineScan &scan, BlockKind kind, int opener, Sci_Position related) {
    if (opener < 0)
        return;
    const Opener &word = openers[opener];
    AddFault(scan, SC_BLOCKFAULT_UNCLOSED, BlockOf(kind), word.position, word.length, related);
}

// The innermost block ends unclosed, since a word outside it comes first.
void LexerBuiltin::PopUnclosed(LineScan &scan, LineInfo &info, Sci_Position closer) {
    if (options.checkBlocks && info.overflow == 0 && info.depth > 0) {
        const int index = info.depth - 1;
        const BlockKind kind = info.stack[index];
        // A procedure that another header ends is that header's fault.
        if (IsLanguageBlock(kind) && !IsMethod(kind) && !((info.settled >> index) & 1))
            AddUnclosed(scan, kind, info.opener, closer);
    }
    Pop(scan, info);
}

void LexerBuiltin::CheckModuleEnd(const LineScan &scan, const LineInfo &info) {
    int opener = info.opener;
    for (int i = info.depth - 1; i >= 0 && opener >= 0; i--) {
        if (IsLanguageBlock(info.stack[i]) && !((info.settled >> i) & 1))
            AddUnclosed(scan, info.stack[i], opener, -1);
        opener = openers[opener].parent;
    }
}

// A closing word that closed nothing. Its block may still be open beyond a custom block
// that the word stands in: the language knows nothing of custom blocks, so that is no
// fault, and the block counts as closed when it ends.
void LexerBuiltin::CloseBlock(const std::string &text, Sci_Position wordStart, LineScan &scan,
                              LineInfo &info, BlockKind kind) {
    if (IsMethod(kind))
        CheckMethodEnd(text, wordStart, scan, info, kind);
    if (CloseTo(scan, info, kind, wordStart) || !options.checkBlocks)
        return;
    const int reached = Reach(info, kind);
    if (reached >= 0)
        info.settled |= std::uint64_t{1} << reached;
    if (reached != -1)
        return;
    Sci_Position related = -1;
    int opener = info.opener;
    for (int i = info.depth - 1; i >= 0 && opener >= 0; i--) {
        const BlockKind open = info.stack[i];
        if (IsMethod(open))
            break;
        if (IsLanguageBlock(open)) {
            related = openers[opener].position;
            break;
        }
        opener = openers[opener].parent;
    }
    AddFault(scan, SC_BLOCKFAULT_NOOPEN, BlockOf(kind), wordStart,
             static_cast<Sci_Position>(text.size()), related);
}

// "КонецФункции" ending a procedure or "КонецПроцедуры" a function: it still ends it, so
// that the module below is checked as if the right word stood there.
void LexerBuiltin::CheckMethodEnd(const std::string &text, Sci_Position wordStart, const LineScan &scan,
                                  const LineInfo &info, BlockKind kind) {
    if (!options.checkBlocks || info.overflow > 0)
        return;
    int opener = info.opener;
    for (int i = info.depth - 1; i >= 0 && opener >= 0; i--) {
        const BlockKind open = info.stack[i];
        if (IsMethod(open)) {
            if (open != kind)
                AddFault(scan, SC_BLOCKFAULT_NOOPEN, BlockOf(kind), wordStart,
                         static_cast<Sci_Position>(text.size()), openers[opener].position);
            return;
        }
        opener = openers[opener].parent;
    }
}

// "Иначе" or "Исключение" not right inside its block: a fault only when no such block is
// open at all, since otherwise a block inside it is left open, which is marked instead.
void LexerBuiltin::CheckBranch(const std::string &text, Sci_Position wordStart, const LineScan &scan,
                               const LineInfo &info, BlockKind kind) {
    if (!options.checkBlocks || Reach(info, kind) != -1)
        return;
    AddFault(scan, SC_BLOCKFAULT_OUTSIDE, BlockOf(kind), wordStart,
             static_cast<Sci_Position>(text.size()), -1);
}

void LexerBuiltin::CheckHeader(const std::string &text, Sci_Position wordStart, const LineScan &scan,
                               const LineInfo &info) {
    if (!options.checkBlocks)
        return;
    int opener = info.opener;
    for (int i = info.depth - 1; i >= 0 && opener >= 0; i--) {
        if (IsMethod(info.stack[i])) {
            AddFault(scan, SC_BLOCKFAULT_NESTED, BlockOf(MethodKind(text)),
                     wordStart, static_cast<Sci_Position>(text.size()), openers[opener].position);
            return;
        }
        opener = openers[opener].parent;
    }
}

LexerBuiltin::LineInfo LexerBuiltin::StartAt(Scintilla::IDocument *pAccess, Sci_Position line) {
    // The blocks opened above the line are those lexed before it; the rest is lexed again.
    const Sci_Position start = pAccess->LineStart(line);
    while (!openers.empty() && openers.back().position >= start)
        openers.pop_back();
    ForgetFaultsFoundFrom(line);
    LineInfo info = line > 0 ? lines.Get(line - 1) : LineInfo();
    info.opener = InnermostOpener(info.depth);
    return info;
}

// Since the last block opened above, blocks have only closed: the innermost one open is
// that block or the one it was opened in at the depth.
int LexerBuiltin::InnermostOpener(int depth) const noexcept {
    int opener = static_cast<int>(openers.size()) - 1;
    int above = -depth;
    for (int open = opener; open >= 0; open = openers[open].parent)
        above++;
    for (; above > 0 && opener >= 0; above--)
        opener = openers[opener].parent;
    return opener;
}

void LexerBuiltin::ForgetFaultsFoundFrom(Sci_Position line) noexcept {
    while (!faults.empty() && faults.back().line >= line) {
        faults.pop_back();
        faultsSorted = false;
        faultsVersion++;
    }
}

const std::vector<LexerBuiltin::Fault> &LexerBuiltin::Faults() {
    if (!faultsSorted) {
        faultsInOrder = faults;
        std::stable_sort(faultsInOrder.begin(), faultsInOrder.end(),
                         [](const Fault &a, const Fault &b) { return a.position < b.position; });
        faultsSorted = true;
    }
    return faultsInOrder;
}

}  // namespace component
