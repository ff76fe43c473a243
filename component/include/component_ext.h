// The editing component's additions to Scintilla's messages: shared by the component,
// which answers them, and the plug-in, which sends them. Include after Scintilla.h.
#ifndef VEXILO_COMPONENT_EXT_H
#define VEXILO_COMPONENT_EXT_H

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

// Sent as WM_NOTIFY when the mouse rests on the hint field of a collapsed block:
// line = the header line, position = its start.
#define SCN_FOLDHINT 2023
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

#endif
