// The component's own messages fed what a confused or hostile caller could hand them:
// fold-state and marker blocks that are empty, stale, truncated or garbage, and lines
// and positions far outside the text. Nothing may crash, overrun a block or change
// the text; the heaps are walked after every case.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "component_fixture.h"
#include "heap_check.h"

namespace component_test {
namespace {

// Fifteen lines that hold a construct for each fold property SetUp turns on: a method, a loop, a
// condition with a sub-condition, comments and a custom block. The last line has no line end, so
// the final line is not empty.
const char moduleText[] =
    "//color255\r\n"
    "Процедура А() Экспорт\r\n"
    "\tЕсли Б Тогда\r\n"
    "\t\tПока В Цикл\r\n"
    "\t\tКонецЦикла;\r\n"
    "\tИначеЕсли Г Тогда\r\n"
    "\tКонецЕсли;\r\n"
    "КонецПроцедуры\r\n"
    "//color\r\n"
    "// {\r\n"
    "// комментарий\r\n"
    "// }\r\n"
    "Функция Д()\r\n"
    "\tВозврат 1;\r\n"
    "КонецФункции";

// A C-heap block holding exactly these bytes.
void *Block(const std::string &bytes) {
    // The block has no spare room, so reading or writing past the given bytes leaves the block.
    // Empty input still gets one byte, because malloc(0) may return null and that would turn the
    // case into a null-pointer test.
    void *block = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

std::string Bytes(const void *block, size_t count) {
    return std::string(static_cast<const char *>(block), count);
}

class BadInput : public Component {
protected:
    void SetUp() override {
        Component::SetUp();
        UseBuiltinLexer(FoldKinds());
        Call(SCI_SETFOLDFLAGS, SC_FOLDFLAG_HINTS);
        SetText(moduleText);
        Call(SCI_COLOURISE, 0, -1);
    }
    std::string Text() {
        std::string text(static_cast<size_t>(Call(SCI_GETLENGTH)) + 1, '\0');
        Call(SCI_GETTEXT, text.size(), &text[0]);
        text.resize(text.size() - 1);
        return text;
    }
    // The component's fold state as a block of the caller's own.
    std::string FoldStateBytes() {
        void *block = std::calloc(1, 32);
        void *filled = reinterpret_cast<void *>(Call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(block)));
        const std::string bytes = Bytes(filled, _msize(filled));
        std::free(filled);
        return bytes;
    }
    // After each hostile call the text is what it was and the heaps are whole.
    void ExpectIntact(const std::string &what) {
        EXPECT_EQ(Text(), moduleText) << what;
        EXPECT_TRUE(reliability::HeapsIntact()) << what;
    }
};

TEST_F(BadInput, FoldStateBlocksThatAreNoStateChangeNothing) {
    Call(SCI_FOLDKINDS, SC_FOLDKIND_PROCEDURES, 0);
    const std::string state = FoldStateBytes();
    // The damage below touches bytes 4, 5, 12 and 13 and the four-byte entries from offset 16 on,
    // so 20 bytes is the least that leaves one entry to spoil.
    ASSERT_GE(state.size(), 20u);
    std::string countTooLarge = state;
    // The low half of the little-endian count becomes 0xFFFF, which claims at least 65,535 entries
    // in a block of a few dozen bytes.
    countTooLarge[12] = '\xFF';
    countTooLarge[13] = '\xFF';
    std::string sizeTooLarge = state;
    // Bytes 00 10 read little-endian as 0x1000, so the size field claims at least 4,096 bytes.
    sizeTooLarge[4] = '\x00';
    sizeTooLarge[5] = '\x10';
    std::string linesPastTheEnd = state;
    // Each whole entry becomes 0x7FFFFFF0. That is positive, so a check for negative lines lets it
    // through and a comparison with the line count has to stop it; adding 16 to it would overflow
    // an int.
    for (size_t at = 16; at + 4 <= linesPastTheEnd.size(); at += 4)
        std::memcpy(&linesPastTheEnd[at], "\xF0\xFF\xFF\x7F", 4);
    // The cases go from no header at all, through a header cut at byte 10 and so before the count
    // at offset 12, to full-length blocks with one false field. Each is copied into a block of its
    // exact size.
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"one byte", std::string(1, '\0')},
        {"32 zero bytes", std::string(32, '\0')},
        {"magic alone", state.substr(0, 4)},
        {"truncated header", state.substr(0, 10)},
        {"truncated lines", state.substr(0, state.size() - 2)},
        {"count past the block", countTooLarge},
        {"size past the block", sizeTooLarge},
        {"lines past the end", linesPastTheEnd},
        {"garbage", std::string(64, '\xA5')},
    };
    // The state was captured after SCI_FOLDKINDS had run. Opening everything first means a
    // contracted line found in the loop can have come just from a block passed in there.
    Call(SCI_EXPANDALL);
    for (const auto &c : cases) {
        void *block = Block(c.bytes);
        Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block));
        // The caller keeps ownership of the block across SCI_SETFOLDSTATE, so it can be compared
        // with its source bytes and must be freed here.
        EXPECT_EQ(Bytes(block, c.bytes.size()), c.bytes) << c.name << ": the block was written";
        std::free(block);
        // A refused or harmless block folds nothing that was open.
        EXPECT_EQ(Call(SCI_CONTRACTEDFOLDNEXT, 0), -1) << c.name;
        ExpectIntact(c.name);
    }
    EXPECT_EQ(Call(SCI_SETFOLDSTATE, 0), 0);
    ExpectIntact("null block");
}

TEST_F(BadInput, StaleFoldStateOfAnotherTextIsNotApplied) {
    // -1 has every bit set, so no fold kind is left out of the captured state.
    Call(SCI_FOLDKINDS, -1, 0);
    const std::string state = FoldStateBytes();
    // The same component, another text of another length: the old state is stale.
    SetText("Процедура А()\r\nКонецПроцедуры\r\n");
    // The new text has to be lexed too. Its procedure then is a header that could be folded, and
    // the -1 expected below does not merely mean that there was nothing to fold.
    Call(SCI_COLOURISE, 0, -1);
    void *block = Block(state);
    Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block));
    std::free(block);
    EXPECT_EQ(Call(SCI_CONTRACTEDFOLDNEXT, 0), -1);
    // ExpectIntact would fail here, since the text is no longer moduleText; the heaps are checked
    // alone.
    EXPECT_TRUE(reliability::HeapsIntact());
}

TEST_F(BadInput, GetFoldStateGrowsOnlyItsOwnBlocks) {
    // A one-byte block is too small for any state: the component moves it, and the
    // caller keeps what comes back.
    Call(SCI_FOLDKINDS, -1, 0);
    void *block = std::malloc(1);
    void *filled = reinterpret_cast<void *>(Call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(block)));
    // The pointer must be checked before _msize and free use it, so this assertion ends the test
    // on null.
    ASSERT_NE(filled, nullptr);
    EXPECT_GE(_msize(filled), 32u);
    // Freeing the component's block here works just because both sides use the same C heap; an
    // allocation from another runtime's heap could not be released this way.
    std::free(filled);
    // Null: a block of the component's making.
    filled = reinterpret_cast<void *>(Call(SCI_GETFOLDSTATE, 0));
    ASSERT_NE(filled, nullptr);
    std::free(filled);
    ExpectIntact("get fold state");
}

TEST_F(BadInput, MarkerBlocksOfEveryShapeReadAndWriteWithinThemselves) {
    const sptr_t lines = Call(SCI_GETLINECOUNT);
    // One byte stands for one line. With the 15 lines of moduleText the blocks are 1, 7, 15 and 45
    // bytes long, from far too short to three times too long.
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"one byte", std::string(1, '\1')},
        {"half the lines", std::string(static_cast<size_t>(lines / 2), '\2')},
        {"unknown values", std::string(static_cast<size_t>(lines), '\xFF')},
        {"longer than the text", std::string(static_cast<size_t>(lines * 3), '\1')},
    };
    for (const auto &c : cases) {
        void *block = Block(c.bytes);
        Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
        EXPECT_EQ(Bytes(block, c.bytes.size()), c.bytes) << c.name;
        std::free(block);
        // What was taken in reads back within the component's own lines, values 0..2.
        void *read = std::calloc(1, static_cast<size_t>(lines));
        // One byte per line is enough room, so the answer must be the same pointer and not a new
        // block; the later free relies on that.
        ASSERT_EQ(Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(read)), reinterpret_cast<sptr_t>(read)) << c.name;
        // The cast matters: as a signed char a stray 0xFF would read as -1 and pass the limit of
        // 2.
        for (sptr_t line = 0; line < lines; line++)
            EXPECT_LE(static_cast<unsigned char *>(read)[line], 2) << c.name << " line " << line;
        std::free(read);
        ExpectIntact(c.name);
    }
    // Too small a block for the answer is left as it was.
    void *small = std::calloc(1, 2);
    // This message does not enlarge a short block as SCI_GETFOLDSTATE does. Two bytes for 15 lines
    // give 0, and the caller still owns the block.
    EXPECT_EQ(Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(small)), 0);
    EXPECT_EQ(Bytes(small, 2), std::string(2, '\0'));
    std::free(small);
    EXPECT_EQ(Call(SCI_SETMODMARKS, 0), 0);
    ExpectIntact("small and null marker blocks");
}

TEST_F(BadInput, LinesAndPositionsOutsideTheTextInEveryMessage) {
    const sptr_t lines = Call(SCI_GETLINECOUNT);
    const sptr_t length = Call(SCI_GETLENGTH);
    // The values sit on both sides of each limit: the last valid line is lines - 1, while length
    // is still a valid position. 0x7FFFFFF0 is 15 below INT_MAX, so it survives a small addition
    // that would overflow INT_MAX.
    const sptr_t values[] = {-1, -2, INT_MIN, INT_MAX, lines, lines + 1, length, length + 1, 0x7FFFFFF0};
    for (const sptr_t v : values) {
        // Messages that take the value as their first parameter see it unsigned, so -1 arrives
        // with all bits set and has to be recognised after conversion.
        const uptr_t w = static_cast<uptr_t>(v);
        const std::string what = "value " + std::to_string(v);
        // Navigation answers a line of the text or the line it was asked from.
        const sptr_t next = Call(SCI_NEXTMODLINE, w);
        EXPECT_TRUE(next == v || (next >= 0 && next < lines)) << what << " next " << next;
        const sptr_t previous = Call(SCI_PREVMODLINE, w);
        EXPECT_TRUE(previous == v || (previous >= 0 && previous < lines)) << what << " previous " << previous;
        Call(SCI_TOGGLEFOLDDEEP, w);
        Call(SCI_HIGHLIGHTPAIREDWORD, 0, v);
        Call(SCI_HIGHLIGHTPAIREDWORD, w, v);
        Call(SCI_FOLDKINDS, w, v);
        Call(SCI_SETLINENUMBERSTEP, w);
        Call(SCI_SETFOLDFLAGS, w);
        Call(SCI_SETLEXER, w);
        // The 1C lexer is put back at once, so the keyword call, the painting and the next values
        // do not run under whatever lexer the odd number selected.
        Call(SCI_SETLEXER, SCLEX_1C);
        Call(SCI_SETKEYWORDS, w, "если endif");
        // Paint with whatever step and flags that left, so the margin code runs too.
        SendMessageA(editor, WM_PAINT, 0, 0);
        ExpectIntact(what);
    }
    // The casts give the null a text type, so it travels the same way as the keyword string passed
    // above.
    Call(SCI_SETKEYWORDS, 0, static_cast<const char *>(nullptr));
    Call(SCI_SETPROPERTY, 0, static_cast<const char *>(nullptr));
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold"), static_cast<const char *>(nullptr));
    // Lexing again makes the lexer run with the keywords and properties as the null calls left
    // them.
    Call(SCI_COLOURISE, 0, -1);
    ExpectIntact("null texts");
}

// Everything at once, in a seeded order: edits, marker and fold blocks of random shape,
// random lines and positions. The text must stay what the edits made of it.
TEST_F(BadInput, SeededMixOfHostileCallsAndEdits) {
    const std::uint32_t seed = reliability::SeedFromEnvironment();
    // The seed is printed before the first call, so it is on record whatever the loop runs into.
    std::printf("bad component input: seed %u (VEXILO_SEED repeats it)\n", static_cast<unsigned>(seed));
    std::mt19937 random(seed);
    // Gives 0 to n - 1, so n must be above zero. The raw generator output is used because the
    // standard fixes it for a given seed, while the results of its distributions may differ
    // between libraries.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // A model of the text: the insert and delete cases change it in step with the component, and
    // no other case may change the component's text.
    std::string expected = moduleText;
    int calls = 0;
    const int rounds = reliability::CountFromEnvironment("VEXILO_COMPONENT_CALLS", 3000);
    for (int round = 0; round < rounds; round++) {
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        const sptr_t length = Call(SCI_GETLENGTH);
        // The picks reach a little past the end: with 15 lines, pick(18) gives 0 to 17. Braced
        // initialisers are evaluated left to right, so the sequence of random numbers stays
        // repeatable.
        const sptr_t wild[] = {-1, INT_MIN, INT_MAX, lines, length + 1, pick(static_cast<int>(lines) + 3),
                               pick(static_cast<int>(length) + 3)};
        const sptr_t v = wild[pick(7)];
        std::string bytes(static_cast<size_t>(pick(80)), '\0');
        // About a quarter of the bytes can be anything and the rest are 0, 1 or 2, the valid
        // marker values, so blocks mix plausible content with damage.
        for (char &b : bytes)
            b = static_cast<char>(pick(4) == 0 ? pick(256) : pick(3));
        switch (pick(12)) {
        case 0: {
            // The size itself is a possible offset, so text can be appended. An edit can also fall
            // between a CR and its LF and split the pair.
            const size_t at = static_cast<size_t>(pick(static_cast<int>(expected.size()) + 1));
            const char *pieces[] = {"\r\n", "Если А Тогда\r\n", "КонецЕсли;", "//color123\r\n", "//color\r\n",
                                    "Процедура П()\r\n", "\r", "\n", "\"", "// {\r\n"};
            const std::string piece = pieces[pick(10)];
            Call(SCI_INSERTTEXT, at, piece.c_str());
            expected.insert(at, piece);
            break;
        }
        case 1: {
            const size_t at = static_cast<size_t>(pick(static_cast<int>(expected.size()) + 1));
            // The count is cut to what remains, so both sides delete the same range: at offset 90
            // of 100, a pick of 30 becomes 10.
            const size_t count = std::min(expected.size() - at, static_cast<size_t>(pick(40)));
            Call(SCI_DELETERANGE, at, static_cast<sptr_t>(count));
            expected.erase(at, count);
            break;
        }
        case 2: {
            void *block = Block(bytes);
            Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
            std::free(block);
            break;
        }
        case 3: {
            void *block = Block(bytes);
            // Zero means the block was too small and is still the one to free; otherwise the
            // returned pointer takes its place. Either way exactly one pointer is freed.
            if (void *filled = reinterpret_cast<void *>(Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(block))))
                block = filled;
            std::free(block);
            break;
        }
        case 4: {
            // A real state, then cut or damaged at random.
            std::string state = FoldStateBytes();
            if (pick(2))
                state.resize(static_cast<size_t>(pick(static_cast<int>(state.size()) + 1)));
            // The emptiness test must come before pick, because the cut above can leave nothing
            // and pick(0) would divide by zero. The two coin tosses leave roughly a quarter of the
            // states whole.
            if (!state.empty() && pick(2))
                state[static_cast<size_t>(pick(static_cast<int>(state.size())))] = static_cast<char>(pick(256));
            void *block = Block(state);
            Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block));
            std::free(block);
            break;
        }
        case 5: {
            void *block = Block(bytes);
            Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(block));
            // The block just read as a state is now the output buffer. It may be moved to grow, so
            // the returned pointer replaces the old one before the free.
            if (void *filled = reinterpret_cast<void *>(Call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(block))))
                block = filled;
            std::free(block);
            break;
        }
        case 6:
            // The kinds are either all bits or a mask from 0 to 63, and the action is -1, 0 or 1.
            Call(SCI_FOLDKINDS, static_cast<uptr_t>(pick(2) ? -1 : pick(64)), pick(3) - 1);
            break;
        case 7:
            Call(SCI_TOGGLEFOLDDEEP, static_cast<uptr_t>(v));
            break;
        case 8:
            Call(SCI_HIGHLIGHTPAIREDWORD, 0, v);
            break;
        case 9:
            Call(pick(2) ? SCI_NEXTMODLINE : SCI_PREVMODLINE, static_cast<uptr_t>(v));
            break;
        case 10:
            // Each message gets about a third of the calls: one in three first, then an even split
            // of the remaining two thirds.
            Call(pick(3) == 0 ? SCI_MODMARKSSAVED : pick(2) ? SCI_RESETMODMARKS : SCI_EXPANDALL);
            break;
        case 11:
            Call(SCI_SETLINENUMBERSTEP, static_cast<uptr_t>(pick(2) ? v : pick(10)));
            SendMessageA(editor, WM_PAINT, 0, 0);
            break;
        }
        calls++;
        // Checking every hundredth round narrows a failure to the calls since the previous check,
        // and the assertions stop the run there before later calls blur it.
        if (round % 100 == 0) {
            ASSERT_TRUE(reliability::HeapsIntact()) << "round " << round << ", seed " << seed;
            ASSERT_EQ(Text(), expected) << "round " << round << ", seed " << seed;
        }
    }
    // Covers the rounds after the last check in the loop: with 3,000 rounds that check is at round
    // 2,900, which leaves 99 more.
    EXPECT_EQ(Text(), expected) << "seed " << seed;
    EXPECT_TRUE(reliability::HeapsIntact()) << "seed " << seed;
    std::printf("bad component input: %d hostile calls and edits\n", calls);
}

}  // namespace
}  // namespace component_test
