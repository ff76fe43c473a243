// Modified-line markers against the saved text: seeded edits of every kind (typing, Enter,
// deletions across lines, pastes, undo, a replacement as the host makes it, a block put
// back from the saved text, saves, the saved text or the markers handed on as to a view
// opened again), with the markers read at each change as the plug-in reads them, and after
// each one the markers are those of a full line diff of the text against the text saved
// last, and the saved text given back is that text.
#include "component_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace component_test {
namespace {

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string &text) {
    Lines lines(1);
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            lines.emplace_back();
        else
            lines.back() += text[i];
    }
    return lines;
}

// The length of a longest common subsequence of lines, the plain way.
std::size_t CommonLines(const Lines &a, const Lines &b) {
    std::vector<std::size_t> row(b.size() + 1, 0);
    for (const std::string &line : a) {
        std::size_t diagonal = 0;
        for (std::size_t j = 1; j <= b.size(); j++) {
            const std::size_t above = row[j];
            row[j] = line == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return row[b.size()];
}

class SavedText : public Component {
protected:
    std::string Text() {
        std::string text(static_cast<std::size_t>(Call(SCI_GETLENGTH)), '\0');
        Call(SCI_GETTEXT, text.size() + 1, reinterpret_cast<sptr_t>(&text[0]));
        return text;
    }
    // The markers in a block of the C heap, as a view takes them.
    void *MarksBlock() {
        void *block = std::malloc(static_cast<std::size_t>(Call(SCI_GETLINECOUNT)));
        Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(block));
        return block;
    }
    std::string Marks() {
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        void *block = MarksBlock();
        std::string marks;
        for (sptr_t line = 0; line < lines; line++)
            marks.push_back(static_cast<char>('0' + static_cast<unsigned char *>(block)[line]));
        std::free(block);
        return marks;
    }
    std::string SavedWhole() {
        std::string text(static_cast<std::size_t>(Call(SCI_GETSAVEDTEXT)), '\0');
        Call(SCI_GETSAVEDTEXT, 0, reinterpret_cast<sptr_t>(&text[0]));
        return text;
    }
    std::string SavedBlock(sptr_t line) {
        std::string text(static_cast<std::size_t>(Call(SCI_GETSAVEDBLOCK, line)), '\0');
        Call(SCI_GETSAVEDBLOCK, line, reinterpret_cast<sptr_t>(&text[0]));
        return text;
    }
    // The saved text back from the current one: every changed block and deletion place
    // replaced by the saved lines the component gives for it.
    Lines SavedFromBlocks() {
        const Lines current = SplitLines(Text());
        Lines saved;
        const auto addSaved = [&](sptr_t line) {
            const Lines block = SplitLines(SavedBlock(line));
            saved.insert(saved.end(), block.begin(), block.end() - 1);
        };
        for (sptr_t line = 0; line < static_cast<sptr_t>(current.size());) {
            if (Call(SCI_MODBLOCKSTART, line) == line) {
                const sptr_t end = Call(SCI_MODBLOCKEND, line);
                addSaved(line);
                if (end > line) {
                    line = end;
                    continue;
                }
            }
            saved.push_back(current[line]);
            line++;
        }
        // Saved lines deleted below the last line.
        const sptr_t end = static_cast<sptr_t>(current.size());
        if (Call(SCI_MODBLOCKSTART, end) == end)
            addSaved(end);
        return saved;
    }
    // A block put back as the view does: its lines replaced by the saved ones.
    void Revert(sptr_t line) {
        const sptr_t first = Call(SCI_MODBLOCKSTART, line);
        if (first < 0)
            return;
        const sptr_t end = Call(SCI_MODBLOCKEND, line);
        std::string saved = SavedBlock(line);
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        sptr_t from = first < lines ? Call(SCI_POSITIONFROMLINE, first) : Call(SCI_GETLENGTH);
        sptr_t to = end < lines ? Call(SCI_POSITIONFROMLINE, end) : Call(SCI_GETLENGTH);
        if (end >= lines && !saved.empty()) {
            // The last line has no line end: the saved lines go in without their last one.
            saved.resize(saved.size() - 2);
            if (first > 0 && first == end)
                saved.insert(0, "\r\n");
        } else if (end >= lines && first > 0) {
            from = Call(SCI_GETLINEENDPOSITION, first - 1);
        }
        Call(SCI_SETTARGETRANGE, from, to);
        Call(SCI_REPLACETARGET, saved.size(), saved.c_str());
    }
};

const char *const pool[] = {"", "Если А Тогда", "КонецЕсли;", "А = 1;", "Б = 2;", "\tВозврат;", "//"};

TEST_F(SavedText, MarkersAreTheLineDiffAgainstTheSavedTextThroughSeededEdits) {
    unsigned seed = 20270102;
    if (const char *text = std::getenv("VEXILO_SEED"))
        seed = static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    int steps = 3000;
    if (const char *text = std::getenv("VEXILO_MARKS_STEPS"))
        steps = std::atoi(text);
    std::printf("saved-text markers: seed %u, %d steps (VEXILO_SEED, VEXILO_MARKS_STEPS)\n", seed, steps);
    std::mt19937 random(seed);
    const auto pick = [&random](sptr_t limit) {
        return static_cast<sptr_t>(random() % static_cast<unsigned>(limit > 0 ? limit : 1));
    };
    const auto poolLines = [&](int count) {
        std::string text;
        for (int i = 0; i < count; i++)
            text += std::string(pool[pick(std::size(pool))]) + "\r\n";
        return text;
    };
    // The parent reads markers while the text changes, as the plug-in does: the component
    // tells it of a change before the markers hear of it.
    onNotify = [](HWND window, const SCNotification &scn) {
        if (scn.nmhdr.code == SCN_MODIFIED)
            SendMessageA(window, SCI_MARKERGET, 0, 0);
    };
    SetText(poolLines(40) + "Б = 2;");
    Call(SCI_RESETMODMARKS);
    Call(SCI_EMPTYUNDOBUFFER);
    Lines saved = SplitLines(Text());
    for (int step = 0; step < steps; step++) {
        const sptr_t length = Call(SCI_GETLENGTH);
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        const int kind = static_cast<int>(pick(10));
        std::string what;
        switch (kind) {
        case 0: {  // typing
            const char typed[] = {'1', 'А', ';', '\t'};
            const char ch = typed[pick(4)];
            Call(SCI_GOTOPOS, pick(length + 1));
            Call(SCI_ADDTEXT, 1, &ch);
            what = "typing";
            break;
        }
        case 1:  // Enter at a line's end or inside it
            Call(SCI_GOTOPOS, pick(2) ? Call(SCI_GETLINEENDPOSITION, pick(lines)) : pick(length + 1));
            Call(SCI_NEWLINE);
            what = "Enter";
            break;
        case 2: {  // a deletion, often across lines
            const sptr_t from = pick(length + 1);
            Call(SCI_DELETERANGE, from, std::min<sptr_t>(pick(60), length - from));
            what = "delete";
            break;
        }
        case 3:  // a paste of whole lines
            Call(SCI_GOTOPOS, Call(SCI_POSITIONFROMLINE, pick(lines)));
            Call(SCI_REPLACESEL, 0, poolLines(static_cast<int>(1 + pick(4))).c_str());
            what = "paste";
            break;
        case 4:
        case 5:
            Call(SCI_UNDO);
            what = "undo";
            break;
        case 6: {  // the host's replacement of a range, as a target
            const sptr_t from = pick(length + 1);
            Call(SCI_SETTARGETRANGE, from, from + std::min<sptr_t>(pick(40), length - from));
            const std::string text = poolLines(static_cast<int>(pick(3)));
            Call(SCI_REPLACETARGET, text.size(), text.c_str());
            what = "replace";
            break;
        }
        case 7:
            Revert(pick(lines + 1));
            what = "revert";
            break;
        case 8:
            switch (pick(8)) {
            case 0:
                Call(SCI_MODMARKSSAVED);
                saved = SplitLines(Text());
                what = "save";
                break;
            case 1: {  // the saved text and the markers handed on, as to a view opened again
                const std::string savedText = SavedWhole();
                void *block = MarksBlock();
                Call(SCI_SETSAVEDTEXT, reinterpret_cast<uptr_t>(block), reinterpret_cast<sptr_t>(savedText.c_str()));
                std::free(block);
                // A saved text of no lines is handed on as one empty line.
                saved = SplitLines(savedText);
                what = "hand on";
                break;
            }
            case 2: {  // the markers alone handed on: the saved lines are the unmarked ones
                void *block = MarksBlock();
                Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
                const Lines current = SplitLines(Text());
                saved.clear();
                for (std::size_t line = 0; line < current.size(); line++) {
                    if (static_cast<unsigned char *>(block)[line] != SC_MODMARK_MODIFIED)
                        saved.push_back(current[line]);
                }
                std::free(block);
                what = "markers";
                break;
            }
            }
            break;
        default:  // a whole line deleted
            Call(SCI_DELETERANGE, Call(SCI_POSITIONFROMLINE, pick(lines)),
                 Call(SCI_LINELENGTH, pick(lines)));
            what = "line";
            break;
        }
        const Lines current = SplitLines(Text());
        const std::string marks = Marks();
        ASSERT_EQ(marks.size(), current.size()) << "step " << step << " " << what;
        std::size_t modified = 0;
        for (const char mark : marks)
            modified += mark == '1';
        const std::size_t common = CommonLines(current, saved);
        ASSERT_EQ(modified, current.size() - common) << "step " << step << " " << what << ", seed " << seed
                                                     << ", marks " << marks << "\n" << ::testing::PrintToString(current) << "\n" << ::testing::PrintToString(saved);
        const Lines back = SavedFromBlocks();
        std::size_t differ = 0;
        while (differ < back.size() && differ < saved.size() && back[differ] == saved[differ])
            differ++;
        ASSERT_EQ(back, saved) << "step " << step << " " << what << ", seed " << seed << ": "
                               << back.size() << " lines for " << saved.size() << ", from line " << differ
                               << ", marks " << marks;
        std::string savedWhole;
        for (std::size_t line = 0; line < saved.size(); line++)
            savedWhole += (line ? "\r\n" : "") + saved[line];
        ASSERT_EQ(SavedWhole(), savedWhole) << "step " << step << " " << what << ", seed " << seed;
    }
}

// Undoing every edit back to the saved text clears every mark; a line typed back to its
// saved form loses its own.
TEST_F(SavedText, BackToTheSavedTextNothingIsMarked) {
    SetText("а\r\nб\r\nв\r\n");
    Call(SCI_RESETMODMARKS);
    Call(SCI_EMPTYUNDOBUFFER);
    Call(SCI_GOTOPOS, Call(SCI_GETLINEENDPOSITION, 1));
    Call(SCI_NEWLINE);
    Call(SCI_ADDTEXT, 1, "x");
    EXPECT_EQ(Marks(), "00100");
    Call(SCI_DELETEBACK);
    Call(SCI_DELETEBACK);
    EXPECT_EQ(Marks(), "0000");
    Call(SCI_GOTOPOS, Call(SCI_POSITIONFROMLINE, 2));
    Call(SCI_ADDTEXT, 1, "y");
    Call(SCI_DELETERANGE, Call(SCI_POSITIONFROMLINE, 0), 3);
    // Line "а" deleted: a deletion place at line 0; "в" typed over: a changed block.
    EXPECT_EQ(Marks(), "010");
    EXPECT_EQ(Call(SCI_MODBLOCKSTART, 0), 0);
    EXPECT_EQ(Call(SCI_MODBLOCKEND, 0), 0);
    EXPECT_EQ(SavedBlock(0), "а\r\n");
    EXPECT_EQ(Call(SCI_MODBLOCKSTART, 1), 1);
    EXPECT_EQ(Call(SCI_MODBLOCKEND, 1), 2);
    EXPECT_EQ(SavedBlock(1), "в\r\n");
    EXPECT_EQ(Call(SCI_MODBLOCKSTART, 2), -1);
    while (Call(SCI_CANUNDO))
        Call(SCI_UNDO);
    EXPECT_EQ(Marks(), "0000");
}

}  // namespace
}  // namespace component_test
