/*
 * Works on plain text and style bytes to decide which words a completion list offers and what a
 * parameter tip shows. Candidates are gathered through the Add methods, which drop words that
 * don't fit the constructor's prefix, and Matching then filters, sorts and removes duplicates. The
 * order of the Add calls matters, because the first entry added under a name wins; CountSpellings
 * must run before Matching to influence how keywords are spelled. The free functions keep no
 * state: they scan parameter lists, call text and comment lines, and return offsets relative to
 * the text they were given.
 */
#include "view/completion_words.h"

#include <algorithm>

#include "Scintilla.h"
#include "component_ext.h"
#include "editor/cp1251.h"

namespace {

// The keywords whose parts a capital shows, when the module does not spell them itself.
const char *const g_aJoinedKeywords[] = {
    "КонецЕсли", "КонецЦикла", "КонецПроцедуры", "КонецФункции", "КонецПопытки",
    "ИначеЕсли", "EndIf", "EndDo", "EndProcedure", "EndFunction", "EndTry", "ElsIf",
    "ПустаяСтрока", "ТекущаяДата", "РабочаяДата", "ВвестиЗначение", "ВвестиЧисло",
    "ВвестиСтроку", "ВвестиДату", "СтрДлина", "СтрЗаменить", "СтрЧислоВхождений",
    "СтрКоличествоСтрок", "СтрПолучитьСтроку", "НачМесяца", "КонМесяца", "НачГода",
    "КонГода", "ДобавитьМесяц", "ОчиститьОкноСообщений", "СоздатьОбъект", "ЗначениеВСтроку",
    "ЗначениеИзСтроки", "Предупреждение",
};

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// Expects a word already in lower case. The joined keywords are looked up first, since raising
// only the first letter would turn "endif" into "Endif" instead of "EndIf".
std::string Capitalised(const std::string &lower) {
    for (const char *pszJoined : g_aJoinedKeywords) {
        if (Lowered1251(pszJoined) == lower)
            return pszJoined;
    }
    std::string word = lower;
    if (!word.empty()) {
        const unsigned char ch = static_cast<unsigned char>(word[0]);
        // In Windows-1251 the letters from 0xE0 up lie 0x20 above their capitals, as in ASCII: "е"
        // is 0xE5 and "Е" is 0xC5. The letter "ё" (0xB8) stands outside that range, 0x10 above its
        // capital, and needs its own branch.
        if ((ch >= 'a' && ch <= 'z') || (ch >= 0xE0))
            word[0] = static_cast<char>(ch - 0x20);
        else if (ch == 0xB8)
            word[0] = static_cast<char>(0xA8);
    }
    return word;
}

// The words of the code of a text, one at a time; other code characters come as words of
// one character, so that punctuation can be followed.
class CCodeWords {
public:
    // Keeps a reference, so the StyledText must outlive the reader. The tokens are views into the
    // same text and stay valid only as long as its characters do.
    explicit CCodeWords(const StyledText &code) : m_code(code) {}

    // False at the end; else the next word or punctuation character of the code.
    bool Next(std::string_view &token) {
        const std::string_view text = m_code.text;
        while (m_pos < text.size() && (!m_code.IsCode(m_pos) || IsBlank(text[m_pos])))
            m_pos++;
        if (m_pos >= text.size())
            return false;
        const size_t start = m_pos;
        if (IsWordChar1251(static_cast<unsigned char>(text[m_pos]))) {
            // The style is tested for each character, so a word ends where a comment, string or
            // date begins, even with no blank between.
            while (m_pos < text.size() && m_code.IsCode(m_pos) &&
                   IsWordChar1251(static_cast<unsigned char>(text[m_pos])))
                m_pos++;
        } else {
            m_pos++;
        }
        token = text.substr(start, m_pos - start);
        return true;
    }

private:
    const StyledText &m_code;
    size_t m_pos = 0;
};

bool IsName(std::string_view token) {
    return !token.empty() && IsWordStart1251(static_cast<unsigned char>(token[0]));
}

}  // namespace

// A position without a style counts as code. This lets ParameterNames pass a text with no styles
// at all and still get its tokens.
bool StyledText::IsCode(size_t i) const {
    if (i >= styles.size())
        return true;
    const int nStyle = static_cast<unsigned char>(styles[i]);
    return nStyle != SCE_1C_COMMENT && nStyle != SCE_1C_STRING && nStyle != SCE_1C_DATE;
}

bool StyledText::IsName(size_t i) const {
    return i >= styles.size() || IsNameStyle(static_cast<unsigned char>(styles[i]));
}

bool IsNameStyle(int nStyle) {
    return nStyle == SCE_1C_IDENTIFIER || nStyle == SCE_1C_GLOBALMETHOD || nStyle == SCE_1C_EXTRAWORD;
}

CCompletionWords::CCompletionWords(std::string_view prefix) : m_lowerPrefix(Lowered1251(prefix)) {}

// Duplicates are kept here and dropped in Matching. An empty prefix lets every word through.
void CCompletionWords::Add(std::string_view word, WordKind kind) {
    // The length check also keeps the loop below from reading past the end of a shorter word.
    if (word.size() < m_lowerPrefix.size())
        return;
    for (size_t i = 0; i < m_lowerPrefix.size(); i++) {
        if (LowerCase1251(static_cast<unsigned char>(word[i])) !=
            static_cast<unsigned char>(m_lowerPrefix[i]))
            return;
    }
    m_entries.push_back(Entry{Lowered1251(word), std::string(word), kind});
}

void CCompletionWords::AddKeywords(const char *pszWords) {
    // A null list is treated as an empty one.
    const std::string_view words(pszWords ? pszWords : "");
    size_t pos = 0;
    while (pos < words.size()) {
        // Without a further blank, find gives npos and min cuts it to the end of the list. Two
        // blanks in a row give an empty piece, which is skipped: in "if  or" the pieces are 0-2,
        // 3-3 and 4-6.
        const size_t end = std::min(words.find(' ', pos), words.size());
        if (end > pos)
            Add(words.substr(pos, end - pos), WordKind::keyword);
        pos = end + 1;
    }
}

void CCompletionWords::AddProcedures(const std::vector<ProcedureInfo> &procedures) {
    for (const ProcedureInfo &info : procedures)
        Add(info.strName, info.bFunction ? WordKind::function : WordKind::procedure);
}

// In "Перем a, b[10] Экспорт;" the name a is taken and clears bNameDue, the comma sets it again
// for b, and then "[", "10", "]" and "Экспорт" pass unused until ";" ends the declaration.
void CCompletionWords::AddVariables(const StyledText &code) {
    CCodeWords words(code);
    std::string_view token;
    // Inside "Перем a, b[10] Экспорт;": a name is due after the word and after each comma.
    bool bDeclaring = false;
    bool bNameDue = false;
    while (words.Next(token)) {
        if (!bDeclaring) {
            const std::string lower = Lowered1251(token);
            // The comparison is byte by byte, so the Russian literals must be compiled as
            // Windows-1251, like the text.
            bDeclaring = bNameDue = lower == "перем" || lower == "var";
        } else if (token == ";") {
            bDeclaring = false;
        } else if (token == ",") {
            bNameDue = true;
        } else if (bNameDue && IsName(token)) {
            Add(token, WordKind::variable);
            bNameDue = false;
        }
    }
}

void CCompletionWords::AddParameters(std::string_view params) {
    for (const std::string &name : ParameterNames(params))
        Add(name, WordKind::variable);
}

void CCompletionWords::CountSpellings(const StyledText &code) {
    const std::string_view text = code.text;
    for (size_t i = 0; i < text.size();) {
        // Unlike IsCode, a character without a style is passed over here: a spelling counts only
        // if the lexer marked the word's first character as a keyword.
        if (code.styles.size() <= i || static_cast<unsigned char>(code.styles[i]) != SCE_1C_KEYWORD ||
            !IsWordChar1251(static_cast<unsigned char>(text[i]))) {
            i++;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && IsWordChar1251(static_cast<unsigned char>(text[i])))
            i++;
        const std::string_view word = text.substr(start, i - start);
        m_spellings[Lowered1251(word)][std::string(word)]++;
    }
}

// A keyword the text never uses falls back to Capitalised.
std::string CCompletionWords::KeywordSpelling(const Entry &entry) const {
    const auto found = m_spellings.find(entry.strLower);
    if (found == m_spellings.end())
        return Capitalised(entry.strLower);
    // max_element returns the first of equal counts, and the map is ordered by bytes, so "If" and
    // "if" used once each give "If".
    const auto most = std::max_element(
        found->second.begin(), found->second.end(),
        [](const auto &a, const auto &b) { return a.second < b.second; });
    return most->first;
}

// The prefix may be longer than the constructor's, which narrows the same entries further. A
// shorter one can't bring back words that Add has already dropped.
std::vector<CompletionWord> CCompletionWords::Matching(std::string_view prefix) const {
    const std::string lowerPrefix = Lowered1251(prefix);
    std::vector<const Entry *> found;
    for (const Entry &entry : m_entries) {
        if (entry.strLower.compare(0, lowerPrefix.size(), lowerPrefix) == 0)
            found.push_back(&entry);
    }
    // Stable: of the same name, the one added first stays.
    std::stable_sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) {
        return a->strLower < b->strLower;
    });
    std::vector<CompletionWord> words;
    const Entry *pLast = nullptr;
    for (const Entry *pEntry : found) {
        // Sorting has put equal names side by side, so comparing with the last word kept is enough
        // to drop repeats, whatever their kinds.
        if (pLast && pLast->strLower == pEntry->strLower)
            continue;
        pLast = pEntry;
        words.push_back(CompletionWord{
            pEntry->kind == WordKind::keyword ? KeywordSpelling(*pEntry) : pEntry->strWord,
            pEntry->kind});
    }
    return words;
}

std::vector<std::string> ParameterNames(std::string_view params) {
    std::vector<std::string> names;
    const std::string_view noStyles;
    const StyledText code{params, noStyles};
    CCodeWords words(code);
    std::string_view token;
    bool bNameDue = true;
    bool bInString = false;
    while (words.Next(token)) {
        // Default values may be strings; their commas separate nothing.
        if (token == "\"") {
            // A doubled quote inside a string flips the flag twice and leaves it as it was. Quotes
            // arrive as tokens because no styles are given.
            bInString = !bInString;
        } else if (bInString) {
        } else if (token == ",") {
            bNameDue = true;
        } else if (bNameDue && IsName(token)) {
            const std::string lower = Lowered1251(token);
            // The by-value keyword is skipped with bNameDue still set, so in "Знач Текст" the next
            // word, "Текст", becomes the name.
            if (lower == "знач" || lower == "val")
                continue;
            names.emplace_back(token);
            bNameDue = false;
        }
    }
    return names;
}

// Only commas at depth zero count. For "a, f(b, c), " the comma inside f( ) is at depth 1, so the
// result is 2. An inner bracket still open at the caret hides the commas after it.
int ArgumentAt(const StyledText &sinceBracket) {
    const std::string_view text = sinceBracket.text;
    int nArg = 0;
    int nDepth = 0;
    for (size_t i = 0; i < text.size(); i++) {
        if (!sinceBracket.IsCode(i))
            continue;
        switch (text[i]) {
        case '(':
        case '[':
            nDepth++;
            break;
        case ')':
        case ']':
            // A closing bracket with none open inside the call is the call's own.
            if (nDepth == 0)
                return -1;
            nDepth--;
            break;
        case ',':
            if (nDepth == 0)
                nArg++;
            break;
        }
    }
    return nArg;
}

// For "a, b" and argument 1, the comma at 1 moves start to 2, the blank is skipped, and the end of
// the text closes the span 3 to 4.
TextSpan ParameterSpan(std::string_view params, int nArg) {
    size_t start = 0;
    bool bInString = false;
    int nAt = 0;
    // The loop runs one step past the last character so that the end closes the last argument as a
    // comma would; bEnd is tested first to keep params[i] in range.
    for (size_t i = 0; i <= params.size(); i++) {
        const bool bEnd = i == params.size();
        if (!bEnd && params[i] == '"')
            bInString = !bInString;
        if (!bEnd && (bInString || params[i] != ','))
            continue;
        if (nAt == nArg) {
            while (start < i && IsBlank(params[start]))
                start++;
            return TextSpan{start, i};
        }
        nAt++;
        start = i + 1;
    }
    return TextSpan{params.size(), params.size()};
}

// Walks up from the last line, the one nearest the header, and stops at the first line that is
// blank or not a comment; the lines are then joined from top to bottom.
std::string DescriptionAbove(const std::vector<std::string> &linesAbove) {
    size_t first = linesAbove.size();
    while (first > 0) {
        const std::string &line = linesAbove[first - 1];
        const size_t start = line.find_first_not_of(" \t");
        // The npos test must come first, since compare throws when its start lies beyond the
        // string.
        if (start == std::string::npos || line.compare(start, 2, "//") != 0)
            break;
        first--;
    }
    std::string description;
    for (size_t i = first; i < linesAbove.size(); i++) {
        std::string line = linesAbove[i];
        line.erase(0, line.find("//") + 2);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (!description.empty())
            description += '\n';
        description += start == std::string::npos ? std::string() : line.substr(start);
    }
    return description;
}

// Whole tokens of code are compared, so an end keyword inside a comment or string doesn't count.
bool HasProcedureEnd(const StyledText &code) {
    CCodeWords words(code);
    std::string_view token;
    while (words.Next(token)) {
        const std::string lower = Lowered1251(token);
        if (lower == "конецпроцедуры" || lower == "конецфункции" || lower == "endprocedure" ||
            lower == "endfunction")
            return true;
    }
    return false;
}

// lowerName must already be in lower case, as only the text's side is lowered.
std::vector<TextSpan> Occurrences(const StyledText &code, std::string_view lowerName) {
    std::vector<TextSpan> found;
    const std::string_view text = code.text;
    for (size_t i = 0; i < text.size();) {
        if (!IsWordChar1251(static_cast<unsigned char>(text[i]))) {
            i++;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && IsWordChar1251(static_cast<unsigned char>(text[i])))
            i++;
        // The cheap length and style tests come first, so that only likely words are copied and
        // lowered. The style of the first character decides for the whole word.
        if (i - start == lowerName.size() && code.IsName(start) &&
            Lowered1251(text.substr(start, i - start)) == lowerName)
            found.push_back(TextSpan{start, i});
    }
    return found;
}
