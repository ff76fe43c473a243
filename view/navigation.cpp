// The procedure list, go to definition and back, on the active editor view.
#include "view/navigation.h"

#include <string>
#include <vector>

#include "plugin/plugin.h"
#include "resource.h"
#include "view/editor_view.h"
#include "view/global_methods.h"
#include "view/references.h"

namespace {

// Where a jump started: by module key, so that back finds its module again even when
// the jump went to another module's window.
struct JumpOrigin {
    CString strModuleKey;
    long nID;        // the document's configuration ID, -1 for none
    CPoint ptCaret;  // host point: column, line
};

// The places jumps started from, kept for the process, newest last.
class CJumpHistory {
public:
    void Push(const JumpOrigin &origin);
    bool Pop(JumpOrigin &origin);

private:
    std::vector<JumpOrigin> m_origins;
};

CJumpHistory g_jumpHistory;

// Places kept for back; the oldest go first.
const size_t nHistoryLimit = 100;

int Sci(CVexiloView &view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(view.SendSciMessage(message, wParam, lParam));
}

// Procedures are the built-in language's: a script's "Function" is another grammar.
bool IsBuiltinLanguage(CVexiloView &view) {
    return Sci(view, SCI_GETLEXER) == SCLEX_1C;
}

CDocument *TextDocumentOf(CDocument *pDoc) {
    if (pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CWorkBookDoc)))
        return static_cast<CWorkBookDoc *>(pDoc)->GetTextDocument();
    return pDoc;
}

// The editor view of a document, NULL when it has none.
CVexiloView *EditorViewOf(CDocument *pDoc) {
    if (!pDoc)
        return NULL;
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
        CView *pView = pDoc->GetNextView(pos);
        if (pView->GetRuntimeClass() == RUNTIME_CLASS(CVexiloView))
            return static_cast<CVexiloView *>(pView);
    }
    return NULL;
}

// The document's editor view brought to the front, its window opened when it has none;
// a form's is its module text's.
CVexiloView *ShowEditorView(CDocument *pDoc) {
    if (!pDoc || !CConfigCont::OpenModule(pDoc))
        return NULL;
    return EditorViewOf(TextDocumentOf(pDoc));
}

CVexiloView *OpenViewOfModule(const CString &strModuleKey) {
    for (POSITION pos = g_listViews.GetHeadPosition(); pos;) {
        CVexiloView *pView = static_cast<CVexiloView *>(g_listViews.GetNext(pos));
        if (pView->m_strModuleKey == strModuleKey)
            return pView;
    }
    return NULL;
}

JumpOrigin OriginOf(CVexiloView &view) {
    JumpOrigin origin;
    origin.strModuleKey = view.m_strModuleKey;
    origin.nID = GetDocumentID(view.GetDocument());
    origin.ptCaret = view.m_wndEditor.PointAt(view.m_wndEditor.GetCurrentPos());
    return origin;
}

void ShowProcedureList(CVexiloView &view) {
    CTextDocument *pDoc = view.GetDocument();
    CProcedureDlg dlg;
    dlg.m_pDoc = pDoc;
    dlg.m_entries = ProcedureEntries(ReadProcedures(view.m_wndEditor));
    if (dlg.DoModal() != IDOK || dlg.m_nLine < 0)
        return;
    g_jumpHistory.Push(OriginOf(view));
    JumpToLine(view, dlg.m_nLine);
}

void GoToDefinition(CVexiloView &view) {
    const std::string word = WordAtCaret(view);
    if (word.empty()) {
        WriteMessageLine("Под курсором нет имени процедуры или функции");
        return;
    }
    CString strText;
    strText.Format("Процедура или функция \"%s\" не найдена", word.c_str());
    if (!IsBuiltinLanguage(view)) {
        WriteMessageLine(strText);
        return;
    }
    const JumpOrigin origin = OriginOf(view);
    CTextDocument *pDoc = view.GetDocument();
    const std::vector<ProcedureInfo> own = ReadProcedures(view.m_wndEditor);
    if (const ProcedureInfo *pInfo = FindProcedure(own, word)) {
        g_jumpHistory.Push(origin);
        JumpToLine(view, pInfo->nLine);
        return;
    }
    // The global module as its editor holds it now, unsaved changes included; without
    // an editor, as the host held it when its text was last set or saved.
    CTextDocument *pGlobal = CGlobalMethods::Document();
    if (pGlobal && pGlobal != pDoc) {
        CVexiloView *pGlobalView = EditorViewOf(pGlobal);
        if (pGlobalView && !pGlobalView->GetEditorWnd())
            pGlobalView = NULL;
        const std::vector<ProcedureInfo> global =
            pGlobalView ? ReadProcedures(pGlobalView->m_wndEditor) : g_globalMethods.Procedures();
        if (const ProcedureInfo *pInfo = FindProcedure(global, word)) {
            if (CVexiloView *pTarget = ShowEditorView(pGlobal)) {
                g_jumpHistory.Push(origin);
                JumpToLine(*pTarget, pInfo->nLine);
                return;
            }
        }
    }
    WriteMessageLine(strText);
}

void GoBack(CVexiloView &view) {
    JumpOrigin origin;
    if (!g_jumpHistory.Pop(origin)) {
        WriteMessageLine("Нет места, куда вернуться");
        return;
    }
    CVexiloView *pTarget = origin.strModuleKey == view.m_strModuleKey
                               ? &view
                               : OpenViewOfModule(origin.strModuleKey);
    if (pTarget && pTarget != &view)
        pTarget = ShowEditorView(pTarget->GetDocument());
    else if (!pTarget && origin.nID > 0 && CConfigCont::GetConfigCont())
        pTarget = ShowEditorView(CConfigCont::GetConfigCont()->FindDocument(origin.nID));
    if (!pTarget) {
        WriteMessageLine("Окно модуля, откуда был переход, закрыто");
        return;
    }
    JumpToPoint(*pTarget, origin.ptCaret);
}

void CJumpHistory::Push(const JumpOrigin &origin) {
    if (m_origins.size() >= nHistoryLimit)
        m_origins.erase(m_origins.begin());
    m_origins.push_back(origin);
}

bool CJumpHistory::Pop(JumpOrigin &origin) {
    if (m_origins.empty())
        return false;
    origin = m_origins.back();
    m_origins.pop_back();
    return true;
}

}  // namespace

std::string WordAtCaret(CVexiloView &view) {
    const int nPos = view.m_wndEditor.GetCurrentPos();
    const int nStart = Sci(view, SCI_WORDSTARTPOSITION, nPos, 1);
    const int nEnd = Sci(view, SCI_WORDENDPOSITION, nPos, 1);
    if (nEnd <= nStart)
        return std::string();
    std::string word(static_cast<size_t>(nEnd - nStart) + 1, '\0');
    Sci_TextRange range;
    range.chrg.cpMin = nStart;
    range.chrg.cpMax = nEnd;
    range.lpstrText = &word[0];
    Sci(view, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    word.resize(static_cast<size_t>(nEnd - nStart));
    const unsigned char chFirst = static_cast<unsigned char>(word[0]);
    if (chFirst >= '0' && chFirst <= '9')
        return std::string();
    return word;
}

BOOL JumpToModule(CVexiloView &from, CDocument *pDoc, CPoint pt) {
    const JumpOrigin origin = OriginOf(from);
    CVexiloView *pTarget = TextDocumentOf(pDoc) == from.GetDocument() ? &from : ShowEditorView(pDoc);
    if (!pTarget)
        return FALSE;
    g_jumpHistory.Push(origin);
    JumpToPoint(*pTarget, pt);
    return TRUE;
}

std::vector<CProcedureDlg::Entry> ProcedureEntries(const std::vector<ProcedureInfo> &procedures) {
    std::vector<CProcedureDlg::Entry> entries;
    entries.reserve(procedures.size());
    for (const ProcedureInfo &info : procedures) {
        CString strLabel;
        strLabel.Format("%d: %s %s(%s)%s", info.nLine + 1, info.bFunction ? "Функция" : "Процедура",
                        info.strName.c_str(), info.strParams.c_str(), info.bExport ? " Экспорт" : "");
        entries.push_back(CProcedureDlg::Entry{info.strName, static_cast<LPCSTR>(strLabel), info.nLine});
    }
    return entries;
}

void JumpToPoint(CVexiloView &view, CPoint pt) {
    CTextDocument *pDoc = view.GetDocument();
    if (!pDoc || pt.y < 0 || pt.y >= pDoc->GetLineCount())
        return;
    // The line may have become shorter since the place was kept.
    const int nLineStart = Sci(view, SCI_POSITIONFROMLINE, pt.y);
    const int nLength = Sci(view, SCI_GETLINEENDPOSITION, pt.y) - nLineStart;
    if (pt.x > nLength)
        pt.x = nLength;
    Sci(view, SCI_ENSUREVISIBLE, pt.y);
    view.m_wndEditor.ExpandBlockAt(nLineStart, FALSE);
    view.PlaceCaret(pt);
    // The target line near the top of the window, with what follows it below.
    const int nVisible = Sci(view, SCI_VISIBLEFROMDOCLINE, pt.y);
    Sci(view, SCI_SETFIRSTVISIBLELINE, nVisible > 2 ? nVisible - 2 : 0);
}

void JumpToLine(CVexiloView &view, int nLine) {
    JumpToPoint(view, CPoint(0, nLine));
}

void CVexiloView::OnNavigationCommand(UINT nID) {
    switch (nID) {
    case ID_EDITOR_PROCEDURE_LIST:
        ShowProcedureList(*this);
        break;
    case ID_EDITOR_GO_TO_DEFINITION:
        GoToDefinition(*this);
        break;
    case ID_EDITOR_GO_BACK:
        GoBack(*this);
        break;
    case ID_EDITOR_FIND_REFERENCES:
        FindReferences(*this);
        break;
    }
}

BOOL CVexiloView::PreTranslateMessage(MSG *pMsg) {
    static HACCEL hKeys = ::LoadAccelerators(g_hInstance, MAKEINTRESOURCE(IDR_PLUGIN_KEYS));
    if (hKeys && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateAccelerator(m_hWnd, hKeys, pMsg))
        return TRUE;
    return CBodyTextView::PreTranslateMessage(pMsg);
}
