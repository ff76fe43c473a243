// The style table: keys, dialog texts and defaults of the 27 editor styles.
#include "settings/style_entry.h"

namespace {

const int kAll = sbFont | sbFore | sbBack;

// Colours are 0x00BBGGRR.
const StyleInfo kStyles[StyleIndex::Count] = {
    {"KeyWord", "Ключевое слово", "Ключевые слова Если, Тогда, Для, Процедура, ...", "Если",
     kAll, "Courier", 0x0000FF, 0xFFFFFF, 0, 0, 10, 0},
    {"Number", "Число", "Числовые константы", "123.456",
     kAll, "Courier", 0x000000, 0xFFFFFF, 0, 0, 10, 0},
    {"String", "Строка", "Строковые константы", "\"Строка\"",
     kAll, "Courier", 0x000000, 0xFFFFFF, 0, 0, 10, 0},
    {"Date", "Дата", "Даты", NULL,
     kAll, "Courier", 0x000000, 0xFFFFFF, 0, 0, 10, 0},
    {"Identifier", "Идентификатор", "Идентификаторы переменных, процедур, методы объектов, ...",
     "ВыбЗнач", kAll, "Courier", 0xFF0000, 0xFFFFFF, 0, 0, 10, 0},
    {"Operator", "Оператор", "Операторы %*()-+=[]:;<>,/?.", "+ - * /",
     kAll, "Courier", 0x0000FF, 0xFFFFFF, 0, 0, 10, 0},
    {"Comment", "Комментарий", "Текст   комментария", "//комментарий",
     kAll, "Courier", 0x008000, 0xFFFFFF, 0, 0, 10, 0},
    {"BackGround", "Фон", "Фон окна редактора", "",
     sbFont | sbBack, "Courier", 0xFFFFFF, 0xFFFFFF, 0, 0, 10, 0},
    {"LineNumbers", "Номера строк", "Номера строк слева редактора", "123",
     kAll, "Courier New", 0x5A5A5A, 0xD8E9EC, 0, 0, 8, 0},
    {"UserKeyWords", "Доп. ключевые слова", "Любые дополнительные слова из списка ниже", NULL,
     kAll, "Courier", 0x008000, 0x00FFFF, 0, 0, 10, 0},
    {"SelText", "Выделенный текст", "Выделенный текст", "Выделение",
     sbFore | sbBack, "Courier", 0x00FFFF, 0x000000, 0, 0, 10, 0},
    {"FoldMarkers", "Маркеры свертки",
     "Маркеры + и - слева редактора, обозначающие свернутые блоки", "+ - |",
     sbFore | sbBack, "Courier", 0x808080, 0xFFFFFF, 0, 0, 10, 0},
    {"Indent", "Отступы строк",
     "Вертикальные пунктирные линии в начале строк подсвечивающие отступы табуляцией",
     "........", sbFore | sbBack, "Courier", 0xC0C0C0, 0xFFFFFF, 0, 0, 10, 0},
    {"Bookmark", "Закладки", "Закладки", "",
     sbFore | sbBack, "Courier", 0x000040, 0x000080, 0, 0, 10, 0},
    {"CurrentLine", "Текущая строка", "Текущая активная строка редактора", "",
     sbBack, "Courier", 0xFF0000, 0xD8E9EC, 0, 0, 10, 0},
    {"FoldMargin", "Отступ для свертки", "Отступ слева где отображаются маркеры блоков + и -", "",
     sbFore | sbBack, "Courier", 0xFFFFFF, 0xD8E9EC, 0, 0, 10, 0},
    {"Caret", "Курсор", "Цвет курсора", "",
     sbBack, "Courier", 0x000000, 0x000000, 0, 0, 10, 0},
    {"Brace", "Парная скобка", "Стиль подсветки парных скобок", "( )",
     kAll, "Courier", 0x000080, 0xD8E9EC, 1, 0, 10, 0},
    {"LimitLine", "Огранич. линия", "Цвет вертикальной линии справа редактора", "",
     sbBack, "Courier", 0x000000, 0x808080, 0, 0, 10, 0},
    {"Unknown", "Неопределенный",
     "Цвет прочих символов, не подходящих под предыдущие определения", "\\ { [",
     sbFore, "Courier", 0x000000, 0xFFFFFF, 0, 0, 10, 0},
    {"Bracket", "Парные слова", "Стиль подсветки парных ключевых слов Если-КонецЕсли, ...",
     "КонецЕсли", kAll, "Courier", 0x0000FF, 0xD8E9EC, 0, 0, 10, 1},
    {"ModifiedLine", "Измененная строка", "Цвет подсветки модифицированных строк текста", "",
     sbBack, "Courier", 0x000000, 0x80FFFF, 0, 0, 10, 0},
    {"ModifiedLine2", "Измененная строка+",
     "Цвет подсветки модифицированных но уже сохраненных строк текста", "",
     sbBack, "Courier", 0x000000, 0x00FF00, 0, 0, 10, 0},
    {"LineNumbersRO", "Номера строк r/o",
     "Номера строк в режиме \"только чтение\" (для индикации режима)", "123",
     kAll, "Courier New", 0x5A5A5A, 0xD8E9EC, 0, 0, 8, 0},
    {"GlobalMethods", "Глобальные методы",
     "Процедуры и функции глобального модуля", "ПриНачалеРаботыСистемы",
     kAll, "Courier", 0xFF0000, 0xFFFFFF, 0, 0, 10, 0},
    {"BlockFault", "Непарная конструкция",
     "Подчеркивание слова без пары (Если без КонецЕсли, ...) и его отметка слева", "КонецЕсли",
     sbFore, "Courier", 0x0000FF, 0xFFFFFF, 0, 0, 10, 0},
    {"Occurrences", "Слово под курсором",
     "Подсветка других вхождений слова, на котором стоит курсор", "Сумма",
     sbFore, "Courier", 0xFFA040, 0xFFFFFF, 0, 0, 10, 0},
};

}  // namespace

const StyleInfo& GetStyleInfo(int nIndex) {
    return kStyles[nIndex];
}

void SetStyleDefaults(int nIndex, StyleEntry& style) {
    const StyleInfo& info = kStyles[nIndex];
    style.m_strFont = info.pszFont;
    style.m_crFore = info.crFore;
    style.m_crBack = info.crBack;
    style.m_bBold = info.bBold;
    style.m_bItalic = info.bItalic;
    style.m_nSize = info.nSize;
    style.m_bUnderline = info.bUnderline;
}

int FindStyleIndex(LPCSTR pszKey) {
    if (!pszKey)
        return -1;
    for (int i = 0; i < StyleIndex::Count; i++) {
        if (lstrcmpiA(kStyles[i].pszKey, pszKey) == 0)
            return i;
    }
    return -1;
}
