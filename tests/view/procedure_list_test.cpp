// Finding a module's procedures through the component's lexer: headers, parameters, the
// export mark, forward declarations, one-line procedures and the words that only look
// like headers, each listed exactly where the folding has a procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/scintilla_wnd.h"
#include "view/procedure_list.h"

namespace {

// One procedure as the list gives it: "P name(params) export line".
std::string Describe(const ProcedureInfo &info) {
    // Lines count from 0, as in Scintilla. "F Get() 2" and "F Get() export 2" differ as text, so a
    // wrong export mark fails the comparison like a wrong name.
    return (info.bFunction ? "F " : "P ") + info.strName + "(" + info.strParams + ")" +
           (info.bExport ? " export " : " ") + std::to_string(info.nLine);
}

// A hidden component with lexer 90 folding procedures and nothing else.
class ProcedureList : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading the DLL registers Scintilla's window class, so it has to come before the window
        // is made. A failed ASSERT here makes gtest skip the test's body.
        ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
        ASSERT_TRUE(wnd.CreateHidden());
        wnd.SetLexer(SCLEX_1C);
        for (const char *property : {SC_1C_PROP_FOLD, SC_1C_PROP_FOLDMETHODS})
            wnd.SendSciMessage(SCI_SETPROPERTY, reinterpret_cast<WPARAM>(property),
                               reinterpret_cast<LPARAM>("1"));
        wnd.SendSciMessage(SCI_SETKEYWORDS, 2, reinterpret_cast<LPARAM>("{"));
        wnd.SendSciMessage(SCI_SETKEYWORDS, 3, reinterpret_cast<LPARAM>("}"));
    }
    void TearDown() override { wnd.DestroyWindow(); }

    void SetText(const std::string &text) {
        wnd.SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> result;
        for (const ProcedureInfo &info : ReadProcedures(wnd))
            result.push_back(Describe(info));
        return result;
    }
    // The blocks that fold, "first-last"; a header with no line under it folds nothing.
    std::vector<std::string> Folds() {
        std::vector<std::string> result;
        const int lines = static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT));
        for (int line = 0; line < lines; line++) {
            // The level -1 makes Scintilla use the line's own level. A line with nothing under it
            // is its own last child, so "last > line" drops it.
            const int last = static_cast<int>(wnd.SendSciMessage(SCI_GETLASTCHILD, line, -1));
            if ((wnd.SendSciMessage(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) && last > line)
                result.push_back(std::to_string(line) + "-" + std::to_string(last));
        }
        return result;
    }

    // gtest builds a new fixture object for each test, so no text passes between tests; the cases
    // inside one test share the window.
    CScintillaWnd wnd;
};

struct Case {
    const char *name;
    const char *text;
    std::vector<std::string> listed;
    std::vector<std::string> folds;
};

const Case cases[] = {
    {"plain and exported, both spellings",
     "Процедура Первая()\r\nКонецПроцедуры\r\n"
     "function Second(a, b) export\r\n return a;\r\nendfunction\r\n",
     {"P Первая() 0", "F Second(a, b) export 2"}, {"0-1", "2-4"}},
    {"parameters over lines, brackets in strings and comments",
     "Функция Ф(Знач А, // (\r\n\t\tБ = \"(\", В = 1) Экспорт\r\nКонецФункции",
     {"F Ф(Знач А, Б = \"(\", В = 1) export 0"}, {"0-2"}},
    {"forward declaration on the header's line",
     "Процедура Поздняя() Далее\r\nПроцедура Ранняя()\r\n\tПоздняя();\r\nКонецПроцедуры\r\n"
     "Процедура Поздняя()\r\nКонецПроцедуры",
     {"P Ранняя() 1", "P Поздняя() 4"}, {"1-3", "4-5"}},
    {"forward declaration over lines, exported",
     "Функция Ф(А,\r\n\tБ) Экспорт\r\nДалее\r\nФункция Ф(А, Б) Экспорт\r\nКонецФункции",
     {"F Ф(А, Б) export 3"}, {"3-4"}},
    {"one-line procedure: listed, nothing to fold",
     "Процедура Одна() Сообщить(1); КонецПроцедуры\r\nПроцедура Две()\r\nКонецПроцедуры",
     {"P Одна() 0", "P Две() 1"}, {"1-2"}},
    {"a one-line procedure and a declaration on one line",
     "Процедура Одна() КонецПроцедуры Процедура Поздняя() Далее\r\nПроцедура Поздняя()\r\n"
     "КонецПроцедуры",
     {"P Одна() 0", "P Поздняя() 1"}, {"1-2"}},
    {"\"Далее\" in a body ends nothing",
     "Процедура А()\r\n\tБ = 1;\r\n\tДалее\r\nКонецПроцедуры\r\n",
     {"P А() 0"}, {"0-3"}},
    {"words in comments, strings and after a dot",
     "// Процедура Ложная()\r\nА = \"Процедура Строка()\";\r\nБ = \"начало\r\n"
     "|Процедура Продолжение()\";\r\nОбъект.Процедура(1);\r\nПроцедура Настоящая()\r\n"
     "КонецПроцедуры",
     {"P Настоящая() 5"}, {"5-6"}},
    {"query lines after empty, blank and comment lines inside the query",
     "Процедура Запрос()\r\n\tТ = \"\r\n\t|Товар;\r\n\r\n\t|Функция Сумма = Приход(Сумма);\r\n"
     "\t \r\n\t//|Группировка Склад;\r\n\t|Процедура Итог()\";\r\nКонецПроцедуры\r\n"
     "Функция После()\r\n\tВозврат 1;\r\nКонецФункции",
     {"P Запрос() 0", "F После() 9"}, {"0-8", "9-11"}},
    {"a header closes the condition left open above it",
     "Если А Тогда\r\nПроцедура Б()\r\nКонецПроцедуры",
     {"P Б() 1"}, {"1-2"}},
    {"an unclosed body ends at the next header or the module's end",
     "Процедура А()\r\nПроцедура Б()\r\n\r\nСообщить(1);",
     {"P А() 0", "P Б() 1"}, {"1-3"}},
    {"a procedure inside a custom block left open in another",
     "Процедура А()\r\n//{ Блок\r\nПроцедура Б()\r\nКонецПроцедуры\r\n//}\r\nКонецПроцедуры",
     {"P А() 0", "P Б() 2"}, {"0-5", "2-3"}},
    {"capitals anywhere",
     "ПРОЦЕДУРА Большая()\r\nконецпроцедуры\r\n",
     {"P Большая() 0"}, {"0-1"}},
    {"header without a name",
     "Процедура",
     {}, {}},
};

// The text with each CR LF as the line end given.
std::string WithLineEnds(std::string text, const char *lineEnd) {
    // The search resumes one character past the replaced place. With "\r\n" as the new end the
    // same pair would otherwise be found again without end; with "\n" or "\r" the next pair may
    // start right there, so empty lines are converted too.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
        text.replace(at, 2, lineEnd);
    return text;
}

TEST_F(ProcedureList, ListsWhatFoldsAsAProcedureAndOneLineProcedures) {
    for (const Case &c : cases) {
        for (const char *lineEnd : {"\r\n", "\n", "\r"}) {
            SetText(WithLineEnds(c.text, lineEnd));
            // For a one-character line end the second number is the terminating zero, so the
            // message closes with 1310, 100 or 130.
            EXPECT_EQ(Listed(), c.listed) << c.name << ", line end " << int(lineEnd[0]) << int(lineEnd[1]);
            EXPECT_EQ(Folds(), c.folds) << c.name << ", line end " << int(lineEnd[0]) << int(lineEnd[1]);
        }
    }
}

// A header longer than the part of the text read at first, with a comment and a string
// in its last lines, and the export mark below it.
TEST_F(ProcedureList, LongHeaderOverManyLines) {
    std::string text = "Процедура Длинная(";
    std::string params;
    // Every tenth name ends its line: i = 9, 19 and so on to 59 make six line breaks, while params
    // keeps ", " there.
    for (int i = 0; i < 60; i++) {
        const std::string name = "Параметр" + std::to_string(i);
        text += name + (i % 10 == 9 ? ",\r\n\t" : ", ");
        params += name + ", ";
    }
    text += "// ) Далее\r\n\tТекст = \")\")\r\nЭкспорт\r\nКонецПроцедуры\r\n";
    params += "Текст = \")\"";
    SetText(text);
    EXPECT_EQ(Listed(), std::vector<std::string>{"P Длинная(" + params + ") export 0"});
}

// The lexer styles an edit from the line above it: "Далее" typed two lines below a
// header's first word must still undo the procedure, and deleted again, bring it back.
TEST_F(ProcedureList, ForwardDeclarationTypedAndDeletedBelowTheHeader) {
    const std::string text = "Функция Ф(А,\r\n\tБ) Экспорт\r\n\r\nКонецФункции\r\n";
    SetText(text);
    ASSERT_EQ(Listed(), std::vector<std::string>{"F Ф(А, Б) export 0"});
    const int at = static_cast<int>(text.find("\r\n\r\n") + 2);
    wnd.SendSciMessage(SCI_INSERTTEXT, at, reinterpret_cast<LPARAM>("Далее"));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Folds().empty());
    // The 5 is a length in bytes, which covers the word only where each of its letters takes one
    // byte.
    wnd.SendSciMessage(SCI_DELETERANGE, at, 5);
    EXPECT_EQ(Listed(), std::vector<std::string>{"F Ф(А, Б) export 0"});
    EXPECT_EQ(Folds(), std::vector<std::string>{"0-3"});
}

TEST_F(ProcedureList, FindsByNameIgnoringCase) {
    // The text is passed directly, not through the component. "Ё" lies outside the А-Я run of the
    // code page, so a case change by a fixed offset would miss it and fail here.
    const std::vector<ProcedureInfo> procedures =
        ProceduresOfText("Процедура ЗаписатьЁлку()\nКонецПроцедуры\nФункция Get()\nКонецФункции");
    ASSERT_NE(FindProcedure(procedures, "записатьёлку"), nullptr);
    EXPECT_EQ(FindProcedure(procedures, "ЗАПИСАТЬЁЛКУ")->nLine, 0);
    EXPECT_EQ(FindProcedure(procedures, "GET")->nLine, 2);
    // A name has to match whole; this is just the beginning of a listed one.
    EXPECT_EQ(FindProcedure(procedures, "Записать"), nullptr);
    EXPECT_EQ(ProcedureNames(procedures), "ЗаписатьЁлку Get ");
}

}  // namespace
