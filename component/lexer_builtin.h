// Lexer of the built-in language (lexer 90): styles, fold levels with a kind for every
// header line, and the colour blocks that "//color" marker lines open and close.
#ifndef COMPONENT_LEXER_BUILTIN_H
#define COMPONENT_LEXER_BUILTIN_H

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "ILexer.h"
#include "LexAccessor.h"
#include "DefaultLexer.h"
#include "WordList.h"

#include "chunked_list.h"
#include "lexer_builtin_options.h"
#include "word_set.h"

namespace component {

enum class BlockKind : std::uint8_t {
    none, custom, comment, procedure, condition, loop, branch, tryBlock, except, function
};

// A procedure or a function: the two close alike, and differ only for the check.
constexpr bool IsMethod(BlockKind kind) noexcept {
    return kind == BlockKind::procedure || kind == BlockKind::function;
}
// The kind a header's or a closing word's is; lower case.
BlockKind MethodKind(const std::string &word) noexcept;

// Where a procedure's header stands: after its first word, after its name, inside or
// after its parameters. "Далее" after the name or the parameters makes it a forward
// declaration, which opens no block; any other token begins the body.
enum class HeaderStep : std::uint8_t { none, name, afterName, params, afterParams };

class LexerBuiltin : public Lexilla::DefaultLexer {
public:
    // SCI_PRIVATELEXERCALL operation that answers this object, so the component can tell
    // its own lexer from Lexilla's.
    static constexpr int privateCallSelf = 0x1C1C;

    LexerBuiltin();
    static Scintilla::ILexer5 *Create();

    const char *SCI_METHOD PropertyNames() override;
    int SCI_METHOD PropertyType(const char *name) override;
    const char *SCI_METHOD DescribeProperty(const char *name) override;
    Sci_Position SCI_METHOD PropertySet(const char *key, const char *val) override;
    const char *SCI_METHOD PropertyGet(const char *key) override;
    const char *SCI_METHOD DescribeWordListSets() override;
    Sci_Position SCI_METHOD WordListSet(int n, const char *wl) override;
    void SCI_METHOD Lex(Sci_PositionU startPos, Sci_Position lengthDoc, int initStyle,
                        Scintilla::IDocument *pAccess) override;
    void SCI_METHOD Fold(Sci_PositionU startPos, Sci_Position lengthDoc, int initStyle,
                         Scintilla::IDocument *pAccess) override;
    void *SCI_METHOD PrivateCall(int operation, void *pointer) override;

    // What the component reads; valid for lines that have been styled.
    int FoldKindBit(Sci_Position line) const noexcept;  // SC_FOLDKIND_* of a header, else 0
    int LineColour(Sci_Position line) const noexcept;   // background colour, -1 for none
    // The lines lexed since the last call; false when none.
    bool TakeLexedLines(Sci_Position &first, Sci_Position &last) noexcept;

    // The paired keywords are styled STYLE_PAIREDWORD when they are lexed.
    struct WordRange {
        Sci_Position start = -1;
        Sci_Position length = 0;
    };
    void SetPairedWords(WordRange first, WordRange second) noexcept;
    const std::array<WordRange, 2> &PairedWords() const noexcept { return paired; }

    // A word that opens, divides or closes a block without its partner (lexer_faults.cpp).
    struct Fault {
        Sci_Position line = 0;      // where it was found: lexing from this line finds it again
        Sci_Position position = 0;  // the word marked
        Sci_Position length = 0;
        int kind = 0;               // SC_BLOCKFAULT_*
        int block = 0;              // SC_BLOCK_*
        Sci_Position related = -1;
    };
    // The faults of the lines styled so far, in text order; empty while "check.blocks" is off.
    const std::vector<Fault> &Faults();
    bool ChecksBlocks() const noexcept { return options.checkBlocks; }
    // Changes with the faults that lexing finds.
    unsigned int FaultsVersion() const noexcept { return faultsVersion; }
    // The document changed at the line: what was found there and below is unknown again.
    void ForgetFaultsFoundFrom(Sci_Position line) noexcept;

private:
    static constexpr int stackCapacity = 64;
    // The kinds of the open blocks, two to a byte: every line keeps a copy.
    class BlockStack {
    public:
        BlockKind operator[](int i) const noexcept {
            return static_cast<BlockKind>((kinds[i / 2] >> (i % 2 * 4)) & 0xF);
        }
        void Set(int i, BlockKind kind) noexcept {
            const int shift = i % 2 * 4;
            kinds[i / 2] = static_cast<std::uint8_t>((kinds[i / 2] & ~(0xF << shift)) |
                                                     (static_cast<int>(kind) << shift));
        }
        bool SameAs(const BlockStack &other, int depth) const noexcept {
            for (int i = 0; i < depth; i++) {
                if ((*this)[i] != other[i])
                    return false;
            }
            return true;
        }

    private:
        std::array<std::uint8_t, stackCapacity / 2> kinds{};
    };
    static_assert(static_cast<int>(BlockKind::function) < 16, "a kind fits in four bits");
    // The lexer's state at the end of a line: what the next line starts with.
    struct LineInfo {
        BlockStack stack;           // the kinds above the depth are none
        std::uint64_t settled = 0;  // blocks closed by a word that a custom block held apart
        int opener = -1;            // the innermost block's opening word in `openers`, not kept
        int colourAfter = -1;       // colour of the lines that follow
        int colour = -1;            // colour of this line
        Sci_Position headerStart = -1; // the header's first word
        std::uint8_t depth = 0;
        std::uint8_t overflow = 0;  // blocks opened beyond the capacity
        bool inString = false;      // a string left open, which a "|" line may go on with
        bool comment = false;       // a whole-line comment that may join a comment fold
        BlockKind header = BlockKind::none;
        HeaderStep headerStep = HeaderStep::none;  // a header left open: it goes on below
        std::uint8_t headerDepth = 0;  // brackets open in the parameters
        bool headerForward = false;    // known to be a forward declaration's: nothing opened

        // Whether the next line starts from the same state after this line as after `other`.
        bool CarriesAs(const LineInfo &other) const noexcept;
    };
    // The states at the lines' ends (lexer_line_states.cpp). A line keeps only the index of
    // its state in a table of the distinct ones, since a module's lines end in a few
    // thousand states: what tells one block from another of the same shape is not kept per
    // line. The innermost block's opening word is found again in `openers` when lexing
    // starts (InnermostOpener), and the first word of a header left open at a line's end,
    // on a few lines only, is kept in a list of its own.
    class LineStates {
    public:
        Sci_Position Size() const noexcept { return static_cast<Sci_Position>(ids.Size()); }
        // New lines end in the state of an empty text.
        void Resize(Sci_Position count);
        // The state at the line's end, without its innermost block's opening word.
        LineInfo Get(Sci_Position line) const;
        void Set(Sci_Position line, const LineInfo &info);
        BlockKind Header(Sci_Position line) const noexcept { return shapes[ids[line]].header; }
        int Colour(Sci_Position line) const noexcept { return shapes[ids[line]].colour; }
        // The first word of the header left open at the line's end, -1 for none.
        Sci_Position HeaderStart(Sci_Position line) const noexcept;

    private:
        // A line's state as kept, without a byte that is not a field's.
        struct Shape {
            BlockStack stack;
            std::uint64_t settled = 0;
            std::int32_t colourAfter = -1;
            std::int32_t colour = -1;
            std::uint8_t depth = 0;
            std::uint8_t overflow = 0;
            bool inString = false;
            bool comment = false;
            BlockKind header = BlockKind::none;
            HeaderStep headerStep = HeaderStep::none;
            std::uint8_t headerDepth = 0;
            bool headerForward = false;

            static Shape Of(const LineInfo &info) noexcept;
            bool operator==(const Shape &other) const noexcept;
            std::uint32_t Hash() const noexcept;
        };
        // The index of each line's state: two bytes while the table is small enough.
        class Ids {
        public:
            std::size_t Size() const noexcept { return wide ? wideIds.size() : narrowIds.size(); }
            std::uint32_t operator[](Sci_Position line) const noexcept {
                return wide ? wideIds[line] : narrowIds[line];
            }
            void Resize(std::size_t count);
            void Set(Sci_Position line, std::uint32_t id);

        private:
            std::vector<std::uint16_t> narrowIds;
            std::vector<std::uint32_t> wideIds;
            bool wide = false;
        };
        struct OpenHeader {
            Sci_Position line;
            Sci_Position start;
        };

        std::uint32_t Intern(const Shape &shape);
        void Rehash(std::size_t capacity);
        // Drops the states no line ends in any more.
        void Compact();
        void SetHeaderStart(Sci_Position line, Sci_Position start);

        Ids ids;
        std::vector<Shape> shapes{Shape()};
        std::vector<std::uint32_t> slots;  // open addressing: an index in shapes + 1, 0 for none
        std::uint32_t lastId = 0;  // most lines end as the line above
        std::size_t keptAtCompaction = 0;
        // Ascending lines: each line that ended in an open header when it was lexed last
        // but one, read only while its state says so.
        std::vector<OpenHeader> headers;
    };
    // The state of one line while it is being lexed.
    struct LineScan {
        Sci_Position start = 0;
        Sci_Position end = 0;       // before the line end characters
        int levelStart = 0;         // folding blocks open at the start of the line
        int levelNow = 0;
        int levelMin = 0;
        int levelOwn = 0;           // the level of a line that is no header
        int lineState = 0;
        int proceduresOpened = 0;   // procedures whose header starts on the line
        Sci_Position line = 0;
        bool firstToken = true;
        bool stringHeld = false;    // a blank or comment line inside an open string
        bool afterDot = false;      // the last token was a dot: a word now is a member
        bool extraBeforeDot = false;  // and the token before the dot a word of list 1
        bool lastWasExtra = false;
    };
    enum class CommentKind { plain, colourOpen, colourClose, customOpen, customClose };

    bool Folds(BlockKind kind) const noexcept;
    bool InProcedure(const LineInfo &info) const noexcept;
    void LexLine(Lexilla::LexAccessor &styler, Sci_Position line, LineInfo &info);
    void SetLineLevel(Lexilla::LexAccessor &styler, Sci_Position line, const LineScan &scan,
                      bool previousComment, LineInfo &info);

    // Scanners, one a kind of token: each styles its token from pos and returns the
    // position after it.
    Sci_Position LexContinuation(Lexilla::LexAccessor &styler, LineScan &scan, LineInfo &info);
    Sci_Position LexString(Lexilla::LexAccessor &styler, Sci_Position pos, Sci_Position end,
                           LineInfo &info);
    Sci_Position LexComment(Lexilla::LexAccessor &styler, Sci_Position pos, LineScan &scan,
                            LineInfo &info);
    Sci_Position LexDate(Lexilla::LexAccessor &styler, Sci_Position pos, const LineScan &scan);
    Sci_Position LexNumber(Lexilla::LexAccessor &styler, Sci_Position pos, const LineScan &scan);
    Sci_Position LexWord(Lexilla::LexAccessor &styler, Sci_Position pos, LineScan &scan,
                         LineInfo &info);
    Sci_Position LexPreprocessor(Lexilla::LexAccessor &styler, Sci_Position pos, const LineScan &scan);

    CommentKind ClassifyComment(Lexilla::LexAccessor &styler, Sci_Position body, Sci_Position end,
                                int &colour) const;
    bool IsPlainCommentLine(Lexilla::LexAccessor &styler, Sci_Position line);
    static bool MatchesAny(const std::vector<std::string> &words, const std::string &body);

    // The block stack.
    void HandleBlockWord(const std::string &word, Sci_Position wordStart, LineScan &scan,
                         LineInfo &info);
    void OpenProcedure(const std::string &word, Sci_Position wordStart, LineScan &scan, LineInfo &info);
    void Push(LineScan &scan, LineInfo &info, BlockKind kind, Sci_Position wordStart,
              const std::string *text = nullptr);
    void Pop(LineScan &scan, LineInfo &info) const;
    void PopBranch(LineScan &scan, LineInfo &info, BlockKind branch) const;
    // Closes the nearest open block of the kind; false when there is none within reach.
    bool CloseTo(LineScan &scan, LineInfo &info, BlockKind kind, Sci_Position closer = -1);
    BlockKind Top(const LineInfo &info) const noexcept;
    BlockKind HeaderKind(const LineInfo &info, int foldingIndex) const noexcept;

    // The block check (lexer_faults.cpp): the opening words of the open blocks, and the
    // faults found, in the order of the lines they were found on. An opening word takes
    // eight bytes, since a module opens a block every few lines.
    struct Opener {
        Sci_Position position;  // a branch's and a custom block's word too, though never marked
        int parent : 24;
        unsigned int length : 8;
    };
    // Beyond this many blocks in one text, far more than any module has, the opening words
    // of further blocks are not kept, and blocks below them may be marked at the wrong word.
    static constexpr std::size_t maxOpeners = std::size_t{1} << 23;
    void CloseBlock(const std::string &word, Sci_Position wordStart, LineScan &scan, LineInfo &info,
                    BlockKind kind);
    void CheckMethodEnd(const std::string &word, Sci_Position wordStart, const LineScan &scan,
                        const LineInfo &info, BlockKind kind);
    void CheckBranch(const std::string &word, Sci_Position wordStart, const LineScan &scan,
                     const LineInfo &info, BlockKind kind);
    void CheckHeader(const std::string &word, Sci_Position wordStart, const LineScan &scan,
                     const LineInfo &info);
    void PopUnclosed(LineScan &scan, LineInfo &info, Sci_Position closer);
    void CheckModuleEnd(const LineScan &scan, const LineInfo &info);
    bool ReachesOver(LineInfo &info, BlockKind kind, bool settle) const noexcept;
    void AddFault(const LineScan &scan, int kind, int block, Sci_Position position, Sci_Position length,
                  Sci_Position related);
    void AddUnclosed(const LineScan &scan, BlockKind kind, int opener, Sci_Position related);
    // Lexing starts at the line: its state, and the blocks and faults found from it forgotten.
    LineInfo StartAt(Scintilla::IDocument *pAccess, Sci_Position line);
    int InnermostOpener(int depth) const noexcept;

    // A procedure's header (lexer_header.cpp): its words and brackets, each token of it
    // taken before anything else is made of the token.
    bool HeaderWord(const std::string &word, LineScan &scan, LineInfo &info);
    void HeaderToken(char ch, LineInfo &info) const noexcept;
    void DeclareForward(LineScan &scan, LineInfo &info);
    static void LeaveHeader(LineInfo &info) noexcept;
    static void LimitHeader(Lexilla::LexAccessor &styler, Sci_Position line, LineInfo &info);
    Sci_Position FirstLineToLex(Scintilla::IDocument *pAccess, Sci_Position line) const;

    OptionsBuiltin options;
    OptionSetBuiltin optionSet;
    Lexilla::WordList keywords;
    Lexilla::WordList extraWords;
    WordSet globalMethods;  // procedures and functions of the global module
    std::vector<std::string> customOpen;
    std::vector<std::string> customClose;
    LineStates lines;
    Sci_Position lexedFirst = -1;
    Sci_Position lexedLast = -1;
    // A forward declaration whose "Далее" stands below the header's first line is found
    // after that line was lexed as opening a procedure: the lines from the header's first
    // word (restartAt) are lexed again, with that word known as a declaration's (forwardAt).
    Sci_Position restartAt = -1;
    Sci_Position forwardAt = -1;
    std::array<WordRange, 2> paired{};
    std::string word;  // the word being lexed, lower case
    ChunkedList<Opener> openers;
    std::vector<Fault> faults;
    std::vector<Fault> faultsInOrder;  // the same sorted by position, made when asked for
    bool faultsSorted = true;
    unsigned int faultsVersion = 0;
};

}  // namespace component

#endif
