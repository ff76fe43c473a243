// CSplitterWnd::Create, kept alone in its own file: it is a routine that callers may
// patch, so it must stay a separate, aligned, non-inlined function.
#include "afxext.h"

__attribute__((noinline, aligned(16)))
BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin,
    CCreateContext* pContext, DWORD dwStyle, UINT nID) {
    (void)pParentWnd; (void)nMaxRows; (void)nMaxCols; (void)sizeMin; (void)pContext; (void)dwStyle; (void)nID;
    return FALSE;
}
