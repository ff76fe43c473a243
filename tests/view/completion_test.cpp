// The words the completion list offers at a caret of a module lexed by the component, and
// the rules the parameter tips and the occurrence marks follow, as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/scintilla_wnd.h"
#include "view/completion.h"
#include "view/keyword_lists.h"
#include "support/pump.h"
#include "view_fixture.h"

namespace {

class CompletionWords : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
        ASSERT_TRUE(wnd.CreateHidden());
        wnd.SendSciMessage(SCI_SETKEYWORDS, 0, reinterpret_cast<LPARAM>(g_szBuiltinKeyWords));
        wnd.SetLexer(SCLEX_1C);
        for (const char *property : {SC_1C_PROP_FOLD, SC_1C_PROP_FOLDMETHODS})
            wnd.SendSciMessage(SCI_SETPROPERTY, reinterpret_cast<WPARAM>(property),
                               reinterpret_cast<LPARAM>("1"));
    }
    void TearDown() override { wnd.DestroyWindow(); }

    // The module's text with "|" for the caret; the words offered for the prefix there.
    std::vector<CompletionWord> Offered(const std::string &marked, const std::string &prefix) {
        const size_t caret = marked.find('|');
        std::string text = marked;
        text.erase(caret, 1);
        wnd.SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        ProcedureInfo global;
        global.strName = "СообщитьОбОшибке";
        global.strParams = "Текст, Объект = \"\"";
        global.bExport = true;
        return CompletionWordsAt(wnd, static_cast<int>(caret), prefix, ReadProcedures(wnd), {global})
            .Matching(prefix);
    }

    CScintillaWnd wnd;
};

const WordKind none = static_cast<WordKind>(0);

struct WordCase {
    const char *name;
    const char *text;
    const char *prefix;
    const char *word;  // as offered
    WordKind kind;     // none: not offered in any spelling
};

const WordCase g_wordCases[] = {
    {"keyword", "Процедура П()\r\n\tсооб|\r\nКонецПроцедуры\r\n", "сооб", "Сообщить",
     WordKind::keyword},
    {"keyword in the module's own spelling",
     "Процедура П()\r\n\tЕсли 1 Тогда\r\n\tконецесли;\r\n\tкон|\r\nКонецПроцедуры\r\n", "кон",
     "конецесли", WordKind::keyword},
    {"keyword capitalised by its parts", "Процедура П()\r\n\tКонецЕ|\r\nКонецПроцедуры\r\n",
     "конецЕ", "КонецЕсли", WordKind::keyword},
    {"keyword in English", "Процедура П()\r\n\tmess|\r\nКонецПроцедуры\r\n", "mess", "Message",
     WordKind::keyword},
    {"global export", "Процедура П()\r\n\tсооб|\r\nКонецПроцедуры\r\n", "сооб",
     "СообщитьОбОшибке", WordKind::procedure},
    {"module function declared after the caret",
     "Процедура П()\r\n\tПосч|\r\nКонецПроцедуры\r\nФункция ПосчитатьИтог(А)\r\nКонецФункции\r\n",
     "Посч", "ПосчитатьИтог", WordKind::function},
    {"module variable", "Перем глСчетчик Экспорт, глИмя;\r\nПроцедура П()\r\n\tгл|\r\nКонецПроцедуры\r\n",
     "гл", "глИмя", WordKind::variable},
    {"local variable",
     "Процедура П()\r\n\tПерем ЛокСумма, Массив[10];\r\n\tЛок|\r\nКонецПроцедуры\r\n", "лок",
     "ЛокСумма", WordKind::variable},
    {"second local of a list", "Процедура П()\r\n\tПерем А1, Массив[10];\r\n\tмас|\r\nКонецПроцедуры\r\n",
     "мас", "Массив", WordKind::variable},
    {"parameter", "Процедура П(Знач ПарамСумма, Объект = \"\")\r\n\tпар|\r\nКонецПроцедуры\r\n",
     "пар", "ПарамСумма", WordKind::variable},
    {"local of another procedure",
     "Процедура А()\r\n\tПерем ЧужаяЛок;\r\nКонецПроцедуры\r\nПроцедура Б()\r\n\tЧуж|\r\nКонецПроцедуры\r\n",
     "чуж", "", none},
    {"parameter of the procedure above, after its end",
     "Процедура А(ЧужойПарам)\r\nКонецПроцедуры\r\n\r\nЧуж|\r\n", "чуж", "", none},
    {"variable declared after the caret",
     "Процедура П()\r\n\tПоздн|\r\n\tПерем ПозднееИмя;\r\nКонецПроцедуры\r\n", "поздн", "", none},
    {"name in a comment",
     "// Перем Закомментированное;\r\nПроцедура П()\r\n\tЗакомм|\r\nКонецПроцедуры\r\n", "закомм",
     "", none},
    {"name in a string",
     "Процедура П()\r\n\tА = \"Перем ВСтроке;\";\r\n\tвстр|\r\nКонецПроцедуры\r\n", "встр", "",
     none},
};

TEST_F(CompletionWords, OffersTheWordsKnownAtTheCaret) {
    for (const WordCase &c : g_wordCases) {
        SCOPED_TRACE(c.name);
        const std::vector<CompletionWord> offered = Offered(c.text, c.prefix);
        const auto found = std::find_if(offered.begin(), offered.end(), [&](const CompletionWord &w) {
            return c.kind == none ? LowerName(w.strWord).find(LowerName(c.prefix)) == 0 &&
                                        w.kind == WordKind::variable
                                  : w.strWord == c.word;
        });
        if (c.kind == none) {
            EXPECT_EQ(found, offered.end()) << "offered: " << found->strWord;
        } else {
            ASSERT_NE(found, offered.end()) << c.word;
            EXPECT_EQ(c.kind, found->kind);
        }
    }
}

TEST_F(CompletionWords, EachNameOnceInOrderWhateverItsCase) {
    const std::vector<CompletionWord> offered = Offered(
        "Перем Дата1;\r\nПроцедура П(ДАТА1)\r\n\tда|\r\nКонецПроцедуры\r\n", "ДА");
    std::vector<std::string> names;
    for (const CompletionWord &word : offered)
        names.push_back(LowerName(word.strWord));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "each name once";
    // "дата" the keyword (in both alphabets' lists twice) and the variable.
    EXPECT_EQ(1, std::count(names.begin(), names.end(), "дата"));
    EXPECT_EQ(1, std::count(names.begin(), names.end(), "дата1"));
}

// The cache told of each change as the view is: after any edit it lists what reading the
// whole text lists.
TEST_F(CompletionWords, ProcedureCacheFollowsEdits) {
    const std::string text =
        "Перем А;\r\nПроцедура Первая()\r\nКонецПроцедуры\r\n\r\nФункция Вторая(Х,\r\n\tУ)\r\n"
        "КонецФункции\r\nПроцедура Третья()\r\nКонецПроцедуры\r\n";
    struct Edit {
        const char *name;
        const char *find;    // where, in the text as it is then
        int length;          // deleted there
        const char *insert;  // then inserted there
    } edits[] = {
        {"lines above", "Процедура Первая", 0, "// а\r\n// б\r\n"},
        {"a procedure typed", "Функция Вторая", 0, "Процедура Новая(П) Экспорт\r\nКонецПроцедуры\r\n"},
        {"a name changed", "Первая", 6, "Иная"},
        {"a header's second line", "\tУ)", 2, "Зет, Ю"},
        {"lines with a procedure deleted", "Процедура Новая", 42, ""},
        {"a header made a comment", "Процедура Третья", 0, "//"},
        {"everything", "", -1, "Процедура Одна()\r\nКонецПроцедуры\r\n"},
    };
    wnd.SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    CProcedureCache cache;
    ASSERT_EQ(3u, cache.Procedures(wnd).size());
    const auto describe = [](const std::vector<ProcedureInfo> &procedures) {
        std::string all;
        for (const ProcedureInfo &info : procedures)
            all += info.strName + "(" + info.strParams + ")@" + std::to_string(info.nLine) + " ";
        return all;
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        std::string now(wnd.SendSciMessage(SCI_GETLENGTH) + 1, '\0');
        wnd.SendSciMessage(SCI_GETTEXT, now.size(), reinterpret_cast<LPARAM>(&now[0]));
        now.resize(now.size() - 1);
        const size_t at = now.find(edit.find);
        ASSERT_NE(at, std::string::npos);
        const int pos = static_cast<int>(at);
        const int line = static_cast<int>(wnd.SendSciMessage(SCI_LINEFROMPOSITION, pos));
        const int length = edit.length < 0 ? static_cast<int>(now.size()) : edit.length;
        const int linesBefore = static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT));
        wnd.SendSciMessage(SCI_DELETERANGE, pos, length);
        const int linesDeleted = static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT));
        cache.OnTextChanged(line, linesDeleted - linesBefore);
        wnd.SendSciMessage(SCI_INSERTTEXT, pos, reinterpret_cast<LPARAM>(edit.insert));
        cache.OnTextChanged(line, static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT)) - linesDeleted);
        EXPECT_EQ(describe(ReadProcedures(wnd)), describe(cache.Procedures(wnd)));
    }
}

TEST(ParameterTips, ArgumentAtTheCaret) {
    struct Case {
        const char *sinceBracket;
        int nArg;
    } cases[] = {
        {"", 0},
        {"Текст", 0},
        {"Текст, ", 1},
        {"Ф(1, 2), ", 1},
        {"\"а, б\"", 0},
        {"А[1, 2]", 0},
        {"1)", -1},
        {"Ф(1), 2) + ", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sinceBracket);
        // Strings are marked by the lexer; here by hand.
        std::string styles(strlen(c.sinceBracket), static_cast<char>(SCE_1C_DEFAULT));
        const char *quote = strchr(c.sinceBracket, '"');
        if (quote)
            std::fill(styles.begin() + (quote - c.sinceBracket),
                      styles.begin() + (strrchr(c.sinceBracket, '"') - c.sinceBracket) + 1,
                      static_cast<char>(SCE_1C_STRING));
        EXPECT_EQ(c.nArg, ArgumentAt(StyledText{c.sinceBracket, styles}));
    }
}

TEST(ParameterTips, ParametersNamedAndSpanned) {
    const std::string params = "Знач Текст, Объект = \"а, б\", Флаг";
    EXPECT_EQ((std::vector<std::string>{"Текст", "Объект", "Флаг"}), ParameterNames(params));
    const TextSpan first = ParameterSpan(params, 0);
    EXPECT_EQ("Знач Текст", params.substr(first.start, first.end - first.start));
    const TextSpan second = ParameterSpan(params, 1);
    EXPECT_EQ("Объект = \"а, б\"", params.substr(second.start, second.end - second.start));
    const TextSpan past = ParameterSpan(params, 5);
    EXPECT_EQ(past.start, past.end);
}

TEST(ParameterTips, DescriptionIsTheCommentRightAboveTheHeader) {
    EXPECT_EQ("Сообщает об ошибке.\nТекст - что сказать",
              DescriptionAbove({"// не это", "", "// Сообщает об ошибке.", "\t//Текст - что сказать\r"}));
    EXPECT_EQ("", DescriptionAbove({"// далеко", "А = 1;"}));
    EXPECT_EQ("", DescriptionAbove({}));
}

TEST(Occurrences, WholeWordsInCodeOnly) {
    const std::string text = "Сумма = сумма + Сумма1; // Сумма\r\nА = \"Сумма\" + СУММА; Сумма";
    std::string styles(text.size(), static_cast<char>(SCE_1C_IDENTIFIER));
    const auto Style = [&](size_t from, size_t to, int nStyle) {
        std::fill(styles.begin() + from, styles.begin() + to, static_cast<char>(nStyle));
    };
    Style(text.find("//"), text.find('\r'), SCE_1C_COMMENT);
    Style(text.find('"'), text.rfind('"') + 1, SCE_1C_STRING);
    // Spelled like the name but not styled as one: not one of its occurrences.
    Style(text.rfind("Сумма"), text.size(), SCE_1C_KEYWORD);
    const size_t global = text.find("сумма");
    Style(global, global + std::string("сумма").size(), SCE_1C_GLOBALMETHOD);
    std::vector<size_t> starts;
    for (const TextSpan &span : Occurrences(StyledText{text, styles}, LowerName("Сумма")))
        starts.push_back(span.start);
    EXPECT_EQ((std::vector<size_t>{0, global, text.find("СУММА")}), starts);
}

// The marks of a word the caret has left go, wherever edits have moved them since they
// were made: an Enter above them moves the last one below the lines first marked.
class OccurrenceMarks : public ViewFixture {};

TEST_F(OccurrenceMarks, MarksOfAWordLeftGoWhereverEditsMovedThem) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "Товар = Цена;\r\n";
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(text.c_str());
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    auto LineStart = [&](int nLine) { return pView->SendSciMessage(SCI_POSITIONFROMLINE, nLine); };
    auto MarkedLines = [&](int nColumn) {
        std::vector<int> lines;
        const int nLines = static_cast<int>(pView->SendSciMessage(SCI_GETLINECOUNT));
        for (int nLine = 0; nLine < nLines; ++nLine) {
            if (pView->SendSciMessage(SCI_INDICATORVALUEAT, nOccurrenceIndicator, LineStart(nLine) + nColumn))
                lines.push_back(nLine);
        }
        return lines;
    };
    pView->SendSciMessage(SCI_GOTOPOS, LineStart(3));
    pView->MarkOccurrences(SC_UPDATE_SELECTION);
    const std::vector<int> marked = MarkedLines(0);
    ASSERT_GT(marked.size(), 5u);
    EXPECT_EQ(std::count(marked.begin(), marked.end(), 3), 0) << "the word at the caret is not marked";

    pView->SendSciMessage(SCI_INSERTTEXT, LineStart(3), reinterpret_cast<LPARAM>("\r\n"));
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    pView->MarkOccurrences(SC_UPDATE_CONTENT);
    pView->SendSciMessage(SCI_GOTOPOS, LineStart(10) + 8);
    pView->MarkOccurrences(SC_UPDATE_SELECTION);
    EXPECT_EQ(MarkedLines(0), std::vector<int>()) << "no mark of the word left";
    EXPECT_GT(MarkedLines(8).size(), 5u) << "the word at the caret now";
}

// Only a name at the caret has its occurrences marked: a keyword (a built-in procedure
// too), a number, a string or a comment at the caret marks nothing, though the same
// spelling stands elsewhere.
TEST_F(OccurrenceMarks, OnlyANameAtTheCaretIsMarked) {
    const std::string text =
        "Если Цена > 10 Тогда Цена = 10; КонецЕсли;\r\n"
        "Если Цена > 10 Тогда Сообщить(\"Цена\"); Сообщить(Цена); КонецЕсли; // Цена\r\n";
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(text.c_str());
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    const struct {
        const char *pszAt;  // the caret goes into the first such spelling after nFrom
        size_t nFrom;
        bool bMarks;
    } cases[] = {
        {"Цена", 0, true},       {"Тогда", 0, false},   {"10", 0, false},
        {"Сообщить", 0, false},   {"Цена\"", 0, false}, {"Цена", text.find("//"), false},
    };
    for (const auto &c : cases) {
        const size_t nAt = text.find(c.pszAt, c.nFrom);
        ASSERT_NE(nAt, std::string::npos) << c.pszAt;
        pView->SendSciMessage(SCI_GOTOPOS, nAt + 1);
        pView->MarkOccurrences(SC_UPDATE_SELECTION);
        int nMarked = 0;
        for (size_t i = 0; i < text.size(); ++i)
            nMarked += pView->SendSciMessage(SCI_INDICATORVALUEAT, nOccurrenceIndicator, i) ? 1 : 0;
        EXPECT_EQ(nMarked > 0, c.bMarks) << c.pszAt << " at " << nAt;
    }
}

// The caret's move is marked once its paint is over, from a message the view posts to
// itself; a view closed before the message comes takes it along.
TEST_F(OccurrenceMarks, MarkedAfterThePaintAndNotAfterTheViewCloses) {
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "Товар = Цена;\r\n";
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(text.c_str());
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_GOTOPOS, pView->SendSciMessage(SCI_POSITIONFROMLINE, 3));
    pView->GetEditorWnd()->SendMessage(WM_PAINT, 0, 0);
    PumpMessages();
    EXPECT_TRUE(pView->SendSciMessage(SCI_INDICATORVALUEAT, nOccurrenceIndicator,
                                      pView->SendSciMessage(SCI_POSITIONFROMLINE, 2)));
    pView->SendSciMessage(SCI_GOTOPOS, pView->SendSciMessage(SCI_POSITIONFROMLINE, 4) + 8);
    pView->GetEditorWnd()->SendMessage(WM_PAINT, 0, 0);
    Close();
    PumpMessages();
}

}  // namespace
