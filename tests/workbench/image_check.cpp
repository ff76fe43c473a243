/*
 * Judges pictures by their pixels alone, so a screenshot and a file read back through GDI+ are
 * treated alike. Every check works on the packed RGB bytes of workbench::Image. For caption
 * buttons, exact frame colours locate the candidates, the last of each row is taken as the close
 * button, and its dark pixels are tested for the symmetry of a cross. For menus, dark pixels are
 * grouped into rows and then into runs along each row, and the gaps between runs show where the
 * key column begins.
 */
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
            // Three bytes a pixel, rows from the top without padding: in a picture 301 wide, pixel
            // (2, 1) starts at (1 * 301 + 2) * 3 = 909. PixelAt relies on the same layout.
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
    // The bitmap's own block has ended by here, because GDI+ objects must be destroyed before the
    // shutdown.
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
    // A picture without pixels counts as wholly one colour, which also avoids dividing by zero.
    return pixels ? static_cast<double>(best) / pixels : 1.0;
}

namespace {

// Red goes into the low byte, so (1, 2, 3) gives 0x030201 and compares directly with GetSysColor.
// The coordinates are not checked; callers keep them inside the picture.
unsigned PixelAt(const workbench::Image &image, int x, int y) {
    const unsigned char *pixel = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
    return pixel[0] | pixel[1] << 8 | pixel[2] << 16;    // as a COLORREF
}

bool IsDark(const workbench::Image &image, int x, int y) {
    const unsigned colour = PixelAt(image, x, y);
    // Dark means an average below 128: (255, 128, 0) sums to 383 and is dark, (128, 128, 128) sums
    // to 384 and is not.
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 128;
}

// The frame of a raised push button: light and highlight at the top and left,
// shadow and dark shadow at the bottom and right.
struct RaisedFrame {
    unsigned light = GetSysColor(COLOR_3DLIGHT);
    unsigned highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    unsigned shadow = GetSysColor(COLOR_BTNSHADOW);
    unsigned dark = GetSysColor(COLOR_3DDKSHADOW);

    // `right` and `bottom` are inside the frame.
    bool At(const workbench::Image &image, int left, int top, int right, int bottom) const;
};

bool RaisedFrame::At(const workbench::Image &image, int left, int top, int right, int bottom) const {
    for (int x = left; x <= right; x++) {
        // The dark shadow owns both right corners and the whole bottom row; light has the rest of
        // the top row.
        if (PixelAt(image, x, top) != (x < right ? light : dark) || PixelAt(image, x, bottom) != dark)
            return false;
        // The inner highlight stops two pixels short of the right edge, where the inner shadow
        // column already begins.
        if (x > left && x < right - 1 && PixelAt(image, x, top + 1) != highlight)
            return false;
        if (x > left && x < right && PixelAt(image, x, bottom - 1) != shadow)
            return false;
    }
    for (int y = top + 1; y < bottom; y++) {
        if (PixelAt(image, left, y) != light || PixelAt(image, right, y) != dark)
            return false;
        if (y < bottom - 1 && (PixelAt(image, left + 1, y) != highlight || PixelAt(image, right - 1, y) != shadow))
            return false;
    }
    return true;
}

}

std::vector<RECT> FindCaptionButtons(const workbench::Image &image) {
    // The caption's height less a border above and below, the width less a gap.
    const int width = GetSystemMetrics(SM_CXSIZE) - 2;
    const int height = GetSystemMetrics(SM_CYSIZE) - 4;
    const RaisedFrame frame;
    std::vector<RECT> buttons;
    for (int top = 0; top + height <= image.height; top++) {
        for (int left = 0; left + width <= image.width; left++) {
            // Here right and bottom are the last pixels of the button, not one past them as is
            // usual for a RECT; the code that reads these rectangles counts on it.
            if (frame.At(image, left, top, left + width - 1, top + height - 1))
                buttons.push_back({left, top, left + width - 1, top + height - 1});
        }
    }
    return buttons;
}

bool ShowsCross(const workbench::Image &image, const RECT &button) {
    // The dark pixels inside the frame, and the box around them.
    RECT box = {button.right, button.bottom, button.left, button.top};
    // Two pixels on each side are the frame. The box starts inside out, so with no dark pixel its
    // width stays negative and the size test below rejects it.
    for (int y = button.top + 2; y <= button.bottom - 2; y++) {
        for (int x = button.left + 2; x <= button.right - 2; x++) {
            if (IsDark(image, x, y)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x);
                box.bottom = std::max<LONG>(box.bottom, y);
            }
        }
    }
    if (box.right - box.left < 3 || box.bottom - box.top < 3)
        return false;
    // A cross is the same mirrored left to right and top to bottom, with its four
    // corners set; a letter is neither.
    int pixels = 0, unlike = 0;
    for (int y = box.top; y <= box.bottom; y++) {
        for (int x = box.left; x <= box.right; x++) {
            const bool dark = IsDark(image, x, y);
            pixels += dark;
            // Each pixel is held against both of its mirror images, so a mismatched pair counts
            // twice, once from each side.
            unlike += dark != IsDark(image, box.left + box.right - x, y);
            unlike += dark != IsDark(image, x, box.top + box.bottom - y);
        }
    }
    const bool corners = IsDark(image, box.left, box.top) && IsDark(image, box.right, box.top) &&
                         IsDark(image, box.left, box.bottom) && IsDark(image, box.right, box.bottom);
    // With 20 dark pixels at most 2 mismatches pass: one stray pixel lacking only its left-right
    // twin counts 2, one lacking both twins counts 4 and fails.
    return corners && unlike * 10 <= pixels;
}

int CloseButtonsWithoutCross(const workbench::Image &image, int &closeButtons) {
    const std::vector<RECT> buttons = FindCaptionButtons(image);
    closeButtons = 0;
    int withoutCross = 0;
    for (const RECT &button : buttons) {
        // A button whose right edge is 100 is not the last if another at the same height starts at
        // 101 to 104.
        const bool last = std::none_of(buttons.begin(), buttons.end(), [&](const RECT &other) {
            return other.top == button.top && other.left > button.right && other.left <= button.right + 4;
        });
        if (last) {
            closeButtons++;
            withoutCross += !ShowsCross(image, button);
        }
    }
    return withoutCross;
}

namespace {

// Rows of text in a picture: runs of rows with dark pixels, inside a one-pixel border.
std::vector<std::pair<int, int>> TextBands(const workbench::Image &image) {
    std::vector<std::pair<int, int>> bands;
    for (int y = 1; y + 1 < image.height; y++) {
        bool dark = false;
        for (int x = 1; x + 1 < image.width && !dark; x++)
            dark = IsDark(image, x, y);
        // Adjoining dark rows extend the band; a single clear row is enough to start a new one.
        if (dark && !bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else if (dark)
            bands.push_back({y, y});
    }
    return bands;
}

// The columns with dark pixels in a band of rows, as runs that gaps narrower than
// `gap` do not break (the spaces between words).
std::vector<std::pair<int, int>> InkRuns(const workbench::Image &image, std::pair<int, int> band, int gap) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 1; x + 1 < image.width; x++) {
        bool dark = false;
        for (int y = band.first; y <= band.second && !dark; y++)
            dark = IsDark(image, x, y);
        // With a gap of 6, ink at 10 and 16 is one run, bridging five clear columns, while ink at
        // 10 and 17 makes two.
        if (dark && !runs.empty() && x - runs.back().second <= gap)
            runs.back().second = x;
        else if (dark)
            runs.push_back({x, x});
    }
    return runs;
}

}

bool MenuKeysStandApart(const workbench::Image &menu, std::string &why) {
    // Wider than a space, narrower than the room a menu leaves before its keys.
    const int gap = 6;
    const std::vector<std::pair<int, int>> bands = TextBands(menu);
    // The key column: where the keys of rows with two runs of text begin.
    int keys = menu.width;
    for (const auto &band : bands) {
        const auto runs = InkRuns(menu, band, gap);
        // A text that has run into its key forms a single run, so the column has to come from the
        // other rows. The leftmost start wins, since keys differ in where they begin.
        if (runs.size() >= 2)
            keys = std::min(keys, runs.back().first);
    }
    if (keys == menu.width) {
        why = "no row has a key apart from its text";
        return false;
    }
    for (const auto &band : bands) {
        for (const auto &run : InkRuns(menu, band, gap)) {
            const std::string row = "the row at y " + std::to_string(band.first);
            // With the key column at 100, a text run ending at 94 or beyond fails, even in a row
            // that has no key.
            if (run.first < keys && run.second >= keys - gap) {
                why = row + " runs from its text into the key column at x " + std::to_string(keys);
                return false;
            }
            if (run.second >= menu.width - 4) {
                why = row + " reaches the menu's right edge";
                return false;
            }
        }
    }
    return true;
}
