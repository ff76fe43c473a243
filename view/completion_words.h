// The words the completion list offers at the caret and what the parameter tips read,
// worked out from text the view fetched: no window is needed, so that the rules are
// tested as tables. Texts are Windows-1251, each character with the style lexer 90
// gave it, so that names in comments and strings count for nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "view/procedure_list.h"

// The picture each word shows in the list, by the image numbers the view registers.
enum class WordKind { keyword = 1, procedure = 2, function = 3, variable = 4 };

struct CompletionWord {
    std::string strWord;  // spelled as it goes into the text
    WordKind kind;
};

// A stretch of a module with a style per character (the same length as the text).
struct StyledText {
    std::string_view text;
    std::string_view styles;

    bool IsCode(size_t i) const;
    bool IsName(size_t i) const;
};

// The styles lexer 90 gives a name: a module's own, a global method, an extra word.
bool IsNameStyle(int nStyle);

class CCompletionWords {
public:
    // Only words that start with prefix (any case) are kept: a module has thousands.
    explicit CCompletionWords(std::string_view prefix = std::string_view());

    // Keywords as the lexer takes them: lower case, separated by blanks.
    void AddKeywords(const char *pszWords);
    void AddProcedures(const std::vector<ProcedureInfo> &procedures);
    // The names that "Перем" declares in the code of the text.
    void AddVariables(const StyledText &code);
    // The names of a header's parameter list.
    void AddParameters(std::string_view params);
    // The keywords as the text spells them: the spelling used most wins.
    void CountSpellings(const StyledText &code);

    // The words that start with prefix in any case, in alphabetical order, each once: a
    // name the module declares before a global one, that before a keyword.
    std::vector<CompletionWord> Matching(std::string_view prefix) const;

private:
    struct Entry {
        std::string strLower;
        std::string strWord;
        WordKind kind;
    };
    void Add(std::string_view word, WordKind kind);
    std::string KeywordSpelling(const Entry &entry) const;

    std::string m_lowerPrefix;
    std::vector<Entry> m_entries;
    // Lower-case keyword, then each spelling met with its count.
    std::map<std::string, std::map<std::string, int>> m_spellings;
};

// The names of a parameter list such as "Знач Текст, Объект = """.
std::vector<std::string> ParameterNames(std::string_view params);

// Of the code between a call's "(" and the caret: the argument the caret is in, from 0,
// or -1 once the call's ")" has closed it.
int ArgumentAt(const StyledText &sinceBracket);

// The start and end of argument nArg in a parameter list; an empty span past the end.
struct TextSpan {
    size_t start;
    size_t end;
};
TextSpan ParameterSpan(std::string_view params, int nArg);

// True when the code closes a procedure or function: the text from a header to the caret
// then lies outside it.
bool HasProcedureEnd(const StyledText &code);

// Where the name (lower case) stands in the code as a whole word styled as a name, in
// any case.
std::vector<TextSpan> Occurrences(const StyledText &code, std::string_view lowerName);

// The comment lines right above line nHeader of a text, without their "//", joined by
// line ends: what a parameter tip shows as the description.
std::string DescriptionAbove(const std::vector<std::string> &linesAbove);
