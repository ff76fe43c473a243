#include "image_check.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <map>
#include <set>

bool DecodeImageFile(const std::string &path, workbench::Image &image) {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    bool ok = false;
    {
        std::wstring wide(path.begin(), path.end());
        Gdiplus::Bitmap bitmap(wide.c_str());
        if (bitmap.GetLastStatus() == Gdiplus::Ok) {
            image.width = static_cast<int>(bitmap.GetWidth());
            image.height = static_cast<int>(bitmap.GetHeight());
            image.rgb.assign(static_cast<size_t>(image.width) * image.height * 3, 0);
            for (int y = 0; y < image.height; y++) {
                for (int x = 0; x < image.width; x++) {
                    Gdiplus::Color colour;
                    bitmap.GetPixel(x, y, &colour);
                    unsigned char *pixel = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
                    pixel[0] = colour.GetR();
                    pixel[1] = colour.GetG();
                    pixel[2] = colour.GetB();
                }
            }
            ok = image.width > 0 && image.height > 0;
        }
    }
    Gdiplus::GdiplusShutdown(token);
    return ok;
}

size_t CountColours(const workbench::Image &image) {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        colours.insert(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
    return colours.size();
}

double LargestColourShare(const workbench::Image &image) {
    std::map<unsigned, size_t> counts;
    size_t best = 0;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        best = std::max(best, ++counts[image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]]);
    const size_t pixels = image.rgb.size() / 3;
    return pixels ? static_cast<double>(best) / pixels : 1.0;
}
