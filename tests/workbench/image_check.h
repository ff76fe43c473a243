// Reading an image file back through GDI+, a decoder that is not ours, and looking
// at what a picture of the workbench shows.
#pragma once

#include "image_file.h"

#include <windows.h>

#include <string>
#include <vector>

// False when GDI+ cannot read the file.
bool DecodeImageFile(const std::string &path, workbench::Image &image);

// The number of different colours, a rough measure of "real content".
size_t CountColours(const workbench::Image &image);

// The share (0..1) of the pixels that have the most frequent colour.
double LargestColourShare(const workbench::Image &image);

// The caption buttons in the picture: raised push-button frames in the system's
// colours, of the size Windows gives the buttons of a window's caption.
std::vector<RECT> FindCaptionButtons(const workbench::Image &image);

// Whether the button's picture is a cross, as a close button's is. Caption buttons
// are letters of the caption-button font ("0 1 r"); without that font they show as
// letters, and the close button's "r" is no cross.
bool ShowsCross(const workbench::Image &image, const RECT &button);

// The close buttons (the last of each row of caption buttons) that show no cross;
// `closeButtons` gets how many close buttons there are.
int CloseButtonsWithoutCross(const workbench::Image &image, int &closeButtons);

// A popup menu's picture: whether the items' key texts (after the tab, in a column of
// their own) stand apart from the items' texts and end inside the menu. A menu lays
// its items out by the widths its font measures: a font that draws wider than it
// measures runs the longest item into its key and cuts the key's end. `why` says
// which row is at fault.
bool MenuKeysStandApart(const workbench::Image &menu, std::string &why);
