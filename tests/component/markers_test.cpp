// Modified-line markers through edits, save, get/set, navigation and reset; paired
// keywords; fold hints; copy on selection.
#include "component_fixture.h"

#include "scintilla_document.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace component_test {
namespace {

// Fixture that puts two readings of the same state side by side: the mark bytes the component
// hands out, and the markers Scintilla holds for a line. The tests below compare one with the
// other after edits, saves and block loads.
class Markers : public Component {
protected:
    // Fetches one byte per line into a heap block of exactly that size and turns each into a
    // digit: 0 unmodified, 1 changed since the last save, 2 changed before it. On success the
    // message answers with the pointer it was given, which is checked before the bytes are used.
    std::string Marks() {
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        void *block = std::malloc(static_cast<size_t>(lines));
        EXPECT_EQ(Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(block)), reinterpret_cast<sptr_t>(block));
        std::string marks;
        for (sptr_t line = 0; line < lines; line++)
            marks.push_back(static_cast<char>('0' + static_cast<unsigned char *>(block)[line]));
        std::free(block);
        return marks;
    }
    // Keeps just bits 21 and 22 of the line's marker set, so a marker of another number on the
    // line cannot upset a comparison.
    sptr_t Shown(int line) { return Call(SCI_MARKERGET, line) & ((1 << 21) | (1 << 22)); }
};

TEST_F(Markers, LifeCycleThroughEditsSaveAndReset) {
    SetText("а\r\nб\r\nв\r\nг\r\nд");
    Call(SCI_SETUNDOCOLLECTION, 0);
    Call(SCI_RESETMODMARKS);
    EXPECT_EQ(Marks(), "00000");
    Call(SCI_INSERTTEXT, Call(SCI_POSITIONFROMLINE, 1), "x");
    EXPECT_EQ(Marks(), "01000");
    Call(SCI_MODMARKSSAVED);
    EXPECT_EQ(Marks(), "02000");
    // Two new lines after line 3: only they differ from the saved text, not the line
    // whose end they were typed at.
    Call(SCI_INSERTTEXT, Call(SCI_GETLINEENDPOSITION, 3), "\r\nн1\r\nн2");
    EXPECT_EQ(Marks(), "0200110");
    // What is marked shows as markers 21 (since the save) and 22 (before it).
    EXPECT_EQ(Shown(1), 1 << 22);
    EXPECT_EQ(Shown(4), 1 << 21);
    EXPECT_EQ(Shown(3), 0);
    // Deleting them again leaves the saved text: nothing of it is marked since the save.
    Call(SCI_DELETERANGE, Call(SCI_GETLINEENDPOSITION, 3),
         Call(SCI_GETLINEENDPOSITION, 5) - Call(SCI_GETLINEENDPOSITION, 3));
    EXPECT_EQ(Marks(), "02000");
    EXPECT_EQ(Call(SCI_GETLINECOUNT), 5);
    EXPECT_EQ(Shown(4), 0);
    // A saved line deleted shows a mark of its own at the line that took its place.
    Call(SCI_DELETERANGE, Call(SCI_POSITIONFROMLINE, 2), Call(SCI_POSITIONFROMLINE, 3) - Call(SCI_POSITIONFROMLINE, 2));
    EXPECT_EQ(Marks(), "0200");
    EXPECT_EQ(Call(SCI_MARKERGET, 2) & (1 << 24), 1 << 24);
    EXPECT_EQ(Call(SCI_MODBLOCKSTART, 2), 2);
    EXPECT_EQ(Call(SCI_MODBLOCKEND, 2), 2);
    Call(SCI_RESETMODMARKS);
    EXPECT_EQ(Marks(), "0000");
    EXPECT_EQ(Call(SCI_MARKERGET, 2) & (1 << 24), 0);
    EXPECT_EQ(Call(SCI_MODBLOCKSTART, 2), -1);
}

TEST_F(Markers, SetTextMarksEveryNewLineAndTypingMarksTheLine) {
    // The empty text the component started with has one empty line, which the last
    // line still is.
    SetText("а\r\nб\r\n");
    EXPECT_EQ(Marks(), "110");
    Call(SCI_RESETMODMARKS);
    Call(SCI_GOTOPOS, 1);
    SendMessageA(editor, WM_CHAR, 'x', 0);
    EXPECT_EQ(Marks(), "100");
}

// A whole text loaded or marks set from a block change the markers of every line at once:
// each line shows its mark, the parent is told of none of the component's own markers,
// and the caller's notification mask is as it was.
TEST_F(Markers, ManyLinesAtOnceShowEveryMarkSilently) {
    std::string text;
    for (int line = 0; line < 400; line++)
        text += "строка\r\n";
    notifications.clear();
    SetText(text);
    // Counts the marker changes reported to the parent since the list was last cleared. It is
    // called several times, so the count runs on through the test: 0 after the load, 0 after the
    // block, 1 after the caller's own marker.
    const auto markerNotices = [] {
        int n = 0;
        for (const SCNotification &scn : notifications) {
            if (scn.nmhdr.code == SCN_MODIFIED && (scn.modificationType & SC_MOD_CHANGEMARKER))
                n++;
        }
        return n;
    };
    EXPECT_EQ(Shown(0), 1 << 21);
    EXPECT_EQ(Shown(399), 1 << 21);
    EXPECT_EQ(markerNotices(), 0);
    EXPECT_EQ(Call(SCI_GETMODEVENTMASK), SC_MODEVENTMASKALL);

    unsigned char *block = static_cast<unsigned char *>(std::malloc(401));
    for (int line = 0; line <= 400; line++)
        block[line] = static_cast<unsigned char>(line % 3);
    Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
    std::free(block);
    EXPECT_EQ(Shown(300), 0);
    EXPECT_EQ(Shown(301), 1 << 21);
    EXPECT_EQ(Shown(302), 1 << 22);
    EXPECT_EQ(markerNotices(), 0);
    // The caller's own markers are still reported.
    Call(SCI_MARKERADD, 5, 0);
    EXPECT_EQ(markerNotices(), 1);
}

// A whole text set again as it was marks nothing, and the paint shows so without being
// asked: the markers Scintilla draws, read from its document, are the saved text's.
TEST_F(Markers, WholeTextSetAgainIsPairedByThePaint) {
    std::string text;
    for (int line = 0; line < 300; line++)
        text += "строка " + std::to_string(line) + "\r\n";
    SetText(text);
    Call(SCI_RESETMODMARKS);
    SetText(text);
    SendMessageW(editor, WM_PAINT, 0, 0);
    auto *doc = reinterpret_cast<Scintilla::Internal::Document *>(Call(SCI_GETDOCPOINTER));
    const sptr_t onScreen = Call(SCI_LINESONSCREEN);
    ASSERT_GT(onScreen, 0);
    for (sptr_t line = 0; line < onScreen; line++)
        EXPECT_EQ(doc->GetMark(line, false) & ((1 << 21) | (1 << 22)), 0) << "line " << line;
    EXPECT_EQ(Marks(), std::string(301, '0'));
}

TEST_F(Markers, SetModMarksReadsNoFurtherThanTheBlock) {
    SetText("а\r\nб\r\nв\r\nг");
    // A block of an older, shorter text: lines beyond it count as unmodified.
    unsigned char *shorter = static_cast<unsigned char *>(std::malloc(2));
    shorter[0] = 2;
    shorter[1] = 1;
    Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(shorter));
    EXPECT_EQ(Marks(), "2100");
    std::free(shorter);
    // The 7 is not a mark value and reads back as 0, while the valid bytes around it are kept. The
    // array is copied to the heap first, since a pointer to the stack has no block size to ask
    // for.
    unsigned char values[] = {0, 7, 1, 2};
    void *block = std::malloc(4);
    std::memcpy(block, values, 4);
    Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
    EXPECT_EQ(Marks(), "0012");
    std::free(block);
    // GETMODMARKS fills the caller's block where it is, one byte a line, and refuses
    // one too small for that, leaving it as it was.
    void *larger = std::calloc(1, 6);
    EXPECT_EQ(Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(larger)), reinterpret_cast<sptr_t>(larger));
    EXPECT_EQ(std::memcmp(larger, "\0\0\1\2\0\0", 6), 0);
    std::free(larger);
    // Three bytes cannot hold four lines. The third line's mark is 1, so a partial fill would show
    // as a non-zero last byte.
    void *small = std::calloc(1, 3);
    EXPECT_EQ(Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(small)), 0);
    EXPECT_EQ(std::memcmp(small, "\0\0\0", 3), 0);
    std::free(small);
    EXPECT_EQ(Call(SCI_GETMODMARKS, 0), 0);
}

TEST_F(Markers, NextAndPreviousDoNotWrapAround) {
    SetText("а\r\nб\r\nв\r\nг\r\nд\r\nе");
    Call(SCI_RESETMODMARKS);
    unsigned char values[] = {0, 1, 0, 2, 0, 0};
    void *block = std::malloc(6);
    std::memcpy(block, values, 6);
    Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
    std::free(block);
    const struct {
        unsigned int msg;
        int from;
        int expected;
    } cases[] = {
        {SCI_NEXTMODLINE, -1, 1}, {SCI_NEXTMODLINE, 1, 3}, {SCI_NEXTMODLINE, 3, 3}, {SCI_NEXTMODLINE, 5, 5},
        {SCI_PREVMODLINE, -1, 3}, {SCI_PREVMODLINE, 3, 1}, {SCI_PREVMODLINE, 1, 1}, {SCI_PREVMODLINE, 5, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Call(c.msg, c.from), c.expected) << c.msg << " from " << c.from;
}

// Lines of a whole text wait for the paint, which shows those on the screen; the rest
// stay out of date through later edits, saves and scrolling until read or painted. Seeded
// edits of a text longer than a screen, painted in between, must leave every line showing
// its mark whenever the markers are read.
TEST_F(Markers, LinesShownLaterFollowTheirMarksThroughEdits) {
    std::string text;
    for (int line = 0; line < 300; line++)
        text += "строка " + std::to_string(line) + "\r\n";
    SetText(text);
    Call(SCI_RESETMODMARKS);
    std::mt19937 random(20261218);
    const auto pick = [&random](sptr_t limit) {
        return static_cast<sptr_t>(random() % static_cast<unsigned>(limit > 0 ? limit : 1));
    };
    // Many lines at once are paired with the saved text only at the paint or when asked.
    std::string block;
    for (int line = 0; line < 120; line++)
        block += "строка " + std::to_string(line * 7) + "\r\n";
    for (int step = 0; step < 300; step++) {
        const sptr_t length = Call(SCI_GETLENGTH);
        switch (pick(6)) {
        case 0:
            Call(SCI_INSERTTEXT, Call(SCI_POSITIONFROMLINE, pick(Call(SCI_GETLINECOUNT))),
                 pick(8) == 0 ? block.c_str() : pick(2) ? "новая\r\nещё\r\n" : "x");
            break;
        case 1: {
            const sptr_t from = pick(length);
            Call(SCI_DELETERANGE, from, std::min<sptr_t>(pick(40), length - from));
            break;
        }
        case 2:
            if (pick(4) == 0)
                Call(pick(2) ? SCI_MODMARKSSAVED : SCI_RESETMODMARKS);
            break;
        case 3: {
            // Hidden lines part display lines from document lines.
            const sptr_t line = pick(Call(SCI_GETLINECOUNT));
            if (pick(3) == 0)
                Call(SCI_HIDELINES, line + 1, std::min(line + 1 + pick(30), Call(SCI_GETLINECOUNT) - 1));
            else
                Call(SCI_SETFIRSTVISIBLELINE, pick(Call(SCI_GETLINECOUNT)));
            break;
        }
        default:
            SendMessageW(editor, WM_PAINT, 0, 0);
            break;
        }
        if (step % 25 == 24) {
            const std::string marks = Marks();
            for (sptr_t line = 0; line < static_cast<sptr_t>(marks.size()); line++) {
                const sptr_t wanted = marks[line] == '1' ? 1 << 21 : marks[line] == '2' ? 1 << 22 : 0;
                ASSERT_EQ(Shown(static_cast<int>(line)), wanted) << "line " << line << ", step " << step;
            }
        }
    }
}

class PairedWords : public Component {};

TEST_F(PairedWords, HighlightsTheKeywordAndItsPartner) {
    UseBuiltinLexer({});
    const std::string text =
        "Процедура А()\r\n"
        "\tЕсли Б Тогда\r\n"
        "\t\tЕсли В Тогда Г . КонецЕсли(); КонецЕсли;\r\n"  // a member is no partner
        "\tИначе\r\n"
        "\tКонецЕсли;\r\n"
        "\tПока Д Цикл\r\n"
        "\tКонецЦикла;\r\n"
        "\tПопытка\r\n"
        "\tКонецПопытки;\r\n"
        "КонецПроцедуры\r\n"
        "Процедура Е() Далее\r\n";
    SetText(text);
    Call(SCI_COLOURISE, 0, -1);
    // Gives the offset of the first match. Where a word occurs several times, the search string
    // includes the text after it: "КонецЕсли;" followed by "Пока" on the next line is the outer
    // end, followed by "Иначе" the inner one.
    auto at = [&](const char *word, size_t from = 0) {
        return static_cast<sptr_t>(text.find(word, from));
    };
    // Partners are not always mutual. "Пока" leads to "КонецЦикла", which leads back to "Цикл";
    // "Иначе" leads to "Если", which leads to "КонецЕсли". A position inside a word counts as the
    // word. The last procedure has no end and "Б" is no keyword, so both give -1.
    const struct {
        sptr_t position;
        sptr_t partner;
    } cases[] = {
        {at("Процедура"), at("КонецПроцедуры")},
        {at("КонецПроцедуры") + 3, at("Процедура")},
        {at("Если"), at("КонецЕсли;\r\n\tПока")},
        {at("КонецЕсли;\r\n\tПока"), at("Если")},
        {at("Если В"), at("КонецЕсли;\r\n\tИначе")},
        {at("Иначе"), at("Если")},
        {at("Пока"), at("КонецЦикла")},
        {at("Цикл"), at("КонецЦикла")},
        {at("КонецЦикла"), at("Цикл")},
        {at("Попытка"), at("КонецПопытки")},
        {at("Процедура Е"), -1},
        {at("Б Тогда"), -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Call(SCI_HIGHLIGHTPAIREDWORD, 0, c.position), c.partner) << "at " << c.position;

    // Both words are drawn in style 40, yet the caller still sees keywords.
    Call(SCI_HIGHLIGHTPAIREDWORD, 0, at("Пока"));
    const std::string line5 = Styles(5);
    EXPECT_EQ(line5, "033330703333");
    // SCI_GETSTYLEDTEXT returns each character followed by its style byte, and two zero bytes at
    // the end. One character thus needs four bytes, and its style is at index 1. This reading
    // shows style 40 where Styles shows the keyword style.
    auto raw = [&](sptr_t pos) {
        char styled[4] = {};
        Sci_TextRange range{{static_cast<Sci_PositionCR>(pos), static_cast<Sci_PositionCR>(pos + 1)}, styled};
        Call(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<sptr_t>(&range));
        return static_cast<unsigned char>(styled[1]);
    };
    EXPECT_EQ(raw(at("Пока")), STYLE_PAIREDWORD);
    EXPECT_EQ(raw(at("КонецЦикла")), STYLE_PAIREDWORD);
    // Only the word asked about and its partner change style; "Цикл" belongs to the same loop but
    // stays a plain keyword.
    EXPECT_EQ(raw(at("Цикл")), SCE_1C_KEYWORD);
    // Restyling keeps the pair; clearing gives the words their keyword style back.
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(raw(at("КонецЦикла")), STYLE_PAIREDWORD);
    Call(SCI_HIGHLIGHTPAIREDWORD, 0, -1);
    EXPECT_EQ(raw(at("Пока")), SCE_1C_KEYWORD);
    EXPECT_EQ(raw(at("КонецЦикла")), SCE_1C_KEYWORD);
}

TEST_F(PairedWords, OwnBackgroundShowsOnTheCaretLineOnlyWhenItDiffers) {
    UseBuiltinLexer({});
    SetText("Если А Тогда\r\nКонецЕсли;\r\n");
    Call(SCI_COLOURISE, 0, -1);
    const int indicator = 20;  // drawn under the text, over the caret line
    for (const sptr_t mode : {0, -1}) {
        // The pair is cleared before each mode, so an indicator left by the previous round cannot
        // be taken for a result of this one.
        Call(SCI_HIGHLIGHTPAIREDWORD, 0, -1);
        Call(SCI_SETCARETLINEBACK, 0xFFE0E0, mode);
        Call(SCI_HIGHLIGHTPAIREDWORD, 0, 2);
        EXPECT_EQ(Call(SCI_INDICATORVALUEAT, indicator, 0) != 0, mode == 0) << mode;
        // The first line takes 12 characters and a two-byte line end, so the second starts at 14
        // and position 16 lies inside "КонецЕсли", the partner.
        EXPECT_EQ(Call(SCI_INDICATORVALUEAT, indicator, 16) != 0, mode == 0) << mode;
    }
    Call(SCI_SETCARETLINEBACK, 0xFFE0E0, 0);
    Call(SCI_HIGHLIGHTPAIREDWORD, 0, 2);
    Call(SCI_HIGHLIGHTPAIREDWORD, 0, -1);
    EXPECT_EQ(Call(SCI_INDICATORVALUEAT, indicator, 0), 0);
}

TEST_F(Markers, InvertedSelectionTurnsTheTextColoursAround) {
    Call(SCI_STYLESETBACK, STYLE_DEFAULT, 0xFFFFF0);
    // Without a colour of its own the selection is inverted: its background is the default
    // background with all bits flipped, 0xFFFFF0 to 0x00000F, and its text takes the default
    // background colour. The mask drops the alpha byte that element colours carry on top.
    Call(SCI_SETSELFORE, 0, -1);
    EXPECT_EQ(Call(SCI_GETELEMENTCOLOUR, SC_ELEMENT_SELECTION_BACK) & 0xFFFFFF, 0x00000F);
    EXPECT_EQ(Call(SCI_GETELEMENTCOLOUR, SC_ELEMENT_SELECTION_TEXT) & 0xFFFFFF, 0xFFFFF0);
    Call(SCI_SETSELFORE, 1, 0x0000FF);
    EXPECT_EQ(Call(SCI_GETELEMENTCOLOUR, SC_ELEMENT_SELECTION_TEXT) & 0xFFFFFF, 0x0000FF);
}

TEST_F(Markers, DirectStatusFunctionAnswersThroughTheAdditions) {
    using StatusFunction = sptr_t (*)(sptr_t, unsigned int, uptr_t, sptr_t, int *);
    auto status = reinterpret_cast<StatusFunction>(Call(SCI_GETDIRECTSTATUSFUNCTION));
    // Starts at a value other than SC_STATUS_OK, so the check below passes only if the function
    // really writes the status.
    int code = -1;
    SetText("а\r\nб");
    Call(SCI_RESETMODMARKS);
    EXPECT_EQ(status(ptr, SCI_NEXTMODLINE, 0, 0, &code), 0);
    EXPECT_EQ(code, SC_STATUS_OK);
}

class FoldHints : public Component {};

TEST_F(FoldHints, DwellOnTheHintFieldNotifiesTheParent) {
    UseBuiltinLexer({"fold.methods"});
    SetText("Процедура А()\r\n\tБ();\r\nКонецПроцедуры\r\nВ();\r\n");
    Call(SCI_COLOURISE, 0, -1);
    Call(SCI_SETFOLDFLAGS, SC_FOLDFLAG_HINTS | SC_FOLDFLAG_LINEAFTER_CONTRACTED);
    Call(SCI_SETMOUSEDWELLTIME, 100);
    // The hint field belongs to a contracted block, so the fold is closed and the window painted
    // before the mouse is moved over it.
    Call(SCI_FOLDLINE, 0, SC_FOLDACTION_CONTRACT);
    UpdateWindow(editor);
    const sptr_t lineEnd = Call(SCI_GETLINEENDPOSITION, 0);
    // The point is one "n" and 4 pixels to the right of the line's end and 3 pixels below its top,
    // which falls inside the field. Adding 200 pixels leaves it on the same line but past the
    // field.
    const int x = static_cast<int>(Call(SCI_POINTXFROMPOSITION, 0, lineEnd) +
                                   Call(SCI_TEXTWIDTH, STYLE_DEFAULT, "n") + 4);
    const int y = static_cast<int>(Call(SCI_POINTYFROMPOSITION, 0, lineEnd) + 3);
    // Away from the field: nothing.
    SendMessageA(editor, WM_MOUSEMOVE, 0, MAKELPARAM(x + 200, y));
    Pump(300);
    EXPECT_TRUE(notifications.empty() ||
                std::none_of(notifications.begin(), notifications.end(),
                             [](const SCNotification &n) { return n.nmhdr.code == SCN_FOLDHINT; }));
    // Cleared so that the search below can find only a notification caused by the second mouse
    // move.
    notifications.clear();
    SendMessageA(editor, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    Pump(300);
    auto hint = std::find_if(notifications.begin(), notifications.end(),
                             [](const SCNotification &n) { return n.nmhdr.code == SCN_FOLDHINT; });
    ASSERT_NE(hint, notifications.end());
    EXPECT_EQ(hint->line, 0);
    EXPECT_EQ(hint->position, 0);
    EXPECT_EQ(hint->nmhdr.hwndFrom, editor);
    EXPECT_EQ(hint->nmhdr.idFrom, 10017u);
    // Flag 32 is ours: Scintilla keeps only flag 16.
    EXPECT_EQ(Call(SCI_FOLDDISPLAYTEXTGETSTYLE), SC_FOLDDISPLAYTEXT_BOXED);
}

class Selection : public Component {};

TEST_F(Selection, CopyOnSelectCopiesWhatTheUserSelectsOnly) {
    const std::string text = "один два три";
    // What the clipboard holds, read back by a paste over the whole text.
    auto clipboard = [&] {
        Call(SCI_SETSEL, 0, -1);
        Call(SCI_PASTE);
        std::string pasted(static_cast<size_t>(Call(SCI_GETLENGTH)), '\0');
        Call(SCI_GETTEXT, pasted.size() + 1, &pasted[0]);
        SetText(text);
        return pasted;
    };
    auto keyWith = [&](BYTE modifier, UINT key) {
        BYTE state[256];
        GetKeyboardState(state);
        state[modifier] = 0x80;
        SetKeyboardState(state);
        SendMessageA(editor, WM_KEYDOWN, key, 1);
        state[modifier] = 0;
        SetKeyboardState(state);
    };
    auto point = [&](sptr_t pos) {
        return MAKELPARAM(Call(SCI_POINTXFROMPOSITION, 0, pos) + 1,
                          Call(SCI_POINTYFROMPOSITION, 0, pos) + 2);
    };
    SetText(text);
    Call(SCI_COPYTEXT, 1, "-");
    keyWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(clipboard(), "-") << "nothing is copied before the message";

    Call(SCI_ENABLECOPYONSELECT);
    // The owner's selections, and each step on the way to one (the caret first, then
    // the anchor), are not the user's.
    Call(SCI_SETCURRENTPOS, 8);
    Call(SCI_SETANCHOR, 5);
    Call(SCI_SETSEL, 9, 12);
    EXPECT_EQ(clipboard(), "-");

    // Shift and the arrow keys select, and each new selection is copied.
    Call(SCI_SETEMPTYSELECTION, 5);
    keyWith(VK_SHIFT, VK_RIGHT);
    keyWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(Call(SCI_GETSELECTIONEND), 7);
    EXPECT_EQ(clipboard(), "дв");

    // Ctrl+Backspace over a selection deletes the word before the caret and leaves the
    // rest selected: an edit's leftover, not a selection.
    Call(SCI_SETSEL, 0, 8);
    keyWith(VK_CONTROL, VK_BACK);
    EXPECT_EQ(Call(SCI_GETSELECTIONEND), 5);
    EXPECT_EQ(clipboard(), "дв");

    // A drag is copied once the button is up.
    SendMessageA(editor, WM_LBUTTONDOWN, MK_LBUTTON, point(0));
    SendMessageA(editor, WM_MOUSEMOVE, MK_LBUTTON, point(4));
    EXPECT_EQ(Call(SCI_GETSELECTIONEND), 4);
    SendMessageA(editor, WM_LBUTTONUP, 0, point(4));
    EXPECT_EQ(clipboard(), "один");
}

TEST_F(Selection, LineNumberStepNumbersEveryNthLine) {
    std::string text;
    for (int i = 0; i < 12; i++)
        text += "строка\r\n";
    SetText(text);
    Call(SCI_SETLINENUMBERSTEP, 5);
    // UpdateWindow paints only if some area is invalid, so the whole client area is invalidated
    // before the second call. The margin texts are read after that paint.
    ShowWindow(frame, SW_SHOW);
    UpdateWindow(editor);
    InvalidateRect(editor, nullptr, TRUE);
    UpdateWindow(editor);
    auto margin = [&](int line) {
        char buffer[16] = {};
        Call(SCI_MARGINGETTEXT, line, buffer);
        return std::string(buffer);
    };
    EXPECT_EQ(margin(0), "");
    EXPECT_EQ(margin(4), "5");
    EXPECT_EQ(margin(9), "10");
    EXPECT_EQ(margin(10), "");
    // A step of 1 numbers every line, and the margin is then an ordinary Scintilla number margin
    // again instead of one with texts.
    Call(SCI_SETLINENUMBERSTEP, 1);
    EXPECT_EQ(Call(SCI_GETMARGINTYPEN, 0), SC_MARGIN_NUMBER);
}

}  // namespace
}  // namespace component_test
