// Lexer 90 on the example modules of the golden folder, checked as Lexilla checks its
// lexers: <name>.styled is the text with {style} where the style changes, <name>.folded
// every line with its fold level, header mark and block kind, <name>.marked every line with
// the block faults found on it underlined below it. Each example is lexed whole
// and line by line, and with LF line ends against CR LF. lexer.properties holds the
// keyword lists and properties of every example. With VEXILO_UPDATE_GOLDEN=1 set the test
// writes the files it expected instead (review the difference before committing).
#include "component_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace component_test {
namespace {

const std::string goldenDir = COMPONENT_GOLDEN_DIR;

// Binary mode matters on Windows: the styled text still holds the example's own CR LF, which text
// mode would write out as CR CR LF.
void WriteFile(const std::string &path, const std::string &text) {
    if (FILE *file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// The search goes on behind the text just put in, so a replacement that contains what it replaces
// is not found again: "a\nb" becomes "a\r\nb" and the search resumes at 3, on the "b". `from` must
// not be empty, since an empty string is found at every position and the loop would not end.
std::string Replaced(std::string text, const std::string &from, const std::string &to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

bool EndsWith(const std::string &text, const std::string &tail) {
    // The sizes are compared first because the subtraction is unsigned: with a tail longer than
    // the text it would wrap round to a huge position.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The example modules: every file of the folder that is neither a golden file nor settings.
std::vector<std::string> Examples() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((goldenDir + "/*").c_str(), &found);
    // A folder that cannot be searched gives an empty list, which the test reports as a failure
    // together with the folder's path.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // The first entry is already in `found` when the loop starts, so it is handled before the next
    // one is asked for. The leading dot test below also drops the "." and ".." entries.
    do {
        const std::string name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name[0] == '.' ||
            EndsWith(name, ".styled") || EndsWith(name, ".folded") ||
            EndsWith(name, ".marked") || EndsWith(name, ".properties") ||
            EndsWith(name, ".new"))
            continue;
        names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// key=value lines; "#" starts a comment line. Values are UTF-8.
std::map<std::string, std::string> ReadProperties(const std::string &path) {
    std::map<std::string, std::string> properties;
    // With CR LF reduced to LF no value ends in a stray CR.
    const std::string text = Replaced(ReadFile(path), "\r\n", "\n");
    size_t start = 0;
    while (start < text.size()) {
        // On a last line without a line end find gives npos, and the minimum turns that into the
        // end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        // The first "=" divides key from value, so "a=b=c" gives the key "a" with the value "b=c".
        // Blanks are kept as they stand, a line without "=" is passed over, and a key given twice
        // keeps its later value.
        const size_t equals = line.find('=');
        if (!line.empty() && line[0] != '#' && equals != std::string::npos)
            properties[line.substr(0, equals)] = line.substr(equals + 1);
        start = end + 1;
    }
    return properties;
}

// Takes a single bit. For 0, the kind of a line that heads no block, and for several bits together
// it gives an empty string, which leaves the column in the folded text blank.
const char *KindName(int bit) {
    switch (bit) {
    case SC_FOLDKIND_CUSTOM: return "custom";
    case SC_FOLDKIND_COMMENTS: return "comments";
    case SC_FOLDKIND_PROCEDURES: return "procedure";
    case SC_FOLDKIND_CONDITIONS: return "condition";
    case SC_FOLDKIND_LOOPS: return "loop";
    case SC_FOLDKIND_BRANCHES: return "branch";
    }
    return "";
}

// These words, like those of BlockName, become part of the .marked files: changing one means
// writing the golden files anew.
const char *FaultName(int kind) {
    switch (kind) {
    case SC_BLOCKFAULT_NOOPEN: return "no opening";
    case SC_BLOCKFAULT_UNCLOSED: return "unclosed";
    case SC_BLOCKFAULT_OUTSIDE: return "outside";
    case SC_BLOCKFAULT_NESTED: return "nested";
    }
    return "?";
}

const char *BlockName(int block) {
    switch (block) {
    case SC_BLOCK_CONDITION: return "condition";
    case SC_BLOCK_LOOP: return "loop";
    case SC_BLOCK_TRY: return "try";
    case SC_BLOCK_PROCEDURE: return "procedure";
    case SC_BLOCK_FUNCTION: return "function";
    }
    return "?";
}

class LexerGolden : public Component {
protected:
    void SetUpLexer() {
        const std::map<std::string, std::string> properties = ReadProperties(goldenDir + "/lexer.properties");
        ASSERT_FALSE(properties.empty());
        Call(SCI_SETLEXER, SCLEX_1C);
        // A set without a "keywords.N" entry is left as it is. The words go in as CP1251 because
        // the example texts are handed over in that encoding too.
        for (int set = 0; set < 4; set++) {
            const auto words = properties.find("keywords." + std::to_string(set));
            if (words != properties.end())
                Call(SCI_SETKEYWORDS, set, ToCp1251(words->second).c_str());
        }
        // The blank added at the end lets the loop find the last name like the others. In "fold x
        // y " the blanks at 4, 6, 7 and 9 end "fold", "x", nothing and "y"; the empty piece
        // between 6 and 7 is skipped by the test below.
        std::string names = "fold " + properties.at("properties") + " ";
        for (size_t start = 0, blank; (blank = names.find(' ', start)) != std::string::npos; start = blank + 1) {
            if (blank > start)
                Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(names.substr(start, blank - start).c_str()), "1");
        }
    }
    // `text` must be the CP1251 text the component holds, where one byte is one character and one
    // position. The conversion to UTF-8 therefore waits until the marks are in place.
    std::string StyledText(const std::string &text) {
        std::string out;
        // Styles count from 0, so the first character differs from -1 and the output opens with a
        // style mark.
        int last = -1;
        for (size_t pos = 0; pos < text.size(); pos++) {
            const int style = static_cast<int>(Call(SCI_GETSTYLEAT, pos));
            if (style != last)
                out += "{" + std::to_string(style) + "}";
            last = style;
            out.push_back(text[pos]);
        }
        return ToUtf8(out);
    }
    // The kind of each header, found by collapsing one kind at a time.
    std::vector<int> Kinds(int lines) {
        std::vector<int> kinds(lines, 0);
        // The six bits from 1 to 32 match the six names in KindName; a kind with a higher bit
        // would need this limit raised. Expanding everything before each pass keeps the headers
        // collapsed for the previous bit from being counted for this one too.
        for (int bit = 1; bit <= 32; bit <<= 1) {
            Call(SCI_EXPANDALL);
            Call(SCI_FOLDKINDS, bit, 0);
            for (sptr_t line = Call(SCI_CONTRACTEDFOLDNEXT, 0); line >= 0; line = Call(SCI_CONTRACTEDFOLDNEXT, line + 1))
                kinds[line] |= bit;
        }
        Call(SCI_EXPANDALL);
        return kinds;
    }
    // `text` must be what the component holds, as its line count drives the loop while the lines
    // are cut out of `text` at each LF.
    std::string FoldedText(const std::string &text) {
        const int lines = static_cast<int>(Call(SCI_GETLINECOUNT));
        const std::vector<int> kinds = Kinds(lines);
        std::string out;
        size_t start = 0;
        for (int line = 0; line < lines; line++) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const sptr_t level = Call(SCI_GETFOLDLEVEL, line);
            char prefix[64];
            // A condition header one level deep reads " 1 + condition | ". The kind is padded to
            // nine characters, the length of "procedure" and "condition", so the code begins in
            // the same column on each line.
            std::snprintf(prefix, sizeof(prefix), "%2d %c %-9s | ",
                          static_cast<int>((level & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE),
                          (level & SC_FOLDLEVELHEADERFLAG) ? '+' : ' ', KindName(kinds[line]));
            std::string lineText = text.substr(start, end - start);
            // Dropping the CR makes the result the same for both kinds of line end, so the test
            // can compare folded texts without converting them.
            if (!lineText.empty() && lineText.back() == '\r')
                lineText.pop_back();
            out += prefix + ToUtf8(lineText) + "\n";
            start = end + 1;
        }
        return out;
    }
    // Each line, and below a line with faults their words underlined, each with what it is
    // and the line (from 1) of the word it conflicts with.
    std::string MarkedText(const std::string &text) {
        // Called without a buffer the message gives the number of faults; the loop below then
        // fetches them one by one.
        std::vector<Sci_BlockFault> faults(static_cast<size_t>(Call(SCI_GETBLOCKFAULT, 0, 0)));
        for (size_t i = 0; i < faults.size(); i++)
            Call(SCI_GETBLOCKFAULT, i, reinterpret_cast<sptr_t>(&faults[i]));
        const int lines = static_cast<int>(Call(SCI_GETLINECOUNT));
        std::string out;
        // Runs on through the whole document rather than starting afresh on each line, which
        // relies on the faults coming in order of position.
        size_t next = 0;
        for (int line = 0; line < lines; line++) {
            const sptr_t start = Call(SCI_POSITIONFROMLINE, line);
            const sptr_t end = Call(SCI_GETLINEENDPOSITION, line);
            const std::string lineText = text.substr(start, end - start);
            std::string under;
            std::string notes;
            // The bound takes in a fault that starts exactly at the line's end, before the line
            // end characters.
            for (; next < faults.size() && faults[next].position < end + 1; next++) {
                const Sci_BlockFault &fault = faults[next];
                // Padding starts where the underline so far stops, so several faults can share one
                // line. Tabs are repeated as tabs to keep the carets below their words: five
                // characters marked after one tab give a tab and "^^^^^".
                for (sptr_t pos = start + static_cast<sptr_t>(under.size()); pos < fault.position; pos++)
                    under.push_back(text[pos] == '\t' ? '\t' : ' ');
                under.append(static_cast<size_t>(fault.length), '^');
                notes += std::string(" ") + FaultName(fault.kind) + " " + BlockName(fault.block);
                // A negative `related` means there is no conflicting word to point to. Lines count
                // from 0 in the component, hence the 1 added.
                if (fault.related >= 0)
                    notes += " (" + std::to_string(Call(SCI_LINEFROMPOSITION, fault.related) + 1) + ")";
            }
            out += (under.empty() ? "  | " : "! | ") + ToUtf8(lineText) + "\n";
            if (!under.empty())
                out += "  | " + under + notes + "\n";
        }
        return out;
    }
    // Styles one line at a time, as typing at the end of a module does.
    void LexLineByLine() {
        // Without this the styles of the earlier whole lexing would still be there, and the
        // comparison could pass on them.
        Call(SCI_CLEARDOCUMENTSTYLE);
        const sptr_t lines = Call(SCI_GETLINECOUNT);
        for (sptr_t line = 0; line < lines; line++) {
            const sptr_t start = Call(SCI_POSITIONFROMLINE, line);
            // The last line has no following line to end at, so the text's length stands in; if
            // that line is empty there is nothing to style.
            const sptr_t end = line + 1 < lines ? Call(SCI_POSITIONFROMLINE, line + 1) : Call(SCI_GETLENGTH);
            if (end > start)
                Call(SCI_COLOURISE, start, end);
        }
    }
    // A line end in two styles would colour CR LF and LF texts apart.
    void ExpectLineEndsInOneStyle(const std::string &text) {
        for (size_t pos = 1; pos < text.size(); pos++) {
            if (text[pos] == '\n' && text[pos - 1] == '\r') {
                EXPECT_EQ(Call(SCI_GETSTYLEAT, pos), Call(SCI_GETSTYLEAT, pos - 1)) << "at " << pos;
            }
        }
    }
};

TEST_F(LexerGolden, ExamplesMatchTheirGoldenFiles) {
    const std::vector<std::string> examples = Examples();
    // An empty list would otherwise let the test pass without comparing anything.
    ASSERT_FALSE(examples.empty()) << goldenDir;
    SetUpLexer();
    const char *update = std::getenv("VEXILO_UPDATE_GOLDEN");
    for (const std::string &name : examples) {
        SCOPED_TRACE(name);
        const std::string base = goldenDir + "/" + name;
        const std::string text = ToCp1251(ReadFile(base));
        ASSERT_FALSE(text.empty());
        SetText(text);
        Call(SCI_COLOURISE, 0, -1);
        const std::string styled = StyledText(text);
        const std::string folded = FoldedText(text);
        const std::string marked = MarkedText(text);
        if (update && *update == '1') {
            WriteFile(base + ".styled", styled);
            WriteFile(base + ".folded", folded);
            WriteFile(base + ".marked", marked);
            continue;
        }
        // The checks from here on are EXPECT, so one differing file still lets the others and the
        // remaining examples be compared.
        EXPECT_EQ(styled, ReadFile(base + ".styled"));
        EXPECT_EQ(folded, ReadFile(base + ".folded"));
        EXPECT_EQ(marked, ReadFile(base + ".marked"));
        ExpectLineEndsInOneStyle(text);

        // Works on the text set above, so it has to come before the component is given the CR LF
        // version.
        LexLineByLine();
        EXPECT_EQ(StyledText(text), styled) << "lexed line by line";
        EXPECT_EQ(FoldedText(text), folded) << "lexed line by line";
        EXPECT_EQ(MarkedText(text), marked) << "lexed line by line";

        // Going through LF first keeps line ends that are already CR LF from getting a second CR:
        // "a\r\nb\n" becomes "a\nb\n" and then "a\r\nb\r\n".
        const std::string crlf = Replaced(Replaced(text, "\r\n", "\n"), "\n", "\r\n");
        const std::string lf = Replaced(crlf, "\r\n", "\n");
        SetText(crlf);
        Call(SCI_COLOURISE, 0, -1);
        const std::string styledCrlf = StyledText(crlf);
        const std::string foldedCrlf = FoldedText(crlf);
        const std::string markedCrlf = MarkedText(crlf);
        SetText(lf);
        Call(SCI_COLOURISE, 0, -1);
        // The styled text keeps its line ends, so the LF result is converted before comparing.
        // This works as long as CR and LF share a style, since a mark between them would have no
        // counterpart in the LF text.
        EXPECT_EQ(Replaced(StyledText(lf), "\n", "\r\n"), styledCrlf) << "LF against CR LF";
        EXPECT_EQ(FoldedText(lf), foldedCrlf) << "LF against CR LF";
        EXPECT_EQ(MarkedText(lf), markedCrlf) << "LF against CR LF";
    }
    // An updating run has compared nothing, so it ends as skipped and not as passed.
    if (update && *update == '1')
        GTEST_SKIP() << "golden files written";
}

}  // namespace
}  // namespace component_test
