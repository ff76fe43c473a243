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

// The lines of doc around nLine that begin with the host's comment mark "//", as one
// run; nFirst > nLast when nLine does not begin with it.
LineSpan CommentRunAt(const CTextDocument &doc, int nLine);

// What uncommenting at nLine takes: the block that commenting at nLine took. The host
// comments a block by putting "//" before each of its lines, so the comments that stood
// next to the block are no longer told from it by the text alone; the block is found
// in the text as it was, the run of comment lines around nLine with one mark taken
// from each, lexed as editor lexes. Lines that stay comments there (comments of the
// block's own) go with the block; lines that would turn into code do so only as part
// of a block of that text that closes within the run. A line that does not begin with
// the mark takes the block at it.
LineSpan UncommentBlockAt(CScintillaWnd &editor, const CTextDocument &doc, int nLine);
