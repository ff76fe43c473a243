// A real component window under a plain top-level window, with a fresh settings
// object and every message of the window recorded.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/scintilla_wnd.h"
#include "settings/settings.h"
#include "support/clipboard_text.h"
#include "support/plugin_globals.h"
#include "message_recorder.h"

// Gives a test a live Scintilla window and a recorder hooked into its direct channel. SetUp
// publishes the settings object through g_pSettings, then makes the frame, the component and the
// hook; TearDown takes the windows down first and the settings last. Messages that setup sends
// through the hook stay in rec until a test clears it.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MessageBoxes().Clear();
        ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
        m_pSettings = new CSettingsDlg;
        g_pSettings = m_pSettings;
        m_hFrame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW, 0, 0,
                                   640, 480, nullptr, nullptr, GetModuleHandleA(nullptr),
                                   nullptr);
        ASSERT_NE(m_hFrame, nullptr);
        ASSERT_TRUE(wnd.Create("Scintilla", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400),
                               CWnd::FromHandle(m_hFrame), 10017));
        // Comes after Create, because Attach keeps the members' present values to forward to.
        rec.Attach(wnd.pDirectFunction, wnd.pDirectPointer);
    }
    void TearDown() override {
        wnd.DestroyWindow();
        if (m_hFrame)
            DestroyWindow(m_hFrame);
        g_pSettings = nullptr;
        delete m_pSettings;
    }

    CSettingsDlg &Settings() { return *m_pSettings; }
    std::string Text() {
        // The extra byte takes the closing NUL: "abc" needs 4 bytes and is cut back to 3.
        std::string text(wnd.SendSciMessage(SCI_GETLENGTH) + 1, '\0');
        wnd.SendSciMessage(SCI_GETTEXT, text.size(), reinterpret_cast<sptr_t>(&text[0]));
        text.resize(text.size() - 1);
        return text;
    }

    CScintillaWnd wnd;
    MessageRecorder rec;

private:
    CSettingsDlg *m_pSettings = nullptr;
    HWND m_hFrame = nullptr;
};
