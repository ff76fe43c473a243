/*
 * Works out what an editing key or command would change and returns it as a Replacement, leaving
 * the text itself untouched. Most rules go through ReplaceSelection or, for whole lines,
 * EditLines; both end in Change, and a default Replacement means that nothing happens. SearchText
 * looks line by line when the sought text has no line end, and otherwise in the joined text,
 * converting between points and offsets. Characters are single Windows-1251 bytes, so a column, a
 * byte index and a length can be added to each other.
 */
#include "typing.h"

#include <algorithm>

namespace txtedt {

namespace {

Replacement Change(TextPoint from, TextPoint to, const std::string& text, Selection after) {
    Replacement r;
    r.bChange = true;
    r.from = from;
    r.to = to;
    r.text = text;
    r.after = after;
    return r;
}

Selection At(TextPoint pt) {
    return Selection{pt, pt};
}

// Where the caret ends up after text is put in at pt.
TextPoint After(TextPoint pt, const std::string& text) {
    std::vector<std::string> lines = SplitLines(text.c_str());
    if (lines.size() == 1)
        return TextPoint{pt.x + static_cast<int>(lines[0].size()), pt.y};
    return TextPoint{static_cast<int>(lines.back().size()), pt.y + static_cast<int>(lines.size()) - 1};
}

// Takes the selection's points as they are, having no text to clamp them against; the caller's
// selection must lie inside the text.
Replacement ReplaceSelection(const Selection& sel, const std::string& text) {
    TextPoint first = sel.First();
    return Change(first, sel.Last(), text, At(After(first, text)));
}

// Rewrites whole lines first..last and selects them afterwards.
template <typename TEdit>
Replacement EditLines(const TextLines& text, int nFirst, int nLast, TEdit edit) {
    std::string block;
    std::string lastLine;
    bool bChanged = false;
    for (int y = nFirst; y <= nLast; y++) {
        std::string line = text.Line(y);
        // The |= runs edit on every line; a short-circuiting || would stop editing after the first
        // changed line.
        bChanged |= edit(line);
        if (y > nFirst)
            block += "\r\n";
        block += line;
        lastLine = line;
    }
    // Without a changed line no replacement is made, so the document is not asked to replace a
    // block by itself.
    if (!bChanged)
        return Replacement();
    TextPoint from{0, nFirst};
    // The range ends at the old length of the last line, while the new selection ends at its
    // edited length. Both use nLast, because the edits keep the number of lines.
    TextPoint to{text.LineLength(nLast), nLast};
    TextPoint end{static_cast<int>(lastLine.size()), nLast};
    return Change(from, to, block, Selection{from, end});
}

unsigned char FoldCase(unsigned char ch) {
    if (ch >= 'A' && ch <= 'Z')
        return ch + ('a' - 'A');
    // The capitals 0xC0 to 0xDF lie 0x20 below their small letters, so 0xC0 becomes 0xE0. The
    // letter tested next lies outside that block and needs its own pair.
    if (ch >= 0xC0 && ch <= 0xDF)
        return ch + 0x20;
    if (ch == 0xA8)  // Ё
        return 0xB8;
    return ch;
}

bool SameChar(char a, char b, bool bMatchCase) {
    if (bMatchCase)
        return a == b;
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

// Offsets into the joined text (lines joined by CR LF) and back.
size_t OffsetOf(const TextLines& text, TextPoint pt) {
    // In the lines "ab" and "cd" the point (1,1) has offset 2 + 2 + 1 = 5.
    size_t offset = 0;
    for (int y = 0; y < pt.y; y++)
        offset += text.LineLength(y) + 2;
    return offset + pt.x;
}

TextPoint PointOf(const TextLines& text, size_t offset) {
    int y = 0;
    while (y < text.LineCount() - 1 && offset > static_cast<size_t>(text.LineLength(y)) + 1) {
        offset -= text.LineLength(y) + 2;
        y++;
    }
    return text.Clamp(TextPoint{static_cast<int>(offset), y});
}

bool MatchAt(const std::string& all, size_t pos, const std::string& what, bool bMatchCase,
             bool bWholeWord) {
    // Keeps every all[pos + i] below inside the string.
    if (pos + what.size() > all.size())
        return false;
    for (size_t i = 0; i < what.size(); i++) {
        if (!SameChar(all[pos + i], what[i], bMatchCase))
            return false;
    }
    // Only the neighbours outside the match are tested, and the ends of the string count as word
    // borders. A single line therefore gives the same answer as the joined text, where CR or LF
    // would be the neighbour.
    if (bWholeWord) {
        if (pos > 0 && IsWordChar(all[pos - 1]))
            return false;
        size_t end = pos + what.size();
        if (end < all.size() && IsWordChar(all[end]))
            return false;
    }
    return true;
}

// The match of what in line whose start lies in [nFrom, nTo], the first one or
// (bLast) the last one; -1 when there is none.
int FindInLine(const std::string& line, const std::string& what, int nFrom, int nTo, bool bLast,
               bool bMatchCase, bool bWholeWord) {
    nFrom = std::max(nFrom, 0);
    // A text longer than the line makes nTo negative, so neither loop runs. Clipping nFrom to 0
    // matters as well, because MatchAt takes the position unsigned.
    nTo = std::min(nTo, static_cast<int>(line.size()) - static_cast<int>(what.size()));
    if (bLast) {
        for (int x = nTo; x >= nFrom; x--)
            if (MatchAt(line, x, what, bMatchCase, bWholeWord))
                return x;
    } else {
        for (int x = nFrom; x <= nTo; x++)
            if (MatchAt(line, x, what, bMatchCase, bWholeWord))
                return x;
    }
    return -1;
}

// SearchText for a text without line ends: line by line, without joining the text.
bool SearchLines(const TextLines& text, const std::string& what, TextPoint from, bool bForward,
                 bool bMatchCase, bool bWholeWord, Selection* pFound) {
    const int nLines = text.LineCount();
    const int nLen = static_cast<int>(what.size());
    // Stands for "to the end of the line"; FindInLine cuts it down to the last possible start.
    const int nAll = 1 << 30;
    auto found = [&](int y, int x) {
        pFound->anchor = TextPoint{x, y};
        pFound->caret = TextPoint{x + nLen, y};
        return true;
    };
    int x;
    if (bForward) {
        if ((x = FindInLine(text.Line(from.y), what, from.x, nAll, false, bMatchCase, bWholeWord)) >= 0)
            return found(from.y, x);
        // The loop runs to nLines inclusive, so the starting line comes up again at the end, now
        // only for starts before from.x. With three lines and from.y 1 the order is 2, 0, 1.
        for (int i = 1; i <= nLines; i++) {
            int y = (from.y + i) % nLines;
            int nTo = y == from.y ? from.x - 1 : nAll;
            if ((x = FindInLine(text.Line(y), what, 0, nTo, false, bMatchCase, bWholeWord)) >= 0)
                return found(y, x);
        }
        return false;
    }
    // Going backward a match has to end at or before the starting point. With from.x 5 and a
    // length of 3, starts 0 to 2 are tried here and starts from 3 on in the last round below.
    if ((x = FindInLine(text.Line(from.y), what, 0, from.x - nLen, true, bMatchCase, bWholeWord)) >= 0)
        return found(from.y, x);
    for (int i = 1; i <= nLines; i++) {
        int y = ((from.y - i) % nLines + nLines) % nLines;
        int nFrom = y == from.y ? from.x - nLen + 1 : 0;
        if ((x = FindInLine(text.Line(y), what, nFrom, nAll, true, bMatchCase, bWholeWord)) >= 0)
            return found(y, x);
    }
    return false;
}

}  // namespace

Replacement InsertText(const Selection& sel, const std::string& text) {
    return ReplaceSelection(sel, text);
}

// The unsigned parameter matters: callers pass plain char, and the Cyrillic letters must arrive as
// 0xC0 and above, not as negative numbers.
bool IsWordChar(unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '_' || ch >= 0xC0 || ch == 0xA8 || ch == 0xB8;
}

void SelectedLines(const Selection& sel, int* pnFirst, int* pnLast) {
    TextPoint first = sel.First();
    TextPoint last = sel.Last();
    *pnFirst = first.y;
    *pnLast = last.y;
    if (last.y > first.y && last.x == 0)
        (*pnLast)--;
}

Replacement TypeCharacter(const TextLines& text, const Selection& sel, char ch, bool bOvertype) {
    std::string s(1, ch);
    // A selection takes precedence over overtype mode: it is replaced as a whole, and no further
    // character is taken.
    if (sel.Empty() && bOvertype) {
        TextPoint caret = text.Clamp(sel.caret);
        if (caret.x < text.LineLength(caret.y)) {
            TextPoint next{caret.x + 1, caret.y};
            return Change(caret, next, s, At(next));
        }
    }
    return ReplaceSelection(sel, s);
}

Replacement DeleteBack(const TextLines& text, const Selection& sel) {
    if (!sel.Empty())
        return ReplaceSelection(sel, "");
    TextPoint caret = text.Clamp(sel.caret);
    TextPoint before = caret;
    // At column 0 the range runs from the end of the previous line to the caret, so removing it
    // joins the two lines. At the start of the text nothing is left to delete.
    if (caret.x > 0)
        before.x--;
    else if (caret.y > 0)
        before = TextPoint{text.LineLength(caret.y - 1), caret.y - 1};
    else
        return Replacement();
    return Change(before, caret, "", At(before));
}

Replacement DeleteForward(const TextLines& text, const Selection& sel) {
    if (!sel.Empty())
        return ReplaceSelection(sel, "");
    TextPoint caret = text.Clamp(sel.caret);
    TextPoint after = caret;
    if (caret.x < text.LineLength(caret.y))
        after.x++;
    else if (caret.y < text.LineCount() - 1)
        after = TextPoint{0, caret.y + 1};
    else
        return Replacement();
    // The caret stays where it was, since only text behind it goes away.
    return Change(caret, after, "", At(caret));
}

Replacement NewLine(const TextLines& text, const Selection& sel) {
    TextPoint first = text.Clamp(sel.First());
    const std::string& line = text.Line(first.y);
    size_t nIndent = 0;
    // Stops at the caret, so blanks behind it are not doubled. With four blanks before the text
    // and the caret at column 2, two are copied and the other two move down, which leaves the new
    // line indented by four.
    while (nIndent < static_cast<size_t>(first.x) && (line[nIndent] == '\t' || line[nIndent] == ' '))
        nIndent++;
    return ReplaceSelection(sel, "\r\n" + line.substr(0, nIndent));
}

Replacement Tab(const TextLines& text, const Selection& sel, bool bOutdent, int nTabWidth) {
    // Within one line there is no block to indent: the tab replaces the selection, and an outdent
    // changes nothing.
    if (sel.First().y == sel.Last().y) {
        if (bOutdent)
            return Replacement();
        return ReplaceSelection(sel, "\t");
    }
    int nFirst, nLast;
    SelectedLines(sel, &nFirst, &nLast);
    return EditLines(text, nFirst, nLast, [&](std::string& line) {
        if (!bOutdent) {
            // Empty lines get no tab, so indenting leaves no blanks on them.
            if (line.empty())
                return false;
            line.insert(0, 1, '\t');
            return true;
        }
        if (!line.empty() && line[0] == '\t') {
            line.erase(0, 1);
            return true;
        }
        // Reached only without a leading tab. At width 4, six leading spaces lose four and two
        // lose both.
        size_t nSpaces = 0;
        while (nSpaces < line.size() && nSpaces < static_cast<size_t>(nTabWidth) && line[nSpaces] == ' ')
            nSpaces++;
        line.erase(0, nSpaces);
        return nSpaces > 0;
    });
}

Replacement CommentLines(const TextLines& text, const Selection& sel) {
    int nFirst, nLast;
    SelectedLines(sel, &nFirst, &nLast);
    return EditLines(text, nFirst, nLast, [](std::string& line) {
        // Goes in at column 0, before the indentation and on empty lines too, which is where
        // UncommentLines looks for it.
        line.insert(0, "//");
        return true;
    });
}

Replacement UncommentLines(const TextLines& text, const Selection& sel) {
    int nFirst, nLast;
    SelectedLines(sel, &nFirst, &nLast);
    return EditLines(text, nFirst, nLast, [](std::string& line) {
        // A line shorter than two characters compares unequal, and so does one whose slashes
        // follow blanks; both stay as they are.
        if (line.compare(0, 2, "//") != 0)
            return false;
        line.erase(0, 2);
        return true;
    });
}

bool SearchText(const TextLines& text, const std::string& what, TextPoint from, bool bForward,
              bool bMatchCase, bool bWholeWord, Selection* pFound) {
    // An empty text would match at every position.
    if (what.empty())
        return false;
    if (what.find_first_of("\r\n") == std::string::npos)
        return SearchLines(text, what, text.Clamp(from), bForward, bMatchCase, bWholeWord, pFound);
    const std::string all = text.GetText();
    // Must come before the subtraction below, which would wrap around in unsigned arithmetic.
    if (what.size() > all.size())
        return false;
    const size_t nLastStart = all.size() - what.size();
    const size_t start = std::min(OffsetOf(text, text.Clamp(from)), all.size());
    size_t found = std::string::npos;
    if (bForward) {
        for (size_t pos = start; pos <= nLastStart && found == std::string::npos; pos++)
            if (MatchAt(all, pos, what, bMatchCase, bWholeWord))
                found = pos;
        // Wraps to the positions before the starting point, so each possible start is tried once.
        for (size_t pos = 0; pos < start && pos <= nLastStart && found == std::string::npos; pos++)
            if (MatchAt(all, pos, what, bMatchCase, bWholeWord))
                found = pos;
    } else {
        // Matches that end at or before the starting point, nearest first, then wrap.
        for (size_t pos = std::min(start, all.size()); pos-- > 0 && found == std::string::npos; )
            if (pos + what.size() <= start && MatchAt(all, pos, what, bMatchCase, bWholeWord))
                found = pos;
        // Takes the matches the loop above passed over, from the end of the text down. With 10
        // characters, a length of 2 and start 6, that loop accepts positions 4 to 0 and this one 8
        // to 5.
        for (size_t pos = nLastStart + 1; pos-- > 0 && found == std::string::npos; )
            if (pos + what.size() > start && MatchAt(all, pos, what, bMatchCase, bWholeWord))
                found = pos;
    }
    if (found == std::string::npos)
        return false;
    // The anchor is the match's start and the caret its end in both directions.
    pFound->anchor = PointOf(text, found);
    pFound->caret = PointOf(text, found + what.size());
    return true;
}

std::string WordAt(const TextLines& text, TextPoint pt, Selection* pWord) {
    pt = text.Clamp(pt);
    const std::string& line = text.Line(pt.y);
    int nStart = pt.x;
    int nEnd = pt.x;
    // A point right behind a word still belongs to it: in "foo bar" column 3 gives "foo" and
    // column 4 "bar". Without a word on either side *pWord is left unwritten.
    if (!(nEnd < static_cast<int>(line.size()) && IsWordChar(line[nEnd])) &&
        !(nStart > 0 && IsWordChar(line[nStart - 1])))
        return std::string();
    while (nStart > 0 && IsWordChar(line[nStart - 1]))
        nStart--;
    while (nEnd < static_cast<int>(line.size()) && IsWordChar(line[nEnd]))
        nEnd++;
    if (pWord)
        *pWord = Selection{TextPoint{nStart, pt.y}, TextPoint{nEnd, pt.y}};
    return line.substr(nStart, nEnd - nStart);
}

}  // namespace txtedt
