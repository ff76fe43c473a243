// Candidates are found in the lowered text first, which costs a pass over it; only the
// texts that have one are given to a hidden component with lexer 90, styled as far as
// the last of them, and asked for the style of each.
#include "view/reference_search.h"

#include "editor/cp1251.h"

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

bool IsNameStyle(int nStyle) {
    return nStyle == SCE_1C_IDENTIFIER || nStyle == SCE_1C_GLOBALMETHOD || nStyle == SCE_1C_EXTRAWORD;
}

}  // namespace

std::vector<NameCandidate> FindNameCandidates(const std::string &text, const std::string &lowered) {
    std::vector<NameCandidate> candidates;
    if (lowered.empty())
        return candidates;
    const std::string lowText = Lowered1251(text);
    for (size_t nPos = lowText.find(lowered); nPos != std::string::npos;
         nPos = lowText.find(lowered, nPos + lowered.size())) {
        const size_t nEnd = nPos + lowered.size();
        // A label ("~Имя") is no name of a procedure or a variable.
        if (nPos > 0 && (IsWordChar1251(static_cast<unsigned char>(text[nPos - 1])) || text[nPos - 1] == '~'))
            continue;
        if (nEnd < text.size() && IsWordChar1251(static_cast<unsigned char>(text[nEnd])))
            continue;
        size_t nBefore = nPos;
        while (nBefore > 0 && IsBlank(text[nBefore - 1]))
            nBefore--;
        size_t nAfter = nEnd;
        while (nAfter < text.size() && IsBlank(text[nAfter]))
            nAfter++;
        candidates.push_back(NameCandidate{nPos, nBefore > 0 && text[nBefore - 1] == '.',
                                           nAfter < text.size() && text[nAfter] == '('});
    }
    return candidates;
}

CReferenceSearch::CReferenceSearch(const std::string &strName, bool bCallsAfterDot)
    : m_strLowered(Lowered1251(strName)), m_bCallsAfterDot(bCallsAfterDot) {
}

CReferenceSearch::~CReferenceSearch() {
    if (m_wnd.GetSafeHwnd())
        m_wnd.DestroyWindow();
}

bool CReferenceSearch::Lexer() {
    if (!m_bTried) {
        m_bTried = true;
        if (m_wnd.CreateHidden()) {
            // No one listens to the changes of the text, its levels or its line states.
            m_wnd.SendSciMessage(SCI_SETMODEVENTMASK, 0);
            m_wnd.SendSciMessage(SCI_SETUNDOCOLLECTION, 0);
            m_wnd.SetLexer(SCLEX_1C);
        }
    }
    return m_wnd.GetSafeHwnd() != NULL;
}

std::vector<NamePlace> CReferenceSearch::PlacesIn(const std::string &text) {
    std::vector<NamePlace> places;
    // A member after a dot is another object's, unless it is called there.
    std::vector<NameCandidate> candidates;
    for (const NameCandidate &candidate : FindNameCandidates(text, m_strLowered)) {
        if (!candidate.bAfterDot || (m_bCallsAfterDot && candidate.bCalled))
            candidates.push_back(candidate);
    }
    if (candidates.empty() || !Lexer())
        return places;
    m_wnd.SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    m_wnd.SendSciMessage(SCI_COLOURISE, 0, static_cast<LPARAM>(candidates.back().nPos + m_strLowered.size()));
    for (const NameCandidate &candidate : candidates) {
        const WPARAM nPos = static_cast<WPARAM>(candidate.nPos);
        if (!IsNameStyle(static_cast<int>(m_wnd.SendSciMessage(SCI_GETSTYLEAT, nPos))))
            continue;
        const int nLine = static_cast<int>(m_wnd.SendSciMessage(SCI_LINEFROMPOSITION, nPos));
        if (!places.empty() && places.back().nLine == nLine)
            continue;
        const int nColumn = static_cast<int>(nPos - m_wnd.SendSciMessage(SCI_POSITIONFROMLINE, nLine));
        places.push_back(NamePlace{nLine, nColumn});
    }
    return places;
}
