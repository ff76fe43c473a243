// The partner of a bracket within a stretch of styled text, counted as Scintilla counts.
#include "editor/brace_match.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Text and a style a character ('o' operator, 's' string), as SCI_GETSTYLEDTEXT pairs them.
std::string Styled(const std::string &text, const std::string &styles) {
    std::string styled;
    for (size_t i = 0; i < text.size(); i++) {
        styled += text[i];
        styled += styles[i];
    }
    return styled;
}

TEST(BraceMatch, PartnerOfTheSameStyleWithNestingCounted) {
    const struct {
        const char *name;
        const char *text;
        const char *styles;
        int index;
        int unstyledFrom;
        int expected;
    } cases[] = {
        {"forward", "a(b)c", "ooooo", 1, 5, 3},
        {"backward", "a(b)c", "ooooo", 3, 5, 1},
        {"nested", "((a)[b])", "oooooooo", 0, 8, 7},
        {"nested backward", "((a)[b])", "oooooooo", 7, 8, 0},
        {"a bracket in a string is not counted", "(\")\")", "ossso", 0, 5, 4},
        {"text not yet styled counts", "(\")\"", "osss", 0, 2, 2},
        {"no partner in the stretch", "((a)", "oooo", 0, 4, -1},
        {"not a bracket", "abc", "ooo", 1, 3, -1},
        {"index outside", "()", "oo", 2, 2, -1},
    };
    for (const auto &c : cases) {
        const std::string styled = Styled(c.text, c.styles);
        EXPECT_EQ(FindBracePartner(styled.data(), static_cast<int>(styled.size() / 2), c.index, c.unstyledFrom),
                  c.expected)
            << c.name;
    }
}

}  // namespace
