// Seven.dll: the configuration: its module documents, their IDs, kinds, full names
// and files, and saving.
//
// The workbench opens a configuration folder, gives the container the folder and
// adds each module document it opens with AddDocument. Documents that are not the
// configuration's (external files) are not added and have no ID.
#pragma once

#include <afxwin.h>

#include "host_api.h"

class CMetaDataCont;
class CTextDocument;
struct CConfigContData;

class SEVEN_API CConfigCont : public CDocument {
    DECLARE_DYNCREATE(CConfigCont)
public:
    CConfigCont();
    ~CConfigCont();

    // The configuration of the process: the container constructed last, NULL when
    // there is none.
    static CConfigCont* GetConfigCont();

    // The folder of the module files, ending with a backslash.
    void SetFolder(LPCSTR lpszFolder);
    CString GetFolder() const;

    // A module document of the configuration: nID above 0 for objects of the
    // configuration (their full name also goes to the metadata), -1 for texts that
    // belong to it without being objects (descriptions); the kind names what it is
    // ("Module", "Workbook", "Description", "UserHelp", ...); lpszFile is the module's
    // file relative to the folder. Adding a document again changes its record.
    void AddDocument(CDocument* pDoc, long nID, LPCSTR lpszKind, LPCSTR lpszFullName, LPCSTR lpszFile);
    // A module of the configuration before its document is open (nID above 0): the
    // configuration knows every module it holds, open or not; AddDocument with the
    // same ID later gives the record its document.
    void AddModule(long nID, LPCSTR lpszKind, LPCSTR lpszFullName, LPCSTR lpszFile);
    void RemoveDocument(CDocument* pDoc);
    // The document added under nID, or NULL.
    CDocument* FindDocument(long nID) const;

    // The configuration's list of modules: index 0 to GetModuleCount() - 1 gives each
    // one's ID (-1 for a text that is no object, such as a description) and its kind.
    int GetModuleCount() const;
    long GetModuleID(int nIndex, CString& strKind) const;
    // The text of module nID as a document holds it (CR LF lines): its open document's,
    // unsaved changes included, else its file's. FALSE, with strText empty, when there
    // is no such module or its file cannot be read.
    BOOL GetModuleText(long nID, CString& strText) const;
    // The document of module nID, made by the application (SetModuleLoader) when it is
    // not open yet; NULL when there is none. No window is opened (OpenModule does).
    CDocument* GetModuleDocument(long nID);
    typedef CDocument* (*PFN_LOAD_MODULE)(long nID);
    static void SetModuleLoader(PFN_LOAD_MODULE pfnLoad);

    // The global module's text document (kind "Global"): the Configurator loads it with
    // the configuration and holds it while the configuration is open. NULL when the
    // configuration has none.
    CTextDocument* GetGlobalModule() const;

    // Opens the window of a module document, or brings it to the front; FALSE when no
    // window could be opened. Windows are the application's: it names the routine
    // that opens them with SetModuleOpener.
    typedef BOOL (*PFN_OPEN_MODULE)(CDocument* pDoc);
    static void SetModuleOpener(PFN_OPEN_MODULE pfnOpen);
    static BOOL OpenModule(CDocument* pDoc);

    // The ID of a document of the configuration (above 0 for its objects) and its kind;
    // -1 and an empty kind for any other document. Works on the configuration of the
    // process; a workbook's module document answers for its workbook.
    static long DocumentToID(CDocument* pDoc, CString& strKind);
    // The module's file relative to the configuration folder; FALSE and empty for
    // documents that are not the configuration's.
    static BOOL DocumentToPath(CDocument* pDoc, CString& strPath);

    // Saves every text document of the configuration into its file; 1 when all were
    // saved, 0 (after a message box saying why) when one was not.
    virtual BOOL DoFileSave();
    // The same into another folder (ending with a separator or not), which the files
    // are created in; nFlags 1 saves only the modified documents, 0 every one. The
    // documents stay modified unless the folder is the configuration's own.
    BOOL DoFileSaveToPath(LPCSTR lpszFolder, int nFlags);

private:
    CConfigContData* m_pData;

    friend struct CConfigContAccess;

    BOOL SaveModules(const CString& strFolder, int nFlags);
};

// The full name of configuration object nID as the metadata knows it, for example
// "Документ.Счет.Модуль"; lpszPath when the metadata does not know the object.
// nFlags 0 is the only form used.
SEVEN_API CString GetModuleFullName(long nID, LPCSTR lpszPath, int nFlags, CMetaDataCont* pMetaData);
