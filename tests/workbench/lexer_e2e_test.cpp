// The built-in language's colouring and folds on what a user types into the real
// workbench: a string left open at a line end goes on only over lines that start with
// "|" (comment lines between them don't end it), and a word after a dot is a member,
// never a keyword. Typed key by key, then saved and opened again, the module colours
// and folds the same, and the procedure after the typed one folds as before. A query
// text with empty, blank and comment lines in it stays one string: the procedure list
// shows none of its lines, and the procedures fold to their own ends.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>


namespace {

using namespace reach;

const char module[] = "Documents/Receipt.txt";

// Typed in front of the module's second line. Were a string left open at a line end
// carried into every next line, the first would run from line 3's last quote over the
// condition, and the second from its quote in the comment line over the rest of the
// module, swapping code and string down to its end.
const int typedAt = 1;
const char *const typed[] = {
    "Процедура Предупредить(Х, А, Док)",
    "\tПредупреждение(\"",
    "\t|Текст \" + Х + \"",
    "\t);",
    "\tЕсли А Тогда",
    "\t\tБ = Док.Если + Док.Дата;",
    "\tКонецЕсли;",
    "\tТ = \"ВЫБРАТЬ",
    "\t//|Группировка Регион,\"",
    "\t|ИЗ Таблица\";",
    "КонецПроцедуры",
};
const int typedCount = static_cast<int>(sizeof typed / sizeof typed[0]);
// The module's first function, below the typed lines once they are in.
const int functionBefore = 6;
const int functionAfter = functionBefore + typedCount;

// A word on a line of the module (after typing) and the style it must have there.
struct StyleCase {
    int line;
    const char *word;   // its first occurrence on the line; a leading "." is skipped
    int style;
    const char *why;
};

const StyleCase styleCases[] = {
    {typedAt + 3, ")", SCE_1C_OPERATOR, "the string open at the line end above ends there"},
    {typedAt + 4, "Если", SCE_1C_KEYWORD, "the condition after it is code"},
    {typedAt + 4, "Тогда", SCE_1C_KEYWORD, "the condition after it is code"},
    {typedAt + 5, ".Если", SCE_1C_IDENTIFIER, "a block word after a dot is a member"},
    {typedAt + 5, ".Дата", SCE_1C_IDENTIFIER, "a keyword after a dot is a member"},
    {typedAt + 6, "КонецЕсли", SCE_1C_KEYWORD, "the condition's end is code"},
    {typedAt + 7, "ВЫБРАТЬ", SCE_1C_STRING, "a query text opens"},
    {typedAt + 8, "//|", SCE_1C_COMMENT, "a comment line inside the query text"},
    {typedAt + 9, "ИЗ", SCE_1C_STRING, "the query text goes on past the comment line"},
    {typedAt + 9, ";", SCE_1C_OPERATOR, "and ends at its closing quote"},
    {typedAt + 10, "КонецПроцедуры", SCE_1C_KEYWORD, "the procedure's end is code"},
    {functionAfter, "Функция", SCE_1C_KEYWORD, "the module's own code below is code"},
    {functionAfter + 3, "Сообщить", SCE_1C_KEYWORD, "the module's own code below is code"},
    {functionAfter + 3, "Не указан", SCE_1C_STRING, "and its strings are strings"},
};

// How a procedure header folds: its level with the header flag, and how many lines
// its block holds.
struct Fold {
    sptr_t level;
    sptr_t lines;
    bool operator==(const Fold &other) const { return level == other.level && lines == other.lines; }
};

Fold FoldAt(HWND editor, int line) {
    return {Sci(editor, SCI_GETFOLDLEVEL, line), Sci(editor, SCI_GETLASTCHILD, line, -1) - line};
}

std::ostream &operator<<(std::ostream &out, const Fold &fold) {
    return out << "level 0x" << std::hex << fold.level << std::dec << ", " << fold.lines << " lines";
}

// The styles of the cases and the folds of the typed procedure and the function
// below it, in an editor that shows `lines`.
void ExpectColouredAndFolded(HWND editor, const std::vector<std::string> &lines, const Fold &function) {
    for (const StyleCase &c : styleCases) {
        const bool member = c.word[0] == '.';
        const char *word = c.word + (member ? 1 : 0);
        const size_t column = lines[c.line].find(c.word);
        ASSERT_NE(column, std::string::npos) << c.word;
        const sptr_t pos = Sci(editor, SCI_POSITIONFROMLINE, c.line) + static_cast<sptr_t>(column) + member;
        EXPECT_EQ(Sci(editor, SCI_GETSTYLEAT, pos), c.style)
            << "\"" << word << "\" on line " << c.line + 1 << ": " << c.why;
    }
    const Fold procedure = FoldAt(editor, typedAt);
    EXPECT_TRUE(procedure.level & SC_FOLDLEVELHEADERFLAG) << "the typed procedure folds";
    EXPECT_EQ(procedure.lines, typedCount - 1) << "down to its КонецПроцедуры";
    EXPECT_EQ(FoldAt(editor, functionAfter), function) << "the function below folds as before";
}

}  // namespace

TEST(LexerE2E, TypedStringsAndMembersColourAndFoldAlsoAfterReopening) {
    SampleCopy samples;
    const std::string before = samples.Read(module);
    WorkbenchProcess workbench;
    HWND editor = OpenInEditor(workbench, samples, module);
    ASSERT_NE(editor, nullptr);
    const Fold function = FoldAt(editor, functionBefore);
    ASSERT_TRUE(function.level & SC_FOLDLEVELHEADERFLAG) << "the module's first function folds";

    // Each line typed over what indentation Enter gave it.
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(workbench.PressKey(VK_DOWN));
    for (const char *line : typed) {
        ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_HOME}));
        ASSERT_TRUE(workbench.TypeText(std::string(line) + "\r"));
    }
    ASSERT_TRUE(workbench.WaitForInputIdle());

    std::vector<std::string> lines = SplitLines(before);
    lines.insert(lines.begin() + typedAt, std::begin(typed), std::end(typed));
    ASSERT_EQ(WindowTextOf(editor), JoinLines(lines)) << "the typed text as it is meant";
    {
        SCOPED_TRACE("as typed");
        ExpectColouredAndFolded(editor, lines, function);
    }

    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    EXPECT_EQ(WaitForChange(samples.Path(module), before), JoinLines(lines));

    WorkbenchProcess again;
    ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, editor));
    // The module opens as it was left: the typed procedure open, the function below
    // folded since the first opening; both are headers.
    EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, typedAt, 1)) << "the typed procedure open as left";
    EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, functionAfter, 0)) << "the function folded as left";
    ASSERT_TRUE(ClickToolbarButton(again, idExpandAll));
    EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, typedAt, 1));
    {
        SCOPED_TRACE("opened again");
        ExpectColouredAndFolded(editor, lines, function);
    }
    // The pointer off the toolbar, so that no tip covers the picture.
    ASSERT_TRUE(again.MoveTo(editor, {20, 400}));
    ASSERT_TRUE(again.WaitForInputIdle());
    SaveScreenshot("lexer-strings-and-members.png");
    std::string box;
    EXPECT_EQ(again.Close(box), 0) << box;
}

namespace {

// A module whose query text has an empty line, a blank line and a comment line in it;
// the query's lines after them start with words that open procedures.
const char *const queryModule[] = {
    "// Остатки по складам.",
    "Процедура ОстаткиПоСкладам()",
    "\tТекстЗапроса = \"",
    "\t|Период с ВыбНачПериода по ВыбКонПериода;",
    "\t|Товар = Регистр.ОстаткиТоваров.Товар;",
    "",
    "\t|Функция СуммаНП20 = Приход(СуммаНП) Когда (Ставка = 20);",
    "\t ",
    "\t//|Группировка Склад;",
    "\t|Процедура Итог = Сумма(СуммаНП20);",
    "\t|\";",
    "\tЗапрос = СоздатьОбъект(\"Запрос\");",
    "\tЗапрос.Выполнить(ТекстЗапроса);",
    "КонецПроцедуры",
    "",
    "Процедура ПослеЗапроса()",
    "\tЕсли Запрос.Группировка() = 1 Тогда",
    "\t\tСообщить(\"после запроса\");",
    "\tКонецЕсли;",
    "КонецПроцедуры",
    "",
};

class QueryTextE2E : public ::testing::Test {
protected:
    // The procedures the procedure list (Ctrl+F12) shows, by the header line its preview
    // shows for each (so a procedure listed at a line it is no longer on shows another
    // line); the list is closed again.
    std::vector<std::string> ListedProcedures() {
        std::vector<std::string> listed;
        EXPECT_TRUE(workbench->PressChord({VK_CONTROL, VK_F12}));
        HWND filter = workbench->WaitForFocus("Edit");
        EXPECT_NE(filter, nullptr) << "the procedure list opens";
        if (!filter)
            return listed;
        HWND dialog = GetParent(filter);
        listed = ProcedureListHeaders(*workbench, dialog);
        EXPECT_TRUE(workbench->PressKey(VK_ESCAPE));
        EXPECT_TRUE(WaitUntilClosed(dialog));
        EXPECT_EQ(workbench->WaitForFocus(componentClass), editor);
        return listed;
    }
    std::vector<std::string> ExpectedList() const { return {lines[first], lines[Second()]}; }
    // Both procedures, each folded by a click in the fold margin, fold to their own
    // КонецПроцедуры, and a click unfolds them again.
    void ExpectProceduresFoldToTheirEnds() {
        for (const int header : {first, Second()}) {
            SCOPED_TRACE("the procedure on line " + std::to_string(header + 1));
            const int end = header == first ? Second() - 2 : static_cast<int>(lines.size()) - 2;
            EXPECT_EQ(Sci(editor, SCI_GETLASTCHILD, header, -1), end);
            ASSERT_TRUE(workbench->ClickAt(editor, MarginPoint(editor, 2, header)));
            EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, header, 0));
            EXPECT_EQ(Sci(editor, SCI_GETLINEVISIBLE, end), 0);
            EXPECT_EQ(Sci(editor, SCI_GETLINEVISIBLE, end + 1), 1) << "the line after its end shows";
            SaveScreenshot("lexer-query-folded-" + std::to_string(header + 1) + ".png");
            ASSERT_TRUE(workbench->ClickAt(editor, MarginPoint(editor, 2, header)));
            EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, header, 1));
        }
    }
    // The line of the query's nth line (0: the one that opens it) as the text is now.
    int Query(int n) const { return queryLine + n + (n >= 3 ? added : 0); }
    int Second() const { return first + procedureLength + added + 2; }
    WPARAM PositionOf(int line, const char *word) {
        const size_t column = lines[line].find(word);
        EXPECT_NE(column, std::string::npos) << word;
        return static_cast<WPARAM>(Sci(editor, SCI_POSITIONFROMLINE, line) + static_cast<sptr_t>(column));
    }
    sptr_t StyleOf(int line, const char *word) { return Sci(editor, SCI_GETSTYLEAT, PositionOf(line, word)); }
    void ExpectQueryIsOneString() {
        EXPECT_EQ(StyleOf(Query(4), "Функция"), SCE_1C_STRING) << "after the empty line";
        EXPECT_EQ(StyleOf(Query(6), "//|"), SCE_1C_COMMENT) << "a comment line inside";
        EXPECT_EQ(StyleOf(Query(7), "Процедура"), SCE_1C_STRING) << "after the blank and comment lines";
        EXPECT_EQ(StyleOf(Query(9), "Запрос"), SCE_1C_IDENTIFIER) << "the query's closing quote ends it";
    }
    void Open() {
        workbench = std::make_unique<WorkbenchProcess>();
        editor = OpenInEditor(*workbench, samples, module);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(ClickToolbarButton(*workbench, idExpandAll));
        ASSERT_TRUE(WaitFor(editor, SCI_GETALLLINESVISIBLE, 0, 1));
    }

    static constexpr int first = 1;           // the first procedure's header
    static constexpr int queryLine = 2;       // where its query text opens
    static constexpr int procedureLength = 12;
    SampleCopy samples;
    std::vector<std::string> lines{std::begin(queryModule), std::end(queryModule)};
    int added = 0;                            // lines added to the query by typing
    std::unique_ptr<WorkbenchProcess> workbench;
    HWND editor = nullptr;
};

}  // namespace

TEST_F(QueryTextE2E, QueryLinesAfterEmptyBlankAndCommentLinesAreNoProcedures) {
    samples.Write(module, JoinLines(lines));
    RunSteps("lexer-query", {
        {"open the module and unfold everything from the toolbar",
         [&] { Open(); },
         [&] { ExpectQueryIsOneString(); }},

        {"Ctrl+F12 lists the two procedures and no line of the query",
         [] {},
         [&] { EXPECT_EQ(ListedProcedures(), ExpectedList()); }},

        {"a click in the fold margin folds each procedure to its own end",
         [] {},
         [&] { ExpectProceduresFoldToTheirEnds(); }},

        {"a letter typed into the blank line inside the query makes it code, Backspace takes it back",
         [&] {
             ASSERT_TRUE(workbench->ClickAt(editor, LineStartPoint(editor, Query(5))));
             ASSERT_TRUE(workbench->PressKey(VK_END));
             ASSERT_TRUE(workbench->TypeText("Х"));
             ASSERT_TRUE(workbench->WaitForInputIdle());
             lines[Query(5)] += "Х";
             ExpectShownLines(editor, lines);
             // Styled when the component paints next.
             EXPECT_TRUE(WaitFor(editor, SCI_GETSTYLEAT, PositionOf(Query(7), "Процедура"), SCE_1C_KEYWORD))
                 << "a code line ends the query: the word after \"|\" is a keyword again";
             ASSERT_TRUE(workbench->TypeText("\b"));
             ASSERT_TRUE(workbench->WaitForInputIdle());
             lines[Query(5)].pop_back();
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_TRUE(WaitFor(editor, SCI_GETSTYLEAT, PositionOf(Query(7), "Процедура"), SCE_1C_STRING));
             ExpectQueryIsOneString();
         }},

        {"Enter at the end of a query line adds a blank line inside the query",
         [&] {
             ASSERT_TRUE(workbench->ClickAt(editor, LineStartPoint(editor, Query(2))));
             ASSERT_TRUE(workbench->PressKey(VK_END));
             ASSERT_TRUE(workbench->TypeText("\r"));
             ASSERT_TRUE(workbench->WaitForInputIdle());
         },
         [&] {
             // Enter keeps the line's indentation: the new line holds only blanks.
             const std::vector<std::string> shown = SplitLines(WindowTextOf(editor));
             ASSERT_GT(shown.size(), static_cast<size_t>(Query(3)));
             const std::string blank = shown[Query(3)];
             EXPECT_EQ(blank.find_first_not_of(" \t"), std::string::npos) << blank;
             lines.insert(lines.begin() + Query(3), blank);
             added = 1;
             ExpectShownLines(editor, lines);
             EXPECT_TRUE(WaitFor(editor, SCI_GETSTYLEAT, PositionOf(Query(4), "Функция"), SCE_1C_STRING));
             ExpectQueryIsOneString();
             EXPECT_EQ(ListedProcedures(), ExpectedList());
         }},

        {"Ctrl+S saves the module, and opened again it lists and folds the same",
         [&] {
             ASSERT_TRUE(workbench->PressChord({VK_CONTROL, 'S'}));
             ASSERT_TRUE(workbench->WaitForInputIdle());
             std::string box;
             ASSERT_EQ(workbench->Close(box), 0) << box;
             EXPECT_EQ(samples.Read(module), JoinLines(lines));
             Open();
         },
         [&] {
             ExpectShownLines(editor, lines);
             ExpectQueryIsOneString();
             EXPECT_EQ(ListedProcedures(), ExpectedList());
             ExpectProceduresFoldToTheirEnds();
         }},
    });
}
