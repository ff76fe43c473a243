// Lexers set up the way the plug-in sets them up with its default settings, for our
// component (keywords and properties first, then SCI_SETLEXER, as the view does) and for
// the linked-in Scintilla (the lexer object first, then its keywords and properties).
#include "cases.h"

#include "editors.h"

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

void FoldProperties(const Editor &editor) {
    const CSettingsDlg &s = *g_pSettings;
    editor.SetProperty("fold", "1");
    const struct {
        BOOL on;
        const char *name;
    } folds[] = {
        {s.FoldComments, "fold.comments"},         {s.FoldLoops, "fold.loops"},
        {s.FoldConditions, "fold.conditions"},     {s.FoldMethods, "fold.methods"},
        {s.FoldCustomBlocks, "fold.customblocks"}, {s.FoldSubConditions, "fold.subconditions"},
        {s.SkipInProcComments, "fold.skip.inproc"},
    };
    for (const auto &fold : folds) {
        if (fold.on)
            editor.SetProperty(fold.name, "1");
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
