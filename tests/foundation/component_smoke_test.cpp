// The component DLL loads, registers "Scintilla", and answers through its direct channel.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "ILexer.h"
#include "LexerModule.h"
#include "Scintilla.h"
#include "SciLexer.h"
#include "component_ext.h"

namespace {

using DirectFunction = sptr_t (*)(sptr_t, unsigned int, uptr_t, sptr_t);

// Puts a real control into a plain frame and fetches its direct function and pointer, through
// which Call then sends messages without SendMessage. The order of the set-up matters: the DLL
// registers the window class, the frame is the control's parent, and only a live control can
// answer for its channel.
class ComponentWindow : public ::testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryA("Scintilla.dll");
        ASSERT_NE(module, nullptr);
        frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(frame, nullptr);
        editor = CreateWindowExA(0, "Scintilla", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300,
                                 frame, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(editor, nullptr);
        fn = reinterpret_cast<DirectFunction>(SendMessageA(editor, SCI_GETDIRECTFUNCTION, 0, 0));
        ptr = SendMessageA(editor, SCI_GETDIRECTPOINTER, 0, 0);
        ASSERT_NE(fn, nullptr);
        ASSERT_NE(ptr, 0);
    }
    void TearDown() override {
        // The clean-up runs even when an ASSERT stopped the set-up, so the frame may still be
        // null. Destroying it destroys the control too.
        if (frame)
            DestroyWindow(frame);
    }
    sptr_t Call(unsigned int msg, uptr_t w = 0, sptr_t l = 0) { return fn(ptr, msg, w, l); }

    HMODULE module = nullptr;
    HWND frame = nullptr;
    HWND editor = nullptr;
    DirectFunction fn = nullptr;
    sptr_t ptr = 0;
};

TEST_F(ComponentWindow, KeepsWindows1251TextByteForByte) {
    const std::string text = "Процедура Тест()\r\n\tСообщить(\"Ёлка\");\r\nКонецПроцедуры";
    Call(SCI_SETCODEPAGE, 0);
    Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    // One byte more than the text, for the null that SCI_GETTEXT writes; the resize below drops
    // it.
    std::string back(Call(SCI_GETLENGTH) + 1, '\0');
    Call(SCI_GETTEXT, back.size(), reinterpret_cast<sptr_t>(&back[0]));
    back.resize(back.size() - 1);
    EXPECT_EQ(back, text);
    EXPECT_EQ(static_cast<unsigned char>(back[0]), 0xCFu);  // "П" in Windows-1251
}

TEST_F(ComponentWindow, ColoursVBScriptKeywordsWithLexilla) {
    // The component still takes the lexer by number: 28 is Lexilla's VBScript lexer.
    Call(SCI_SETLEXER, SCLEX_VBSCRIPT);
    Call(SCI_SETKEYWORDS, 0, reinterpret_cast<sptr_t>("dim if then end"));
    const char *text = "Dim x\r\nIf x Then x = 1\r\n";
    Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text));
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Call(SCI_GETSTYLEAT, 0), SCE_B_KEYWORD);
    // Position 4 is "x", which is not in the keyword list, while "Dim" at 0 matches "dim" because
    // the lexer ignores case.
    EXPECT_EQ(Call(SCI_GETSTYLEAT, 4), SCE_B_IDENTIFIER);
}

}  // namespace
