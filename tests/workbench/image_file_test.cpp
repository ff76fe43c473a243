/*
 * Writes one generated picture as PNG and as BMP, reads each back through GDI+ and compares size
 * and pixels.
 */
#include "image_check.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace workbench;

// A picture wide enough that its PNG needs several stored deflate blocks.
TEST(ImageFile, PngAndBmpDecodeToTheSamePixels) {
    Image image;
    image.width = 301;
    image.height = 250;
    for (int y = 0; y < image.height; y++) {
        for (int x = 0; x < image.width; x++) {
            // Each channel has its own pattern, so swapped channels, flipped rows or shifted
            // columns all show: x = 5, y = 3 gives (5, 3, 6). Red starts again from 0 at column
            // 256.
            image.rgb.push_back(static_cast<unsigned char>(x));
            image.rgb.push_back(static_cast<unsigned char>(y));
            image.rgb.push_back(static_cast<unsigned char>(x ^ y));
        }
    }
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    for (const char *name : {"wb_image_test.png", "wb_image_test.bmp"}) {
        const std::string path = std::string(temp) + name;
        std::string error;
        ASSERT_TRUE(WriteImageFile(path, image, error)) << error;
        Image decoded;
        ASSERT_TRUE(DecodeImageFile(path, decoded)) << name;
        EXPECT_EQ(decoded.width, image.width) << name;
        EXPECT_EQ(decoded.height, image.height) << name;
        // Compared as a bool, so a failure does not print the pixel arrays.
        EXPECT_TRUE(decoded.rgb == image.rgb) << name;
        DeleteFileA(path.c_str());
    }
}
