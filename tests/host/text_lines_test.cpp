// The text model behind the host's text document: lines, line ends, replacements
// across lines and bookmarks that follow their lines.
#include "text_lines.h"

#include <gtest/gtest.h>

using txtedt::BookmarkSet;
using txtedt::LineEdit;
using txtedt::TextLines;
using txtedt::TextPoint;

// CR LF, a lone LF and a lone CR each end a line on input, and GetText writes CR LF for them. The
// count is the number of line ends plus one, so empty text still has one line and "\r\n\r\n" has
// three.
TEST(TextLines, LineEndsRoundTrip) {
    struct Case {
        const char* pszIn;
        const char* pszOut;
        int nLines;
    } cases[] = {
        {"", "", 1},
        {"a", "a", 1},
        {"a\r\n", "a\r\n", 2},
        {"a\r\nb", "a\r\nb", 2},
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd", 4},
        {"\r\n\r\n", "\r\n\r\n", 3},
        {"a\n\r\nb", "a\r\n\r\nb", 3},  // LF then CR LF: two line ends, not one
    };
    for (const Case& c : cases) {
        TextLines text;
        text.SetText(c.pszIn);
        EXPECT_EQ(c.pszOut, text.GetText()) << c.pszIn;
        EXPECT_EQ(c.nLines, text.LineCount()) << c.pszIn;
    }
}

// A file's text as the host keeps it, and the line end it is written back with.
TEST(TextLines, FileLineEndsAndCrLfLines) {
    struct Case {
        const char* pszFile;
        const char* pszCrLf;
        const char* pszLineEnd;
    } cases[] = {
        {"", "", "\r\n"},
        {"a", "a", "\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n", "\r\n"},
        {"a\nb\n", "a\r\nb\r\n", "\n"},
        {"a\nb\r\nc\rd", "a\r\nb\r\nc\r\nd", "\n"},
        {"a\r\nb\nc", "a\r\nb\r\nc", "\r\n"},
        {"\n\n", "\r\n\r\n", "\n"},
        {"a\r\r\nb", "a\r\n\r\nb", "\r"},
        {"a\rb", "a\r\nb", "\r"},
        {"Если\nКонецЕсли;", "Если\r\nКонецЕсли;", "\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pszCrLf, txtedt::ToCrLf(c.pszFile)) << c.pszFile;
        EXPECT_EQ(c.pszLineEnd, txtedt::FirstLineEnd(c.pszFile)) << c.pszFile;
    }
}

TEST(TextLines, LinesAndLengthsIgnoreLineEnds) {
    TextLines text;
    text.SetText("Процедура А()\r\n\tВозврат;\r\nКонецПроцедуры");
    EXPECT_EQ(3, text.LineCount());
    EXPECT_EQ("\tВозврат;", text.Line(1));
    // Nine is the tab, the seven letters and the semicolon; the line end is not counted. Rows
    // outside 0 to 2 are answered too, with length 0 or an empty string.
    EXPECT_EQ(9, text.LineLength(1));
    EXPECT_EQ(0, text.LineLength(3));
    EXPECT_EQ("", text.Line(-1));
}

TEST(TextLines, ReplaceAcrossLines) {
    struct Case {
        TextPoint a, b;
        const char* pszNew;
        const char* pszResult;
        TextPoint end;
    } cases[] = {
        {{1, 0}, {1, 0}, "X", "aXbc\r\ndef\r\nghi", {2, 0}},
        {{1, 0}, {2, 2}, "", "ai", {1, 0}},
        {{2, 2}, {1, 0}, "", "ai", {1, 0}},  // points in either order
        {{3, 0}, {0, 1}, "", "abcdef\r\nghi", {3, 0}},
        {{1, 1}, {2, 1}, "1\r\n2\r\n3", "abc\r\nd1\r\n2\r\n3f\r\nghi", {1, 3}},
        {{1, 0}, {1, 1}, "X\r\nY", "aX\r\nYef\r\nghi", {1, 1}},
        {{0, 2}, {0, 2}, "\r\n", "abc\r\ndef\r\n\r\nghi", {0, 3}},
        {{3, 2}, {3, 2}, "\r\n", "abc\r\ndef\r\nghi\r\n", {0, 3}},
        {{9, 9}, {9, 9}, "!", "abc\r\ndef\r\nghi!", {4, 2}},  // beyond the end: at the end
    };
    for (const Case& c : cases) {
        TextLines text;
        text.SetText("abc\r\ndef\r\nghi");
        // Replace returns the end of the inserted text in coordinates of the changed text, x being
        // the column and y the row. Putting "1\r\n2\r\n3" over the "e" of row 1 gives rows "d1",
        // "2" and "3f", so the end is column 1 of row 3.
        TextPoint end = text.Replace(c.a, c.b, c.pszNew);
        EXPECT_EQ(c.pszResult, text.GetText()) << c.pszResult;
        EXPECT_EQ(c.end.x, end.x) << c.pszResult;
        EXPECT_EQ(c.end.y, end.y) << c.pszResult;
    }
}

TEST(TextLines, RangeIsTheTextBetweenPoints) {
    TextLines text;
    text.SetText("abc\r\ndef\r\nghi");
    // Row 0 from column 2 gives "c", row 1 is taken whole, and row 2 up to column 1 gives "g".
    EXPECT_EQ("c\r\ndef\r\ng", text.Range({2, 0}, {1, 2}));
    EXPECT_EQ("c\r\ndef\r\ng", text.Range({1, 2}, {2, 0}));
    EXPECT_EQ("", text.Range({1, 1}, {1, 1}));
}

TEST(BookmarkSet, NextWrapsAndPreviousWraps) {
    BookmarkSet marks;
    // The argument -1 asks for the first mark, and the result -1 means that there is none.
    EXPECT_EQ(-1, marks.Next(-1));
    marks.Set(4, true);
    marks.Set(9, true);
    EXPECT_EQ(4, marks.Next(-1));
    EXPECT_EQ(9, marks.Next(4));
    EXPECT_EQ(4, marks.Next(9));
    EXPECT_EQ(9, marks.Previous(4));
    EXPECT_EQ(4, marks.Previous(9));
    marks.Set(4, false);
    EXPECT_FALSE(marks.IsSet(4));
    // A mark that stands alone is its own successor, so a loop over Next cannot wait for -1.
    EXPECT_EQ(9, marks.Next(9));
}

TEST(BookmarkSet, MarksFollowTheirLines) {
    struct Case {
        TextPoint a, b;
        const char* pszNew;
        std::vector<int> after;  // bookmarks set before: 1, 2, 4
    } cases[] = {
        {{1, 0}, {1, 0}, "x\r\ny", {2, 3, 5}},    // line end inside line 0
        {{0, 2}, {0, 2}, "\r\n", {1, 3, 5}},      // line end at the start of line 2
        {{2, 2}, {2, 2}, "\r\n", {1, 2, 5}},      // inside line 2: its mark stays
        {{0, 2}, {0, 3}, "", {1, 2, 3}},          // line 2 removed
        {{1, 1}, {1, 3}, "", {1, 2}},             // lines 2..3 joined into line 1
        {{0, 0}, {0, 0}, "z", {1, 2, 4}},         // no line end: nothing moves
    };
    for (const Case& c : cases) {
        TextLines text;
        text.SetText("l0\r\nl1\r\nl2\r\nl3\r\nl4\r\nl5");
        BookmarkSet marks;
        for (int n : {1, 2, 4})
            marks.Set(n, true);
        LineEdit edit;
        text.Replace(c.a, c.b, c.pszNew, &edit);
        marks.Apply(edit);
        std::vector<int> after;
        // Next wraps, so the walk ends once the number stops growing: with marks 2, 3 and 5 the
        // step after 5 returns 2.
        for (int n = marks.Next(-1); n >= 0; ) {
            after.push_back(n);
            int nNext = marks.Next(n);
            if (nNext <= n)
                break;
            n = nNext;
        }
        EXPECT_EQ(c.after, after) << c.pszNew << " at " << c.a.x << "," << c.a.y;
    }
}
