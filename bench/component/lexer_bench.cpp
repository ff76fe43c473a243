// Throughput of the built-in language's lexer: a whole 25,000-line module styled and
// folded from its first line, as opening a module does. The module mixes what real
// modules hold: procedures, nested conditions and loops, comment runs, member calls,
// dates, and query texts that run over many lines with "|" and comment lines inside.
// The second module adds a quote to a comment line inside each query and a string left
// open before a line without "|", as real modules have them: a lexer that carries such
// strings on styles much of the module as one string, which is quicker but wrong, so
// only the first module compares lexers that differ in that rule.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Scintilla.h"
#include "component_ext.h"

namespace {

std::string MakeModule(int lines, bool openStrings) {
    static const char *const body[] = {
        "\t// Проверка остатков по складу\r\n",
        "\t// перед проведением документа\r\n",
        "\tПерем Рез, Инд, Текст;\r\n",
        "\tЕсли Док.Дата < '01.01.2003' Тогда\r\n",
        "\t\tПредупреждение(\"Документ \" + Док.НомерДок + \" за прошлый период!\", 10);\r\n",
        "\t\tВозврат;\r\n",
        "\tИначеЕсли Спр.Выбран() = 0 Тогда\r\n",
        "\t\tСообщить(\"Не выбран элемент справочника\");\r\n",
        "\tИначе\r\n",
        "\t\tДля Инд = 1 По Таб.КоличествоСтрок() Цикл\r\n",
        "\t\t\tТаб.ПолучитьСтрокуПоНомеру(Инд);\r\n",
        "\t\t\tРез = Рез + Таб.Количество * Таб.Цена * 1.18;\r\n",
        "\t\tКонецЦикла;\r\n",
        "\tКонецЕсли;\r\n",
        "\tТекст = \"ВЫБРАТЬ\r\n",
        "\t|\tТовар КАК Товар,\r\n",
        "\t//|\tСклад КАК Склад,\r\n",
        "\t|\tСУММА(Количество) КАК Количество\r\n",
        "\t|ИЗ\r\n",
        "\t|\tРегистр.ОстаткиТоваров\r\n",
        "\t|СГРУППИРОВАТЬ ПО Товар\";\r\n",
        "\tПопытка\r\n",
        "\t\tЗапрос.Выполнить(Текст);\r\n",
        "\tИсключение\r\n",
        "\t\tСообщить(ОписаниеОшибки(), \"!\");\r\n",
        "\tКонецПопытки;\r\n",
        "\tПока Запрос.Группировка(1) = 1 Цикл\r\n",
        "\t\tРез = Рез + Запрос.Количество; // итог\r\n",
        "\tКонецЦикла;\r\n",
    };
    const int bodyLines = static_cast<int>(sizeof(body) / sizeof(body[0]));
    std::string text;
    int made = 0;
    for (int proc = 0; made < lines; proc++) {
        text += "Процедура Проверка" + std::to_string(proc) + "(Док, Спр, Таб) Экспорт\r\n";
        for (const char *line : body) {
            text += line;
            if (openStrings && std::strncmp(line, "\t|ИЗ", 4) == 0)
                text += "\t//|\tСклад КАК Склад,\"\r\n";
        }
        if (openStrings)
            text += "\tПредупреждение(\"\r\n\t|Итог \" + Рез + \"\r\n\t);\r\n";
        text += "КонецПроцедуры\r\n\r\n";
        made += bodyLines + 3;
    }
    return text;
}

double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

template <class Call>
void Measure(Call &call, const char *name, const std::string &text) {
    call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    const int lines = static_cast<int>(call(SCI_GETLINECOUNT));
    const int runs = 41;
    std::vector<double> times;
    for (int run = 0; run < runs; run++) {
        const double start = Now();
        call(SCI_COLOURISE, 0, -1);
        times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    const double median = times[runs / 2];
    // How much of the text the lexer took for strings tells whether two lexers did the same work.
    size_t inStrings = 0;
    for (size_t pos = 0; pos < text.size(); pos++)
        inStrings += call(SCI_GETSTYLEAT, pos) == SCE_1C_STRING;
    std::printf("%-18s %d lines, %u bytes (%.0f %% in strings): styled and folded in %.2f ms "
                "(median of %d, best %.2f ms), %.0f lines/ms\n",
                name, lines, static_cast<unsigned>(text.size()), 100.0 * inStrings / text.size(), median,
                runs, times.front(), lines / median);
}

}  // namespace

int main() {
    if (!LoadLibraryA("Scintilla.dll")) {
        std::printf("Scintilla.dll not found\n");
        return 1;
    }
    HWND editor = CreateWindowExA(0, "Scintilla", "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    auto fn = reinterpret_cast<SciFnDirect>(SendMessageA(editor, SCI_GETDIRECTFUNCTION, 0, 0));
    const sptr_t ptr = SendMessageA(editor, SCI_GETDIRECTPOINTER, 0, 0);
    auto call = [&](unsigned int msg, uptr_t w = 0, sptr_t l = 0) { return fn(ptr, msg, w, l); };
    call(SCI_SETLEXER, SCLEX_1C);
    call(SCI_SETKEYWORDS, 0, reinterpret_cast<sptr_t>(
        "процедура конецпроцедуры экспорт перем если тогда иначеесли иначе конецесли для по "
        "пока цикл конеццикла попытка исключение конецпопытки возврат сообщить предупреждение "
        "описаниеошибки"));
    call(SCI_SETKEYWORDS, 1, reinterpret_cast<sptr_t>("справочник документ регистр запрос"));
    for (const char *name : {"fold", "fold.comments", "fold.loops", "fold.conditions", "fold.methods",
                             "fold.subconditions", "CustomWordsAsClasses"})
        call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(name), reinterpret_cast<sptr_t>("1"));
    call(SCI_SETUNDOCOLLECTION, 0);
    Measure(call, "module", MakeModule(25000, false));
    Measure(call, "with open strings", MakeModule(25000, true));
    DestroyWindow(editor);
    return 0;
}
