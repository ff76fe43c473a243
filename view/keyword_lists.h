// Keyword lists of the three languages the editor colours.
#pragma once

extern const char g_szBuiltinKeyWords[];
extern const char g_szVBScriptKeyWords[];
extern const char g_szJavaScriptKeyWords[];
