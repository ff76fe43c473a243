// The lines a command on "the block at a line" takes: a click in the fold margin, the
// block selection, commenting and uncommenting by Shift and Ctrl+Shift with a click.
#pragma once

#include <text_document.h>

#include "editor/scintilla_wnd.h"

struct LineSpan {
    int nFirst;
    int nLast;
};

// The block that nLine heads, or else the innermost block around it, or else nLine
// alone, by the component's folding.
LineSpan BlockAt(CScintillaWnd &wnd, int nLine);

// What uncommenting at nLine takes: the block that commenting at nLine took, so that
// the one gives back exactly what the other changed. A block commented by a click is
// remembered with its lines (view/commented_blocks.h). Otherwise it is looked for in the
// text as it was: the host comments a block by putting "//" before each of its lines,
// so the run of lines around nLine that begin with "//", each with one "//" taken off,
// is lexed among the lines around them as the editor lexes. The block nLine heads
// there, or the innermost block around nLine that ends within the run, is the one; the
// lines of the run outside it stay comments. A line that does not begin with "//" takes
// the block at it.
LineSpan UncommentBlockAt(CScintillaWnd &editor, const CTextDocument &doc, int nLine);
