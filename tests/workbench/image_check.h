// Reading an image file back through GDI+, a decoder that is not ours.
#pragma once

#include "image_file.h"

#include <string>

// False when GDI+ cannot read the file.
bool DecodeImageFile(const std::string &path, workbench::Image &image);

// The number of different colours, a rough measure of "real content".
size_t CountColours(const workbench::Image &image);

// The share (0..1) of the pixels that have the most frequent colour.
double LargestColourShare(const workbench::Image &image);
