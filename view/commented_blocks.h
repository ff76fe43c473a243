// The blocks that Shift and a click in the fold margin commented, so that Ctrl+Shift and
// a click there takes back exactly those lines. The text alone cannot tell: a comment
// that stood next to the block looks just like the block's own lines once "//" is
// before them, and some of those comments would read as code that opens or closes a
// block if uncommented.
#pragma once

#include <text_document.h>

#include "view/block_lines.h"

// What the lines of a block will read as once the host has commented them, taken
// before the host's command: "//" before each line that the selection of the block
// takes (it ends at the end of the last line, and so at the start of an empty one,
// which is then not taken).
unsigned long long CommentedFingerprint(const CTextDocument &doc, const LineSpan &lines);

// Notes the block whose lines the host has just commented, when they read as nExpected
// says (the fingerprint taken before the command): a command the host refused notes
// nothing.
void RememberCommentedBlock(const CTextDocument &doc, const LineSpan &lines, unsigned long long nExpected);

// The block commented last that holds nLine and whose lines are still exactly as the
// command left them, where it was or moved up or down by lines put in or taken out
// around it; FALSE when there is none.
BOOL RecallCommentedBlock(const CTextDocument &doc, int nLine, LineSpan *pLines);
