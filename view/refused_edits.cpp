#include "view/refused_edits.h"

#include <cstring>

#include "view/editor_view.h"

namespace {

// Posted by a view to itself: registered, so that no message of the host's own views
// can have its number.
UINT TakeBackMessage() {
    static const UINT nMessage = ::RegisterWindowMessageA("Vexilo.TakeBackRefusedEdits");
    return nMessage;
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
    return Add(Edit{nPos, text, std::string()});
}

BOOL CRefusedEdits::Deleted(int nPos, const std::string &text) {
    return Add(Edit{nPos, std::string(), text});
}

BOOL CRefusedEdits::Add(const Edit &edit) {
    m_edits.push_back(edit);
    return m_edits.size() == 1;
}

void CRefusedEdits::TakeBack(CScintillaWnd &editor) {
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
        editor.ReplaceAt(it->nPos, static_cast<int>(it->inserted.size()), it->deleted.c_str());
    m_edits.clear();
}

void CVexiloView::TakeBackLater(BOOL bDue) {
    if (bDue)
        PostMessage(TakeBackMessage(), 0, 0);
}

// The message is registered at run time, so no message map entry can name it.
LRESULT CVexiloView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TakeBackMessage()) {
        OnTakeBackRefusedEdits();
        return 0;
    }
    return CBodyTextView::WindowProc(message, wParam, lParam);
}

void CVexiloView::OnTakeBackRefusedEdits() {
    CTextDocument *pDoc = GetDocument();
    // Nothing of it goes to the host, which has this text already.
    CFlagClear textToHost(m_bTextToHost);
    m_refusedEdits.TakeBack(m_wndEditor);
    if (!pDoc)
        return;
    // Should the component have changed meanwhile in a way the edits do not account
    // for (a new text from the host), it takes the host's whole text.
    const CString strHost = pDoc->GetText();
    const int nLength = static_cast<int>(SendSciMessage(SCI_GETLENGTH, 0, 0));
    const char *pText = reinterpret_cast<const char *>(SendSciMessage(SCI_GETCHARACTERPOINTER, 0, 0));
    if (nLength != strHost.GetLength() || !pText || std::memcmp(pText, static_cast<LPCSTR>(strHost), static_cast<size_t>(nLength)) != 0)
        m_wndEditor.SetText(strHost);
}
