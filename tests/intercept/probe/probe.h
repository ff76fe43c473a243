// A small DLL whose routines are laid out like the host's patchable ones: separate,
// exported under MSVC-decorated names, each called through its own entry.
#pragma once

#include <windows.h>

#ifdef PROBE_BUILD
#define PROBE_API __declspec(dllexport)
#else
#define PROBE_API __declspec(dllimport)
#endif

class PROBE_API CProbe {
public:
    CProbe();
    // Counts its calls and calls itself n more times.
    int Recurse(int n);
    // Appends the text to m_szLast; no result.
    void Note(LPCSTR pszText);

    int m_nCalls;
    char m_szLast[64];
};
