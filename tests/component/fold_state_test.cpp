// A stored fold state put back gives what folding its blocks one by one gives, whatever was
// folded before, over texts of every shape: random fold levels (nested blocks inside open
// ones, headers with nothing under them, blank lines at block ends, levels below the base,
// blocks under no top-level header) and texts of the two lexers.
#include "component_fixture.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

namespace component_test {
namespace {

// What the user sees of the folds and where the view stands.
struct View {
    std::vector<int> hidden;
    std::vector<int> contracted;
    sptr_t firstLine = 0;
    sptr_t xOffset = 0;
    int scrollMax = 0;
    UINT scrollPage = 0;
    int scrollPos = 0;
};

void ExpectSame(const View &restored, const View &oneByOne, const std::string &what) {
    EXPECT_EQ(restored.hidden, oneByOne.hidden) << what;
    EXPECT_EQ(restored.contracted, oneByOne.contracted) << what;
    EXPECT_EQ(restored.firstLine, oneByOne.firstLine) << what;
    EXPECT_EQ(restored.xOffset, oneByOne.xOffset) << what;
    EXPECT_EQ(restored.scrollMax, oneByOne.scrollMax) << what;
    EXPECT_EQ(restored.scrollPage, oneByOne.scrollPage) << what;
    EXPECT_EQ(restored.scrollPos, oneByOne.scrollPos) << what;
}

class FoldStateRestore : public Component {
protected:
    void SetUp() override {
        Component::SetUp();
        // Shown, so that folding in bulk holds the redrawing back as it does in a view.
        ShowWindow(frame, SW_SHOW);
    }
    // A shown window paints its scroll bar at each fold otherwise.
    void RedrawOff() { SendMessageW(editor, WM_SETREDRAW, FALSE, 0); }
    void RedrawOn() { SendMessageW(editor, WM_SETREDRAW, TRUE, 0); }
    int Lines() { return static_cast<int>(Call(SCI_GETLINECOUNT)); }
    bool Header(int line) { return (Call(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) != 0; }
    std::vector<int> Headers() {
        std::vector<int> headers;
        for (int line = 0; line < Lines(); line++) {
            if (Header(line))
                headers.push_back(line);
        }
        return headers;
    }

    // Lines of one letter, blank where the level says so, with levels of the caller's own.
    void SetLevels(const std::vector<int> &levels) {
        std::string text;
        for (int level : levels)
            text += (level & SC_FOLDLEVELWHITEFLAG) ? "\r\n" : "x\r\n";
        text.resize(text.size() - 2);
        SetText(text);
        Call(SCI_STARTSTYLING, 0);
        Call(SCI_SETSTYLING, Call(SCI_GETLENGTH), 0);
        for (int line = 0; line < static_cast<int>(levels.size()); line++)
            Call(SCI_SETFOLDLEVEL, line, levels[line]);
    }

    View Take() {
        View view;
        for (int line = 0; line < Lines(); line++) {
            if (!Call(SCI_GETLINEVISIBLE, line))
                view.hidden.push_back(line);
            if (!Call(SCI_GETFOLDEXPANDED, line))
                view.contracted.push_back(line);
        }
        view.firstLine = Call(SCI_GETFIRSTVISIBLELINE);
        view.xOffset = Call(SCI_GETXOFFSET);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(editor, SB_VERT, &info);
        view.scrollMax = info.nMax;
        view.scrollPage = info.nPage;
        view.scrollPos = info.nPos;
        return view;
    }

    // Something folded before the state comes back, the caret and the view somewhere.
    void Disturb(std::uint32_t seed) {
        std::mt19937 random(seed);
        const std::vector<int> headers = Headers();
        RedrawOff();
        Call(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
        switch (seed % 5) {
        case 0:
            break;  // nothing folded
        case 1:
            Call(SCI_FOLDALL, SC_FOLDACTION_CONTRACT | SC_FOLDACTION_CONTRACT_EVERY_LEVEL);
            break;
        case 2:
            for (int header : headers) {
                if (random() % 3 == 0)
                    Call(SCI_FOLDLINE, header, SC_FOLDACTION_CONTRACT);
            }
            break;
        case 3: {
            const int from = static_cast<int>(random() % Lines());
            Call(SCI_HIDELINES, from, from + static_cast<int>(random() % 20));
            break;
        }
        default:
            // Only the headers' flags, every line still shown.
            for (int header : headers) {
                if (random() % 3 == 0)
                    Call(SCI_SETFOLDEXPANDED, header, 0);
            }
        }
        const sptr_t caret = Call(SCI_POSITIONFROMLINE, random() % Lines());
        if (random() % 4 == 0)
            Call(SCI_SETSEL, Call(SCI_POSITIONFROMLINE, random() % Lines()), caret);
        else
            Call(SCI_SETEMPTYSELECTION, caret);
        Call(SCI_SETFIRSTVISIBLELINE, random() % Lines());
        RedrawOn();
    }

    // Stored lines: some headers, a few lines that are none, one past the end.
    std::vector<std::uint32_t> Stored(std::uint32_t seed) {
        std::mt19937 random(seed);
        const unsigned share = std::vector<unsigned>{1, 5, 9, 10}[random() % 4];
        std::vector<std::uint32_t> lines;
        for (int line = 0; line < Lines(); line++) {
            if (Header(line) ? random() % 10 < share : random() % 40 == 0)
                lines.push_back(static_cast<std::uint32_t>(line));
        }
        if (random() % 2)
            lines.push_back(static_cast<std::uint32_t>(Lines()) + 3);
        return lines;
    }

    // A block as the component writes it: magic, size, line count, count, lines.
    void *Block(const std::vector<std::uint32_t> &lines) {
        const std::uint32_t header[4] = {0x31534656, static_cast<std::uint32_t>(16 + 4 * lines.size()),
                                         static_cast<std::uint32_t>(Lines()),
                                         static_cast<std::uint32_t>(lines.size())};
        char *block = static_cast<char *>(std::calloc(1, 32 + 4 * lines.size()));
        std::memcpy(block, header, sizeof(header));
        if (!lines.empty())
            std::memcpy(block + sizeof(header), lines.data(), 4 * lines.size());
        return block;
    }

    // Each seed: the state restored against the same stored lines folded one by one, from
    // the same state before.
    void ExpectRestoredAsOneByOne(const std::string &text, int seeds) {
        for (int seed = 1; seed <= seeds; seed++) {
            const std::vector<std::uint32_t> stored = Stored(seed);
            Disturb(seed);
            RedrawOff();
            Call(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
            for (std::uint32_t line : stored) {
                if (line < static_cast<std::uint32_t>(Lines()) && Header(static_cast<int>(line)))
                    Call(SCI_FOLDLINE, line, SC_FOLDACTION_CONTRACT);
            }
            RedrawOn();
            const View oneByOne = Take();
            Disturb(seed);
            void *block = Block(stored);
            EXPECT_EQ(Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block)), 1);
            std::free(block);
            ExpectSame(Take(), oneByOne, text + ", seed " + std::to_string(seed));
        }
    }
};

// Levels of a random walk in depth, with blank lines, stray headers and odd levels mixed in.
std::vector<int> RandomLevels(std::uint32_t seed, int lines) {
    std::mt19937 random(seed);
    std::vector<int> depth(lines);
    int now = static_cast<int>(random() % 3);  // may start under no top-level header
    for (int &d : depth) {
        const unsigned step = random() % 10;
        now = step < 3 ? now + 1 : step < 6 ? now : now - 1 - static_cast<int>(random() % 2);
        now = now < 0 ? 0 : now > 6 ? 6 : now;
        d = now;
    }
    std::vector<int> levels(lines);
    for (int line = 0; line < lines; line++) {
        int level = SC_FOLDLEVELBASE + depth[line];
        if (random() % 100 == 0)
            level = SC_FOLDLEVELBASE - 1;
        if (random() % 8 == 0)
            level |= SC_FOLDLEVELWHITEFLAG;
        else if ((line + 1 < lines && depth[line + 1] > depth[line]) || random() % 20 == 0)
            level |= SC_FOLDLEVELHEADERFLAG;
        levels[line] = level;
    }
    return levels;
}

TEST_F(FoldStateRestore, RandomLevelsComeBackAsFoldedOneByOne) {
    for (std::uint32_t text = 1; text <= 4; text++) {
        SetLevels(RandomLevels(text, 300));
        ExpectRestoredAsOneByOne("random levels " + std::to_string(text), 8);
    }
}

TEST_F(FoldStateRestore, ModulesOfBothLexersComeBackAsFoldedOneByOne) {
    std::string procedure =
        "//{ Область\r\n"
        "// Комментарий\r\n"
        "// процедуры\r\n"
        "Процедура А(Б)\r\n"
        "\tЕсли Б Тогда\r\n"
        "\t\tПока В Цикл\r\n"
        "\r\n"
        "\t\tКонецЦикла;\r\n"
        "\tИначеЕсли Г Тогда\r\n"
        "\tИначе\r\n"
        "\t\tД();\r\n"
        "\r\n"
        "\tКонецЕсли;\r\n"
        "КонецПроцедуры\r\n"
        "\r\n"
        "//}\r\n"
        "Функция Е()\r\n"
        "\tПопытка\r\n"
        "\t\tВозврат 1;\r\n"
        "\tИсключение\r\n"
        "\tКонецПопытки;\r\n"
        "КонецФункции\r\n"
        "\r\n";
    std::string module;
    for (int i = 0; i < 12; i++)
        module += procedure;
    UseBuiltinLexer(FoldKinds());
    SetText(module);
    Call(SCI_COLOURISE, 0, -1);
    ExpectRestoredAsOneByOne("built-in language", 8);

    std::string script;
    for (int i = 0; i < 12; i++)
        script += "Sub A\r\n  If b Then\r\n    c\r\n\r\n  End If\r\n\r\nEnd Sub\r\n' note\r\n' more\r\n\r\n";
    Call(SCI_SETLEXER, SCLEX_VBSCRIPT);
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold"), "1");
    SetText(script);
    Call(SCI_COLOURISE, 0, -1);
    ExpectRestoredAsOneByOne("VBScript", 8);
}

}  // namespace
}  // namespace component_test
