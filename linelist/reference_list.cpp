#include "linelist/reference_list.h"

CModuleLines::CModuleLines(const CString &strName, long nID, const char *pszText, size_t nLength)
    : m_strName(strName), m_nID(nID), m_text(pszText, nLength) {
    // CR LF, LF and a lone CR each end a line, as in the component, whose line numbers
    // the search's places are.
    m_starts.push_back(0);
    for (size_t i = 0; i < m_text.size(); i++) {
        if (m_text[i] == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n')
            i++;
        if (m_text[i] == '\n' || m_text[i] == '\r')
            m_starts.push_back(i + 1);
    }
}

CString CModuleLines::Line(int nLine) const {
    if (nLine < 0 || nLine >= LineCount())
        return CString();
    const size_t nStart = m_starts[nLine];
    size_t nEnd = nLine + 1 < LineCount() ? m_starts[nLine + 1] - 1 : m_text.size();
    if (nEnd > nStart && m_text[nEnd - 1] == '\r' && m_text[nEnd] == '\n')
        nEnd--;
    return CString(m_text.data() + nStart, static_cast<int>(nEnd - nStart));
}
