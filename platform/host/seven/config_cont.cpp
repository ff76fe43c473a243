/*
 * Keeps the module records of a configuration and finds them by document or by ID. A record starts
 * with AddModule, which knows no document yet, or with AddDocument, which also fills in a record
 * listed earlier. The last container constructed is held in a file-level pointer, which the
 * document lookups and the save callback go through. Saving joins a folder with each record's
 * relative file name and writes the texts of the open modules one after another, stopping at the
 * first failure.
 */
#include "config_cont.h"

#include "common/patchable.h"
#include "metadata.h"
#include "text_document.h"
#include "workbook.h"

#include <vector>

struct CConfigContData {
    struct Module {
        CDocument* pDoc;
        long nID;
        CString strKind;
        CString strFullName;
        CString strFile;
    };
    CString strFolder;
    std::vector<Module> modules;

    // Modules listed but not yet opened hold a NULL document, so a NULL argument must be turned
    // away here or it would match the first of them.
    Module* Find(CDocument* pDoc) {
        if (!pDoc)
            return NULL;
        for (Module& module : modules)
            if (module.pDoc == pDoc)
                return &module;
        return NULL;
    }
    // Records without an ID carry -1, and several may do so; refusing everything up to 0 keeps
    // them from being found by ID.
    Module* FindID(long nID) {
        if (nID <= 0)
            return NULL;
        for (Module& module : modules)
            if (module.nID == nID)
                return &module;
        return NULL;
    }
};

struct CConfigContAccess {
    static CConfigContData* Data(CConfigCont* pCont) { return pCont->m_pData; }
};

namespace {

// Set by the constructor and cleared by the destructor; while it is NULL, FindModule finds nothing
// and SaveOwner can only fall back to a workbook.
CConfigCont* pCurrent = NULL;
CConfigCont::PFN_OPEN_MODULE pfnModuleOpener = NULL;
CConfigCont::PFN_LOAD_MODULE pfnModuleLoader = NULL;

// Brings a folder into the form that file names can be appended to: "C:/Conf" becomes "C:\Conf\".
// An empty folder stays empty, which is what both save routines test for.
CString WithSeparator(LPCSTR lpszFolder) {
    CString strFolder = lpszFolder ? lpszFolder : "";
    strFolder.Replace('/', '\\');
    if (!strFolder.IsEmpty() && strFolder[strFolder.GetLength() - 1] != '\\')
        strFolder += '\\';
    return strFolder;
}

// The record of a document, or of the workbook it belongs to, or of a workbook's module.
CConfigContData::Module* FindModule(CDocument* pDoc) {
    if (!pCurrent || !pDoc)
        return NULL;
    CConfigContData* pData = CConfigContAccess::Data(pCurrent);
    // A module may be registered under its own document or under its workbook. The exact document
    // is tried first, then the other half of the pair.
    if (CConfigContData::Module* pModule = pData->Find(pDoc))
        return pModule;
    if (pDoc->IsKindOf(RUNTIME_CLASS(CWBModuleDoc))) {
        CWorkBookDoc* pWorkBook = static_cast<CWBModuleDoc*>(pDoc)->m_pWorkBook;
        return pWorkBook ? pData->Find(pWorkBook) : NULL;
    }
    if (pDoc->IsKindOf(RUNTIME_CLASS(CWorkBookDoc)))
        return pData->Find(static_cast<CWorkBookDoc*>(pDoc)->GetTextDocument());
    return NULL;
}

// Gives the text behind a record's document: the document itself, or the module text of a
// workbook. NULL for a module not opened, a workbook without a text, or another kind of document.
CTextDocument* TextOf(CDocument* pDoc) {
    if (!pDoc)
        return NULL;
    if (pDoc->IsKindOf(RUNTIME_CLASS(CTextDocument)))
        return static_cast<CTextDocument*>(pDoc);
    if (pDoc->IsKindOf(RUNTIME_CLASS(CWorkBookDoc)))
        return static_cast<CWorkBookDoc*>(pDoc)->GetTextDocument();
    return NULL;
}

// Every directory on the way to a file.
void CreateFolders(const CString& strPath) {
    // Starting at 3 skips the root of a drive path: for "C:\a\b\m.txt" it creates "C:\a" and then
    // "C:\a\b". Results are ignored because the call also fails for a folder that exists already.
    for (int i = 3; i < strPath.GetLength(); i++)
        if (strPath[i] == '\\')
            ::CreateDirectoryA(strPath.Left(i), NULL);
}

// Saving on the user's command: documents of the configuration save the whole
// configuration, a workbook's module its workbook.
int SaveOwner(CTextDocument* pDoc, BOOL* pbHandled) {
    // The configuration comes before the workbook, so a workbook that is registered in it is saved
    // along with all other modules.
    if (pCurrent && FindModule(pDoc)) {
        *pbHandled = TRUE;
        return pCurrent->DoFileSave();
    }
    if (pDoc->IsKindOf(RUNTIME_CLASS(CWBModuleDoc))) {
        if (CWorkBookDoc* pWorkBook = static_cast<CWBModuleDoc*>(pDoc)->m_pWorkBook) {
            *pbHandled = TRUE;
            return pWorkBook->DoFileSave();
        }
    }
    // The flag stays as the caller set it, which tells SaveCommand to save the document by itself;
    // the 0 alone does not mean a failed save.
    return 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CConfigCont, CDocument)

void RegisterSaveOwner() {
    CTextDocument::SetSaveOwner(SaveOwner);
}

CConfigCont::CConfigCont() : m_pData(new CConfigContData) {
    pCurrent = this;
}

CConfigCont::~CConfigCont() {
    // A newer container may have taken the place meanwhile, and its pointer must survive the end
    // of this one.
    if (pCurrent == this)
        pCurrent = NULL;
    delete m_pData;
}

CConfigCont* CConfigCont::GetConfigCont() {
    return pCurrent;
}

void CConfigCont::SetFolder(LPCSTR lpszFolder) {
    m_pData->strFolder = WithSeparator(lpszFolder);
}

CString CConfigCont::GetFolder() const {
    return m_pData->strFolder;
}

void CConfigCont::AddDocument(CDocument* pDoc, long nID, LPCSTR lpszKind, LPCSTR lpszFullName, LPCSTR lpszFile) {
    if (!pDoc)
        return;
    // Every ID that is not positive is stored as -1, the value GetModuleID and DocumentToID also
    // give for "none".
    if (nID <= 0)
        nID = -1;
    CConfigContData::Module* pModule = m_pData->Find(pDoc);
    if (!pModule) {
        // A module listed before it was opened gets its document.
        pModule = m_pData->FindID(nID);
        // A record that already has a different document is not taken over; the new document gets
        // a record of its own, and lookups by ID keep giving the earlier one.
        if (pModule && pModule->pDoc)
            pModule = NULL;
    }
    if (!pModule) {
        m_pData->modules.push_back(CConfigContData::Module{pDoc, -1, "", "", ""});
        // Taken after push_back, since growing the vector may move its records and leave older
        // pointers dangling.
        pModule = &m_pData->modules.back();
    }
    pModule->pDoc = pDoc;
    pModule->nID = nID;
    pModule->strKind = lpszKind ? lpszKind : "";
    pModule->strFullName = lpszFullName ? lpszFullName : "";
    pModule->strFile = lpszFile ? lpszFile : "";
    pModule->strFile.Replace('/', '\\');
    if (nID > 0)
        GetMetaData()->SetObject(nID, pModule->strFullName, pModule->strKind);
}

// Lists a module without opening it. An ID that is already known is left as it is, so a record
// that has its document is not replaced by a bare one.
void CConfigCont::AddModule(long nID, LPCSTR lpszKind, LPCSTR lpszFullName, LPCSTR lpszFile) {
    if (nID <= 0 || m_pData->FindID(nID))
        return;
    m_pData->modules.push_back(CConfigContData::Module{NULL, nID, lpszKind ? lpszKind : "",
                                                       lpszFullName ? lpszFullName : "", lpszFile ? lpszFile : ""});
    m_pData->modules.back().strFile.Replace('/', '\\');
    GetMetaData()->SetObject(nID, m_pData->modules.back().strFullName, m_pData->modules.back().strKind);
}

int CConfigCont::GetModuleCount() const {
    return static_cast<int>(m_pData->modules.size());
}

long CConfigCont::GetModuleID(int nIndex, CString& strKind) const {
    if (nIndex < 0 || nIndex >= GetModuleCount()) {
        strKind.Empty();
        return -1;
    }
    strKind = m_pData->modules[nIndex].strKind;
    return m_pData->modules[nIndex].nID;
}

BOOL CConfigCont::GetModuleText(long nID, CString& strText) const {
    strText.Empty();
    const CConfigContData::Module* pModule = m_pData->FindID(nID);
    if (!pModule)
        return FALSE;
    // An open document wins over the file because it may hold edits not yet saved.
    if (CTextDocument* pText = TextOf(pModule->pDoc)) {
        strText = pText->GetText();
        return TRUE;
    }
    CString strError;
    return !pModule->strFile.IsEmpty() &&
           CTextDocument::ReadFileText(m_pData->strFolder + pModule->strFile, strText, strError);
}

CDocument* CConfigCont::GetModuleDocument(long nID) {
    CConfigContData::Module* pModule = m_pData->FindID(nID);
    if (!pModule)
        return NULL;
    // The loader's result is returned without being stored here; a record gets its document only
    // through AddDocument.
    if (!pModule->pDoc && pfnModuleLoader)
        return pfnModuleLoader(nID);
    return pModule->pDoc;
}

void CConfigCont::SetModuleLoader(PFN_LOAD_MODULE pfnLoad) {
    pfnModuleLoader = pfnLoad;
}

void CConfigCont::RemoveDocument(CDocument* pDoc) {
    std::vector<CConfigContData::Module>& modules = m_pData->modules;
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        if (it->pDoc == pDoc) {
            // Takes out the whole record, not just its document pointer, so the ID is no longer
            // listed either. The erase invalidates the iterator, hence the immediate return.
            modules.erase(it);
            return;
        }
    }
}

// Unlike GetModuleDocument this never calls the loader: NULL means an unknown ID or a module not
// opened yet.
CDocument* CConfigCont::FindDocument(long nID) const {
    if (nID <= 0)
        return NULL;
    for (const CConfigContData::Module& module : m_pData->modules)
        if (module.nID == nID)
            return module.pDoc;
    return NULL;
}

CTextDocument* CConfigCont::GetGlobalModule() const {
    for (const CConfigContData::Module& module : m_pData->modules)
        if (module.strKind == "Global")
            return TextOf(module.pDoc);
    return NULL;
}

void CConfigCont::SetModuleOpener(PFN_OPEN_MODULE pfnOpen) {
    pfnModuleOpener = pfnOpen;
}

BOOL CConfigCont::OpenModule(CDocument* pDoc) {
    return pDoc && pfnModuleOpener ? pfnModuleOpener(pDoc) : FALSE;
}

// A result of -1 covers both an unknown document and a record without an ID; strKind is emptied
// only for the unknown one.
long CConfigCont::DocumentToID(CDocument* pDoc, CString& strKind) {
    CConfigContData::Module* pModule = FindModule(pDoc);
    if (!pModule) {
        strKind.Empty();
        return -1;
    }
    strKind = pModule->strKind;
    return pModule->nID;
}

BOOL CConfigCont::DocumentToPath(CDocument* pDoc, CString& strPath) {
    CConfigContData::Module* pModule = FindModule(pDoc);
    if (!pModule) {
        strPath.Empty();
        return FALSE;
    }
    // The path is relative to the configuration folder, as it was registered.
    strPath = pModule->strFile;
    return TRUE;
}

// Expects strFolder to end in a separator, as WithSeparator leaves it. Files written before a
// failure stay written, and their modified flags stay cleared.
BOOL CConfigCont::SaveModules(const CString& strFolder, int nFlags) {
    const bool bOwnFolder = strFolder.CompareNoCase(m_pData->strFolder) == 0;
    for (const CConfigContData::Module& module : m_pData->modules) {
        CTextDocument* pText = TextOf(module.pDoc);
        // A module never opened has nothing that its file does not hold already.
        if (!pText || module.strFile.IsEmpty())
            continue;
        // Bit 1 limits the save to changed modules. Both flags count, as the record's document may
        // be a workbook whose own flag is set while its text is unchanged.
        if ((nFlags & 1) && !pText->IsModified() && !module.pDoc->IsModified())
            continue;
        CString strPath = strFolder + module.strFile;
        if (!bOwnFolder)
            CreateFolders(strPath);
        if (!pText->SaveFile(strPath))
            return 0;
        // A copy written elsewhere leaves the flags alone, because the configuration's own files
        // still lack those changes.
        if (bOwnFolder) {
            pText->SetModifiedFlag(FALSE);
            module.pDoc->SetModifiedFlag(FALSE);
        }
    }
    return 1;
}

HOST_PATCHABLE BOOL CConfigCont::DoFileSave() {
    if (m_pData->strFolder.IsEmpty()) {
        AfxMessageBox("Конфигурация не сохранена: не задан ее каталог.", MB_ICONEXCLAMATION);
        return 0;
    }
    // Flags 0 writes each open module that has a file, changed or not.
    return SaveModules(m_pData->strFolder, 0);
}

HOST_PATCHABLE BOOL CConfigCont::DoFileSaveToPath(LPCSTR lpszFolder, int nFlags) {
    CString strFolder = WithSeparator(lpszFolder);
    if (strFolder.IsEmpty()) {
        AfxMessageBox("Конфигурация не сохранена: не задан каталог.", MB_ICONEXCLAMATION);
        return 0;
    }
    return SaveModules(strFolder, nFlags);
}

CString GetModuleFullName(long nID, LPCSTR lpszPath, int nFlags, CMetaDataCont* pMetaData) {
    (void)nFlags;
    CString strFullName, strKind;
    // The metadata name comes first; lpszPath serves as the name when the ID is not found there or
    // no metadata is given.
    if (pMetaData && pMetaData->FindObject(nID, strFullName, strKind))
        return strFullName;
    return CString(lpszPath ? lpszPath : "");
}
