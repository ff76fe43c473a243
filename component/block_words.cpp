#include "block_words.h"

#include <iterator>

namespace component {

namespace {

struct Entry {
    const char *word;
    BlockWord role;
};

// Russian and English spellings, lower case. The source is UTF-8; the compiler turns the
// Russian words into Windows-1251, the code page of the text they are compared with.
const Entry entries[] = {
    {"процедура", BlockWord::procedureOpen},   {"procedure", BlockWord::procedureOpen},
    {"функция", BlockWord::procedureOpen},     {"function", BlockWord::procedureOpen},
    {"конецпроцедуры", BlockWord::procedureClose}, {"endprocedure", BlockWord::procedureClose},
    {"конецфункции", BlockWord::procedureClose}, {"endfunction", BlockWord::procedureClose},
    {"далее", BlockWord::forward},             {"forward", BlockWord::forward},
    {"если", BlockWord::conditionOpen},        {"if", BlockWord::conditionOpen},
    {"иначеесли", BlockWord::conditionBranch}, {"elsif", BlockWord::conditionBranch},
    {"иначе", BlockWord::conditionBranch},     {"else", BlockWord::conditionBranch},
    {"конецесли", BlockWord::conditionClose},  {"endif", BlockWord::conditionClose},
    {"пока", BlockWord::loopOpen},             {"while", BlockWord::loopOpen},
    {"для", BlockWord::loopOpen},              {"for", BlockWord::loopOpen},
    {"цикл", BlockWord::loopBody},             {"do", BlockWord::loopBody},
    {"конеццикла", BlockWord::loopClose},      {"enddo", BlockWord::loopClose},
    {"попытка", BlockWord::tryOpen},           {"try", BlockWord::tryOpen},
    {"исключение", BlockWord::tryExcept},      {"except", BlockWord::tryExcept},
    {"конецпопытки", BlockWord::tryClose},     {"endtry", BlockWord::tryClose},
};

}  // namespace

BlockWord ClassifyBlockWord(std::string_view word) noexcept {
    // Block words are 2 to 14 letters long; most words of a module are not block words.
    if (word.size() < 2 || word.size() > 14)
        return BlockWord::none;
    for (const Entry &entry : entries) {
        if (word == entry.word)
            return entry.role;
    }
    return BlockWord::none;
}

bool IsFunctionWord(std::string_view word) noexcept {
    return word == "функция" || word == "function" || word == "конецфункции" || word == "endfunction";
}

bool IsExportWord(std::string_view word) noexcept {
    return word == "экспорт" || word == "export";
}

}  // namespace component
