// Fold levels and block kinds of lexer 90, folding by kind, the deep toggle and the fold
// state callers keep.
#include "component_fixture.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace component_test {
namespace {

// Checks folding on one small module whose line numbers, noted beside the text, are the expected
// values throughout. Load switches the fold properties, sets the module and lexes it; the tests
// then send fold messages and compare the header lines or the contracted lines with fixed lists.
// Changing a line of the module therefore means renumbering the expectations of nearly all the
// tests. The later tests cover the stored fold state, including damaged blocks, and levels after
// an edit in deep nesting.
const char module[] =
    "Процедура А()\r\n"           // 0 procedure
    "\tЕсли Б Тогда\r\n"          // 1 condition
    "\t\tПока В Цикл\r\n"         // 2 loop
    "\t\t\tГ();\r\n"              // 3
    "\t\tКонецЦикла;\r\n"         // 4
    "\tИначеЕсли Д Тогда\r\n"     // 5 branch
    "\t\tЕ();\r\n"                // 6
    "\tИначе\r\n"                 // 7 branch
    "\t\tЖ();\r\n"                // 8
    "\tКонецЕсли;\r\n"            // 9
    "\tПопытка\r\n"               // 10 try: a condition
    "\t\tЗ();\r\n"                // 11
    "\tИсключение\r\n"            // 12 its branch
    "\t\tИ();\r\n"                // 13
    "\tКонецПопытки;\r\n"         // 14
    "КонецПроцедуры\r\n"          // 15
    "// один\r\n"                 // 16 comment run
    "// два\r\n"                  // 17
    "//{ Блок\r\n"                // 18 custom block
    "Процедура К() Далее\r\n"     // 19 forward declaration: no fold
    "if Л then М(); ENDIF;\r\n"   // 20 one-line condition: no fold
    "//}\r\n"                     // 21
    "Функция Н()\r\n"             // 22 procedure
    "КонецФункции\r\n";           // 23

class Folding : public Component {
protected:
    void Load(const std::vector<std::string> &properties) {
        // Properties outlive lexers: switch off what an earlier load switched on.
        for (const std::string &name : LexerProperties())
            Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(name.c_str()), "0");
        UseBuiltinLexer(properties);
        SetText(module);
        Call(SCI_COLOURISE, 0, -1);
    }
    int Level(int line) { return static_cast<int>(Call(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE; }
    bool Header(int line) { return (Call(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) != 0; }
    std::vector<int> Headers() {
        std::vector<int> lines;
        for (int line = 0; line < Call(SCI_GETLINECOUNT); line++) {
            if (Header(line))
                lines.push_back(line);
        }
        return lines;
    }
    std::vector<int> Collapsed() {
        std::vector<int> lines;
        for (sptr_t line = Call(SCI_CONTRACTEDFOLDNEXT, 0); line >= 0; line = Call(SCI_CONTRACTEDFOLDNEXT, line + 1))
            lines.push_back(static_cast<int>(line));
        return lines;
    }
};

TEST_F(Folding, EveryKindFoldsWithItsPropertyOn) {
    Load(FoldKinds());
    EXPECT_EQ(Headers(), (std::vector<int>{0, 1, 2, 5, 7, 10, 12, 16, 18, 22}));
    // The closing lines 9 and 14 belong to their blocks, not to the last branch.
    const std::map<int, int> levels = {{0, 0}, {3, 3}, {4, 3}, {6, 3}, {9, 2}, {11, 2}, {13, 3}, {14, 2},
                                       {15, 1}, {16, 0}, {17, 1}, {18, 0}, {19, 1}, {20, 1}, {21, 1}, {22, 0}};
    for (const auto &[line, level] : levels)
        EXPECT_EQ(Level(line), level) << "line " << line;
}

TEST_F(Folding, KindsWithTheirPropertyOffAddNoLevels) {
    Load({"fold.methods"});
    EXPECT_EQ(Headers(), (std::vector<int>{0, 22}));
    EXPECT_EQ(Level(3), 1);
    Load({"fold.conditions"});
    EXPECT_EQ(Headers(), (std::vector<int>{1, 10}));
    Load({"fold.loops", "fold.comments", "fold.customblocks"});
    EXPECT_EQ(Headers(), (std::vector<int>{2, 16, 18}));
    // Branches fold inside conditions that do not fold themselves.
    Load({"fold.subconditions"});
    EXPECT_EQ(Headers(), (std::vector<int>{5, 7, 12}));
    Load({});
    EXPECT_TRUE(Headers().empty());
}

TEST_F(Folding, CommentsInsideProceduresStayUnfoldedWithSkipInProc) {
    // Load is not used here: it brings its own text, and fold.skip.inproc is not among the names
    // it resets.
    UseBuiltinLexer({"fold.comments", "fold.methods", "fold.skip.inproc"});
    SetText("Процедура А()\r\n// а\r\n// б\r\nКонецПроцедуры\r\n// в\r\n// г\r\n");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Headers(), (std::vector<int>{0, 4}));
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold.skip.inproc"), "0");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Headers(), (std::vector<int>{0, 1, 4}));
}

TEST_F(Folding, FoldKindsCollapsesTheChosenKindsOnly) {
    Load(FoldKinds());
    const struct {
        int kinds;
        std::vector<int> collapsed;
    } cases[] = {
        {SC_FOLDKIND_CUSTOM, {18}},
        {SC_FOLDKIND_COMMENTS, {16}},
        {SC_FOLDKIND_PROCEDURES, {0, 22}},
        {SC_FOLDKIND_CONDITIONS, {1, 10}},
        {SC_FOLDKIND_LOOPS, {2}},
        {SC_FOLDKIND_BRANCHES, {5, 7, 12}},
        {SC_FOLDKIND_LOOPS | SC_FOLDKIND_COMMENTS, {2, 16}},
        {-1, {0, 1, 2, 5, 7, 10, 12, 16, 18, 22}},
    };
    for (const auto &c : cases) {
        Call(SCI_EXPANDALL);
        EXPECT_TRUE(Collapsed().empty());
        Call(SCI_FOLDKINDS, c.kinds, 0);
        EXPECT_EQ(Collapsed(), c.collapsed) << "kinds " << c.kinds;
    }
}

// The lines a view was left with folded come back in one call: the expanded headers among
// them collapse; a collapsed one, a line inside a block and lines outside the text are left.
TEST_F(Folding, FoldLinesCollapsesTheExpandedHeadersAmongThem) {
    Load(FoldKinds());
    Call(SCI_FOLDLINE, 22, SC_FOLDACTION_CONTRACT);
    const int lines[] = {-1, 0, 3, 7, 22, 24, 1000};
    EXPECT_EQ(Call(SCI_FOLDLINES, 7, reinterpret_cast<sptr_t>(lines)), 2);
    EXPECT_EQ(Collapsed(), (std::vector<int>{0, 7, 22}));
    EXPECT_EQ(Call(SCI_FOLDLINES, 7, 0), 0);
    EXPECT_EQ(Collapsed(), (std::vector<int>{0, 7, 22}));
}

TEST_F(Folding, FoldingInBulkLeavesAShownWindowShownAndAHiddenOneHidden) {
    Load(FoldKinds());
    ShowWindow(frame, SW_SHOW);
    Call(SCI_FOLDKINDS, SC_FOLDKIND_PROCEDURES, 0);
    EXPECT_TRUE(IsWindowVisible(editor));
    EXPECT_EQ(Collapsed(), (std::vector<int>{0, 22}));
    ShowWindow(editor, SW_HIDE);
    Call(SCI_EXPANDALL);
    Call(SCI_FOLDKINDS, SC_FOLDKIND_LOOPS, 0);
    EXPECT_FALSE(IsWindowVisible(editor));
    EXPECT_EQ(Collapsed(), (std::vector<int>{2}));
}

TEST_F(Folding, CollapsedBranchLeavesTheClosingLineInSight) {
    Load(FoldKinds());
    for (int branch : {7, 12}) {
        Call(SCI_EXPANDALL);
        Call(SCI_FOLDLINE, branch, SC_FOLDACTION_CONTRACT);
        EXPECT_FALSE(Call(SCI_GETLINEVISIBLE, branch + 1)) << branch;
        EXPECT_TRUE(Call(SCI_GETLINEVISIBLE, branch + 2)) << "closing line of " << branch;
    }
    // The whole condition still takes its closing line with it.
    Call(SCI_EXPANDALL);
    Call(SCI_FOLDLINE, 1, SC_FOLDACTION_CONTRACT);
    EXPECT_FALSE(Call(SCI_GETLINEVISIBLE, 9));
    EXPECT_TRUE(Call(SCI_GETLINEVISIBLE, 10));
}

TEST_F(Folding, FoldKindsDoesNothingBelowTheTopLevelLimit) {
    Load(FoldKinds());
    // Top level: the two procedures, the comment run and the custom block.
    Call(SCI_FOLDKINDS, -1, 5);
    EXPECT_TRUE(Collapsed().empty());
    Call(SCI_FOLDKINDS, SC_FOLDKIND_PROCEDURES, 4);
    EXPECT_EQ(Collapsed(), (std::vector<int>{0, 22}));
}

TEST_F(Folding, ToggleFoldDeepFoldsTheInnerBlocksAlike) {
    Load(FoldKinds());
    Call(SCI_TOGGLEFOLDDEEP, 0);
    EXPECT_EQ(Collapsed(), (std::vector<int>{0, 1, 2, 5, 7, 10, 12}));
    Call(SCI_TOGGLEFOLDDEEP, 0);
    EXPECT_TRUE(Collapsed().empty());
    // A line inside a block toggles the block around it.
    Call(SCI_TOGGLEFOLDDEEP, 3);
    EXPECT_EQ(Collapsed(), (std::vector<int>{2}));
}

TEST_F(Folding, FoldStateRoundTripsThroughTheCallersBlock) {
    Load(FoldKinds());
    Call(SCI_FOLDLINE, 2, SC_FOLDACTION_CONTRACT);
    Call(SCI_FOLDLINE, 18, SC_FOLDACTION_CONTRACT);
    void *block = std::calloc(32, 1);
    block = reinterpret_cast<void *>(Call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(block)));
    ASSERT_NE(block, nullptr);
    Call(SCI_EXPANDALL);
    Call(SCI_FOLDLINE, 0, SC_FOLDACTION_CONTRACT);
    Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block));
    EXPECT_EQ(Collapsed(), (std::vector<int>{2, 18}));
    std::free(block);

    // The empty state: 32 zero bytes restore nothing and come back as a valid block.
    void *empty = std::calloc(32, 1);
    Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(empty));
    EXPECT_EQ(Collapsed(), (std::vector<int>{2, 18}));
    std::free(empty);
}

TEST_F(Folding, StaleOrForeignFoldStateIsIgnoredWithoutOverrun) {
    Load(FoldKinds());
    Call(SCI_FOLDLINE, 2, SC_FOLDACTION_CONTRACT);
    void *block = reinterpret_cast<void *>(Call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(std::calloc(32, 1))));
    Call(SCI_EXPANDALL);
    // Another text: one line more.
    Call(SCI_INSERTTEXT, 0, "\r\n");
    EXPECT_EQ(Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block)), 0);
    EXPECT_TRUE(Collapsed().empty());
    Call(SCI_DELETERANGE, 0, 2);
    // A block whose recorded size and count claim far more than it holds.
    unsigned int *header = static_cast<unsigned int *>(block);
    header[1] = 0x7FFFFFF0;
    EXPECT_EQ(Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block)), 0);
    header[1] = 32;
    header[3] = 1000000;
    EXPECT_EQ(Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block)), 0);
    // Garbage that is not a fold state at all.
    std::memset(block, 0x5A, 32);
    EXPECT_EQ(Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block)), 0);
    EXPECT_TRUE(Collapsed().empty());
    std::free(block);
}

TEST_F(Folding, DeepNestingAndEditsKeepLevelsRight) {
    UseBuiltinLexer({"fold.conditions"});
    std::string text;
    for (int i = 0; i < 15; i++)
        text += std::string(i, '\t') + "Если А Тогда\r\n";
    for (int i = 14; i >= 0; i--)
        text += std::string(i, '\t') + "КонецЕсли;\r\n";
    SetText(text);
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Level(15), 15);
    EXPECT_EQ(Level(30), 0);
    // Closing the innermost block early on one line shifts every level below it.
    Call(SCI_INSERTTEXT, Call(SCI_GETLINEENDPOSITION, 14), " КонецЕсли;");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_FALSE(Header(14));
    EXPECT_EQ(Level(15), 14);
}

}  // namespace
}  // namespace component_test
