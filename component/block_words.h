// The words of the built-in language that open, divide and close blocks. Folding and
// the paired-word highlight both read them.
#ifndef COMPONENT_BLOCK_WORDS_H
#define COMPONENT_BLOCK_WORDS_H

#include <string_view>

namespace component {

enum class BlockWord {
    none,
    procedureOpen,   // Процедура, Функция
    procedureClose,  // КонецПроцедуры, КонецФункции
    forward,         // Далее: a declaration without a body
    conditionOpen,   // Если
    conditionBranch, // ИначеЕсли, Иначе
    conditionClose,  // КонецЕсли
    loopOpen,        // Пока, Для
    loopBody,        // Цикл
    loopClose,       // КонецЦикла
    tryOpen,         // Попытка
    tryExcept,       // Исключение
    tryClose,        // КонецПопытки
};

// word: lower case, Windows-1251.
BlockWord ClassifyBlockWord(std::string_view word) noexcept;
// "Функция" or "КонецФункции" rather than the procedure's words; lower case.
bool IsFunctionWord(std::string_view word) noexcept;
// "Экспорт", which may stand between a procedure's parameters and "Далее"; lower case.
bool IsExportWord(std::string_view word) noexcept;

}  // namespace component

#endif
