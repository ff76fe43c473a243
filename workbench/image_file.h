// Writing a captured window to a PNG or BMP file.
#pragma once

#include <string>
#include <vector>

namespace workbench {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;    // top row first, three bytes a pixel
};

// The format follows the extension: ".bmp" gives a BMP, anything else a PNG.
bool WriteImageFile(const std::string &path, const Image &image, std::string &error);

// The PNG file's bytes: 8-bit RGB, deflate in stored blocks (no compression library).
std::string EncodePng(const Image &image);
std::string EncodeBmp(const Image &image);

}
