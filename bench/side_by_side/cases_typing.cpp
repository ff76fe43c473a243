// Typing in the middle of a module. A letter goes through the host's editor (host editor,
// its document, the plug-in's hooks, the component, its notifications, the repaint); ")"
// the component inserts itself and the plug-in writes into the host's document. Each key
// is pressed as a keyboard sends it to the focused window (down, character, up) and then
// painted, in plain Scintilla as well, which is the reference; one SCI_REPLACESEL and the
// paint, without the key's own handling, stands beside it. After each key a Backspace,
// not timed, takes the character back, so the line stays as it was.
#include "cases.h"

#include <cstdio>
#include <cstdlib>

#include "editors.h"
#include "host_opening.h"

#include "settings/settings.h"
#include "view/keyword_lists.h"

namespace bench {

namespace {

constexpr UINT letter = 0xE6;  // "ж", on the key of ";"

void Press(HWND target, UINT vk, UINT ch) {
    SendMessageA(target, WM_KEYDOWN, vk, 1);
    SendMessageA(target, WM_CHAR, ch, 1);
    SendMessageA(target, WM_KEYUP, vk, 0xC0000001);
}

// Paints what the key made out of date, as the message loop would next, and then the
// occurrence marks the view sets after that paint.
void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MarkPostedOccurrences();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The median of `keys` keys, each timed on its own.
template <class Key, class Undo> double MedianKey(int keys, Key key, Undo undo) {
    std::vector<double> each;
    each.reserve(static_cast<std::size_t>(keys));
    for (int i = 0; i < keys; i++) {
        const double start = NowMs();
        key();
        each.push_back(NowMs() - start);
        undo();
    }
    return StatsOf(each).median;
}

std::string EditorText(HWND editor) {
    std::string text(static_cast<std::size_t>(SendMessageA(editor, SCI_GETLENGTH, 0, 0)) + 1, '\0');
    SendMessageA(editor, SCI_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(text.size() - 1);
    return text;
}

}  // namespace

void RunTyping(Context &context) {
    for (const int lines : {10000, 200000}) {
        if (!context.builtinText.count(lines))
            continue;
        const std::string &text = context.builtinText[lines];
        HostOpening host(text, "C:\\bench\\Module.txt");
        host.Open();
        host.Show();
        CVexiloView *view = host.View();
        if (!view) {
            std::fprintf(stderr, "typing: the editor view did not open\n");
            return;
        }
        const HWND frame = view->GetParentFrame()->GetSafeHwnd();
        const HWND editor = view->GetEditorWnd()->GetSafeHwnd();
        SetFocus(editor);
        // The caret at the end of a line in the middle, in both editors.
        const sptr_t line = lines / 2;
        view->SendSciMessage(SCI_GOTOPOS, view->SendSciMessage(SCI_GETLINEENDPOSITION, line));
        PaintNow(frame);

        Editor plain(plainClass, context.parent);
        plain.Call(SCI_SETMODEVENTMASK, pluginEventMask);
        plain.Call(SCI_SETTEXT, 0, text.c_str());
        SetUpVBScriptLexer(plain, g_szBuiltinKeyWords, false);
        plain.Call(SCI_COLOURISE, 0, -1);
        plain.Call(SCI_GOTOPOS, plain.Call(SCI_GETLINEENDPOSITION, line));
        plain.Repaint();

        // The two editors' windows overlap on the screen: the one typed into is brought to
        // the top first, or its paints would be clipped by the other and cost next to nothing;
        // and it has the focus, as keys go to the focused window.
        const auto raise = [](HWND topLevel, HWND focus) {
            SetWindowPos(topLevel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            SetFocus(focus);
            PaintNow(topLevel);
        };
        const auto typeInView = [&](UINT vk, UINT ch) {
            raise(frame, editor);
            return MedianKey(context.keys, [&] { Press(editor, vk, ch); PaintNow(frame); },
                             [&] { Press(editor, VK_BACK, 8); PaintNow(frame); });
        };
        const auto typePlain = [&](UINT vk, UINT ch) {
            raise(context.parent, plain.Window());
            return MedianKey(context.keys, [&] { Press(plain.Window(), vk, ch); PaintNow(plain.Window()); },
                             [&] { Press(plain.Window(), VK_BACK, 8); PaintNow(plain.Window()); });
        };
        const auto replacePlain = [&](const char *ch) {
            raise(context.parent, plain.Window());
            return MedianKey(context.keys, [&] { plain.Call(SCI_REPLACESEL, 0, ch); PaintNow(plain.Window()); },
                             [&] { plain.Call(SCI_DELETEBACK); PaintNow(plain.Window()); });
        };
        context.report.Compare("typing", lines,
                               {
                                   {"letter through the host", [&] { return typeInView(VK_OEM_1, letter); }},
                                   {"plain Scintilla, letter", [&] { return typePlain(VK_OEM_1, letter); }},
                                   {"plain Scintilla, SCI_REPLACESEL", [&] { return replacePlain("\xE6"); }},
                                   // The word before the caret may have other occurrences on the
                                   // screen, whose marks a letter takes off: without them.
                                   {"letter, occurrence marks off", [&] {
                                        g_pSettings->MarkOccurrences = FALSE;
                                        const double ms = typeInView(VK_OEM_1, letter);
                                        g_pSettings->MarkOccurrences = TRUE;
                                        return ms;
                                    }},
                               },
                               1, context.repeats);
        context.report.Compare("typing", lines,
                               {
                                   {"\")\" from the component", [&] { return typeInView('0', ')'); }},
                                   {"plain Scintilla, \")\"", [&] { return typePlain('0', ')'); }},
                                   {"plain Scintilla, SCI_REPLACESEL", [&] { return replacePlain(")"); }},
                               },
                               1, context.repeats);
        // The same letter with changes all over the module, one line in a hundred and the
        // lines around the caret, which the markers must be found against.
        const std::size_t count = static_cast<std::size_t>(view->SendSciMessage(SCI_GETLINECOUNT));
        unsigned char *marks = static_cast<unsigned char *>(std::calloc(count + 1, 1));
        for (std::size_t marked = 50; marked < count; marked += 100)
            marks[marked] = SC_MODMARK_MODIFIED;
        for (std::size_t marked = static_cast<std::size_t>(line) - 3; marked <= static_cast<std::size_t>(line) + 3; marked += 2)
            marks[marked] = SC_MODMARK_MODIFIED;
        view->SendSciMessage(SCI_SETMODMARKS, reinterpret_cast<WPARAM>(marks));
        std::free(marks);
        PaintNow(frame);
        context.report.Compare("typing", lines,
                               {
                                   {"letter, changes all over", [&] { return typeInView(VK_OEM_1, letter); }},
                                   {"plain Scintilla, letter", [&] { return typePlain(VK_OEM_1, letter); }},
                               },
                               1, context.repeats);
        // Every key was taken back: both sides must hold the text as it was.
        const CString hostText = host.Document()->GetText();
        if (std::string(hostText, hostText.GetLength()) != text || EditorText(editor) != text ||
            EditorText(plain.Window()) != text)
            std::fprintf(stderr, "typing: the texts changed, so the keys did not do what was timed\n");
    }
}

}  // namespace bench
