// The host editor's typing rules as replacements of the text.
#include "typing.h"

#include <gtest/gtest.h>

using namespace txtedt;

namespace {

// Carries a replacement out the way the editor does and returns the new text.
template <typename TRule>
std::string Apply(const char* pszText, Selection sel, TRule rule, Selection* pAfter = nullptr) {
    TextLines text;
    text.SetText(pszText);
    Replacement r = rule(text, sel);
    if (r.bChange)
        text.Replace(r.from, r.to, r.text.c_str());
    if (pAfter)
        *pAfter = r.after;
    return text.GetText();
}

Selection At(int x, int y) {
    return Selection{{x, y}, {x, y}};
}

}  // namespace

TEST(Typing, CharacterAtCaretOverSelectionAndInOvertype) {
    TextLines text;
    text.SetText("abc\r\ndef");
    struct Case {
        Selection sel;
        bool bOvertype;
        const char* pszResult;
        TextPoint caret;
    } cases[] = {
        {At(1, 0), false, "aXbc\r\ndef", {2, 0}},
        {At(1, 0), true, "aXc\r\ndef", {2, 0}},
        {At(3, 0), true, "abcX\r\ndef", {4, 0}},  // overtype never eats the line end
        {{{2, 1}, {1, 0}}, false, "aXf", {2, 0}},  // selection across lines, either order
        {{{1, 0}, {2, 1}}, true, "aXf", {2, 0}},   // overtype over a selection replaces it
    };
    for (const Case& c : cases) {
        TextLines t = text;
        Replacement r = TypeCharacter(t, c.sel, 'X', c.bOvertype);
        t.Replace(r.from, r.to, r.text.c_str());
        EXPECT_EQ(c.pszResult, t.GetText());
        EXPECT_EQ(c.caret, r.after.caret) << c.pszResult;
        EXPECT_TRUE(r.after.Empty());
    }
}

TEST(Typing, BackspaceAndDelete) {
    EXPECT_EQ("ac", Apply("abc", At(2, 0), DeleteBack));
    EXPECT_EQ("abcdef", Apply("abc\r\ndef", At(0, 1), DeleteBack));      // joins the lines
    EXPECT_EQ("abc", Apply("abc", At(0, 0), DeleteBack));                // nothing before
    EXPECT_EQ("ab", Apply("abc", At(2, 0), DeleteForward));
    EXPECT_EQ("abcdef", Apply("abc\r\ndef", At(3, 0), DeleteForward));
    EXPECT_EQ("abc", Apply("abc", At(3, 0), DeleteForward));             // nothing after
    EXPECT_EQ("af", Apply("abc\r\ndef", Selection{{2, 1}, {1, 0}}, DeleteBack));
    EXPECT_EQ("af", Apply("abc\r\ndef", Selection{{1, 0}, {2, 1}}, DeleteForward));
}

TEST(Typing, EnterKeepsTheIndentationBeforeTheCaret) {
    Selection after;
    EXPECT_EQ("\t\tif\r\n\t\t x", Apply("\t\tif x", At(4, 0), NewLine, &after));
    EXPECT_EQ((TextPoint{2, 1}), after.caret);
    // The caret inside the indentation takes only the blanks before it.
    EXPECT_EQ("\t\r\n\t\tx", Apply("\t\tx", At(1, 0), NewLine, &after));
    EXPECT_EQ((TextPoint{1, 1}), after.caret);
    EXPECT_EQ("a\r\n", Apply("ab", Selection{{1, 0}, {2, 0}}, NewLine));
}

TEST(Typing, TabIndentsSelectedLinesOrTypesATab) {
    auto tab = [](const TextLines& t, const Selection& s) { return Tab(t, s, false, 4); };
    auto backTab = [](const TextLines& t, const Selection& s) { return Tab(t, s, true, 4); };
    Selection after;
    EXPECT_EQ("a\tb", Apply("ab", At(1, 0), tab));
    EXPECT_EQ("a\t", Apply("abc", Selection{{1, 0}, {3, 0}}, tab));
    // Across lines: whole lines indented, a last line reached at column 0 left out,
    // empty lines left alone, and the lines stay selected.
    EXPECT_EQ("\ta\r\n\r\n\tb\r\nc", Apply("a\r\n\r\nb\r\nc", Selection{{1, 0}, {0, 3}}, tab, &after));
    EXPECT_EQ((TextPoint{0, 0}), after.First());
    EXPECT_EQ((TextPoint{2, 2}), after.Last());
    EXPECT_EQ("a\r\n  b\r\nc", Apply("\ta\r\n      b\r\nc", Selection{{0, 0}, {1, 1}}, backTab));
}

TEST(Typing, CommentAndUncommentAtColumnZero) {
    Selection sel{{3, 1}, {0, 3}};
    EXPECT_EQ("a\r\n//\tb\r\n//c\r\nd", Apply("a\r\n\tb\r\nc\r\nd", sel, CommentLines));
    // Only "//" at column 0 is a comment mark.
    EXPECT_EQ("a\r\n\tb\r\n // c\r\nd", Apply("a\r\n//\tb\r\n // c\r\nd", Selection{{0, 1}, {2, 2}}, UncommentLines));
    EXPECT_EQ("b\r\nc", Apply("//b\r\nc", At(1, 0), UncommentLines));
    Replacement none = UncommentLines(TextLines(), At(0, 0));
    EXPECT_FALSE(none.bChange);
}

TEST(Typing, SearchWrapsAndHonoursCaseAndWholeWords) {
    TextLines text;
    text.SetText("Если А Тогда\r\nесли Б\r\nКонецЕсли;");
    Selection found;
    ASSERT_TRUE(SearchText(text, "если", {1, 0}, true, false, false, &found));
    EXPECT_EQ((TextPoint{0, 1}), found.First());
    ASSERT_TRUE(SearchText(text, "если", {1, 0}, true, false, true, &found));
    EXPECT_EQ((TextPoint{0, 1}), found.First());
    ASSERT_TRUE(SearchText(text, "если", {0, 2}, true, false, true, &found));   // wraps
    EXPECT_EQ((TextPoint{0, 0}), found.First());
    ASSERT_TRUE(SearchText(text, "Если", {0, 2}, true, true, false, &found));
    EXPECT_EQ((TextPoint{5, 2}), found.First());
    ASSERT_TRUE(SearchText(text, "если", {0, 1}, false, false, false, &found));  // upwards
    EXPECT_EQ((TextPoint{0, 0}), found.First());
    ASSERT_TRUE(SearchText(text, "А Тогда\r\nесли", {0, 0}, true, false, false, &found));
    EXPECT_EQ((TextPoint{4, 1}), found.Last());
    EXPECT_FALSE(SearchText(text, "Пока", {0, 0}, true, false, false, &found));
    EXPECT_EQ("КонецЕсли", WordAt(text, {3, 2}, &found));
}

TEST(Typing, SearchAroundTheStartingLine) {
    TextLines text;
    text.SetText("ab ab ab\r\nx");
    struct Case {
        TextPoint from;
        bool bForward;
        TextPoint found;
    } cases[] = {
        {{0, 0}, true, {0, 0}},
        {{1, 0}, true, {3, 0}},
        {{7, 0}, true, {0, 0}},    // past the last one: round to the first
        {{8, 0}, false, {6, 0}},
        {{5, 0}, false, {3, 0}},   // the match ending at the start point counts
        {{4, 0}, false, {0, 0}},
        {{1, 0}, false, {6, 0}},   // none before: round to the last
        {{0, 1}, false, {6, 0}},
    };
    for (const Case& c : cases) {
        Selection found;
        ASSERT_TRUE(SearchText(text, "ab", c.from, c.bForward, true, false, &found));
        EXPECT_EQ(c.found, found.First()) << c.from.x << "," << c.from.y << (c.bForward ? " down" : " up");
    }
}
