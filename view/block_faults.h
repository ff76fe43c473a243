// The block faults the component finds in a module of the built-in language, told to the
// user: the message of the fault at the caret's line in the message line, the same as a
// tip over its word, next and previous fault, and their count after a save (the editor
// view's members, in block_faults.cpp).
#pragma once

#include <afxwin.h>

#include "Scintilla.h"
#include "component_ext.h"

class CScintillaWnd;

// What is wrong, in the words of the user's text: "Не закрыта конструкция «Если» из
// строки 12 до «КонецПроцедуры» в строке 40".
CString BlockFaultMessage(CScintillaWnd &wnd, const Sci_BlockFault &fault);
// The first fault whose word is on the line, or that covers the position (-1: any on the
// line); false when there is none.
bool FindBlockFault(CScintillaWnd &wnd, int nLine, int nPos, Sci_BlockFault &fault);
