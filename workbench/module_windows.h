// The documents of the open configuration and of external files, and their module
// windows. As in the Configurator, a module of the configuration stays open when its
// window closes: its changes wait in the document until the configuration is saved.
#pragma once

#include <afxwin.h>

#include "manifest.h"
#include "module_frame.h"

#include <map>
#include <string>

class CConfigCont;
class CMainFrame;

class CModuleWindows : public CModuleFrameOwner {
public:
    CModuleWindows();
    ~CModuleWindows();

    // The main frame the module windows open in, once it exists; NULL once it is gone.
    void SetMainFrame(CMainFrame* pMainFrame) { m_pMainFrame = pMainFrame; }

    // Reads the manifest and gives the configuration container its folder. A fault
    // is shown in a message box.
    BOOL LoadConfiguration(LPCSTR lpszFolder);
    BOOL HasConfiguration() const { return m_pConfig != NULL; }
    const workbench::Manifest& GetManifest() const { return m_manifest; }

    // Opens the module window of manifest entry nEntry (or brings it to the front).
    BOOL OpenEntry(int nEntry);
    // The document of configuration module nID, read from its file when it is not open
    // yet; NULL when there is none or it cannot be read (after a message box).
    CDocument* DocumentOfModule(long nID);
    // Opens an external file by its path.
    BOOL OpenFile(LPCSTR lpszPath);
    // What the command line names: a module's full name, a manifest file, or a path.
    BOOL Open(LPCSTR lpszWhat);

    // Opens the module window of a document (or brings it to the front).
    BOOL ShowDocument(CDocument* pDoc);

    // Asks about unsaved changes before the workbench closes; FALSE: stay open.
    BOOL CanExit();
    // The user closes a module window: asks about the changes of a document that
    // closes with it (an external file or workbook) and closes it; TRUE when the
    // window may go.
    virtual BOOL CloseFrame(CFrameWnd* pFrame, CDocument* pDoc);
    // Saves the configuration (the main frame's Save with no module window).
    BOOL SaveConfiguration();

private:
    CMainFrame* m_pMainFrame;
    CConfigCont* m_pConfig;
    workbench::Manifest m_manifest;
    std::map<int, CDocument*> m_mapEntryDocs;          // entry index -> its document
    std::map<std::string, CDocument*> m_mapFileDocs;   // external path (upper case) -> document

    CDocument* CreateDocument(const workbench::ManifestEntry& entry, BOOL bInConfig);
    CDocument* DocumentOfEntry(int nEntry);
    // Creates and shows the window of a module document (a workbook's with its pages).
    CFrameWnd* OpenFrame(CDocument* pDoc);
    BOOL IsConfigDocument(CDocument* pDoc) const;
    BOOL AskToSave(CDocument* pDoc);
    void ForgetDocument(CDocument* pDoc);
};
