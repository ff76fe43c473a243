// A real component window under Wine: the DLL loaded, a parent that records the
// notifications, and the direct channel the plug-in uses.
#ifndef TESTS_COMPONENT_FIXTURE_H
#define TESTS_COMPONENT_FIXTURE_H

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scintilla.h"
#include "SciLexer.h"
#include "component_ext.h"

namespace component_test {

// Windows-1251 text from the UTF-8 of the test sources (the test is compiled like all our
// code, with Windows-1251 literals, so this is only for files read at run time).
std::string ToCp1251(const std::string &utf8);
std::string ToUtf8(const std::string &cp1251);
// A whole file as it is stored; empty when it cannot be read.
std::string ReadFile(const std::string &path);

class Component : public ::testing::Test {
public:
    static std::vector<SCNotification> notifications;
    // Called with each notification as the parent gets it, inside the call that sends it.
    static void (*onNotify)(HWND editor, const SCNotification &);

protected:
    void SetUp() override;
    void TearDown() override;

    sptr_t Call(unsigned int msg, uptr_t w = 0, sptr_t l = 0) { return fn(ptr, msg, w, l); }
    sptr_t Call(unsigned int msg, uptr_t w, const char *text) {
        return fn(ptr, msg, w, reinterpret_cast<sptr_t>(text));
    }
    void SetText(const std::string &text) { Call(SCI_SETTEXT, 0, text.c_str()); }
    // The lexer 90 set-up the plug-in makes, with the given properties on.
    void UseBuiltinLexer(const std::vector<std::string> &properties);
    // The properties lexer 90 names (SCI_PROPERTYNAMES; the lexer is set to ask it).
    std::vector<std::string> LexerProperties();
    // Those that fold a kind of block: every "fold." one but fold.skip.inproc, which
    // keeps the comments inside procedures from folding.
    std::vector<std::string> FoldKinds();
    std::string Styles(int line);
    void Pump(int milliseconds);

    HWND frame = nullptr;
    HWND editor = nullptr;
    SciFnDirect fn = nullptr;
    sptr_t ptr = 0;
};

}  // namespace component_test

#endif
