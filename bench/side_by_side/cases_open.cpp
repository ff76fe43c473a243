// Opening a module: the plug-in's whole opening (the view's initial update), our component
// alone, the linked-in Scintilla with the same lexers, and copying the bytes (the floor).
// Every editor opens before it is shown, as the host's frames open their views.
#include "cases.h"

#include <cstring>
#include <memory>

#include "editors.h"
#include "global_module.h"
#include "host_opening.h"

#include "settings/settings.h"
#include "view/keyword_lists.h"
#include "view/procedure_list.h"

namespace bench {

namespace {

enum class Lexer { builtin, vbscript };

// Creates an editor and opens `text` in it; the editor stays for the caller to close.
std::unique_ptr<Editor> OpenEditor(HWND parent, const char *windowClass, bool own, Lexer lexer,
                                   const std::string &text, const char *keywords, double &ms) {
    const double start = NowMs();
    auto editor = std::make_unique<Editor>(windowClass, parent, false);
    editor->Call(SCI_SETMODEVENTMASK, pluginEventMask);
    editor->Call(SCI_SETTEXT, 0, text.c_str());
    if (lexer == Lexer::builtin)
        SetUpBuiltinLexer(*editor, own);
    else
        SetUpVBScriptLexer(*editor, keywords, own);
    editor->Call(SCI_COLOURISE, 0, -1);
    ms = NowMs() - start;
    return editor;
}

double TimeEditor(HWND parent, const char *windowClass, bool own, Lexer lexer, const std::string &text,
                  const char *keywords) {
    double ms = 0;
    OpenEditor(parent, windowClass, own, lexer, text, keywords, ms);
    return ms;
}

double CopyBytes(const std::string &text) {
    static std::string target;
    target.resize(text.size());
    const double start = NowMs();
    std::memcpy(&target[0], text.data(), text.size());
    const double ms = NowMs() - start;
    return ms;
}

// Private memory that an opening adds and keeps while the module is open, in MB.
template <class Open> double MemoryOf(Open open) {
    const std::size_t before = PrivateBytes();
    const std::size_t after = open();
    return static_cast<double>(after > before ? after - before : 0) / (1024.0 * 1024.0);
}

void AddMemory(Context &context, const char *variant, int lines, double mb) {
    Row row;
    row.group = "memory";
    row.variant = variant;
    row.lines = lines;
    row.stats = {mb, mb, mb};
    row.unit = "MB";
    const Row *plain = context.report.Find("memory", "plain Scintilla, VBScript", lines);
    if (plain && plain->stats.median > 0) {
        row.ratio = mb / plain->stats.median;
        row.reference = plain->variant;
    }
    context.report.Add(row);
}

}  // namespace

void RunOpening(Context &context) {
    const HWND parent = context.parent;
    const char *builtinWords = g_szBuiltinKeyWords;
    const char *vbsWords = g_szVBScriptKeyWords;
    for (const int lines : context.sizes) {
        const std::string &text = context.builtinText[lines];
        HostOpening host(text, "C:\\bench\\Module.txt");
        context.report.Compare(
            "open", lines,
            {
                {"plug-in, whole opening", [&] { return host.OpenAndClose(); }},
                {"component, lexer 90", [&] { return TimeEditor(parent, "Scintilla", true, Lexer::builtin, text, nullptr); }},
                {"plain Scintilla, lexer 90", [&] { return TimeEditor(parent, plainClass, false, Lexer::builtin, text, nullptr); }},
                {"component, lexer 28", [&] { return TimeEditor(parent, "Scintilla", true, Lexer::vbscript, text, builtinWords); }},
                {"plain Scintilla, VBScript", [&] { return TimeEditor(parent, plainClass, false, Lexer::vbscript, text, builtinWords); }},
                {"memcpy", [&] { return CopyBytes(text); }},
            },
            4, context.repeats);
    }
    for (const int lines : context.sizes) {
        const std::string &text = context.vbsText[lines];
        HostOpening host(text, "C:\\bench\\Script.vbs");
        context.report.Compare(
            "open.vbs", lines,
            {
                {"plug-in, whole opening", [&] { return host.OpenAndClose(); }},
                {"component, lexer 28", [&] { return TimeEditor(parent, "Scintilla", true, Lexer::vbscript, text, vbsWords); }},
                {"plain Scintilla, VBScript", [&] { return TimeEditor(parent, plainClass, false, Lexer::vbscript, text, vbsWords); }},
            },
            2, context.repeats);
    }

    // What an open module keeps in memory, largest size: the plain reference first.
    const int lines = context.sizes.back();
    const std::string &text = context.builtinText[lines];
    double ms = 0;
    AddMemory(context, "plain Scintilla, VBScript", lines, MemoryOf([&] {
        auto editor = OpenEditor(parent, plainClass, false, Lexer::vbscript, text, builtinWords, ms);
        return PrivateBytes();
    }));
    // The same lexer in plain Scintilla: what of the component's memory is the lexer's.
    AddMemory(context, "plain Scintilla, lexer 90", lines, MemoryOf([&] {
        auto editor = OpenEditor(parent, plainClass, false, Lexer::builtin, text, nullptr, ms);
        return PrivateBytes();
    }));
    AddMemory(context, "component, lexer 90", lines, MemoryOf([&] {
        auto editor = OpenEditor(parent, "Scintilla", true, Lexer::builtin, text, nullptr, ms);
        return PrivateBytes();
    }));
    {
        HostOpening host(text, "C:\\bench\\Module.txt");
        AddMemory(context, "plug-in, whole opening", lines, MemoryOf([&] {
            host.Open();
            const std::size_t bytes = PrivateBytes();
            host.Close();
            return bytes;
        }));
    }
    // For scale, what the host itself keeps for the module: its document's lines and its
    // own module view. The view draws from the document's lines and keeps no copy of its
    // own (over a document already made it adds nothing), so the document is counted too.
    AddMemory(context, "host's document and own view", lines, MemoryOf([&] {
        HostOpening host(text, "C:\\bench\\Module.txt", RUNTIME_CLASS(CBodyTextView));
        host.Open();
        return PrivateBytes();
    }));
}

void RunOpeningGlobal(Context &context) {
    // The same opening in a configuration whose global module declares 1,500 methods:
    // their names are read once per process (the global module lexed in a hidden
    // component), then every identifier is looked up in one more list.
    const GlobalModuleScope global(1500);
    const std::string globalText = MakeGlobalModule(1500);
    for (const int lines : context.sizes) {
        const std::string &text = context.builtinText[lines];
        HostOpening host(text, "C:\\bench\\Module.txt");
        context.report.Compare(
            "open.global", lines,
            {
                {"plug-in, 1,500 global methods", [&] { return host.OpenAndClose(); }},
                {"global module's methods, once", [&] {
                     const double start = NowMs();
                     const size_t count = ProceduresOfText(globalText.c_str()).size();
                     return count == 1500 ? NowMs() - start : -1.0;
                 }},
                {"plain Scintilla, VBScript", [&] { return TimeEditor(context.parent, plainClass, false, Lexer::vbscript, text, g_szBuiltinKeyWords); }},
            },
            2, context.repeats);
    }
}

}  // namespace bench
