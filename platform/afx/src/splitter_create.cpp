// CSplitterWnd::Create, kept alone in its own file: callers may patch its first bytes,
// so it stays a separate, aligned function that is never inlined or merged.
#include "afxext.h"

__attribute__((noinline, aligned(16)))
BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin,
    CCreateContext* pContext, DWORD dwStyle, UINT nID) {
    if (pParentWnd == NULL || pContext == NULL || pContext->m_pNewViewClass == NULL)
        return FALSE;
    if (nMaxRows < 1 || nMaxCols < 1 || nMaxRows > 16 || nMaxCols > 16)
        return FALSE;
    m_nMaxRows = nMaxRows;
    m_nMaxCols = nMaxCols;
    m_pDynamicViewClass = pContext->m_pNewViewClass;
    if (!CreateCommon(pParentWnd, sizeMin, dwStyle, nID))
        return FALSE;
    m_nRows = m_nCols = 1;
    if (!CreateView(0, 0, m_pDynamicViewClass, sizeMin, pContext)) {
        DestroyWindow();
        return FALSE;
    }
    m_pColInfo[0].nIdealSize = sizeMin.cx;
    m_pRowInfo[0].nIdealSize = sizeMin.cy;
    RecalcLayout();
    return TRUE;
}
