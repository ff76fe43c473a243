/*
 * Finds where a name is used across the configuration's code modules and takes the user to the
 * place chosen. FindReferences checks the word at the caret, has CollectReferences run one
 * CReferenceSearch over the module texts, shows the result in a dialog and jumps to the line
 * picked. A reference names its module by index into the list's modules, so these must keep their
 * order once references point to them.
 */
#include "view/references.h"

#include "linelist/line_list_dlg.h"
#include "plugin/plugin.h"
#include "view/editor_view.h"
#include "view/global_methods.h"
#include "view/navigation.h"
#include "view/reference_search.h"

namespace {

// How often the message line tells how far the search has gone.
const DWORD nProgressEveryMs = 100;

bool IsCode(const CString &strKind) {
    return strKind != "UserHelp" && strKind != "Description";
}

// A procedure or function of the global module that it exports: called through a
// context too ("Контекст.Имя()").
bool IsGlobalExport(const std::string &strName) {
    const ProcedureInfo *pInfo = FindProcedure(g_globalMethods.Procedures(), strName);
    return pInfo && pInfo->bExport;
}

bool IsNameAtCaret(CVexiloView &view) {
    if (view.SendSciMessage(SCI_GETLEXER) != SCLEX_1C)
        return false;
    // The style is asked at the word's start, since a caret just behind the last letter stands on
    // a character of another style.
    const LRESULT nStart = view.SendSciMessage(SCI_WORDSTARTPOSITION, view.m_wndEditor.GetCurrentPos(), 1);
    // SCI_GETSTYLEAT only reads stored styles, so the text has to be styled before it is asked.
    view.m_wndEditor.StyleToEnd();
    const int nStyle = static_cast<int>(view.SendSciMessage(SCI_GETSTYLEAT, nStart));
    return nStyle == SCE_1C_IDENTIFIER || nStyle == SCE_1C_GLOBALMETHOD || nStyle == SCE_1C_EXTRAWORD;
}

}  // namespace

CReferenceList CollectReferences(CConfigCont &config, const std::string &strName) {
    CReferenceList list;
    list.strName = strName.c_str();
    // One object serves the whole loop, so the hidden component is created at most once.
    CReferenceSearch search(strName, IsGlobalExport(strName));
    const int nCount = config.GetModuleCount();
    // Set back by a full interval so that the first module shows progress at once. The unsigned
    // difference stays right when the tick count wraps round to zero.
    DWORD dwShown = ::GetTickCount() - nProgressEveryMs;
    int nUnread = 0;
    for (int i = 0; i < nCount; i++) {
        if (::GetTickCount() - dwShown >= nProgressEveryMs) {
            dwShown = ::GetTickCount();
            CString strProgress;
            strProgress.Format("Поиск ссылок на %s: %d из %d модулей", strName.c_str(), i, nCount);
            WriteMessageLine(strProgress);
        }
        CString strKind, strText;
        const long nID = config.GetModuleID(i, strKind);
        if (nID <= 0 || !IsCode(strKind))
            continue;
        if (!config.GetModuleText(nID, strText)) {
            // A module that cannot be read does not end the search; the closing message gives
            // their number.
            nUnread++;
            continue;
        }
        const std::string text(static_cast<LPCSTR>(strText), static_cast<size_t>(strText.GetLength()));
        const std::vector<NamePlace> places = search.PlacesIn(text);
        if (places.empty())
            continue;
        // The index the module is about to get in the list, not its number i in the configuration:
        // modules without a place are left out.
        const int nModule = static_cast<int>(list.modules.size());
        list.modules.emplace_back(GetModuleFullName(nID, "", 0, g_pMetaData), nID, text.data(), text.size());
        for (const NamePlace &place : places)
            list.references.push_back(CReferenceList::Reference{nModule, place.nLine, place.nColumn});
    }
    CString strDone;
    strDone.Format("Ссылок на %s: %d", strName.c_str(), static_cast<int>(list.references.size()));
    if (nUnread > 0) {
        CString strUnread;
        strUnread.Format(" (не прочитано модулей: %d)", nUnread);
        strDone += strUnread;
    }
    WriteMessageLine(strDone);
    return list;
}

void FindReferences(CVexiloView &view) {
    const std::string strName = WordAtCaret(view);
    if (strName.empty() || !IsNameAtCaret(view)) {
        WriteMessageLine("Под курсором нет имени процедуры, функции или переменной");
        return;
    }
    CConfigCont *pConfig = CConfigCont::GetConfigCont();
    if (!pConfig) {
        WriteMessageLine("Конфигурация не открыта: ссылки искать негде");
        return;
    }
    const HCURSOR hCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    const CReferenceList list = CollectReferences(*pConfig, strName);
    ::SetCursor(hCursor);
    CLineListDlg dlg;
    // The dialog gets a pointer, so the list must outlive DoModal; it is also what m_nReference
    // indexes afterwards.
    dlg.m_pReferences = &list;
    if (dlg.DoModal() != IDOK || dlg.m_nReference < 0)
        return;
    const CReferenceList::Reference &reference = list.references[dlg.m_nReference];
    const CModuleLines &module = list.modules[reference.nModule];
    // CPoint takes x first: the column, then the line.
    if (!JumpToModule(view, pConfig->GetModuleDocument(module.ID()), CPoint(reference.nColumn, reference.nLine))) {
        CString strText;
        strText.Format("Модуль %s не открылся", static_cast<LPCSTR>(module.Name()));
        WriteMessageLine(strText);
    }
}
