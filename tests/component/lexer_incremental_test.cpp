// Random edits on a module: styling only what an edit reaches, the way the component
// does after every change, must leave the same styles, fold levels, header kinds, line
// states and block faults as styling the whole text afresh.
#include "component_fixture.h"

#include <cstdlib>
#include <cstring>
#include <random>

namespace component_test {
namespace {

std::string ReadExample(const char *name) {
    return ToCp1251(ReadFile(std::string(COMPONENT_GOLDEN_DIR) + "/" + name));
}

// What an edit may insert: the characters and words the lexer's state turns on.
const char *const insertions[] = {
    "\"", "|", "//", "\r\n", "\t", " ", ".", "'", "~", "#",
    "Если А Тогда", "КонецЕсли;", "Иначе", "ИначеЕсли", "Пока А Цикл", "КонецЦикла;",
    "Попытка", "Исключение", "КонецПопытки;", "Процедура П()", "КонецПроцедуры", "Далее",
    "Функция Ф(А,\r\nБ) Экспорт",
    "//{ Блок", "//}", "//color255", "//color", "// заметка", "Документ.", "Спр.Если",
    "\r\n|Поле \"", "\r\n// \"\r\n", "\"\r\n",
    // Empty and blank lines, which hold a query text open, and a letter that makes one code.
    "\r\n\r\n", "\r\n\t \r\n", "\r\n\r\n|Поле", "Т",
    // Words that close a block of another kind or none, or divide one out of its place.
    "КонецФункции", "endif;", "Исключение;", "\r\nФункция Ф()\r\n", "Процедура Д() Далее;",
};

// One component window reached through its direct function.
struct Editor {
    SciFnDirect fn = nullptr;
    sptr_t ptr = 0;
    sptr_t operator()(unsigned int msg, uptr_t w = 0, sptr_t l = 0) const { return fn(ptr, msg, w, l); }
    // Each block fault as text: where, what, and the word it conflicts with.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        const sptr_t count = (*this)(SCI_GETBLOCKFAULT);
        for (sptr_t i = 0; i < count; i++) {
            Sci_BlockFault fault{};
            (*this)(SCI_GETBLOCKFAULT, i, reinterpret_cast<sptr_t>(&fault));
            faults.push_back(std::to_string(fault.position) + "+" + std::to_string(fault.length) + " " +
                             std::to_string(fault.kind) + "/" + std::to_string(fault.block) + " " +
                             std::to_string(fault.related));
        }
        return faults;
    }
    // The kinds of every line's block, found by collapsing one kind at a time.
    std::vector<int> Kinds() const {
        const sptr_t lines = (*this)(SCI_GETLINECOUNT);
        std::vector<int> kinds(static_cast<size_t>(lines), 0);
        for (int bit = 1; bit <= 32; bit <<= 1) {
            (*this)(SCI_EXPANDALL);
            (*this)(SCI_FOLDKINDS, bit, 0);
            for (sptr_t line = 0; line < lines; line++) {
                if (!(*this)(SCI_GETFOLDEXPANDED, line))
                    kinds[line] |= bit;
            }
        }
        (*this)(SCI_EXPANDALL);
        return kinds;
    }
};

class LexerIncremental : public Component {
protected:
    void SetUp() override {
        Component::SetUp();
        properties = FoldKinds();
        properties.push_back(SC_1C_PROP_CUSTOMWORDSASCLASSES);
        properties.push_back(SC_1C_PROP_CHECKBLOCKS);
    }
    void TearDown() override {
        if (freshWindow)
            DestroyWindow(freshWindow);
        Component::TearDown();
    }
    // A second component with the same set-up, which styles every text from scratch.
    void CreateFresh() {
        freshWindow = CreateWindowExA(0, "Scintilla", "", WS_CHILD, 0, 0, 100, 100, frame, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(freshWindow, nullptr);
        fresh.fn = reinterpret_cast<SciFnDirect>(SendMessageA(freshWindow, SCI_GETDIRECTFUNCTION, 0, 0));
        fresh.ptr = SendMessageA(freshWindow, SCI_GETDIRECTPOINTER, 0, 0);
        std::swap(fn, fresh.fn);
        std::swap(ptr, fresh.ptr);
        UseBuiltinLexer(properties);
        std::swap(fn, fresh.fn);
        std::swap(ptr, fresh.ptr);
    }
    // Styles from the line where styling stopped, as the document does when it is
    // painted: first as far as `upTo`, then the rest.
    void StyleAsNeeded(sptr_t upTo) {
        for (sptr_t end : {std::min(upTo, Call(SCI_GETLENGTH)), Call(SCI_GETLENGTH)}) {
            const sptr_t from = Call(SCI_POSITIONFROMLINE, Call(SCI_LINEFROMPOSITION, Call(SCI_GETENDSTYLED)));
            if (end > from)
                Call(SCI_COLOURISE, from, end);
        }
    }
    std::string Text() {
        const sptr_t length = Call(SCI_GETLENGTH);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        Call(SCI_GETTEXT, length + 1, &text[0]);
        text.resize(static_cast<size_t>(length));
        return text;
    }
    // The first difference, or an empty string.
    std::string Compare(bool withKinds) {
        const std::string text = Text();
        fresh(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
        fresh(SCI_COLOURISE, 0, -1);
        for (sptr_t pos = 0; pos < static_cast<sptr_t>(text.size()); pos++) {
            if (Call(SCI_GETSTYLEAT, pos) != fresh(SCI_GETSTYLEAT, pos))
                return "style at " + std::to_string(pos);
        }
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        for (sptr_t line = 0; line < lines; line++) {
            if (Call(SCI_GETFOLDLEVEL, line) != fresh(SCI_GETFOLDLEVEL, line))
                return "fold level of line " + std::to_string(line);
            if (Call(SCI_GETLINESTATE, line) != fresh(SCI_GETLINESTATE, line))
                return "line state of line " + std::to_string(line);
        }
        const std::vector<std::string> faults = Editor{fn, ptr}.Faults();
        const std::vector<std::string> freshFaults = fresh.Faults();
        if (faults != freshFaults) {
            size_t i = 0;
            while (i < faults.size() && i < freshFaults.size() && faults[i] == freshFaults[i])
                i++;
            return "block fault " + std::to_string(i) + ": " + (i < faults.size() ? faults[i] : "none") +
                   " against " + (i < freshFaults.size() ? freshFaults[i] : "none");
        }
        if (withKinds && Editor{fn, ptr}.Kinds() != fresh.Kinds())
            return "block kinds";
        return std::string();
    }

    // Every property that switches something on but fold.skip.inproc.
    std::vector<std::string> properties;
    HWND freshWindow = nullptr;
    Editor fresh;
};

TEST_F(LexerIncremental, EditsRestyleWhatTheyReach) {
    UseBuiltinLexer(properties);
    CreateFresh();
    const std::string module = ReadExample("strings.1s") + ReadExample("queries.1s") +
                               ReadExample("branches.1s") + ReadExample("module.1s") +
                               ReadExample("faults.1s") + ReadExample("nesting.1s") +
                               ReadExample("method_ends.1s");
    ASSERT_GT(module.size(), 1000u);
    SetText(module);
    Call(SCI_COLOURISE, 0, -1);
    ASSERT_GT(Call(SCI_GETBLOCKFAULT), 5) << "the module has block faults to keep";
    // VEXILO_SEED tries another run of edits.
    const char *seedText = std::getenv("VEXILO_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 1251;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    auto below = [&random](sptr_t limit) {
        return limit > 0 ? static_cast<sptr_t>(random() % static_cast<unsigned>(limit)) : 0;
    };
    const int edits = 400;
    for (int edit = 0; edit < edits; edit++) {
        const sptr_t length = Call(SCI_GETLENGTH);
        // Edits go to line starts as often as anywhere: a line's first character decides
        // whether a string goes on.
        sptr_t pos = below(length + 1);
        if (random() % 2)
            pos = Call(SCI_POSITIONFROMLINE, Call(SCI_LINEFROMPOSITION, pos));
        std::string did;
        if (random() % 3 == 0 && length > 200) {
            const sptr_t count = 1 + below(std::min<sptr_t>(12, length - pos));
            Call(SCI_DELETERANGE, pos, count);
            did = "deleted " + std::to_string(count) + " at " + std::to_string(pos);
        } else {
            const char *text = insertions[below(std::size(insertions))];
            Call(SCI_INSERTTEXT, pos, text);
            did = "inserted " + ToUtf8(text) + " at " + std::to_string(pos);
        }
        StyleAsNeeded(pos + below(2000));
        const std::string difference = Compare(edit % 50 == 49);
        ASSERT_EQ(difference, "") << "edit " << edit << ": " << did;
    }
}

// A letter typed at the start of each line a query text is held open over makes it a
// line of code, which ends the string above it; deleted again, the string goes on over
// the line to the query's end. The shown lines below take the change when the window
// paints what the edit reached; when all is styled, the styles are those of a fresh lexing.
TEST_F(LexerIncremental, LetterTypedIntoALineBetweenQueryLinesAndDeleted) {
    UseBuiltinLexer(properties);
    CreateFresh();
    ShowWindow(frame, SW_SHOWNOACTIVATE);
    // Paints what is to paint, and again what a paint left for another one.
    auto paint = [this] {
        for (int round = 0; round < 4; round++)
            UpdateWindow(editor);
    };
    const std::string module = ReadExample("queries.1s");
    const size_t closingAt = module.find("|Условие(");
    ASSERT_NE(closingAt, std::string::npos);
    struct Gap {
        const char *name;
        size_t at;  // where the letter goes
    };
    const Gap gaps[] = {
        {"empty line", module.find("\r\n\r\n") + 2},
        {"blank line", module.find("\r\n\t\t\r\n") + 4},
        {"comment line", module.find("\r\n\t//|") + 2},
    };
    for (const Gap &gap : gaps) {
        SCOPED_TRACE(gap.name);
        ASSERT_LT(gap.at, closingAt);
        SetText(module);
        paint();
        ASSERT_EQ(Call(SCI_GETSTYLEAT, closingAt + 1), SCE_1C_STRING);
        Call(SCI_INSERTTEXT, gap.at, "Т");
        paint();
        EXPECT_NE(Call(SCI_GETSTYLEAT, closingAt + 1), SCE_1C_STRING) << "the query's last line is code";
        StyleAsNeeded(Call(SCI_GETLENGTH));
        EXPECT_EQ(Compare(true), "") << "typed";
        Call(SCI_DELETERANGE, gap.at, 1);
        paint();
        EXPECT_EQ(Call(SCI_GETSTYLEAT, closingAt + 1), SCE_1C_STRING) << "the query goes on to its end";
        StyleAsNeeded(Call(SCI_GETLENGTH));
        EXPECT_EQ(Compare(true), "") << "deleted";
    }
}

// The empty line after a module's final line end is styled with the lines above it:
// a header deleted from it leaves no fold behind.
TEST_F(LexerIncremental, LastLineEmptiedKeepsNoFoldOfWhatWasDeleted) {
    UseBuiltinLexer(properties);
    CreateFresh();
    for (const char *last : {"Процедура П()", "Если А Тогда", "// заметка"}) {
        SCOPED_TRACE(last);
        const std::string text = std::string("А = 1;\r\n// заметка\r\n") + last;
        SetText(text);
        Call(SCI_COLOURISE, 0, -1);
        Call(SCI_INSERTTEXT, text.size(), "\r\n");
        StyleAsNeeded(Call(SCI_GETLENGTH));
        const sptr_t lastStart = Call(SCI_POSITIONFROMLINE, 2);
        Call(SCI_DELETERANGE, lastStart, static_cast<sptr_t>(std::strlen(last)) + 2);
        StyleAsNeeded(Call(SCI_GETLENGTH));
        EXPECT_EQ(Compare(true), "");
    }
}

}  // namespace
}  // namespace component_test
