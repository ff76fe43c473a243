// The style table: keys, dialog texts and defaults of the 27 editor styles.
#include "settings/style_entry.h"

namespace {

// 1 | 2 | 4 = 7, all three dialog buttons. A row with fewer bits leaves the others disabled:
// sbFore | sbBack = 6 turns the font button off.
const int kAll = sbFont | sbFore | sbBack;

// A style the dialog shows by its colours only: its font is the default style's.
constexpr StyleInfo Colours(LPCSTR pszKey, LPCSTR pszListName, LPCSTR pszDescription, LPCSTR pszSample,
                            int nButtons, COLORREF crFore, COLORREF crBack) {
    return {pszKey, pszListName, pszDescription, pszSample, nButtons, "Courier", crFore, crBack, 0, 0, 10, 0};
}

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
    Colours("SelText", "Выделенный текст", "Выделенный текст", "Выделение",
     sbFore | sbBack, 0x00FFFF, 0x000000),
    Colours("FoldMarkers", "Маркеры свертки",
     "Маркеры + и - слева редактора, обозначающие свернутые блоки", "+ - |",
     sbFore | sbBack, 0x808080, 0xFFFFFF),
    Colours("Indent", "Отступы строк",
     "Вертикальные пунктирные линии в начале строк подсвечивающие отступы табуляцией",
     "........", sbFore | sbBack, 0xC0C0C0, 0xFFFFFF),
    Colours("Bookmark", "Закладки", "Закладки", "",
     sbFore | sbBack, 0x000040, 0x000080),
    Colours("CurrentLine", "Текущая строка", "Текущая активная строка редактора", "",
     sbBack, 0xFF0000, 0xD8E9EC),
    Colours("FoldMargin", "Отступ для свертки", "Отступ слева где отображаются маркеры блоков + и -", "",
     sbFore | sbBack, 0xFFFFFF, 0xD8E9EC),
    Colours("Caret", "Курсор", "Цвет курсора", "",
     sbBack, 0x000000, 0x000000),
    {"Brace", "Парная скобка", "Стиль подсветки парных скобок", "( )",
     kAll, "Courier", 0x000080, 0xD8E9EC, 1, 0, 10, 0},
    Colours("LimitLine", "Огранич. линия", "Цвет вертикальной линии справа редактора", "",
     sbBack, 0x000000, 0x808080),
    Colours("Unknown", "Неопределенный",
     "Цвет прочих символов, не подходящих под предыдущие определения", "\\ { [",
     sbFore, 0x000000, 0xFFFFFF),
    {"Bracket", "Парные слова", "Стиль подсветки парных ключевых слов Если-КонецЕсли, ...",
     "КонецЕсли", kAll, "Courier", 0x0000FF, 0xD8E9EC, 0, 0, 10, 1},
    Colours("ModifiedLine", "Измененная строка", "Цвет подсветки модифицированных строк текста", "",
     sbBack, 0x000000, 0x80FFFF),
    Colours("ModifiedLine2", "Измененная строка+",
     "Цвет подсветки модифицированных но уже сохраненных строк текста", "",
     sbBack, 0x000000, 0x00FF00),
    {"LineNumbersRO", "Номера строк r/o",
     "Номера строк в режиме \"только чтение\" (для индикации режима)", "123",
     kAll, "Courier New", 0x5A5A5A, 0xD8E9EC, 0, 0, 8, 0},
    {"GlobalMethods", "Глобальные методы",
     "Процедуры и функции глобального модуля", "ПриНачалеРаботыСистемы",
     kAll, "Courier", 0xFF0000, 0xFFFFFF, 0, 0, 10, 0},
    Colours("BlockFault", "Непарная конструкция",
     "Подчеркивание слова без пары (Если без КонецЕсли, ...) и его отметка слева", "КонецЕсли",
     sbFore, 0x0000FF, 0xFFFFFF),
    Colours("Occurrences", "Слово под курсором",
     "Подсветка других вхождений слова, на котором стоит курсор", "Сумма",
     sbFore, 0xFFA040, 0xFFFFFF),
};

}  // namespace

// The position of a row is its StyleIndex, so rows must stay in the order of that enumeration:
// index 16 has to be "Caret". The index is not checked and must lie in 0 to 24. The array has a
// fixed size, so a row left out would still compile, shift the later ones and leave a zeroed row
// with a null key at the end.
const StyleInfo& GetStyleInfo(int nIndex) {
    return kStyles[nIndex];
}

// Sets all seven members, so nothing of the entry's former content remains. LoadSettings relies on
// this: it calls this before ReadStyle, which changes only the members the file has a value for,
// and the rest keep their defaults.
void SetStyleDefaults(int nIndex, StyleEntry& style) {
    const StyleInfo& info = kStyles[nIndex];
    // The CString takes its own copy of the text, so later edits of the entry never reach the
    // table.
    style.m_strFont = info.pszFont;
    style.m_crFore = info.crFore;
    style.m_crBack = info.crBack;
    style.m_bBold = info.bBold;
    style.m_bItalic = info.bItalic;
    // In points, the unit MakeCharFormat expects.
    style.m_nSize = info.nSize;
    style.m_bUnderline = info.bUnderline;
}

// A plain search from the first row; with 25 short keys no index is needed.
int FindStyleIndex(LPCSTR pszKey) {
    // A null key is answered as not found, before any comparison.
    if (!pszKey)
        return -1;
    for (int i = 0; i < StyleIndex::Count; i++) {
        // The whole key must match: "modifiedline2" gives 22, not the 21 of "ModifiedLine". An
        // empty text matches no row, since every row has a key.
        if (lstrcmpiA(kStyles[i].pszKey, pszKey) == 0)
            return i;
    }
    return -1;
}
