// The procedure list read from the component: the lines lexer 90 marked, and on each the
// headers that start there, read from the line's text with the styles the lexer gave it.
#include "view/procedure_list.h"

#include <algorithm>
#include <utility>

#include "editor/cp1251.h"
#include "editor/scintilla_wnd.h"

namespace {

// Lines below its first word that a header may run over, as the lexer reads it.
const int nMaxHeaderLines = 32;

enum class HeaderWord { none, procedure, function, close, exportMark, forward };

// The words of a header, lower case; the source is UTF-8, the compiler makes the
// Russian ones Windows-1251.
HeaderWord ClassifyHeaderWord(const std::string &lowered) {
    struct Entry {
        const char *word;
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
        if (lowered == entry.word)
            return entry.kind;
    }
    return HeaderWord::none;
}

// The characters of a header's lines and whether each is code (no comment, string or
// date), fetched from the component a line at a time as far as the reading goes.
class CHeaderText {
public:
    CHeaderText(CScintillaWnd &wnd, int nLine)
        : m_wnd(wnd), m_nNextLine(nLine),
          m_nLineCount(static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT))),
          m_nEndLine(std::min(m_nLineCount, nLine + nMaxHeaderLines + 1)) {
        Fetch();
        m_nFirstLineLength = m_text.size();
    }

    bool Has(size_t i) {
        while (i >= m_text.size() && Fetch()) {
        }
        return i < m_text.size();
    }
    unsigned char Char(size_t i) const { return static_cast<unsigned char>(m_text[i]); }
    bool IsCode(size_t i) const {
        const int nStyle = static_cast<unsigned char>(m_styles[i]);
        return nStyle != SCE_1C_COMMENT && nStyle != SCE_1C_STRING && nStyle != SCE_1C_DATE;
    }
    std::string Slice(size_t start, size_t end) const { return m_text.substr(start, end - start); }
    // The same without the comments in it: the comment's line end stays.
    std::string SliceWithoutComments(size_t start, size_t end) const {
        std::string text;
        for (size_t i = start; i < end; i++) {
            if (static_cast<unsigned char>(m_styles[i]) != SCE_1C_COMMENT)
                text += m_text[i];
        }
        return text;
    }
    size_t FirstLineLength() const { return m_nFirstLineLength; }

private:
    bool Fetch() {
        if (m_nNextLine >= m_nEndLine)
            return false;
        const int nStart = static_cast<int>(m_wnd.SendSciMessage(SCI_POSITIONFROMLINE, m_nNextLine));
        const int nEnd = m_nNextLine + 1 < m_nLineCount
                             ? static_cast<int>(m_wnd.SendSciMessage(SCI_POSITIONFROMLINE, m_nNextLine + 1))
                             : static_cast<int>(m_wnd.SendSciMessage(SCI_GETLENGTH));
        m_nNextLine++;
        if (nEnd <= nStart)
            return true;
        // Character and style in turn, and two zero bytes.
        std::string styled(2 * static_cast<size_t>(nEnd - nStart) + 2, '\0');
        Sci_TextRange range;
        range.chrg.cpMin = nStart;
        range.chrg.cpMax = nEnd;
        range.lpstrText = &styled[0];
        m_wnd.SendSciMessage(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<LPARAM>(&range));
        for (size_t i = 0; i < static_cast<size_t>(nEnd - nStart); i++) {
            m_text += styled[2 * i];
            m_styles += styled[2 * i + 1];
        }
        return true;
    }

    CScintillaWnd &m_wnd;
    int m_nNextLine;
    int m_nLineCount;
    int m_nEndLine;
    std::string m_text;
    std::string m_styles;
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
        while (text.Has(m_pos) && (!text.IsCode(m_pos) || IsSpace(text.Char(m_pos))))
            m_pos++;
        Token token;
        token.start = m_pos;
        if (!text.Has(m_pos))
            return token;
        token.bEnd = false;
        if (IsWordStart1251(text.Char(m_pos))) {
            token.bWord = true;
            while (text.Has(m_pos) && text.IsCode(m_pos) && IsWordChar1251(text.Char(m_pos)))
                m_pos++;
        } else {
            token.ch = text.Char(m_pos++);
        }
        token.end = m_pos;
        return token;
    }

    HeaderWord Classify(const Token &token) const {
        return token.bWord ? ClassifyHeaderWord(Lowered1251(Text(token))) : HeaderWord::none;
    }
    std::string Text(const Token &token) const { return m_pText->Slice(token.start, token.end); }
    std::string Code(size_t start, size_t end) const { return m_pText->SliceWithoutComments(start, end); }

private:
    static bool IsSpace(unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

    CHeaderText *m_pText;
    size_t m_pos = 0;
};

// Blanks, tabs and line ends as one blank, none at either end.
std::string Collapsed(const std::string &text) {
    std::string result;
    bool bBlank = false;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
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
        info.strParams = Collapsed(reader.Code(open, token.start));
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
void ReadHeadersOn(CScintillaWnd &wnd, int nLine, std::vector<ProcedureInfo> &procedures) {
    CHeaderText text(wnd, nLine);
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

}  // namespace

std::vector<ProcedureInfo> ReadProcedures(CScintillaWnd &wnd) {
    std::vector<ProcedureInfo> procedures;
    if (wnd.SendSciMessage(SCI_GETLEXER) != SCLEX_1C)
        return procedures;
    wnd.StyleToEnd();
    const int nLines = static_cast<int>(wnd.SendSciMessage(SCI_GETLINECOUNT));
    for (int nLine = 0; nLine < nLines; nLine++) {
        if (wnd.SendSciMessage(SCI_GETLINESTATE, nLine) & SC_1C_LINESTATE_PROCEDURE)
            ReadHeadersOn(wnd, nLine, procedures);
    }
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
    for (int nLine = nFirst; nLine <= nLast; nLine++) {
        if (wnd.SendSciMessage(SCI_GETLINESTATE, nLine) & SC_1C_LINESTATE_PROCEDURE)
            ReadHeadersOn(wnd, nLine, found);
    }
    const auto first = std::lower_bound(m_procedures.begin(), m_procedures.end(), nFirst,
                                        [](const ProcedureInfo &info, int n) { return info.nLine < n; });
    const auto last = std::upper_bound(first, m_procedures.end(), nLast,
                                       [](int n, const ProcedureInfo &info) { return n < info.nLine; });
    const auto at = m_procedures.erase(first, last);
    m_procedures.insert(at, found.begin(), found.end());
    return m_procedures;
}
