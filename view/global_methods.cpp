/*
 * Caches the global module's procedure list and name string, filling them on first use and again
 * when the document differs from the one they were read from. That test misses new text in the
 * same document, so OnDocumentChanged must be called for it; it rebuilds at once and updates open
 * views only if the names differ.
 */
#include "view/global_methods.h"

#include <config_cont.h>

#include "view/editor_view.h"

CGlobalMethods g_globalMethods;

CTextDocument *CGlobalMethods::Document() {
    CConfigCont *pConfig = CConfigCont::GetConfigCont();
    return pConfig ? pConfig->GetGlobalModule() : NULL;
}

void CGlobalMethods::Build() {
    CTextDocument *pDoc = Document();
    // Set even when there is no document, so the empty result counts as built until a document
    // appears.
    m_bBuilt = true;
    m_pBuiltFrom = pDoc;
    m_procedures.clear();
    m_strNames.clear();
    if (!pDoc)
        return;
    const CString strText = pDoc->GetText();
    m_procedures = ProceduresOfText(strText);
    m_strNames = ProcedureNames(m_procedures);
}

const std::vector<ProcedureInfo> &CGlobalMethods::Procedures() {
    if (!m_bBuilt || m_pBuiltFrom != Document())
        Build();
    return m_procedures;
}

const std::string &CGlobalMethods::Names() {
    if (!m_bBuilt || m_pBuiltFrom != Document())
        Build();
    return m_strNames;
}

void CGlobalMethods::ApplyTo(CVexiloView &view) {
    view.SendSciMessage(SCI_SETKEYWORDS, nGlobalMethodsKeywordSet,
                        reinterpret_cast<LPARAM>(Names().c_str()));
}

void CGlobalMethods::OnDocumentChanged(CDocument *pDoc) {
    if (!pDoc || pDoc != Document())
        return;
    // Copied first, because Build clears the member.
    const std::string strOld = m_strNames;
    Build();
    if (m_strNames == strOld)
        return;
    for (POSITION pos = g_listViews.GetHeadPosition(); pos;) {
        CVexiloView *pView = static_cast<CVexiloView *>(g_listViews.GetNext(pos));
        if (!pView->GetEditorWnd() || pView->SendSciMessage(SCI_GETLEXER) != SCLEX_1C)
            continue;
        ApplyTo(*pView);
        pView->m_wndEditor.Colourise(-1);
    }
}
