// A block left open in the global module, through the keyboard and the mouse: the
// "КонецЕсли" of a condition deleted, the one mark where the condition opens (its word
// underlined, its line marked in the bookmark margin) and nowhere else; F8 takes the
// caret there and the message line says what is wrong; the pointer resting on the word
// shows the same as a tip; the word typed back, the mark goes. The save reports the
// module whole, and the next start shows no mark.
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reach;

namespace {

const char module[] = "Global.txt";
// In procedure "Отладка": its condition and the word that closes it (lines from 0).
const int conditionLine = 14;
const int closingLine = 16;
const char closingWord[] = "КонецЕсли";
// The line that ends the procedure.
const int procedureEndLine = 17;

struct Mark {
    sptr_t start;
    sptr_t end;
    bool operator==(const Mark &other) const { return start == other.start && end == other.end; }
};

// The ranges the fault indicator covers, asked of the window run by run.
std::vector<Mark> FaultMarks(HWND editor) {
    std::vector<Mark> marks;
    const sptr_t length = Sci(editor, SCI_GETLENGTH);
    for (sptr_t pos = 0; pos < length;) {
        const sptr_t end = Sci(editor, SCI_INDICATOREND, INDICATOR_BLOCKFAULT, pos);
        if (Sci(editor, SCI_INDICATORVALUEAT, INDICATOR_BLOCKFAULT, pos))
            marks.push_back({pos, end});
        if (end <= pos)
            break;
        pos = end;
    }
    return marks;
}

std::vector<int> MarginMarkLines(HWND editor) {
    std::vector<int> lines;
    for (sptr_t line = 0; (line = Sci(editor, SCI_MARKERNEXT, line, 1 << MARKER_BLOCKFAULT)) >= 0; line++)
        lines.push_back(static_cast<int>(line));
    return lines;
}

// The marks once the component has styled the whole text, which it does while the user
// does nothing: a block left open is found where its procedure ends.
bool WaitForMarks(HWND editor, const std::vector<Mark> &wanted, DWORD milliseconds = 8000) {
    for (DWORD start = GetTickCount(); FaultMarks(editor) != wanted; Sleep(50)) {
        if (GetTickCount() - start > milliseconds)
            return false;
    }
    return true;
}

// The middle of the character at a position, once the component has painted.
POINT PointAt(HWND editor, sptr_t pos) {
    RedrawWindow(editor, nullptr, nullptr, RDW_UPDATENOW);
    return POINT{static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos)) + 3,
                 static_cast<LONG>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos) + Sci(editor, SCI_TEXTHEIGHT, 0) / 2)};
}

class BlockFaultsE2E : public ::testing::Test {
protected:
    sptr_t LineStart(int line) { return Sci(editor, SCI_POSITIONFROMLINE, line); }
    // The condition's word, after the line's tab.
    Mark ConditionWord() { return {LineStart(conditionLine) + 1, LineStart(conditionLine) + 5}; }

    SampleCopy samples;
    WorkbenchProcess workbench;
    HWND editor = nullptr;
    std::vector<std::string> lines = SplitLines(samples.Read(module));
};

}  // namespace

TEST_F(BlockFaultsE2E, DeletedEndOfConditionMarkedWhereItOpensUntilTypedBack) {
    const std::string original = samples.Read(module);
    const std::string message = "Не закрыта конструкция «Если» из строки 15 до «КонецПроцедуры» в строке 18";
    RunSteps("block-faults", {
        {"open the global module and unfold everything from the toolbar",
         [&] {
             editor = OpenInEditor(workbench, samples, module);
             ASSERT_NE(editor, nullptr);
             ASSERT_TRUE(ClickToolbarButton(workbench, 20065));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_EQ(lines[closingLine], "\tКонецЕсли;");
         },
         [&] {
             Sleep(500);
             EXPECT_TRUE(WaitForMarks(editor, {})) << "a sound module has no marks";
         }},

        {"double-click the closing word of the condition and delete it",
         [&] {
             ASSERT_TRUE(workbench.DoubleClickAt(editor, PointAt(editor, LineStart(closingLine) + 4)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_TRUE(workbench.PressKey(VK_DELETE));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             lines[closingLine] = "\t;";
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_TRUE(WaitForMarks(editor, {ConditionWord()})) << FaultMarks(editor).size() << " marks";
             EXPECT_EQ(MarginMarkLines(editor), std::vector<int>{conditionLine});
         }},

        {"go to the start and press F8 for the next fault",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_EQ(CaretLine(editor), 0);
             ASSERT_TRUE(workbench.PressKey(VK_F8));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(Sci(editor, SCI_GETCURRENTPOS), ConditionWord().start);
             EXPECT_EQ(StatusText(workbench), message);
         }},

        {"rest the pointer on the marked word",
         [&] { ASSERT_TRUE(workbench.MoveTo(editor, PointAt(editor, ConditionWord().start + 1))); },
         [&] {
             EXPECT_TRUE(WaitFor(editor, SCI_CALLTIPACTIVE, 0, 1)) << "the tip of the fault";
             SaveScreenshot("block-fault.png");
         }},

        {"type the closing word back where it was",
         [&] {
             ASSERT_TRUE(workbench.ClickAt(editor, PointAt(editor, LineStart(closingLine) + 1)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_EQ(Sci(editor, SCI_GETCURRENTPOS), LineStart(closingLine) + 1);
             ASSERT_TRUE(workbench.TypeText(closingWord));
             lines[closingLine] = "\tКонецЕсли;";
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_TRUE(WaitForMarks(editor, {})) << FaultMarks(editor).size() << " marks left";
             EXPECT_EQ(MarginMarkLines(editor), std::vector<int>{});
         }},

        {"save: the message line counts no faults; start again",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             EXPECT_EQ(StatusText(workbench), "Непарных конструкций в модуле нет");
             EXPECT_EQ(samples.Read(module), original);
             WorkbenchProcess again;
             HWND reopened = nullptr;
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
             ExpectShownLines(reopened, lines);
             Sleep(500);
             EXPECT_TRUE(WaitForMarks(reopened, {}));
             std::string box;
             EXPECT_EQ(again.Close(box), 0) << box;
         },
         [&] {}},
    });
}

// A procedure's end typed over with a function's: the one word marked, the message line
// saying so while the caret rests there; the save counts it, and a new start shows it.
// Typed back, the mark and its message go.
TEST_F(BlockFaultsE2E, ProcedureEndedAsAFunctionMarkedThroughASaveAndANewStart) {
    const std::string original = samples.Read(module);
    const std::string message =
        "Нет открытой конструкции «Функция» для «КонецФункции»: не закрыта «Процедура» из строки 14";
    auto endWord = [&](HWND window, int length) {
        const sptr_t start = Sci(window, SCI_POSITIONFROMLINE, procedureEndLine);
        return Mark{start, start + length};
    };
    const int functionEndLength = 12;  // "КонецФункции" in Windows-1251
    WorkbenchProcess again;
    HWND reopened = nullptr;
    RunSteps("block-faults-method-end", {
        {"open the global module, double-click the procedure's end and type a function's",
         [&] {
             editor = OpenInEditor(workbench, samples, module);
             ASSERT_NE(editor, nullptr);
             ASSERT_TRUE(ClickToolbarButton(workbench, 20065));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_EQ(lines[procedureEndLine], "КонецПроцедуры // Отладка()");
             ASSERT_TRUE(workbench.DoubleClickAt(editor, PointAt(editor, LineStart(procedureEndLine) + 4)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_TRUE(workbench.TypeText("КонецФункции"));
             lines[procedureEndLine] = "КонецФункции // Отладка()";
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_TRUE(WaitForMarks(editor, {endWord(editor, functionEndLength)}))
                 << FaultMarks(editor).size() << " marks";
             EXPECT_EQ(MarginMarkLines(editor), std::vector<int>{procedureEndLine});
             EXPECT_EQ(CaretLine(editor), procedureEndLine);
             EXPECT_EQ(StatusText(workbench), message);
             SaveScreenshot("block-fault-method-end.png");
         }},

        {"save: the message line counts one fault; start again",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             EXPECT_EQ(StatusText(workbench), "Непарных конструкций в модуле: 1");
             EXPECT_EQ(SplitLines(samples.Read(module)), lines);
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
         },
         [&] {
             ExpectShownLines(reopened, lines);
             EXPECT_TRUE(WaitForMarks(reopened, {endWord(reopened, functionEndLength)}));
         }},

        {"after the new start, double-click the word and type the procedure's end back",
         [&] {
             const sptr_t start = Sci(reopened, SCI_POSITIONFROMLINE, procedureEndLine);
             ASSERT_TRUE(again.DoubleClickAt(reopened, PointAt(reopened, start + 4)));
             ASSERT_TRUE(again.WaitForInputIdle());
             ASSERT_EQ(CaretLine(reopened), procedureEndLine);
             EXPECT_EQ(StatusText(again), message);
             ASSERT_TRUE(again.TypeText("КонецПроцедуры"));
             lines[procedureEndLine] = "КонецПроцедуры // Отладка()";
         },
         [&] {
             ExpectShownLines(reopened, lines);
             EXPECT_TRUE(WaitForMarks(reopened, {})) << FaultMarks(reopened).size() << " marks left";
             EXPECT_EQ(StatusText(again), "") << "the mended fault's message";
             ASSERT_TRUE(again.PressChord({VK_CONTROL, 'S'}));
             ASSERT_TRUE(again.WaitForInputIdle());
             EXPECT_EQ(samples.Read(module), original);
             std::string box;
             EXPECT_EQ(again.Close(box), 0) << box;
         }},
    });
}
