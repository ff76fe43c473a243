// The procedure list read from the component: the lines lexer 90 marked, and on each the
// headers that start there, read from the line's text with the styles the lexer gave it.
#include "view/procedure_list.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "editor/cp1251.h"
#include "editor/scintilla_wnd.h"

namespace {

// Lines below its first word that a header may run over, as the lexer reads it.
const int nMaxHeaderLines = 32;

enum class HeaderWord { none, procedure, function, close, exportMark, forward };

// The words of a header, lower case; the source is UTF-8, the compiler makes the
// Russian ones Windows-1251.
HeaderWord ClassifyHeaderWord(std::string_view word) {
    struct Entry {
        std::string_view lower;
        HeaderWord kind;
    };
    static const Entry entries[] = {
        {"процедура", HeaderWord::procedure},   {"procedure", HeaderWord::procedure},
        {"функция", HeaderWord::function},      {"function", HeaderWord::function},
        {"конецпроцедуры", HeaderWord::close},  {"endprocedure", HeaderWord::close},
        {"конецфункции", HeaderWord::close},    {"endfunction", HeaderWord::close},
        {"экспорт", HeaderWord::exportMark},    {"export", HeaderWord::exportMark},
        {"далее", HeaderWord::forward},         {"forward", HeaderWord::forward},
    };
    for (const Entry &entry : entries) {
        if (entry.lower.size() != word.size())
            continue;
        size_t i = 0;
        while (i < word.size() &&
               LowerCase1251(static_cast<unsigned char>(word[i])) == static_cast<unsigned char>(entry.lower[i]))
            i++;
        if (i == word.size())
            return entry.kind;
    }
    return HeaderWord::none;
}

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The characters of a header's lines and whether each is code (no comment, string or
// date), read in the component's own buffer as far as the reading goes. A line is code up
// to its first character that can start a comment, a string, a date or a string's next
// line; only a reading past that fetches the line's styles.
class CHeaderText {
public:
    // One text for the headers of one reading, so that its buffers are made once.
    CHeaderText(CScintillaWnd &wnd) : m_wnd(wnd), m_nLength(static_cast<int>(wnd.SendSciMessage(SCI_GETLENGTH))) {}

    // The header's text from the start of line nLine on.
    void Start(int nLine) {
        m_nStart = static_cast<int>(m_wnd.SendSciMessage(SCI_POSITIONFROMLINE, nLine));
        m_nAvailable = static_cast<size_t>(std::max(0, m_nLength - m_nStart));
        m_pText = nullptr;
        m_nWindow = m_nText = m_nLines = 0;
        m_styles.clear();
        Fetch();
        m_nFirstLineLength = m_nText;
    }

    bool Has(size_t i) {
        while (i >= m_nText && Fetch()) {
        }
        return i < m_nText;
    }
    unsigned char Char(size_t i) const { return static_cast<unsigned char>(m_pText[i]); }
    bool IsCode(size_t i) {
        const int nStyle = StyleAt(i);
        return nStyle != SCE_1C_COMMENT && nStyle != SCE_1C_STRING && nStyle != SCE_1C_DATE;
    }
    std::string_view View(size_t start, size_t end) const { return std::string_view(m_pText + start, end - start); }
    // The code between start and end with blanks, tabs and line ends as one blank, none at
    // either end; a comment's line end stays a blank.
    std::string CollapsedCode(size_t start, size_t end) {
        std::string result;
        result.reserve(end - start);
        bool bBlank = false;
        for (size_t i = start; i < end; i++) {
            if (StyleAt(i) == SCE_1C_COMMENT)
                continue;
            const char ch = m_pText[i];
            if (IsSpace(ch)) {
                bBlank = !result.empty();
                continue;
            }
            if (bBlank)
                result += ' ';
            bBlank = false;
            result += ch;
        }
        return result;
    }
    size_t FirstLineLength() const { return m_nFirstLineLength; }

private:
    struct Line {
        size_t start;
        size_t plainEnd;  // the characters before it are code
        size_t end;
        bool bStyled;     // the styles from plainEnd on are in m_styles
    };

    int StyleAt(size_t i) {
        size_t n = m_nLines;
        while (n > 1 && m_lines[n - 1].start > i)
            n--;
        Line &line = m_lines[n - 1];
        if (i < line.plainEnd)
            return SCE_1C_DEFAULT;
        if (!line.bStyled)
            FetchStyles(line);
        return static_cast<unsigned char>(m_styles[i]);
    }

    // The next line, with its line end; false past the last line a header may run over.
    bool Fetch() {
        if (m_nLines == m_lines.size() || m_nText >= m_nAvailable)
            return false;
        Line &line = m_lines[m_nLines++];
        line = Line{m_nText, 0, 0, false};
        bool bPlain = true;
        size_t end = m_nText;
        while (Window(end)) {
            const char ch = m_pText[end];
            if (ch == '\n' || ch == '\r') {
                end++;
                if (ch == '\r' && Window(end) && m_pText[end] == '\n')
                    end++;
                break;
            }
            if (bPlain && (ch == '"' || ch == '\'' || ch == '/' || ch == '|')) {
                line.plainEnd = end;
                bPlain = false;
            }
            end++;
        }
        if (bPlain)
            line.plainEnd = end;
        line.end = end;
        m_nText = line.end;
        return true;
    }

    // True when character i is in the text; the part of it in view grows as needed.
    bool Window(size_t i) {
        if (i < m_nWindow)
            return true;
        if (i >= m_nAvailable)
            return false;
        const size_t nWindow = std::min(m_nAvailable, std::max<size_t>(2 * m_nWindow, 256));
        const char *pText = reinterpret_cast<const char *>(
            m_wnd.SendSciMessage(SCI_GETRANGEPOINTER, m_nStart, static_cast<LPARAM>(nWindow)));
        if (!pText) {
            m_nAvailable = m_nWindow;
            return false;
        }
        m_pText = pText;
        m_nWindow = nWindow;
        return true;
    }

    // The styles of the line from its first character that may not be code.
    void FetchStyles(Line &line) {
        line.bStyled = true;
        const size_t start = line.plainEnd;
        // Character and style in turn, and two zero bytes.
        m_cells.assign(2 * (line.end - start) + 2, '\0');
        Sci_TextRange range;
        range.chrg.cpMin = m_nStart + static_cast<int>(start);
        range.chrg.cpMax = m_nStart + static_cast<int>(line.end);
        range.lpstrText = &m_cells[0];
        m_wnd.SendSciMessage(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<LPARAM>(&range));
        m_styles.resize(std::max(m_styles.size(), line.end), static_cast<char>(SCE_1C_DEFAULT));
        for (size_t i = start; i < line.end; i++)
            m_styles[i] = m_cells[2 * (i - start) + 1];
    }

    CScintillaWnd &m_wnd;
    const int m_nLength;
    int m_nStart = 0;
    size_t m_nAvailable = 0;  // characters from the header's line to the end of the text
    const char *m_pText = nullptr;
    size_t m_nWindow = 0;  // characters that m_pText points to
    size_t m_nText = 0;    // characters of the lines fetched
    std::array<Line, nMaxHeaderLines + 1> m_lines;
    size_t m_nLines = 0;
    std::string m_styles;  // as far as a line's styles were fetched
    std::string m_cells;
    size_t m_nFirstLineLength = 0;
};

// The words and other characters of code, one at a time; copied to look ahead.
class CHeaderReader {
public:
    struct Token {
        bool bEnd = true;
        bool bWord = false;
        unsigned char ch = 0;
        size_t start = 0;
        size_t end = 0;
    };

    explicit CHeaderReader(CHeaderText &text) : m_pText(&text) {}

    Token Next() {
        CHeaderText &text = *m_pText;
        while (text.Has(m_pos) && (IsSpace(static_cast<char>(text.Char(m_pos))) || !text.IsCode(m_pos)))
            m_pos++;
        Token token;
        token.start = m_pos;
        if (!text.Has(m_pos))
            return token;
        token.bEnd = false;
        if (IsWordStart1251(text.Char(m_pos))) {
            token.bWord = true;
            while (text.Has(m_pos) && IsWordChar1251(text.Char(m_pos)) && text.IsCode(m_pos))
                m_pos++;
        } else {
            token.ch = text.Char(m_pos++);
        }
        token.end = m_pos;
        return token;
    }

    HeaderWord Classify(const Token &token) const {
        return token.bWord ? ClassifyHeaderWord(m_pText->View(token.start, token.end)) : HeaderWord::none;
    }
    std::string Text(const Token &token) const { return std::string(m_pText->View(token.start, token.end)); }
    std::string CollapsedCode(size_t start, size_t end) const { return m_pText->CollapsedCode(start, end); }

private:
    CHeaderText *m_pText;
    size_t m_pos = 0;
};

// After the header's first word: the name, the parameters and the words after them.
// False when there is no name; a bracket left open takes the rest as the parameters.
bool ReadHeader(CHeaderReader &reader, ProcedureInfo &info, bool &bForward) {
    const CHeaderReader::Token name = reader.Next();
    if (!name.bWord || reader.Classify(name) != HeaderWord::none)
        return false;
    info.strName = reader.Text(name);

    CHeaderReader after = reader;
    CHeaderReader::Token token = after.Next();
    if (!token.bEnd && token.ch == '(') {
        const size_t open = token.end;
        for (int nDepth = 1; nDepth > 0 && !token.bEnd;) {
            token = after.Next();
            nDepth += token.ch == '(' ? 1 : token.ch == ')' ? -1 : 0;
        }
        info.strParams = reader.CollapsedCode(open, token.start);
        reader = after;
    }

    bForward = false;
    for (;;) {
        after = reader;
        const HeaderWord word = after.Classify(after.Next());
        if (word == HeaderWord::exportMark)
            info.bExport = true;
        else if (word == HeaderWord::forward)
            bForward = true;
        else
            break;
        reader = after;
    }
    return true;
}

// The headers whose first word is on the line, forward declarations left out.
void ReadHeadersOn(CHeaderText &text, int nLine, std::vector<ProcedureInfo> &procedures) {
    text.Start(nLine);
    CHeaderReader reader(text);
    bool bAfterDot = false;
    for (CHeaderReader::Token token = reader.Next();
         !token.bEnd && token.start < text.FirstLineLength(); token = reader.Next()) {
        // A member after a dot is never a block word.
        const bool bMember = bAfterDot;
        bAfterDot = token.ch == '.';
        const HeaderWord word = reader.Classify(token);
        if (bMember || (word != HeaderWord::procedure && word != HeaderWord::function))
            continue;
        ProcedureInfo info;
        info.nLine = nLine;
        info.bFunction = word == HeaderWord::function;
        bool bForward = false;
        if (ReadHeader(reader, info, bForward) && !bForward)
            procedures.push_back(std::move(info));
    }
}

int NextProcedureLine(CScintillaWnd &wnd, int nLine) {
    return static_cast<int>(wnd.SendSciMessage(SCI_LINESTATENEXT, nLine, SC_1C_LINESTATE_PROCEDURE));
}

}  // namespace

std::vector<ProcedureInfo> ReadProcedures(CScintillaWnd &wnd) {
    std::vector<ProcedureInfo> procedures;
    if (wnd.SendSciMessage(SCI_GETLEXER) != SCLEX_1C)
        return procedures;
    wnd.StyleToEnd();
    CHeaderText text(wnd);
    for (int nLine = NextProcedureLine(wnd, 0); nLine >= 0; nLine = NextProcedureLine(wnd, nLine + 1))
        ReadHeadersOn(text, nLine, procedures);
    return procedures;
}

std::vector<ProcedureInfo> ProceduresOfText(const char *pszText) {
    CScintillaWnd wnd;
    if (!pszText || !wnd.CreateHidden())
        return std::vector<ProcedureInfo>();
    // No one listens: neither the changes of the text nor those of its fold levels and
    // line states go out as notifications.
    wnd.SendSciMessage(SCI_SETMODEVENTMASK, 0);
    wnd.SendSciMessage(SCI_SETUNDOCOLLECTION, 0);
    wnd.SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText));
    wnd.SetLexer(SCLEX_1C);
    std::vector<ProcedureInfo> procedures = ReadProcedures(wnd);
    wnd.DestroyWindow();
    return procedures;
}

std::string LowerName(std::string_view name) {
    return Lowered1251(name);
}

const ProcedureInfo *FindProcedure(const std::vector<ProcedureInfo> &procedures,
                                   std::string_view name) {
    const std::string lowered = LowerName(name);
    for (const ProcedureInfo &info : procedures) {
        if (LowerName(info.strName) == lowered)
            return &info;
    }
    return nullptr;
}

std::string ProcedureNames(const std::vector<ProcedureInfo> &procedures) {
    std::string names;
    for (const ProcedureInfo &info : procedures)
        names += info.strName + ' ';
    return names;
}

void CProcedureCache::OnTextChanged(int nLine, int nLinesAdded) {
    if (!m_bRead)
        return;
    const int nGone = nLinesAdded < 0 ? -nLinesAdded : 0;
    std::vector<ProcedureInfo> kept;
    kept.reserve(m_procedures.size());
    for (ProcedureInfo &info : m_procedures) {
        if (info.nLine > nLine && info.nLine <= nLine + nGone)
            continue;
        if (info.nLine > nLine)
            info.nLine += nLinesAdded;
        kept.push_back(std::move(info));
    }
    m_procedures.swap(kept);
    if (m_nDirtyLast >= m_nDirtyFirst) {
        if (m_nDirtyFirst > nLine)
            m_nDirtyFirst = std::max(nLine, m_nDirtyFirst + nLinesAdded);
        if (m_nDirtyLast > nLine)
            m_nDirtyLast = std::max(nLine, m_nDirtyLast + nLinesAdded);
        m_nDirtyFirst = std::min(m_nDirtyFirst, nLine);
        m_nDirtyLast = std::max(m_nDirtyLast, nLine + std::max(0, nLinesAdded));
    } else {
        m_nDirtyFirst = nLine;
        m_nDirtyLast = nLine + std::max(0, nLinesAdded);
    }
}

const std::vector<ProcedureInfo> &CProcedureCache::Procedures(CScintillaWnd &wnd) {
    if (!m_bRead) {
        m_procedures = ReadProcedures(wnd);
        m_bRead = true;
        m_nDirtyLast = -1;
        return m_procedures;
    }
    if (m_nDirtyLast < m_nDirtyFirst || wnd.SendSciMessage(SCI_GETLEXER) != SCLEX_1C)
        return m_procedures;
    const int nLines = static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT));
    const int nFirst = std::max(0, m_nDirtyFirst - nMaxHeaderLines);
    const int nLast = std::min(nLines - 1, m_nDirtyLast);
    m_nDirtyLast = -1;
    // The lexer marks the headers as far as it has styled: from where it stopped on.
    const int nEnd = static_cast<int>(wnd.SendSciMessage(SCI_GETLINEENDPOSITION, std::max(0, nLast)));
    const int nStyled = static_cast<int>(wnd.SendSciMessage(SCI_GETENDSTYLED));
    if (nStyled < nEnd)
        wnd.SendSciMessage(SCI_COLOURISE,
                           wnd.SendSciMessage(SCI_POSITIONFROMLINE,
                                              wnd.SendSciMessage(SCI_LINEFROMPOSITION, nStyled)),
                           nEnd);
    std::vector<ProcedureInfo> found;
    CHeaderText text(wnd);
    for (int nLine = nFirst; nLine <= nLast; nLine++) {
        if (wnd.SendSciMessage(SCI_GETLINESTATE, nLine) & SC_1C_LINESTATE_PROCEDURE)
            ReadHeadersOn(text, nLine, found);
    }
    const auto first = std::lower_bound(m_procedures.begin(), m_procedures.end(), nFirst,
                                        [](const ProcedureInfo &info, int n) { return info.nLine < n; });
    const auto last = std::upper_bound(first, m_procedures.end(), nLast,
                                       [](int n, const ProcedureInfo &info) { return n < info.nLine; });
    const auto at = m_procedures.erase(first, last);
    m_procedures.insert(at, found.begin(), found.end());
    return m_procedures;
}
