/*
 * Generates the text of a global module full of exported routines and keeps it registered in a
 * configuration while a scope object lives. The constructor fills the document before adding it,
 * and the destructor undoes both steps.
 */
#include "global_module.h"

#include <config_cont.h>
#include <text_document.h>

namespace bench {

namespace {

const char *const prefixes[] = {
    "Получить", "Установить", "Записать", "Прочитать", "Найти", "Проверить", "Сформировать",
    "Заполнить", "Обновить", "Удалить", "Добавить", "Вычислить", "Показать", "Открыть",
    "Закрыть", "Выбрать", "Загрузить", "Выгрузить", "Создать", "Перенести", "гл", "Рассчитать",
    "Округлить", "Сравнить", "Вернуть",
};
const char *const subjects[] = {
    "Курс", "Остаток", "Цену", "Скидку", "Документ", "Товар", "Склад", "Фирму", "Валюту",
    "Период", "Счет", "Контрагента", "Договор", "Сумму", "Налог", "Строку", "Таблицу",
    "Список", "Реквизит", "Константу",
};

}  // namespace

std::string MakeGlobalModule(int count) {
    const int nPrefixes = sizeof(prefixes) / sizeof(prefixes[0]);
    const int nSubjects = sizeof(subjects) / sizeof(subjects[0]);
    std::string text;
    for (int i = 0; i < count; i++) {
        const bool function = i % 3 != 0;
        // The index is read as prefix, subject and number, so names differ until all 25 * 20 pairs
        // are used and the number then grows: 527 gives prefix 2, subject 21 % 20 = 1 and number
        // 1, "ЗаписатьОстаток1".
        std::string name = std::string(prefixes[i % nPrefixes]) + subjects[(i / nPrefixes) % nSubjects];
        name += std::to_string(i / (nPrefixes * nSubjects));
        text += std::string(function ? "Функция " : "Процедура ") + name + "(Параметр1, Параметр2 = 0) Экспорт\r\n";
        text += "\tПараметр1 = Параметр1 + 1;\r\n";
        text += function ? "\tВозврат Параметр1;\r\nКонецФункции\r\n\r\n" : "КонецПроцедуры\r\n\r\n";
    }
    return text;
}

GlobalModuleScope::GlobalModuleScope(int count) : config(new CConfigCont), global(new CBodyTextDoc) {
    // MFC must not delete the document itself, as the destructor does.
    global->m_bAutoDelete = FALSE;
    global->SetText(MakeGlobalModule(count).c_str());
    config->AddDocument(global, 1, "Global", "ГлобальныйМодуль", "Global.txt");
}

GlobalModuleScope::~GlobalModuleScope() {
    // Taken out first, so neither delete runs while the configuration still lists the document.
    config->RemoveDocument(global);
    delete config;
    delete global;
}

}  // namespace bench
