// What a fold hint shows: the lines of a collapsed block from its header on, as few as
// the settings ask for and never more than a screenful, in the call tip's form.
#pragma once

#include <string>

// A hint never covers more than this many lines after the header.
const int nFoldHintMaxLines = 100;

// The last line a hint of the block headed by nHeader shows. nLastChild is the block's
// last line as the component answers it; nLinesCount is the setting
// FoldHintLinesCount (0: as many as the block has, up to the maximum).
int FoldHintLastLine(int nHeader, int nLastChild, unsigned int nLinesCount);

// The call tip's text from the block's text: carriage returns become blanks, so that
// only the line feeds break the tip into lines. A carriage return at the very start is
// kept as it is.
void FoldHintTipText(std::string &text);
