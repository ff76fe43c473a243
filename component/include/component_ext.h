// The editing component's additions to Scintilla's messages: shared by the component,
// which answers them, and the plug-in, which sends them. Include after Scintilla.h.
#ifndef VEXILO_COMPONENT_EXT_H
#define VEXILO_COMPONENT_EXT_H

#include "Sci_Position.h"

// Scintilla 5 dropped the numeric lexer choice; the component still answers it:
// SCLEX_1C, SCLEX_VBSCRIPT and SCLEX_CPP (Lexilla's numbers), anything else means no lexer.
#ifndef SCI_SETLEXER
#define SCI_SETLEXER 4001
#endif
#define SCLEX_1C 90
#ifndef SCLEX_VBSCRIPT
#define SCLEX_VBSCRIPT 28
#endif
#ifndef SCLEX_CPP
#define SCLEX_CPP 3
#endif

#define SCI_GETFOLDSTATE 4015
#define SCI_SETFOLDSTATE 4016
#define SCI_FOLDKINDS 4017
#define SCI_EXPANDALL 4018
#define SCI_TOGGLEFOLDDEEP 4019
#define SCI_HIGHLIGHTPAIREDWORD 4020
#define SCI_SETLINENUMBERSTEP 4021
#define SCI_MODMARKSSAVED 4022
#define SCI_GETMODMARKS 4023
#define SCI_SETMODMARKS 4024
#define SCI_NEXTMODLINE 4025
#define SCI_PREVMODLINE 4026
#define SCI_RESETMODMARKS 4027
#define SCI_ENABLECOPYONSELECT 4028
// Collapses those of the wParam lines at lParam (an array of int) that are expanded
// headers, in one call; the others are left as they are. Returns how many it collapsed.
#define SCI_FOLDLINES 4035
// Block faults of lexer 90 (property "check.blocks"), numbered past Scintilla's own lexer
// messages since they are answered whatever the lexer, in text order, for the lines styled so
// far (SCI_COLOURISE to the end first for the whole text). SCI_GETBLOCKFAULT fills the
// Sci_BlockFault at lParam with fault wParam, when there is one, and returns the count;
// SCI_NEXTBLOCKFAULT and SCI_PREVBLOCKFAULT return the nearest line with a fault after or
// before line wParam, going round the text's end, or -1 when there is none.
#define SCI_GETBLOCKFAULT 4040
#define SCI_NEXTBLOCKFAULT 4041
#define SCI_PREVBLOCKFAULT 4042
// The block of lines changed against the saved text at line wParam (or the place where
// saved lines were deleted there): its first line, or -1 when the line is unchanged;
// the line after its last (for a deletion place, its first line). The line after the
// last one is where saved lines deleted below the last line are.
#define SCI_MODBLOCKSTART 4050
#define SCI_MODBLOCKEND 4051
// The saved lines of that block, each ending in "\r\n", into buffer lParam (with a NUL
// after them) when it is not 0; returns their length.
#define SCI_GETSAVEDBLOCK 4052
// The saved text whole (its lines joined by "\r\n") into buffer lParam with a NUL after
// it when lParam is not 0; returns its length.
#define SCI_GETSAVEDTEXT 4053
// The saved text becomes the NUL-terminated lParam, paired with the text by a diff of the
// whole; the markers follow, and a line marked 2 in block wParam (C heap, or 0) that is
// a saved line counts as changed before the save.
#define SCI_SETSAVEDTEXT 4054

// Sent as WM_NOTIFY when the mouse rests on the hint field of a collapsed block:
// line = the header line, position = its start.
#define SCN_FOLDHINT 2023
// Sent as WM_NOTIFY when the block faults shown have changed (their words, kinds or the
// words they name), so that what is said of the caret's line can follow.
#define SCN_BLOCKFAULTS 2024
// Fold flag: a collapsed header shows a hint field right of its text.
#define SC_FOLDFLAG_HINTS 0x0020

// Block kinds of SCI_FOLDKINDS (wParam); -1 means every kind.
#define SC_FOLDKIND_CUSTOM 1
#define SC_FOLDKIND_COMMENTS 2
#define SC_FOLDKIND_PROCEDURES 4
#define SC_FOLDKIND_CONDITIONS 8
#define SC_FOLDKIND_LOOPS 16
#define SC_FOLDKIND_BRANCHES 32

// Modified-line marker values, one byte a line in SCI_GETMODMARKS / SCI_SETMODMARKS blocks.
#define SC_MODMARK_NONE 0
#define SC_MODMARK_MODIFIED 1
#define SC_MODMARK_SAVED 2

// What a block fault is: a closing word with no open block of its kind (related: the
// innermost block open there, if any); a block left open when its procedure ends or a new
// one starts (related: that word), or at the end of the module (related -1); "Иначе",
// "ИначеЕсли" or "Исключение" outside its block; a procedure's or function's header inside
// another one (related: that one's header).
#define SC_BLOCKFAULT_NOOPEN 1
#define SC_BLOCKFAULT_UNCLOSED 2
#define SC_BLOCKFAULT_OUTSIDE 3
#define SC_BLOCKFAULT_NESTED 4
// The block a fault's word belongs to.
#define SC_BLOCK_CONDITION 1
#define SC_BLOCK_LOOP 2
#define SC_BLOCK_TRY 3
#define SC_BLOCK_PROCEDURE 4
#define SC_BLOCK_FUNCTION 5
struct Sci_BlockFault {
    Sci_Position position;  // the word marked
    Sci_Position length;
    int kind;               // SC_BLOCKFAULT_*
    int block;              // SC_BLOCK_*
    Sci_Position related;   // the first character of the word it conflicts with, or -1
};
// The component marks fault words with this indicator (its colour from SCI_INDICSETFORE)
// and their lines with this marker, drawn in the bookmark margin.
#define INDICATOR_BLOCKFAULT 9
#define MARKER_BLOCKFAULT 23

// Styles beyond the lexer's own: the paired keywords and the two marker backgrounds.
#define STYLE_PAIREDWORD 40
#define STYLE_MODIFIED 41
#define STYLE_MODIFIEDSAVED 42

// Properties of lexer 90; "1" switches each on. SCI_PROPERTYNAMES lists them. What each
// does, and what each word list holds, is declared once in the lexer's option set and read
// from the lexer object (ILexer5::DescribeProperty, PropertyType, DescribeWordListSets),
// not by message: this header's messages from 4015 on take the numbers of SCI_PROPERTYTYPE,
// SCI_DESCRIBEPROPERTY and SCI_DESCRIBEKEYWORDSETS, and of the substyle messages after them.
#define SC_1C_PROP_FOLD "fold"
#define SC_1C_PROP_FOLDCOMMENTS "fold.comments"
#define SC_1C_PROP_FOLDLOOPS "fold.loops"
#define SC_1C_PROP_FOLDCONDITIONS "fold.conditions"
#define SC_1C_PROP_FOLDMETHODS "fold.methods"
#define SC_1C_PROP_FOLDCUSTOMBLOCKS "fold.customblocks"
#define SC_1C_PROP_FOLDSUBCONDITIONS "fold.subconditions"
#define SC_1C_PROP_SKIPINPROC "fold.skip.inproc"
#define SC_1C_PROP_CUSTOMWORDSASCLASSES "CustomWordsAsClasses"
#define SC_1C_PROP_CHECKBLOCKS "check.blocks"

// Styles of lexer 90.
#define SCE_1C_DEFAULT 0
#define SCE_1C_COMMENT 1
#define SCE_1C_NUMBER 2
#define SCE_1C_KEYWORD 3
#define SCE_1C_STRING 4
#define SCE_1C_DATE 5
#define SCE_1C_OPERATOR 6
#define SCE_1C_IDENTIFIER 7
#define SCE_1C_EXTRAWORD 8
#define SCE_1C_GLOBALMETHOD 9

// Line-state bit of a colour-marker line ("//color<n>" opens a block, "//color" closes it).
#define SC_1C_LINESTATE_COLOURMARKER 0x20
// Line-state bit of a line on which a procedure or function opens: the first word of its
// header ("Процедура", "Функция") is on the line. Lexer 90 sets it from the block stack
// its folding is made of, and only on lines it has styled (SCI_COLOURISE to the end before
// reading every line): a procedure that opens and closes on one line sets it; a forward
// declaration ("Далее" after the name, the parameters or "Экспорт", on the header's line
// or below it) sets none, and folds as nothing.
#define SC_1C_LINESTATE_PROCEDURE 0x40
// The first line from line wParam on whose line state has one of the bits of lParam, or -1
// when there is none, as SCI_MARKERNEXT finds markers: a module's procedures in a message
// each rather than one for every line.
#define SCI_LINESTATENEXT 4060

#endif
