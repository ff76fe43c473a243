// The name that identifies a module document across views.
#include "view/editor_view.h"

#include "plugin/plugin.h"

CString GetModuleKey(CDocument *pDoc) {
    if (!pDoc)
        return CString();
    CString strPath;
    const long nID = CConfigCont::DocumentToID(pDoc, strPath);
    // Only a positive ID yields a name built from ID and path; other documents are keyed by their
    // file path.
    if (nID > 0) {
        CConfigCont::DocumentToPath(pDoc, strPath);
        return GetModuleFullName(nID, strPath, 0, g_pMetaData);
    }
    return pDoc->GetPathName();
}

long GetDocumentID(CDocument *pDoc) {
    // RestoreModuleState compares with this same -1 to set bNoConfigID.
    if (!pDoc)
        return -1;
    CString strKind;
    return CConfigCont::DocumentToID(pDoc, strKind);
}
