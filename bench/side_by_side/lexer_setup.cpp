// Lexers set up the way the plug-in sets them up with its default settings, for our
// component (keywords and properties first, then SCI_SETLEXER, as the view does) and for
// the linked-in Scintilla (the lexer object first, then its keywords and properties).
#include "cases.h"

#include "editors.h"

#include "editor/fold_kinds.h"
#include "settings/settings.h"
#include "view/keyword_lists.h"

#include "SciLexer.h"
#include "component_ext.h"

namespace bench {

namespace {

void BuiltinWords(const Editor &editor) {
    const CSettingsDlg &s = *g_pSettings;
    editor.Call(SCI_SETKEYWORDS, 0, g_szBuiltinKeyWords);
    editor.Call(SCI_SETKEYWORDS, 1, static_cast<LPCSTR>(s.CustomKeyWords));
    editor.Call(SCI_SETKEYWORDS, 2, static_cast<LPCSTR>(s.OpenFoldKeyWords));
    editor.Call(SCI_SETKEYWORDS, 3, static_cast<LPCSTR>(s.CloseFoldKeyWords));
}

// The plug-in's own switches, as its set-up sends them.
void FoldProperties(const Editor &editor) {
    const CSettingsDlg &s = *g_pSettings;
    editor.SetProperty(SC_1C_PROP_FOLD, "1");
    for (const FoldKind &kind : g_aFoldKinds) {
        if (s.*kind.pbOn)
            editor.SetProperty(kind.pszProperty, "1");
    }
}

}  // namespace

void SetUpBuiltinLexer(const Editor &editor, bool own) {
    if (own) {
        FoldProperties(editor);
        BuiltinWords(editor);
        editor.Call(SCI_SETLEXER, SCLEX_1C);
        return;
    }
    editor.Call(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(PlainBuiltinLexer()));
    BuiltinWords(editor);
    FoldProperties(editor);
}

void SetUpVBScriptLexer(const Editor &editor, const char *keywords, bool own) {
    if (own) {
        editor.SetProperty("fold", "1");
        editor.Call(SCI_SETKEYWORDS, 0, keywords);
        editor.Call(SCI_SETLEXER, SCLEX_VBSCRIPT);
        return;
    }
    editor.Call(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(PlainVBScriptLexer()));
    editor.Call(SCI_SETKEYWORDS, 0, keywords);
    editor.SetProperty("fold", "1");
}

}  // namespace bench
