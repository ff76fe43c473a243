// Where a name is used, as lexer 90 reads a module: the lines listed once, the name's
// column on each, nothing from comments, strings, dates, labels or longer words, and a
// member after a dot only where a global procedure is called through a context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linelist/reference_list.h"
#include "view/reference_search.h"

namespace {

const std::vector<std::string> moduleLines = {
    "Процедура глСообщить(Т) Экспорт",               // 0: the header
    "\tглСообщить(1); глСообщить(2);",              // 1: twice, listed once
    "\t// глСообщить в комментарии",
    "\tА = \"глСообщить\";",
    "\tБ = \"",
    "\t|глСообщить в тексте запроса\";",           // a string that goes on over lines
    "\tФорма.глСообщить (3);",                      // 6: called through a context
    "\tДокумент.глСообщить = 1;",                   // a member that is not called
    "\tглСообщитьЕще(); ГЛСООБЩИТЬ (4);",          // 8: in other case, after a longer word
    "\t~глСообщить: Перейти ~глСообщить;",
    "\tД = '01.01.2000'; Е = Д; // глСообщить",
    "КонецПроцедуры",
};

std::string Joined(const std::string &lineEnd) {
    std::string text;
    for (const std::string &line : moduleLines)
        text += line + lineEnd;
    return text;
}

std::string Describe(const std::vector<NamePlace> &places) {
    std::string result;
    for (const NamePlace &place : places)
        result += std::to_string(place.nLine) + ":" + std::to_string(place.nColumn) + " ";
    return result;
}

}  // namespace

// The places are lines as the component counts them, and the list's preview shows the
// same lines: a lone CR (a pasted text, a file of an old Mac) ends a line for both.
TEST(ReferenceSearch, NamesAsTheLexerSeesThem) {
    ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
    for (const char *lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(lineEnd[1] ? "CR LF" : lineEnd[0] == '\r' ? "CR" : "LF");
        const std::string text = Joined(lineEnd);
        CReferenceSearch withCalls("глСообщить", true);
        const std::vector<NamePlace> places = withCalls.PlacesIn(text);
        EXPECT_EQ("0:10 1:1 6:7 8:18 ", Describe(places));
        CReferenceSearch withoutCalls("ГлСообщить", false);
        EXPECT_EQ("0:10 1:1 8:18 ", Describe(withoutCalls.PlacesIn(text)));
        const CModuleLines lines("Модуль", 1, text.data(), text.size());
        EXPECT_EQ(lines.LineCount(), static_cast<int>(moduleLines.size()) + 1);
        for (const NamePlace &place : places)
            EXPECT_EQ(static_cast<LPCSTR>(lines.Line(place.nLine)), moduleLines[static_cast<size_t>(place.nLine)]);
    }
}

TEST(ReferenceSearch, CandidatesAreWholeWords) {
    struct Case {
        const char *text;
        size_t count;
        bool afterDot;
        bool called;
    } cases[] = {
        {"Имя", 1, false, false},
        {"ИмяЕще Еще_Имя Имя2", 0, false, false},
        {"А.Имя()", 1, true, true},
        {"А . Имя = 1", 1, true, false},
        {"~Имя:", 0, false, false},
        {"", 0, false, false},
    };
    for (const Case &c : cases) {
        const std::vector<NameCandidate> found = FindNameCandidates(c.text, "имя");
        ASSERT_EQ(c.count, found.size()) << c.text;
        if (!found.empty()) {
            EXPECT_EQ(c.afterDot, found[0].bAfterDot) << c.text;
            EXPECT_EQ(c.called, found[0].bCalled) << c.text;
        }
    }
    EXPECT_TRUE(FindNameCandidates("Имя", "").empty());
}
