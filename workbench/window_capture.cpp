/*
 * Copies a window's pixels off the screen into an RGB image, and pumps messages until the windows
 * have settled. WaitUntilPainted belongs before CaptureWindow: the copy takes whatever the screen
 * shows at that moment, including anything lying over the window.
 */
#include "window_capture.h"

#include <set>

namespace workbench {

bool CaptureWindow(HWND window, Image &image) {
    RECT rect;
    if (!GetWindowRect(window, &rect))
        return false;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return false;
    // From the screen: child windows and the frame are all there as painted.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top down, so they can be read in order. At 32 bits a
    // row is exactly width * 4 bytes, with no padding to skip.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = bitmap != nullptr;
    if (ok) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        ok = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY) != 0;
        // GDI may batch its calls; the flush makes sure the copy is done before the bits are read
        // directly.
        GdiFlush();
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(memory, old);
    }
    if (ok) {
        image.width = width;
        image.height = height;
        image.rgb.resize(static_cast<size_t>(width) * height * 3);
        const unsigned char *source = static_cast<const unsigned char *>(bits);
        for (size_t i = 0; i < static_cast<size_t>(width) * height; i++) {
            // The source holds blue, green, red and an unused byte. For pixel 1, bytes 6, 5 and 4
            // go to rgb 3, 4 and 5.
            image.rgb[i * 3] = source[i * 4 + 2];
            image.rgb[i * 3 + 1] = source[i * 4 + 1];
            image.rgb[i * 3 + 2] = source[i * 4];
        }
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

void WaitUntilPainted(DWORD quietMilliseconds, DWORD limitMilliseconds) {
    const DWORD start = GetTickCount();
    DWORD quietSince = GetTickCount();
    std::set<HWND> painted;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (GetTickCount() - start < limitMilliseconds) {
        MSG msg;
        bool busy = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Timers (a caret's blink, an editor's idle work) tick, and repaint, for
            // as long as the window lives: they are no painting still to come.
            const bool ticking = msg.message == WM_TIMER || msg.message == 0x0118 /* WM_SYSTIMER */;
            // Only a window's first WM_PAINT counts as activity; a window that keeps repainting
            // would otherwise hold the wait until the limit.
            const bool firstPaint = msg.message == WM_PAINT && painted.insert(msg.hwnd).second;
            if (firstPaint || (msg.message != WM_PAINT && !ticking))
                busy = true;
            if (msg.message == WM_QUIT) {
                // The quit message has been taken off the queue here, so it is posted again for
                // the main message loop to end on.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (busy)
            quietSince = GetTickCount();
        else if (GetTickCount() - quietSince >= quietMilliseconds)
            return;
        Sleep(20);
    }
}

}
