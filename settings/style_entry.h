// One visual element of the editor (keywords, line numbers, caret, selection, ...)
// and the table of the 27 styles: their keys in the settings file, their names in
// the settings dialog and their defaults.
#pragma once

#include <afx.h>

// Longest face name that fits the face-name field of the system's font and
// character-format records.
const int kMaxFaceName = 31;

struct StyleEntry {
    CString m_strFont;
    COLORREF m_crFore;
    COLORREF m_crBack;
    BOOL m_bBold;
    BOOL m_bItalic;
    int m_nSize;
    BOOL m_bUnderline;
};

// Position of a style in the settings file and in the dialog's style list.
namespace StyleIndex {
enum {
    KeyWord = 0,
    Number = 1,
    String = 2,
    Date = 3,
    Identifier = 4,
    Operator = 5,
    Comment = 6,
    BackGround = 7,
    LineNumbers = 8,
    UserKeyWords = 9,
    SelText = 10,
    FoldMarkers = 11,
    Indent = 12,
    Bookmark = 13,
    CurrentLine = 14,
    FoldMargin = 15,
    Caret = 16,
    Brace = 17,
    LimitLine = 18,
    Unknown = 19,
    Bracket = 20,
    ModifiedLine = 21,
    ModifiedLine2 = 22,
    LineNumbersRO = 23,
    GlobalMethods = 24,
    BlockFault = 25,
    Occurrences = 26,
    Count = 27
};
}

// The dialog buttons that may change a style (the others stay disabled for it).
enum StyleButtons {
    sbFont = 1,
    sbFore = 2,
    sbBack = 4
};

// A selection text colour that means "selected text keeps its own colours".
const COLORREF kSelForeKeep = 0xFE0000;

struct StyleInfo {
    LPCSTR pszKey;          // key in section "Styles"
    LPCSTR pszListName;     // text in the dialog's style list
    LPCSTR pszDescription;  // text under the sample in the dialog
    LPCSTR pszSample;       // sample text; "" for none, NULL where it is computed
    int nButtons;           // StyleButtons
    // Defaults
    LPCSTR pszFont;
    COLORREF crFore;
    COLORREF crBack;
    BOOL bBold;
    BOOL bItalic;
    int nSize;
    BOOL bUnderline;
};

// Indexed by StyleIndex.
const StyleInfo& GetStyleInfo(int nIndex);
// Puts the style's defaults into the entry.
void SetStyleDefaults(int nIndex, StyleEntry& style);
// Index of the style with that key (compared without regard to case), or -1.
int FindStyleIndex(LPCSTR pszKey);
