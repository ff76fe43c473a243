// What identifies a module document: its kind, and its name across views.
#include "view/editor_view.h"

#include <cstring>

#include "plugin/plugin.h"

// Tells text documents by exact runtime class name, so a derived class does not match, and builds
// the key that module states and jump origins are looked up by.
BOOL IsTextDocumentClass(const CObject *pDoc) {
    if (!pDoc)
        return FALSE;
    LPCSTR pszClass = pDoc->GetRuntimeClass()->m_lpszClassName;
    return std::strcmp(pszClass, "CBodyTextDoc") == 0 ||
           std::strcmp(pszClass, "CMDDescriptionDoc") == 0 ||
           std::strcmp(pszClass, "CWBModuleDoc") == 0;
}

CString GetModuleKey(CDocument *pDoc) {
    if (!pDoc)
        return CString();
    CString strPath;
    const long nID = CConfigCont::DocumentToID(pDoc, strPath);
    // Zero and negative IDs fall through to the file path as key.
    if (nID > 0) {
        CConfigCont::DocumentToPath(pDoc, strPath);
        return GetModuleFullName(nID, strPath, 0, g_pMetaData);
    }
    return pDoc->GetPathName();
}

// Null gives -1, which RestoreModuleState records as no configuration ID.
long GetDocumentID(CDocument *pDoc) {
    if (!pDoc)
        return -1;
    CString strKind;
    return CConfigCont::DocumentToID(pDoc, strKind);
}
