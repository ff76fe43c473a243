// The state of the component's features, tested without a window: the modified-line
// record, the paired-word search over a document of Scintilla's own, the colour marker
// pool, copy on select, the fold-hint wait, the line-number step and the fold-state block.
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scintilla.h"

#include "builtin_document.h"

#include "colour_markers.h"
#include "component_ext.h"
#include "copy_on_select.h"
#include "fold_hints.h"
#include "fold_state.h"
#include "line_number_step.h"
#include "mod_marks.h"
#include "paired_words.h"
#include "word_set.h"

namespace component {
namespace {

std::string Marks(const ModMarks &marks) {
    std::string text;
    for (std::ptrdiff_t line = 0; line < marks.Count(); line++)
        text.push_back(static_cast<char>('0' + marks.At(line)));
    return text;
}

std::string StaleLines(const ModMarks &marks) {
    std::string text;
    for (std::ptrdiff_t line = 0; line < marks.Count(); line++)
        text.push_back(marks.IsStale(line) ? 's' : '.');
    return text;
}

TEST(ModMarksRecord, EditsMarkTheirLinesAndMoveTheOthers) {
    ModMarks marks(6);
    marks.Shown(0, 5);
    marks.Inserted(1, 0);
    marks.Saved();
    marks.Inserted(3, 2);  // two new lines after line 3
    EXPECT_EQ(Marks(marks), "02011100");
    marks.Deleted(2, 3);  // lines 3 to 5 joined to line 2
    EXPECT_EQ(Marks(marks), "02100");
    // More removed than the text has, or an edit past its end, stay inside it.
    marks.Deleted(3, 10);
    EXPECT_EQ(Marks(marks), "0211");
    marks.Inserted(99, 0);
    EXPECT_EQ(Marks(marks), "0211");

    const std::uint8_t foreign[] = {SC_MODMARK_SAVED, 7, SC_MODMARK_MODIFIED};
    marks.Set(foreign, sizeof foreign);  // unknown values and lines past the block: none
    EXPECT_EQ(Marks(marks), "2010");
    EXPECT_EQ(marks.Next(-1), 0);
    EXPECT_EQ(marks.Next(0), 2);
    EXPECT_EQ(marks.Next(2), 2);  // none after: the line itself
    EXPECT_EQ(marks.Previous(-1), 2);
    EXPECT_EQ(marks.Previous(2), 0);
    EXPECT_EQ(marks.Previous(0), 0);
    marks.Reset();
    EXPECT_EQ(Marks(marks), "0000");
    EXPECT_EQ(marks.Next(-1), -1);
}

// Which lines still have to show their marks: the bounds move with the lines inserted and
// deleted above them, and shrink from the ends as lines are shown.
TEST(ModMarksRecord, StaleLinesFollowTheTextUntilShown) {
    ModMarks marks(10);
    marks.Shown(0, 9);
    std::ptrdiff_t first = -1;
    std::ptrdiff_t last = -1;
    EXPECT_FALSE(marks.Stale(first, last));

    marks.Inserted(5, 0);
    marks.Inserted(7, 0);
    marks.Inserted(1, 2);  // lines 2 and 3 are new; 5 and 7 are now 7 and 9
    EXPECT_EQ(StaleLines(marks), ".sss...s.s..");
    ASSERT_TRUE(marks.Stale(first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 9);

    marks.Shown(7, 7);  // in the middle: the bounds stay
    EXPECT_EQ(StaleLines(marks), ".sss.....s..");
    marks.Shown(0, 3);  // from the first end: the bounds shrink
    ASSERT_TRUE(marks.Stale(first, last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 9);
    marks.Deleted(2, 8);  // the stale line 9 is gone, joined to line 2
    EXPECT_EQ(StaleLines(marks), "..s.");
    marks.Shown(0, 3);
    EXPECT_FALSE(marks.Stale(first, last));
}

// The global module's names: whole words only, whatever their order, blanks and line
// ends, and none of another length or first letter; the same list again is no change
// (the text is not lexed again for it).
TEST(WordSetLookup, WholeWordsOfTheListOnly) {
    WordSet set;
    EXPECT_FALSE(set.Contains("а"));
    EXPECT_FALSE(set.Contains(""));
    EXPECT_TRUE(set.Set("получитьвсе получить\r\nа\tполучитьвсе  б"));
    const struct {
        const char *word;
        bool in;
    } cases[] = {
        {"получить", true}, {"получитьвсе", true}, {"а", true}, {"б", true},
        {"получ", false}, {"получитьвсеещё", false}, {"в", false}, {"", false}, {"аб", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(set.Contains(c.word), c.in) << c.word;
    EXPECT_FALSE(set.Set("б а получить получитьвсе"));
    EXPECT_TRUE(set.Set("в"));
    EXPECT_FALSE(set.Contains("а"));
    EXPECT_TRUE(set.Contains("в"));
    EXPECT_TRUE(set.Set(""));
    EXPECT_FALSE(set.Contains("в"));
}

TEST(PairedWordsShift, ThePairMovesWithTheTextAndAnEditedWordDropsOut) {
    using Range = LexerBuiltin::WordRange;
    const struct {
        const char *edit;
        Sci_Position position;
        Sci_Position length;
        bool inserted;
        Range first;
        Range second;
    } cases[] = {
        {"insert before both", 0, 3, true, {13, 4}, {23, 9}},
        {"insert at the first word", 10, 1, true, {11, 4}, {21, 9}},
        {"insert into the first word", 11, 1, true, {-1, 0}, {21, 9}},
        {"insert between", 15, 2, true, {10, 4}, {22, 9}},
        {"insert after both", 40, 2, true, {10, 4}, {20, 9}},
        {"delete before both", 2, 5, false, {5, 4}, {15, 9}},
        {"delete into the first word", 8, 3, false, {-1, 0}, {17, 9}},
        {"delete between", 14, 6, false, {10, 4}, {14, 9}},
        {"delete across both", 5, 30, false, {-1, 0}, {-1, 0}},
    };
    for (const auto &c : cases) {
        PairedWords paired;
        paired.Set({Range{10, 4}, Range{20, 9}});
        EXPECT_TRUE(paired.Shift(c.position, c.length, c.inserted)) << c.edit;
        EXPECT_EQ(paired.Words()[0].start, c.first.start) << c.edit;
        EXPECT_EQ(paired.Words()[1].start, c.second.start) << c.edit;
        EXPECT_EQ(paired.Words()[1].length, c.second.length) << c.edit;
    }
    PairedWords none;
    EXPECT_FALSE(none.Shift(0, 5, true));
}

TEST(PairedWordSearch, FindsThePartnerInTheStyledText) {
    const std::string text =
        "Процедура А(Б) Экспорт\r\n"
        "\tЕсли Б Тогда // КонецЕсли\r\n"
        "\t\tВ = \"Если\"; Г.Если = 1;\r\n"
        "\t\tДля Д = 1 По 2 Цикл Пока Е Цикл КонецЦикла; КонецЦикла;\r\n"
        "\tИначеЕсли Ж Тогда\r\n"
        "\tКонецЕсли;\r\n"
        "КонецПроцедуры\r\n"
        "Процедура З() Экспорт Далее\r\n"
        "Функция И()\r\n"
        "\tIf 1 Then EndIf;\r\n"
        "КонецФункции\r\n";
    auto at = [&](const char *word, size_t from = 0) { return static_cast<Sci_Position>(text.find(word, from)); };
    const Sci_Position loops = at("Для");
    const struct {
        const char *what;
        Sci_Position position;
        Sci_Position word;
        Sci_Position partner;
    } cases[] = {
        {"the caret at a word's start", at("Если"), at("Если"), at("КонецЕсли;")},
        {"the caret just after the word", at("Если") + 4, at("Если"), at("КонецЕсли;")},
        {"a branch goes back to its opener", at("ИначеЕсли") + 2, at("ИначеЕсли"), at("Если")},
        {"a closer past a comment and a string", at("КонецЕсли;"), at("КонецЕсли;"), at("Если")},
        {"a loop counted by its Цикл", loops, loops, at("КонецЦикла;", at("КонецЦикла") + 1)},
        {"the inner loop", at("Пока"), at("Пока"), at("КонецЦикла")},
        {"a procedure with Экспорт", 0, 0, at("КонецПроцедуры")},
        {"a function after a forward declaration", at("КонецФункции"), at("КонецФункции"), at("Функция")},
        {"English words", at("If"), at("If"), at("EndIf")},
    };
    BuiltinDocument doc(text);
    for (const auto &c : cases) {
        PairedWords::Ranges pair{};
        ASSERT_TRUE(FindPairedWords(doc.Doc(), c.position, pair)) << c.what;
        EXPECT_EQ(pair[0].start, c.word) << c.what;
        EXPECT_EQ(pair[1].start, c.partner) << c.what;
    }
    const struct {
        const char *what;
        Sci_Position position;
    } none[] = {
        {"in a comment", at("КонецЕсли")},
        {"in a string", at("Если\"") + 1},
        {"a member after a dot", at(".Если") + 2},
        {"a forward declaration", at("Процедура З")},
        {"a word that opens no block", at("Тогда")},
        {"past the end", static_cast<Sci_Position>(text.size()) + 5},
        {"before the start", -3},
    };
    for (const auto &c : none) {
        PairedWords::Ranges pair{};
        EXPECT_FALSE(FindPairedWords(doc.Doc(), c.position, pair)) << c.what;
    }
}

TEST(PairedWordSearch, StylesOnlyAsFarAsTheSearchGoes) {
    std::string text = "Если А Тогда\r\n\tБ();\r\nКонецЕсли;\r\n";
    for (int line = 0; line < 20000; line++)
        text += "\tВ = Г + 1;\r\n";
    BuiltinDocument doc(text);
    PairedWords::Ranges pair{};
    ASSERT_TRUE(FindPairedWords(doc.Doc(), 0, pair));
    EXPECT_EQ(pair[1].start, static_cast<Sci_Position>(text.find("КонецЕсли")));
    EXPECT_LT(doc.Styled(), 10000);
}

TEST(ColourMarkerPool, OneMarkerAColourTakenBackWhenNoLineShowsIt) {
    std::map<int, int> defined;  // marker -> colour
    std::vector<int> shownMarkers;
    const ColourMarkers::Send send = [&](unsigned int msg, uptr_t wParam, sptr_t lParam) -> sptr_t {
        if (msg == SCI_MARKERSETBACK)
            defined[static_cast<int>(wParam)] = static_cast<int>(lParam);
        if (msg == SCI_MARKERNEXT) {
            for (const int marker : shownMarkers) {
                if (static_cast<unsigned int>(lParam) & (1u << marker))
                    return 0;
            }
            return -1;
        }
        if (msg == SCI_MARKERDELETEALL)
            defined.erase(static_cast<int>(wParam));
        return 0;
    };
    ColourMarkers colours;
    EXPECT_FALSE(colours.AnyDefined());
    EXPECT_EQ(colours.MarkerFor(-1, send), -1);
    const int red = colours.MarkerFor(0x0000FF, send);
    EXPECT_EQ(red, ColourMarkers::first);
    EXPECT_EQ(colours.MarkerFor(0x0000FF, send), red);
    EXPECT_EQ(defined[red], 0x0000FF);
    for (int colour = 1; colour < ColourMarkers::last; colour++)
        EXPECT_GT(colours.MarkerFor(colour, send), red);
    // All taken, every one shown but the red one: the red one's marker is taken back.
    for (int marker = ColourMarkers::first + 1; marker <= ColourMarkers::last; marker++)
        shownMarkers.push_back(marker);
    EXPECT_EQ(colours.MarkerFor(0x00FF00, send), red);
    EXPECT_EQ(defined[red], 0x00FF00);
    // All shown: the colours share the markers in turn rather than go without.
    shownMarkers.push_back(red);
    const int shared = colours.MarkerFor(0xFF0000, send);
    EXPECT_GE(shared, ColourMarkers::first);
    EXPECT_LE(shared, ColourMarkers::last);
    colours.Clear(send);
    EXPECT_FALSE(colours.AnyDefined());
    EXPECT_TRUE(defined.empty());
}

// Copy on select decides from what it is told at the edges of the user's input.
TEST(CopyOnSelectState, OnlyTheUsersFinishedSelectionIsCopiedOnce) {
    CopyOnSelect copy;
    copy.Seen(0, 4, true);
    EXPECT_FALSE(copy.Wants(false)) << "off until enabled";
    copy.Enable();
    copy.Seen(0, 0, false);
    copy.Seen(0, 4, true);
    EXPECT_FALSE(copy.Wants(true)) << "the mouse still drags it";
    EXPECT_TRUE(copy.Wants(false));
    EXPECT_FALSE(copy.Wants(false)) << "copied once";
    copy.Seen(0, 4, true);
    EXPECT_FALSE(copy.Wants(false)) << "the same selection again";
    copy.Seen(2, 6, false);
    EXPECT_FALSE(copy.Wants(false)) << "the program's";
    copy.Edited();
    copy.Seen(2, 3, true);
    EXPECT_FALSE(copy.Wants(false)) << "what an edit leaves";
    copy.Seen(5, 5, true);
    EXPECT_FALSE(copy.Wants(false)) << "an empty selection";
    copy.Seen(5, 9, true);
    EXPECT_TRUE(copy.Wants(false));
}

TEST(FoldHintWait, OneHintPerRestOnTheSameLine) {
    FoldHints hints;
    hints.SetOn(true);
    EXPECT_TRUE(hints.MovedTo(10, 20, 3));
    hints.Wait(3);
    EXPECT_FALSE(hints.MovedTo(12, 20, 3)) << "still over the same field";
    EXPECT_EQ(hints.X(), 12);
    EXPECT_EQ(hints.Due(-1), -1) << "the mouse left the field before the wait was over";
    EXPECT_EQ(hints.Due(3), 3);
    EXPECT_EQ(hints.Due(3), -1) << "sent already";
    EXPECT_TRUE(hints.Cancel());
    EXPECT_FALSE(hints.Cancel());
    EXPECT_EQ(hints.Due(3), -1);
}

TEST(LineNumberSteps, TheMarginChangesOnlyWhenTheStepDoes) {
    LineNumberStep step;
    EXPECT_EQ(step.Set(1), LineNumberStep::Change::none);
    EXPECT_EQ(step.Set(0), LineNumberStep::Change::none);
    EXPECT_EQ(step.Set(5), LineNumberStep::Change::toStep);
    EXPECT_EQ(step.TextFor(3), "");
    EXPECT_EQ(step.TextFor(4), "5");
    EXPECT_EQ(step.TextFor(9), "10");
    EXPECT_EQ(step.Set(-2), LineNumberStep::Change::toEveryLine);
    EXPECT_FALSE(step.Stepped());
}

TEST(FoldStateBlock, RoundTripsAndRefusesDamagedBlocks) {
    FoldState state;
    state.lineCount = 500;
    state.collapsed = {3, 40, 41, 499};
    void *block = StoreFoldState(nullptr, state);
    ASSERT_NE(block, nullptr);
    FoldState read;
    ASSERT_TRUE(ReadFoldState(block, 32, read));
    EXPECT_EQ(read.lineCount, 500u);
    EXPECT_EQ(read.collapsed, state.collapsed);

    std::uint32_t words[8];
    std::memcpy(words, block, sizeof words);
    auto damaged = [&](int word, std::uint32_t value, std::size_t available) {
        std::uint32_t copy[8];
        std::memcpy(copy, words, sizeof copy);
        copy[word] = value;
        FoldState out;
        out.lineCount = 7;
        const bool ok = ReadFoldState(copy, available, out);
        return !ok && out.lineCount == 0 && out.collapsed.empty();
    };
    EXPECT_TRUE(damaged(0, 0, 32)) << "no magic";
    EXPECT_TRUE(damaged(1, 64, 32)) << "longer than the block";
    EXPECT_TRUE(damaged(1, 8, 32)) << "shorter than its header";
    EXPECT_TRUE(damaged(3, 5, 32)) << "more lines than it holds";
    EXPECT_TRUE(damaged(3, 4, 31)) << "a block smaller than it says";
    const std::uint32_t zeros[8] = {};
    EXPECT_FALSE(ReadFoldState(zeros, sizeof zeros, read)) << "the empty state";
    std::free(block);
}

}  // namespace
}  // namespace component
