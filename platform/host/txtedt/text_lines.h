// The text of a module as a list of lines, without their line ends.
//
// A text is stored as lines of Windows-1251 bytes. Joined, lines are separated by
// CR LF; a text that ends in a line end therefore has an empty last line, and the
// empty text has one empty line. Reading accepts CR LF, LF and a lone CR alike, so
// a text with mixed line ends loses nothing but the kind of its line ends.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace txtedt {

// A place in the text: x = column (a character index into the line), y = line.
struct TextPoint {
    int x;
    int y;
};

inline bool operator==(TextPoint a, TextPoint b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(TextPoint a, TextPoint b) { return !(a == b); }
inline bool operator<(TextPoint a, TextPoint b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// What a replacement did to the lines, for everything that is kept per line.
struct LineEdit {
    TextPoint start;     // where the replaced range began
    int nRemoved;        // line ends removed
    int nInserted;       // line ends inserted
};

class TextLines {
public:
    TextLines();

    void SetText(const char* pszText);
    std::string GetText() const;
    // Hands the text, lines joined by lineEnd, to put(const char*, size_t) piece by
    // piece in order, so that it can be written without being joined first. Stops at
    // the first piece put refuses (returns false); true when all were taken.
    template <class Put>
    bool Pieces(Put put, const std::string& lineEnd = "\r\n") const;

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // Length of line nLine without its line end; 0 outside the text.
    int LineLength(int nLine) const;
    // The line's text; the empty string outside the text.
    const std::string& Line(int nLine) const;

    // The nearest point inside the text.
    TextPoint Clamp(TextPoint pt) const;
    TextPoint End() const;

    // The text between two points, in either order, lines joined by CR LF.
    std::string Range(TextPoint a, TextPoint b) const;

    // Replaces the range between two points (either order) by pszText and returns
    // the point after the inserted text.
    TextPoint Replace(TextPoint a, TextPoint b, const char* pszText, LineEdit* pEdit = nullptr);

private:
    std::vector<std::string> m_lines;
};

template <class Put>
bool TextLines::Pieces(Put put, const std::string& lineEnd) const {
    for (size_t i = 0; i < m_lines.size(); i++) {
        if ((i > 0 && !put(lineEnd.data(), lineEnd.size())) || !put(m_lines[i].data(), m_lines[i].size()))
            return false;
    }
    return true;
}

// Splits a text into lines at CR LF, LF or CR.
std::vector<std::string> SplitLines(const char* pszText);

// The line end a file's lines are written back with: its first one ("\r\n", "\n" or
// "\r"), so that a file with mixed line ends keeps most of them as they were when most
// of its lines end as its first; "\r\n" for a text without any.
std::string FirstLineEnd(const std::string& bytes);
// Every line end (CR LF, a lone LF, a lone CR) as CR LF.
std::string ToCrLf(const std::string& text);

// Bookmarked lines. They move with their text when lines are inserted or removed
// above them, as the editing component's markers do: a line end inserted at the very
// start of a line carries that line's bookmark down with it, and a bookmark on a
// removed line joins the line where the removal began.
class BookmarkSet {
public:
    void Set(int nLine, bool bSet);
    bool IsSet(int nLine) const;
    // The first bookmarked line after nLine, or the first of all when there is none
    // after it (nLine -1 asks for the first); -1 when there are no bookmarks.
    int Next(int nLine) const;
    // The last bookmarked line before nLine, wrapping to the last of all; -1 if none.
    int Previous(int nLine) const;
    void Apply(const LineEdit& edit);
    // Drops bookmarks at nLineCount and below.
    void Trim(int nLineCount);
    void Clear() { m_lines.clear(); }
    bool Empty() const { return m_lines.empty(); }

private:
    std::set<int> m_lines;
};

}  // namespace txtedt
