// A style's font as the system's font dialog and rich-edit box take it, and back.
#pragma once

#include <afxwin.h>
#include <richedit.h>

#include "settings/style_entry.h"

// Vertical pixels per inch of the screen.
int ScreenPixelsPerInch();

// A height in points as twips, through whole pixels of a screen of that resolution.
LONG PointsToTwips(int nPoints, int nPixelsPerInch);

// Face, text colour, bold, italic, underline and size of the style, in the Cyrillic
// character set.
void MakeCharFormat(const StyleEntry& style, int nPixelsPerInch, CHARFORMAT& cf);

// The font chosen in the font dialog: face, bold only at weight 700, italic,
// underline, and the size in points from the (negative) character height.
void TakeChosenFont(const LOGFONT& lf, int nPixelsPerInch, StyleEntry& style);
