/*
 * Finds the procedures and functions of a module in one forward pass over its raw text, with no
 * component or lexer involved. The scanner hands out words, brackets and other marks with their
 * line numbers, and the main loop reacts only to words that open or close a procedure. At an
 * opening word the header reader takes over the same scanner and leaves it just past the header,
 * so the loop resumes in the body. One procedure is kept open at a time and joins the result when
 * its end is known, which keeps the list in text order.
 */
#include "view/procedure_parse.h"

#include "component/block_words.h"
#include "component/text1251.h"

using component::BlockWord;

namespace {

unsigned char Byte(char ch) {
    // Windows-1251 letters lie above 127, where a signed char is negative; the cast keeps the
    // value within 0 to 255 for the word tests.
    return static_cast<unsigned char>(ch);
}

bool IsExportWord(const std::string &lowered) {
    return lowered == "экспорт" || lowered == "export";
}

// The tokens that matter for finding procedures: words, brackets and dots. Comments,
// strings, dates and blanks are stepped over as the lexer does: a string left open at
// a line end goes on only over a line that starts with "|".
class Scanner {
public:
    enum Kind { end, word, punct };
    struct Token {
        Kind kind = end;
        char ch = 0;
        size_t start = 0;
        size_t length = 0;
        int nLine = 0;
        bool bAfterDot = false;
    };

    // Holds only a view of the text, so the text must outlive the scanner. A copy costs little and
    // reads ahead without moving the original.
    explicit Scanner(std::string_view text) : m_text(text) {}

    Token Next() {
        SkipSpace();
        Token token;
        // Taken after the blanks are skipped, so the line is the one the token itself stands on.
        token.nLine = m_nLine;
        token.start = m_pos;
        token.bAfterDot = m_bAfterDot;
        if (m_pos >= m_text.size())
            return token;
        const char ch = m_text[m_pos];
        if (component::IsWordStart1251(Byte(ch))) {
            while (m_pos < m_text.size() && component::IsWordChar1251(Byte(m_text[m_pos])))
                m_pos++;
            token.kind = word;
        } else {
            m_pos++;
            token.kind = punct;
            token.ch = ch;
        }
        token.length = m_pos - token.start;
        // Remembered for the next token, whatever blanks or comments lie between: in "A.Procedure"
        // the word Procedure comes out with bAfterDot set and opens nothing.
        m_bAfterDot = token.kind == punct && ch == '.';
        return token;
    }

    int Line() const { return m_nLine; }

private:
    void SkipSpace() {
        while (m_pos < m_text.size()) {
            const char ch = m_text[m_pos];
            if (ch == '\n') {
                m_nLine++;
                m_pos++;
            } else if (ch == ' ' || ch == '\t' || ch == '\r') {
                m_pos++;
            } else if (ch == '/' && At(m_pos + 1) == '/') {
                // Stops on the line end without consuming it, so the loop above counts the line.
                // The date branch stops there for the same reason.
                while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                    m_pos++;
            } else if (ch == '"') {
                SkipString();
            } else if (ch == '\'') {
                m_pos++;
                while (m_pos < m_text.size() && m_text[m_pos] != '\'' && m_text[m_pos] != '\n')
                    m_pos++;
                if (At(m_pos) == '\'')
                    m_pos++;
            } else if (ch >= '0' && ch <= '9') {
                // A number is swallowed together with letters attached to it, so "1export" yields
                // no word "export".
                while (m_pos < m_text.size() && component::IsWordChar1251(Byte(m_text[m_pos])))
                    m_pos++;
            } else {
                return;
            }
        }
    }

    void SkipString() {
        m_pos++;
        while (m_pos < m_text.size()) {
            const char ch = m_text[m_pos];
            if (ch == '"') {
                m_pos++;
                // A doubled quote is a quote within the string: "a""b" is skipped as one string,
                // while a single quote ends it.
                if (At(m_pos) != '"')
                    return;
                m_pos++;
            } else if (ch == '\n') {
                // The string goes on only when the next line starts with "|".
                size_t next = m_pos + 1;
                while (next < m_text.size() && (m_text[next] == ' ' || m_text[next] == '\t'))
                    next++;
                // Returns with the position still on the line end, which SkipSpace then counts.
                if (At(next) != '|')
                    return;
                // Here the line end is stepped over inside the string, so it has to be counted
                // here or later tokens would report lines too low.
                m_nLine++;
                m_pos = next + 1;
            } else {
                m_pos++;
            }
        }
    }

    char At(size_t pos) const { return pos < m_text.size() ? m_text[pos] : '\0'; }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_nLine = 0;
    bool m_bAfterDot = false;
};

std::string Lowered(std::string_view text, const Scanner::Token &token) {
    return LowerName(text.substr(token.start, token.length));
}

// Blanks, tabs and line ends as one blank, none at either end.
std::string Collapsed(std::string_view text) {
    std::string result;
    bool bBlank = false;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            // A blank is only noted, and written when another character follows: " a,\n  b "
            // becomes "a, b".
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

// After the block word: the name, the parameters in brackets and the words that may
// follow them. False when what follows is no header.
bool ReadHeader(std::string_view text, Scanner &scanner, ProcedureInfo &info, bool &bForward) {
    const Scanner::Token name = scanner.Next();
    if (name.kind != Scanner::word)
        return false;
    info.strName = std::string(text.substr(name.start, name.length));

    // The bracket is looked for on a copy; without one the scanner stays right after the name, and
    // the token read ahead is read again below.
    Scanner after = scanner;
    Scanner::Token token = after.Next();
    if (token.kind == Scanner::punct && token.ch == '(') {
        const size_t open = token.start + 1;
        int nDepth = 1;
        // Nested brackets raise the depth, so only the matching one ends the parameters. A bracket
        // inside a string or comment never arrives as a token and does not count.
        while (nDepth > 0) {
            token = after.Next();
            // The text ended inside the brackets. The scanner has moved only past the name, so the
            // caller goes on from there and still sees later headers.
            if (token.kind == Scanner::end)
                return false;
            if (token.kind == Scanner::punct)
                nDepth += token.ch == '(' ? 1 : token.ch == ')' ? -1 : 0;
        }
        info.strParams = Collapsed(text.substr(open, token.start - open));
        scanner = after;
    }

    bForward = false;
    for (;;) {
        // Each word is tried on a copy and accepted by moving the scanner. In "Procedure A()
        // Export EndProcedure" the last word is refused here and left for the main loop, which
        // closes the procedure with it.
        after = scanner;
        token = after.Next();
        if (token.kind != Scanner::word)
            break;
        const std::string lowered = Lowered(text, token);
        if (IsExportWord(lowered)) {
            info.bExport = true;
        } else if (component::ClassifyBlockWord(lowered) == BlockWord::forward) {
            bForward = true;
        } else {
            break;
        }
        scanner = after;
    }
    return true;
}

}  // namespace

std::string LowerName(std::string_view name) {
    return component::Lowered1251(std::string(name));
}

std::vector<ProcedureInfo> ParseProcedures(std::string_view text) {
    std::vector<ProcedureInfo> procedures;
    ProcedureInfo current;
    bool bInBody = false;
    Scanner scanner(text);
    for (Scanner::Token token = scanner.Next(); token.kind != Scanner::end;
         token = scanner.Next()) {
        if (token.kind != Scanner::word || token.bAfterDot)
            continue;
        const std::string lowered = Lowered(text, token);
        const BlockWord role = component::ClassifyBlockWord(lowered);
        // A closing word with no open body matches neither branch and is ignored.
        if (role == BlockWord::procedureClose && bInBody) {
            current.nEndLine = token.nLine;
            procedures.push_back(current);
            bInBody = false;
        } else if (role == BlockWord::procedureOpen) {
            // A header inside a body that never closed ends that body.
            if (bInBody) {
                current.nEndLine = token.nLine > current.nLine ? token.nLine - 1 : current.nLine;
                procedures.push_back(current);
                bInBody = false;
            }
            ProcedureInfo info;
            info.nLine = token.nLine;
            info.bFunction = lowered == "функция" || lowered == "function";
            bool bForward = false;
            // After a forward declaration or a failed header no body is open, so a closing word
            // that follows adds nothing.
            if (ReadHeader(text, scanner, info, bForward) && !bForward) {
                current = info;
                bInBody = true;
            }
        }
    }
    if (bInBody) {
        // The scanner has reached the end and counted every line end, so a final line end makes
        // this the empty line after it.
        current.nEndLine = scanner.Line();
        procedures.push_back(current);
    }
    return procedures;
}

const ProcedureInfo *FindProcedure(const std::vector<ProcedureInfo> &procedures,
                                   std::string_view name) {
    const std::string lowered = LowerName(name);
    for (const ProcedureInfo &info : procedures) {
        // Of several procedures with one name the first in the list wins. The pointer leads into
        // the caller's vector and holds only while that vector is unchanged.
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
