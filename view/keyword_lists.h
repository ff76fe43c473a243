// Keyword lists of the three languages the editor colours.
#pragma once

extern const char g_szBuiltinKeyWords[];
extern const char g_szVBScriptKeyWords[];
extern const char g_szJavaScriptKeyWords[];

class CScintillaWnd;

// The keyword sets of a lexer's language (SCLEX_1C with the settings' own words), given
// to a component before it takes the lexer.
void SetLanguageKeywords(CScintillaWnd &wnd, int nLexer);
