// Message maps: a derived map before its base map, Default() handing the message on
// unchanged to the window class's own procedure, and what the library sees first.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

void Log(const std::string& entry) { g_log.push_back(entry); }

// The window class's own procedure: records what reaches it.
LRESULT CALLBACK NativeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        Log("native:create");
        break;
    case WM_KEYDOWN:
        Log("native:keydown " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 0;
    case WM_CHAR:
        Log("native:char");
        return 0;
    case WM_USER + 5:
        Log("native:user " + std::to_string(wParam));
        return 77;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

const char* NativeClass() {
    static bool bRegistered = false;
    if (!bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = NativeProc;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.lpszClassName = "AfxTestNative";
        ::RegisterClassA(&wc);
        bRegistered = true;
    }
    return "AfxTestNative";
}

class CBaseWnd : public CWnd {
protected:
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        Log("base:size " + std::to_string(cx) + "x" + std::to_string(cy));
        CWnd::OnSize(nType, cx, cy);
    }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Log("base:keydown"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        Log("map:create");
        return CBaseWnd::OnCreate(lpcs);
    }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) {
        Log("derived:keydown " + std::to_string(nChar));
        Default();
    }
    afx_msg void OnChar(UINT, UINT, UINT) { Log("derived:char"); }
    afx_msg void OnClick(NMHDR* pNMHDR, LRESULT* pResult) {
        Log("derived:click " + std::to_string(pNMHDR->idFrom));
        *pResult = 5;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_WM_CREATE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_NOTIFY(NM_CLICK, 7, OnClick)
END_MESSAGE_MAP()

}

TEST(MessageMapTest, DispatchThroughTheChainAndDefault) {
    g_log.clear();
    CDerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NativeClass(), "test", WS_OVERLAPPED, 0, 0, 200, 100, NULL, NULL));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_EQ(AfxWndProc, (WNDPROC)::GetWindowLongPtrA(wnd.m_hWnd, GWLP_WNDPROC));
    CWnd second;
    EXPECT_FALSE(second.SubclassWindow(wnd.m_hWnd));   // one object per window
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));

    // The library saw the creation before the class's own procedure did.
    auto create = std::find(g_log.begin(), g_log.end(), "map:create");
    auto native = std::find(g_log.begin(), g_log.end(), "native:create");
    ASSERT_NE(g_log.end(), create);
    ASSERT_NE(g_log.end(), native);
    EXPECT_LT(create - g_log.begin(), native - g_log.begin());

    g_log.clear();
    wnd.SendMessage(WM_KEYDOWN, 'A', 0x001E0001);
    wnd.SendMessage(WM_CHAR, 'a', 1);
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(150, 60));
    EXPECT_EQ(77, wnd.SendMessage(WM_USER + 5, 9, 0));
    NMHDR nmhdr = { NULL, 7, (UINT)NM_CLICK };
    EXPECT_EQ(5, wnd.SendMessage(WM_NOTIFY, 7, (LPARAM)&nmhdr));
    nmhdr.idFrom = 8;   // no entry: passed on
    EXPECT_EQ(0, wnd.SendMessage(WM_NOTIFY, 8, (LPARAM)&nmhdr));

    std::vector<std::string> expected = {
        "derived:keydown 65",
        "native:keydown 65 1966081",   // Default(): the same message, unchanged
        "derived:char",                // handled, not passed on
        "base:size 150x60",            // from the base class's map
        "native:user 9",               // no entry anywhere
        "derived:click 7",
    };
    EXPECT_EQ(expected, g_log);

    HWND hWnd = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(MessageMapTest, TemporaryObjectsForForeignWindows) {
    HWND hWnd = ::CreateWindowA(NativeClass(), "foreign", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hWnd);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    ASSERT_NE(nullptr, pWnd);
    EXPECT_EQ(hWnd, pWnd->GetSafeHwnd());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(pWnd, CWnd::FromHandle(hWnd));   // the same temporary until the next idle moment
    CWnd::DeleteTempMap();
    ::DestroyWindow(hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));
    CWnd* pNull = nullptr;
    EXPECT_EQ(nullptr, pNull->GetSafeHwnd());
}

namespace {

UINT g_nWideChar = 0;

LRESULT CALLBACK WideProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        g_nWideChar = (UINT)wParam;
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class CCharWnd : public CWnd {
public:
    UINT m_nChar = 0;
protected:
    afx_msg void OnChar(UINT nChar, UINT, UINT) {
        m_nChar = nChar;
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCharWnd, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

}

// A control of a Unicode window class (as the editing component is) sees the library's
// ANSI characters of code page 1251, and gets them back as Unicode from Default().
TEST(MessageMapTest, UnicodeClassBehindTheLibrary) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WideProc;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.lpszClassName = L"AfxTestWide";
    ::RegisterClassW(&wc);

    CCharWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "AfxTestWide", "", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL));
    wnd.SendMessage(WM_CHAR, (BYTE)'\xC0', 1);   // "А" in Windows-1251
    EXPECT_EQ(0xC0u, wnd.m_nChar);
    EXPECT_EQ(0x0410u, g_nWideChar);
    wnd.DestroyWindow();
}
