// Finding a module's procedures: headers, parameters, the export mark, forward
// declarations, one-line procedures, and the words that only look like headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/procedure_parse.h"

namespace {

// One procedure as the parse gives it: "name(params) export line-endline".
std::string Describe(const ProcedureInfo &info) {
    return (info.bFunction ? "F " : "P ") + info.strName + "(" + info.strParams + ")" +
           (info.bExport ? " export " : " ") + std::to_string(info.nLine) + "-" +
           std::to_string(info.nEndLine);
}

// Turns the parse into strings, so that a failed comparison prints readable procedures and checks
// count, order and contents at once.
std::vector<std::string> Parse(const std::string &text) {
    std::vector<std::string> result;
    for (const ProcedureInfo &info : ParseProcedures(text))
        result.push_back(Describe(info));
    return result;
}

// The expected procedures stand in the order of the text; an empty list means that nothing may be
// found.
struct Case {
    const char *name;
    const char *text;
    std::vector<std::string> expected;
};

// Line breaks inside parameters collapse to one space, so "Знач А,\r\n\t\tБ" is expected as "Знач
// А, Б". A procedure on one line starts and ends on it, as in 0-0. An unclosed body stops on the
// line before the next header, which gives А 0-0 and Б 1-3, the last line of the module.
const Case cases[] = {
    {"plain and exported, both spellings",
     "Процедура Первая()\r\nКонецПроцедуры\r\n"
     "function Second(a, b) export\r\n return a;\r\nendfunction\r\n",
     {"P Первая() 0-1", "F Second(a, b) export 2-4"}},
    {"parameters over lines, default values with brackets and strings",
     "Функция Ф(Знач А,\r\n\t\tБ = \"(\", В = 1) Экспорт\r\nКонецФункции",
     {"F Ф(Знач А, Б = \"(\", В = 1) export 0-2"}},
    {"forward declaration is no procedure",
     "Процедура Поздняя() Далее\r\nПроцедура Ранняя()\r\n\tПоздняя();\r\nКонецПроцедуры\r\n"
     "Процедура Поздняя()\r\nКонецПроцедуры",
     {"P Ранняя() 1-3", "P Поздняя() 4-5"}},
    {"exported forward declaration on the next line",
     "Функция Ф() Экспорт\r\nДалее\r\nФункция Ф() Экспорт\r\nКонецФункции",
     {"F Ф() export 2-3"}},
    {"one-line procedure",
     "Процедура Одна() Сообщить(1); КонецПроцедуры\nПроцедура Две()\nКонецПроцедуры",
     {"P Одна() 0-0", "P Две() 1-2"}},
    {"words in comments, strings and after a dot",
     "// Процедура Ложная()\r\nА = \"Процедура Строка()\";\r\nБ = \"начало\r\n"
     "|Процедура Продолжение()\";\r\nОбъект.Процедура(1);\r\nПроцедура Настоящая()\r\n"
     "КонецПроцедуры",
     {"P Настоящая() 5-6"}},
    {"an unclosed body ends at the next header or the module's end",
     "Процедура А()\nПроцедура Б()\n\nСообщить(1);",
     {"P А() 0-0", "P Б() 1-3"}},
    {"LF-only text, capitals anywhere",
     "ПРОЦЕДУРА Большая()\nконецпроцедуры\n",
     {"P Большая() 0-1"}},
    {"header without a name at the end",
     "Процедура",
     {}},
};

TEST(ProcedureParse, FindsHeadersTheWayFoldingDoes) {
    // The case's name is printed on failure, since the loop runs them all inside one test.
    for (const Case &c : cases)
        EXPECT_EQ(Parse(c.text), c.expected) << c.name;
}

TEST(ProcedureParse, FindsByNameIgnoringCase) {
    const std::vector<ProcedureInfo> procedures =
        ParseProcedures("Процедура ЗаписатьЁлку()\nКонецПроцедуры\nФункция Get()\nКонецФункции");
    // Checked as an assertion because the next lines read through the pointer. Ё is in the name on
    // purpose: it does not follow the offset between small and capital letters that the rest of
    // the alphabet has.
    ASSERT_NE(FindProcedure(procedures, "записатьёлку"), nullptr);
    EXPECT_EQ(FindProcedure(procedures, "ЗАПИСАТЬЁЛКУ")->nLine, 0);
    EXPECT_EQ(FindProcedure(procedures, "GET")->nLine, 2);
    // "Записать" is the start of a name in the list, and a partial match must not count.
    EXPECT_EQ(FindProcedure(procedures, "Записать"), nullptr);
    // The result is one string with a space after each name, so the trailing space belongs to the
    // expected value.
    EXPECT_EQ(ProcedureNames(procedures), "ЗаписатьЁлку Get ");
}

}  // namespace
