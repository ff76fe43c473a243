#include "text_lines.h"

#include <algorithm>
#include <iterator>

namespace txtedt {

namespace {

// Line returns a reference, so its answer for a line outside the text must be an object that
// outlives the call.
const std::string emptyLine;

}  // namespace

std::vector<std::string> SplitLines(const char* pszText) {
    std::vector<std::string> lines(1);
    if (!pszText)
        return lines;
    for (const char* p = pszText; *p; p++) {
        if (*p == '\r' || *p == '\n') {
            // A CR LF pair ends one line, not two: "a", CR, LF, CR, "b" gives "a", "" and "b".
            // Reading p[1] stays in bounds because *p is not the terminator.
            if (p[0] == '\r' && p[1] == '\n')
                p++;
            lines.emplace_back();
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

std::string FirstLineEnd(const std::string& bytes) {
    const size_t nAt = bytes.find_first_of("\r\n");
    if (nAt == std::string::npos)
        return "\r\n";
    if (bytes[nAt] == '\n')
        return "\n";
    return nAt + 1 < bytes.size() && bytes[nAt + 1] == '\n' ? "\r\n" : "\r";
}

std::string ToCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); i++) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            result += "\r\n";
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                i++;
        } else {
            result += ch;
        }
    }
    return result;
}

TextLines::TextLines() : m_lines(1) {
}

void TextLines::SetText(const char* pszText) {
    m_lines = SplitLines(pszText);
}

std::string TextLines::GetText() const {
    size_t nSize = 0;
    for (const std::string& line : m_lines)
        nSize += line.size() + 2;
    std::string text;
    text.reserve(nSize);
    Pieces([&text](const char* p, size_t n) {
        text.append(p, n);
        return true;
    });
    return text;
}

int TextLines::LineLength(int nLine) const {
    return static_cast<int>(Line(nLine).size());
}

const std::string& TextLines::Line(int nLine) const {
    if (nLine < 0 || nLine >= LineCount())
        return emptyLine;
    return m_lines[nLine];
}

TextPoint TextLines::Clamp(TextPoint pt) const {
    if (pt.y < 0)
        return TextPoint{0, 0};
    // Past the last line the column is ignored and the end of the text is taken.
    if (pt.y >= LineCount())
        return End();
    pt.x = std::max(0, std::min(pt.x, LineLength(pt.y)));
    return pt;
}

TextPoint TextLines::End() const {
    int nLast = LineCount() - 1;
    return TextPoint{LineLength(nLast), nLast};
}

std::string TextLines::Range(TextPoint a, TextPoint b) const {
    a = Clamp(a);
    b = Clamp(b);
    if (b < a)
        std::swap(a, b);
    if (a.y == b.y)
        return m_lines[a.y].substr(a.x, b.x - a.x);
    std::string text = m_lines[a.y].substr(a.x);
    for (int y = a.y + 1; y < b.y; y++)
        text += "\r\n" + m_lines[y];
    text += "\r\n" + m_lines[b.y].substr(0, b.x);
    return text;
}

// Replacing (1,0)..(2,1) in the lines "abc", "def" by "X", CR LF, "Y" keeps head "a" and tail "f",
// stores "aX" and "Yf", reports one line end removed and one inserted, and returns (1,1).
TextPoint TextLines::Replace(TextPoint a, TextPoint b, const char* pszText, LineEdit* pEdit) {
    a = Clamp(a);
    b = Clamp(b);
    if (b < a)
        std::swap(a, b);
    std::vector<std::string> inserted = SplitLines(pszText);
    const std::string head = m_lines[a.y].substr(0, a.x);
    const std::string tail = m_lines[b.y].substr(b.x);
    inserted.front().insert(0, head);
    // Measured after the head went in and before the tail does, so it is the column just behind
    // the inserted text even when that text has a single line.
    const int nEndColumn = static_cast<int>(inserted.back().size());
    inserted.back() += tail;
    const int nInserted = static_cast<int>(inserted.size()) - 1;
    // Lines replaced by as many new ones are assigned in place: a key typed within a line
    // then moves no other line, however long the text.
    const std::size_t nReplaced = static_cast<std::size_t>(b.y - a.y) + 1;
    const std::size_t nCommon = std::min(nReplaced, inserted.size());
    const auto at = m_lines.begin() + a.y;
    std::move(inserted.begin(), inserted.begin() + nCommon, at);
    // With equal counts the erase below gets an empty range. Three lines replaced by one give
    // nCommon 1, and the other two are erased.
    if (inserted.size() > nReplaced)
        m_lines.insert(at + nCommon, std::make_move_iterator(inserted.begin() + nCommon),
                       std::make_move_iterator(inserted.end()));
    else
        m_lines.erase(at + nCommon, at + nReplaced);
    if (pEdit)
        *pEdit = LineEdit{a, b.y - a.y, nInserted};
    return TextPoint{nEndColumn, a.y + nInserted};
}

void BookmarkSet::Set(int nLine, bool bSet) {
    if (nLine < 0)
        return;
    if (bSet)
        m_lines.insert(nLine);
    else
        m_lines.erase(nLine);
}

bool BookmarkSet::IsSet(int nLine) const {
    return m_lines.count(nLine) != 0;
}

int BookmarkSet::Next(int nLine) const {
    if (m_lines.empty())
        return -1;
    auto it = m_lines.upper_bound(nLine);
    return it != m_lines.end() ? *it : *m_lines.begin();
}

int BookmarkSet::Previous(int nLine) const {
    if (m_lines.empty())
        return -1;
    // lower_bound finds nLine itself or a later bookmark, so the one before it is the answer.
    auto it = m_lines.lower_bound(nLine);
    if (it == m_lines.begin())
        return *m_lines.rbegin();
    return *--it;
}

void BookmarkSet::Apply(const LineEdit& edit) {
    if (edit.nRemoved == 0 && edit.nInserted == 0)
        return;
    const int nFirst = edit.start.y;
    // A line end typed at the start of a line pushes the whole line down.
    const bool bLineMoves = edit.start.x == 0 && edit.nRemoved == 0;
    // Built as a second set because the keys of a set cannot be changed in place; bookmarks that
    // land on the same line become one.
    std::set<int> moved;
    for (int nLine : m_lines) {
        if (nLine < nFirst || (nLine == nFirst && !bLineMoves))
            moved.insert(nLine);
        else if (nLine <= nFirst + edit.nRemoved && !bLineMoves)
            moved.insert(nFirst);
        else
            moved.insert(nLine - edit.nRemoved + edit.nInserted);
    }
    m_lines.swap(moved);
}

void BookmarkSet::Trim(int nLineCount) {
    m_lines.erase(m_lines.lower_bound(nLineCount), m_lines.end());
}

}  // namespace txtedt
