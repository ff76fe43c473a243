// Component edits that did not reach the host, and the follow-up that puts the host's
// text and selection back into the component once it has finished its change.
#include "view/refused_edits.h"

#include <cstring>

#include "view/editor_view.h"

namespace {

// Posted by a view to itself: registered, so that no message of the host's own views
// can have its number.
UINT FollowUpMessage() {
    static const UINT nMessage = ::RegisterWindowMessageA("Vexilo.FollowUpRefusedEdits");
    return nMessage;
}

bool SameText(CScintillaWnd &editor, const CString &strText) {
    const size_t nLength = static_cast<size_t>(editor.SendSciMessage(SCI_GETLENGTH, 0, 0));
    const char *pText = reinterpret_cast<const char *>(editor.SendSciMessage(SCI_GETCHARACTERPOINTER, 0, 0));
    return nLength == static_cast<size_t>(strText.GetLength()) && pText &&
           std::memcmp(pText, static_cast<LPCSTR>(strText), nLength) == 0;
}

}  // namespace

CHostChangeCheck::CHostChangeCheck(const CTextDocument &doc, int nLine)
    : m_doc(doc), m_nLine(nLine), m_nLines(doc.GetLineCount()),
      m_nLength(doc.GetLineLength(nLine)) {
}

BOOL CHostChangeCheck::Refused() const {
    return m_doc.GetLineCount() == m_nLines && m_doc.GetLineLength(m_nLine) == m_nLength;
}

BOOL CRefusedEdits::Inserted(int nPos, const std::string &text) {
    m_edits.push_back(Edit{nPos, text, std::string()});
    return Due();
}

BOOL CRefusedEdits::Deleted(int nPos, const std::string &text) {
    m_edits.push_back(Edit{nPos, std::string(), text});
    return Due();
}

BOOL CRefusedEdits::RefusedByComponent() {
    return Due();
}

BOOL CRefusedEdits::Due() {
    const BOOL bFirst = !m_bDue;
    m_bDue = TRUE;
    return bFirst;
}

BOOL CRefusedEdits::TakeBack(CScintillaWnd &editor) {
    const BOOL bAny = !m_edits.empty();
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
        editor.ReplaceAt(it->nPos, static_cast<int>(it->inserted.size()), it->deleted.c_str());
    m_edits.clear();
    m_bDue = FALSE;
    return bAny;
}

void CVexiloView::FollowUpLater(BOOL bDue) {
    if (bDue)
        PostMessage(FollowUpMessage(), 0, 0);
}

// The message is registered at run time, so no message map entry can name it.
LRESULT CVexiloView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == FollowUpMessage()) {
        OnFollowUpRefusedEdits();
        return 0;
    }
    if (message == MarkOccurrencesMessage()) {
        OnMarkOccurrences();
        return 0;
    }
    if (message == WM_TIMER && wParam == nCompletionTimer) {
        OnCompletionTimer();
        return 0;
    }
    if (message == WM_TIMER && wParam == nNamesTimer) {
        OnNamesTimer();
        return 0;
    }
    return CBodyTextView::WindowProc(message, wParam, lParam);
}

void CVexiloView::OnFollowUpRefusedEdits() {
    CTextDocument *pDoc = GetDocument();
    {
        // Nothing of it goes to the host, which has this text already.
        CFlagClear textToHost(m_bTextToHost);
        // Should the component have changed meanwhile in a way the edits do not account
        // for (a new text from the host), it takes the host's whole text.
        if (m_refusedEdits.TakeBack(m_wndEditor) && pDoc) {
            const CString strHost = pDoc->GetText();
            if (!SameText(m_wndEditor, strHost))
                m_wndEditor.SetText(strHost);
            // Lines the edits joined took their bookmarks along; the host kept its own.
            ShowHostBookmarks();
        }
    }
    SyncSelectionToHost();
}
