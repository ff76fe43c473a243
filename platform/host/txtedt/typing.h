// What a key does to the text: each typing rule of the host editor turns the text,
// the selection and the key into one replacement (a range, a new text, where the
// caret goes afterwards). The editor carries the replacement out through its
// document, so every change takes the document's one replacement path.
#pragma once

#include "text_lines.h"

#include <string>

namespace txtedt {

struct Selection {
    TextPoint anchor;
    TextPoint caret;

    bool Empty() const { return anchor == caret; }
    TextPoint First() const { return caret < anchor ? caret : anchor; }
    TextPoint Last() const { return caret < anchor ? anchor : caret; }
};

struct Replacement {
    bool bChange = false;   // false: the key changes nothing
    TextPoint from{0, 0};
    TextPoint to{0, 0};
    std::string text;
    Selection after{{0, 0}, {0, 0}};
};

// A text in place of the selection (a paste), the caret after it.
Replacement InsertText(const Selection& sel, const std::string& text);

// A printable character, at the caret or over the selection; in overtype mode it
// takes the place of the character after the caret (not of a line end).
Replacement TypeCharacter(const TextLines& text, const Selection& sel, char ch, bool bOvertype);

// The selection, or else the character (or line end) before the caret.
Replacement DeleteBack(const TextLines& text, const Selection& sel);

// The selection, or else the character (or line end) after the caret.
Replacement DeleteForward(const TextLines& text, const Selection& sel);

// A line end followed by the blanks that begin the caret's line before the caret.
Replacement NewLine(const TextLines& text, const Selection& sel);

// Over a selection that spans lines: every selected line is indented by a tab
// (bOutdent: loses one leading tab or up to nTabWidth spaces), and the whole lines
// stay selected. Otherwise a tab character is typed.
Replacement Tab(const TextLines& text, const Selection& sel, bool bOutdent, int nTabWidth = 4);

// "//" put in front of every selected line, or taken away from those that begin with it.
Replacement CommentLines(const TextLines& text, const Selection& sel);
Replacement UncommentLines(const TextLines& text, const Selection& sel);

// The lines a line command works on: from the selection's first line to its last,
// leaving out a last line that the selection only reaches at column 0.
void SelectedLines(const Selection& sel, int* pnFirst, int* pnLast);

// Search from a point, forward or backward, wrapping around the text.
// Returns false when the text holds no match.
bool SearchText(const TextLines& text, const std::string& what, TextPoint from, bool bForward,
              bool bMatchCase, bool bWholeWord, Selection* pFound);

// The word at (or just before) a point; empty when there is none.
std::string WordAt(const TextLines& text, TextPoint pt, Selection* pWord);

// Letters of Windows-1251 (Latin and Cyrillic), digits and the underscore.
bool IsWordChar(unsigned char ch);

}  // namespace txtedt
