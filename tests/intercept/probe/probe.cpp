#define PROBE_BUILD
#include "probe.h"

#include <cstring>

CProbe::CProbe() : m_nCalls(0) {
    m_szLast[0] = 0;
}

// noinline and no sibling-call optimisation: every call, the recursive ones too,
// enters through the routine's first bytes.
__attribute__((noinline, optimize("no-optimize-sibling-calls"))) int CProbe::Recurse(int n) {
    ++m_nCalls;
    if (n <= 0)
        return 0;
    return Recurse(n - 1) + 1;
}

__attribute__((noinline)) void CProbe::Note(LPCSTR pszText) {
    ++m_nCalls;
    strncat(m_szLast, pszText, sizeof(m_szLast) - strlen(m_szLast) - 1);
}
