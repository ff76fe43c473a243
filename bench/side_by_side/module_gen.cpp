/*
 * Writes artificial source modules of a requested length in two languages from one set of rules. A
 * Dialect supplies the words, Random makes the choices, and Generator joins them into lines:
 * Module adds whole procedures until the next one would not fit, Procedure fills a body through
 * Body and Statement, which call each other for nested blocks, and Simple writes the lines that
 * open no block. Each procedure is collected in its own Lines object first, so its length is known
 * before it is accepted. The seed fixes the sequence of random numbers, so adding or removing a
 * draw changes the text that follows it.
 */
#include "module_gen.h"

#include <vector>

namespace bench {

namespace {

// xorshift32: the same numbers everywhere, unlike the standard library's distributions.
class Random {
public:
    // Zero is replaced because xorshift never leaves it: shifts and exclusive ors of zero give
    // zero again.
    explicit Random(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    // The state must stay an unsigned 32-bit value: the left shifts rely on dropping the high
    // bits, and the right shift on filling with zeros.
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1, so n must be above zero. The remainder is taken on unsigned values, as a
    // number with its top bit set would otherwise turn negative.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    bool Percent(int p) { return Below(100) < p; }
    template <std::size_t N> const char *Pick(const char *const (&items)[N]) { return items[Below(N)]; }

private:
    std::uint32_t state;
};

// Text together with its line count, so that Module can compare lengths without scanning the text.
// The count holds only while each string given to Add is a single line without a line break of its
// own.
class Lines {
public:
    void Add(int indent, const std::string &line) {
        text.append(static_cast<std::size_t>(indent), '\t');
        text += line;
        text += "\r\n";
        count++;
    }
    void Append(const Lines &other) {
        text += other.text;
        count += other.count;
    }
    std::string text;
    int count = 0;
};

// What differs between the two languages: their words and the shape of a few lines.
struct Dialect {
    const char *const *stems;
    int stemCount;
    const char *const *methods;
    int methodCount;
    const char *comment;      // starts a comment
    const char *statementEnd;  // ends a simple statement
    // These words carry their own spaces, since the generator joins them to conditions and names
    // without adding any.
    const char *ifOpen, *ifThen, *elseIf, *elseWord, *ifClose;
    const char *whileOpen, *whileDo, *whileClose;
    const char *forOpen, *forTo, *forDo, *forClose;
    const char *tryOpen, *tryExcept, *tryClose;  // nullptr: no try blocks
    const char *procedure, *procedureEnd, *function, *functionEnd, *returnWord;
    const char *exportWord, *variable;
    const char *andWord, *notEqual, *concat;
    // The two arrays are paired by index: a section opened with one form has to be closed with the
    // form at the same index.
    const char *sectionOpen[2], *sectionClose[2];  // custom blocks in comments
};

const char *const builtinStems[] = {
    "Товар", "Контрагент", "Сумма", "Количество", "Цена", "Документ", "Склад", "Фирма",
    "Валюта", "Остаток", "Период", "Строка", "Запрос", "Таблица", "Справочник", "Итог",
    "Курс", "Дата", "Номенклатура", "Договор", "Накладная", "Скидка", "Партия", "Счет",
};
const char *const builtinMethods[] = {
    "Выбрать", "ПолучитьЗначение", "НайтиПоКоду", "Записать", "НоваяСтрока", "ИспользоватьДату",
    "Выполнить", "Получить", "Установить", "ВыбратьСтроки", "ПолучитьАтрибут", "Сортировать",
};
const char *const vbStems[] = {
    "Item", "Customer", "Total", "Count", "Price", "Document", "Store", "Company",
    "Currency", "Balance", "Period", "Row", "Query", "Table", "Catalog", "Result",
    "Rate", "Date", "Product", "Contract", "Invoice", "Discount", "Batch", "Account",
};
const char *const vbMethods[] = {
    "Open", "ReadLine", "WriteLine", "Close", "Execute", "MoveNext",
    "Add", "Remove", "Item", "Exists", "GetFile", "CreateTextFile",
};

// Filled by position, so a member added to Dialect needs its value at the same place in both
// tables.
const Dialect builtin = {
    builtinStems, sizeof(builtinStems) / sizeof(*builtinStems),
    builtinMethods, sizeof(builtinMethods) / sizeof(*builtinMethods),
    "//", ";",
    "Если ", " Тогда", "ИначеЕсли ", "Иначе", "КонецЕсли;",
    "Пока ", " Цикл", "КонецЦикла;",
    "Для ", " По ", " Цикл", "КонецЦикла;",
    "Попытка", "Исключение", "КонецПопытки;",
    "Процедура ", "КонецПроцедуры", "Функция ", "КонецФункции", "Возврат ",
    " Экспорт", "Перем ",
    " И ", " <> ", " + ",
    {"//{ ", "//#region "}, {"//}", "//#endregion"},
};

// Empty strings stand where VBScript has no such word, so the shared code can append them without
// a test. The try words are null instead, because Statement tests them to decide whether the block
// exists.
const Dialect vbscript = {
    vbStems, sizeof(vbStems) / sizeof(*vbStems),
    vbMethods, sizeof(vbMethods) / sizeof(*vbMethods),
    "'", "",
    "If ", " Then", "ElseIf ", "Else", "End If",
    "Do While ", "", "Loop",
    "For ", " To ", "", "Next",
    nullptr, nullptr, nullptr,
    "Sub ", "End Sub", "Function ", "End Function", "",
    "", "Dim ",
    " And ", " <> ", " & ",
    {"'#region ", "'#region "}, {"'#endregion", "'#endregion"},
};

const char *const commentTexts[] = {
    "пересчитываем итоги по строкам документа",
    "если курс не задан, берем курс основной валюты",
    "TODO: проверить округление копеек",
    "остатки берутся на начало периода",
    "значение по умолчанию: текущая дата",
    "---------------------------------------------",
    "сюда попадаем только при проведении",
};

class Generator {
public:
    Generator(const Dialect &d_, std::uint32_t seed) : d(d_), rnd(seed) {}

    // The heading takes 11 lines: four of comments and space, six variables and a blank. From that
    // length up the result has exactly the requested number of lines; a smaller request still gets
    // the whole heading.
    std::string Module(int lines) {
        Lines out;
        out.Add(0, std::string(d.comment) + "******************************************************");
        out.Add(0, std::string(d.comment) + " Модуль, созданный для замеров: " + std::to_string(lines) + " строк");
        out.Add(0, std::string(d.comment) + "******************************************************");
        out.Add(0, "");
        for (int i = 0; i < 6; i++)
            out.Add(0, d.variable + GlobalName() + (i % 2 ? d.exportWord : "") + d.statementEnd);
        out.Add(0, "");
        // -1 means that no section is open; otherwise this is the index of the marker pair in use.
        int section = -1;
        int sectionLeft = 0;
        for (;;) {
            Lines next;
            if (section < 0 && rnd.Percent(70)) {
                section = rnd.Below(2);
                // Three to eight procedures, counted down as they are accepted.
                sectionLeft = 3 + rnd.Below(6);
                next.Add(0, std::string(d.sectionOpen[section]) + Name() + " " + Name());
                next.Add(0, "");
            }
            Procedure(next);
            // An open section may have to be closed right after this procedure, with a marker and
            // a blank line, so room for both is kept. With 180 of 200 lines written, a procedure
            // of 19 fits outside a section (199) but not inside one (201).
            const int closing = section >= 0 ? 2 : 0;
            // The first procedure that does not fit ends the loop and is dropped whole; no shorter
            // one is tried.
            if (out.count + next.count + closing > lines)
                break;
            out.Append(next);
            if (section >= 0 && --sectionLeft == 0) {
                out.Add(0, d.sectionClose[section]);
                out.Add(0, "");
                section = -1;
            }
        }
        if (section >= 0 && out.count + 1 <= lines)
            out.Add(0, d.sectionClose[section]);
        // Comment lines make up the exact length, since they can be added one at a time without
        // breaking any block.
        while (out.count < lines)
            out.Add(0, std::string(d.comment) + " " + rnd.Pick(commentTexts));
        return out.text;
    }

private:
    std::string Stem() { return d.stems[rnd.Below(d.stemCount)]; }
    // One or two stems and sometimes a digit. Nothing keeps names unique or ties a use to a
    // declaration: the modules have the look of code but are not programs to run.
    std::string Name() {
        std::string name = Stem();
        if (rnd.Percent(60))
            name += Stem();
        if (rnd.Percent(15))
            name += std::to_string(rnd.Below(10));
        return name;
    }
    std::string GlobalName() { return (&d == &builtin ? "гл" : "g") + Name(); }
    std::string Number() {
        // The fraction is not padded: 7 and 5 give "7.5", not "7.05".
        if (rnd.Percent(30))
            return std::to_string(rnd.Below(1000)) + "." + std::to_string(rnd.Below(100));
        return std::to_string(rnd.Below(100));
    }
    std::string StringLiteral() {
        static const char *const texts[] = {"Не заполнен реквизит ", "Итого: ", "руб.", "", "%",
                                            "Ошибка записи документа", " из "};
        return std::string("\"") + rnd.Pick(texts) + "\"";
    }
    std::string Date() {
        // The ranges keep each date valid and two digits wide: day 10 to 27, month 01 to 09 and
        // year 2010 to 2025, as in '14.03.2021'.
        return "'" + std::to_string(10 + rnd.Below(18)) + ".0" + std::to_string(1 + rnd.Below(9)) + ".20" +
               std::to_string(10 + rnd.Below(16)) + "'";
    }
    std::string Operand() {
        switch (rnd.Below(7)) {
        case 0: return Number();
        case 1: return StringLiteral();
        // Quotes hold a date only in the built-in language; in VBScript the same character starts
        // a comment and would cut the line short, so a number is used there.
        case 2: return &d == &builtin ? Date() : Number();
        case 3: return Name() + "." + Name();
        // Three of the seven rolls end here, which makes plain names the most frequent operand.
        default: return Name();
        }
    }
    std::string Expression() {
        std::string e = Operand();
        // The number of extra operands is drawn once, before the loop: none to two, so an
        // expression has one to three.
        for (int more = rnd.Below(3); more > 0; more--)
            e += (rnd.Percent(50) ? d.concat : " * ") + Operand();
        return e;
    }
    std::string Condition() {
        std::string c = Name() + (rnd.Percent(50) ? " > " : d.notEqual) + Operand();
        if (rnd.Percent(30))
            c += d.andWord + Name() + " = " + Number();
        return c;
    }
    std::string Call() {
        std::string call = Name() + "." + d.methods[rnd.Below(d.methodCount)] + "(";
        // Counts down, so a comma follows an argument only while another is still to come.
        for (int arg = rnd.Below(3); arg > 0; arg--)
            call += Expression() + (arg > 1 ? ", " : "");
        return call + ")";
    }

    void Simple(Lines &out, int indent) {
        // Half of the rolls fall through to the plain assignment; the other five kinds get a tenth
        // each.
        switch (rnd.Below(10)) {
        case 0:
            out.Add(indent, std::string(d.comment) + " " + rnd.Pick(commentTexts));
            break;
        case 1:
            out.Add(indent, Call() + d.statementEnd);
            break;
        case 2:
            out.Add(indent, Name() + " = " + Call() + d.statementEnd + (rnd.Percent(30) ? "  " + std::string(d.comment) + " " + rnd.Pick(commentTexts) : ""));
            break;
        case 3:
            if (&d == &builtin) {
                out.Add(indent, "Сообщить(" + StringLiteral() + " + " + Name() + ", \"!\");");
            } else {
                out.Add(indent, "WScript.Echo " + StringLiteral() + " & " + Name());
            }
            break;
        case 4:
            MultiLineString(out, indent);
            break;
        default:
            out.Add(indent, Name() + " = " + Expression() + d.statementEnd);
        }
    }

    // A query text continued over several lines, the way modules write them.
    void MultiLineString(Lines &out, int indent) {
        // Two to five lines in all, the opening one included. With three parts the loop writes a
        // source line and then a condition line, and only the last closes the statement: the
        // built-in form adds the quote and semicolon there, while VBScript, whose strings end on
        // each line, leaves out the continuation mark.
        const int parts = 2 + rnd.Below(4);
        if (&d == &builtin) {
            out.Add(indent, Name() + " = \"ВЫБРАТЬ " + Name() + ", " + Name());
            for (int i = 1; i < parts; i++)
                out.Add(indent, "|" + std::string(i == 1 ? "ИЗ " : "ГДЕ ") + Name() + " = &" + Name() + (i + 1 == parts ? "\";" : ""));
        } else {
            out.Add(indent, Name() + " = \"SELECT " + Name() + ", " + Name() + " \" & _");
            for (int i = 1; i < parts; i++)
                out.Add(indent + 1, "\"" + std::string(i == 1 ? "FROM " : "WHERE ") + Name() + " = 1 \"" + (i + 1 == parts ? "" : " & _"));
        }
    }

    void Body(Lines &out, int indent, int depth, int count) {
        for (int i = 0; i < count; i++)
            Statement(out, indent, depth);
    }

    void Statement(Lines &out, int indent, int depth) {
        // From depth 4 the roll is fixed at 99, which always leads to Simple. This ends the
        // recursion, so blocks nest at most four deep.
        const int roll = depth < 4 ? rnd.Below(100) : 99;
        // The limits are cumulative: 14 rolls in a hundred give a condition, 5 a while loop, 5 a
        // for loop and 3 a try block. In a language without try blocks those 3 go to Simple as
        // well.
        if (roll < 14) {
            out.Add(indent, d.ifOpen + Condition() + d.ifThen);
            Body(out, indent + 1, depth + 1, 1 + rnd.Below(3));
            if (rnd.Percent(30)) {
                out.Add(indent, d.elseIf + Condition() + d.ifThen);
                Body(out, indent + 1, depth + 1, 1 + rnd.Below(2));
            }
            if (rnd.Percent(40)) {
                out.Add(indent, d.elseWord);
                Body(out, indent + 1, depth + 1, 1 + rnd.Below(2));
            }
            out.Add(indent, d.ifClose);
        } else if (roll < 19) {
            out.Add(indent, d.whileOpen + Condition() + d.whileDo);
            Body(out, indent + 1, depth + 1, 1 + rnd.Below(3));
            out.Add(indent, d.whileClose);
        } else if (roll < 24) {
            // The depth is part of the loop variable's name, so nested loops count with different
            // variables, such as i0 outside and i1 inside.
            out.Add(indent, std::string(d.forOpen) + (&d == &builtin ? "Инд" : "i") + std::to_string(depth) + " = 1" + d.forTo + Name() + d.forDo);
            Body(out, indent + 1, depth + 1, 1 + rnd.Below(3));
            out.Add(indent, d.forClose);
        } else if (roll < 27 && d.tryOpen) {
            out.Add(indent, d.tryOpen);
            Body(out, indent + 1, depth + 1, 1 + rnd.Below(2));
            out.Add(indent, d.tryExcept);
            // Written directly in the built-in language, as only its table has try words.
            out.Add(indent + 1, "Сообщить(ОписаниеОшибки());");
            out.Add(indent, d.tryClose);
        } else {
            Simple(out, indent);
        }
    }

    void Procedure(Lines &out) {
        for (int i = rnd.Below(3); i > 0; i--)
            out.Add(0, std::string(d.comment) + " " + rnd.Pick(commentTexts));
        const bool function = rnd.Percent(40);
        const std::string name = Name();
        std::string params;
        for (int p = rnd.Below(4); p > 0; p--)
            params += Name() + (rnd.Percent(20) ? " = 0" : "") + (p > 1 ? ", " : "");
        out.Add(0, (function ? d.function : d.procedure) + name + "(" + params + ")" +
                       (rnd.Percent(40) ? d.exportWord : ""));
        if (rnd.Percent(50))
            out.Add(1, d.variable + Name() + ", " + Name() + d.statementEnd);
        // Starts at depth 0 but one tab in, so a block's indent is always its depth plus one.
        Body(out, 1, 0, 3 + rnd.Below(8));
        if (function) {
            // VBScript has no return statement: a function gives its result by assigning to its
            // own name, so the name drawn for the heading is used again here.
            out.Add(1, (&d == &builtin ? d.returnWord : name + " = ") + Expression() + d.statementEnd);
            out.Add(0, d.functionEnd);
        } else {
            out.Add(0, std::string(d.procedureEnd) + (&d == &builtin ? " // " + name + "()" : ""));
        }
        out.Add(0, "");
    }

    // Kept as a reference because the methods tell the languages apart by address, with &d ==
    // &builtin. A copy of the built-in table would fail that test and get the VBScript forms.
    const Dialect &d;
    Random rnd;
};

}  // namespace

std::string MakeBuiltinModule(int lines, std::uint32_t seed) {
    return Generator(builtin, seed).Module(lines);
}

std::string MakeVBScriptModule(int lines, std::uint32_t seed) {
    return Generator(vbscript, seed).Module(lines);
}

}  // namespace bench
