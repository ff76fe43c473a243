/*
 * Keeps two maps of documents, by manifest entry and by external path, and opens at most one
 * document for each key. Opening finds or creates the document and then ShowDocument either
 * activates its window or makes a new one. Documents of the configuration are also handed to the
 * container, outlive their windows and are saved together. The others are asked about, forgotten
 * and closed with their window. The container reaches this object through plain functions and a
 * global pointer, which LoadConfiguration sets.
 */
#include "module_windows.h"

#include "config_tree.h"
#include "main_frame.h"
#include "module_file.h"
#include "resource.h"

#include <config_cont.h>
#include <text_document.h>
#include <text_editor.h>
#include <workbook.h>

using workbench::Manifest;
using workbench::ManifestEntry;
using workbench::ModuleKind;

namespace {

// Makes the key of m_mapFileDocs: "c:/a/b.txt" becomes "C:\A\B.TXT", so spellings that differ in
// case or slashes meet in one document.
std::string UpperPath(LPCSTR lpszPath) {
    CString path(lpszPath);
    path.Replace('/', '\\');
    path.MakeUpper();
    return std::string((LPCSTR)path);
}

std::string FullPath(LPCSTR lpszPath) {
    char buffer[MAX_PATH];
    char* pFile = NULL;
    if (GetFullPathNameA(lpszPath, MAX_PATH, buffer, &pFile) == 0)
        return lpszPath;
    return buffer;
}

// Shows the reason of a failure itself, so callers only pass the failure on.
BOOL LoadText(CTextDocument* pDoc, const std::string& path) {
    std::string bytes, error;
    if (!workbench::ReadModuleFile(path, bytes, error)) {
        AfxMessageBox(error.c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    pDoc->SetFileText(bytes.data(), (int)bytes.size());
    // Putting in the text read from the file is no edit; a flag left set would make AskToSave and
    // CanExit ask about an untouched document.
    pDoc->SetModifiedFlag(FALSE);
    return TRUE;
}

// The module windows of the configuration loaded last. The configuration container
// takes a plain function to open its modules with, so this is where it finds them.
CModuleWindows* g_pConfigWindows = NULL;

BOOL OpenModuleWindow(CDocument* pDoc) {
    return g_pConfigWindows && g_pConfigWindows->ShowDocument(pDoc);
}

// And to load a module that is not open yet.
CDocument* LoadModuleDocument(long nID) {
    return g_pConfigWindows ? g_pConfigWindows->DocumentOfModule(nID) : NULL;
}

}

CModuleWindows::CModuleWindows() : m_pMainFrame(NULL), m_pConfig(NULL) {
}

CModuleWindows::~CModuleWindows() {
    // The documents live as long as the process; the container goes with the windows.
    if (g_pConfigWindows == this)
        g_pConfigWindows = NULL;
}

BOOL CModuleWindows::LoadConfiguration(LPCSTR lpszFolder) {
    std::string error;
    Manifest manifest;
    // The manifest is read into a local, so a failed read leaves the one in use as it was.
    if (!workbench::ReadConfigFolder(FullPath(lpszFolder), manifest, error)) {
        AfxMessageBox(error.c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_manifest = manifest;
    m_pConfig = new CConfigCont;
    m_pConfig->SetFolder(m_manifest.folder.c_str());
    m_pConfig->SetTitle(m_manifest.title.c_str());
    g_pConfigWindows = this;
    CConfigCont::SetModuleOpener(OpenModuleWindow);
    CConfigCont::SetModuleLoader(LoadModuleDocument);
    // The configuration knows each of its modules from the start; their texts are read
    // when they are opened, or asked for.
    for (const ManifestEntry& entry : m_manifest.entries) {
        // Only entries with a positive id are modules the container can know by number; the others
        // are reached by their index or path.
        if (entry.id > 0)
            m_pConfig->AddModule(entry.id, workbench::KindName(entry.kind), entry.name.c_str(), entry.file.c_str());
    }
    // As the Configurator does, the global module is loaded with the configuration.
    for (size_t i = 0; i < m_manifest.entries.size(); i++) {
        if (m_manifest.entries[i].kind == ModuleKind::Global) {
            // Stored only when it was made, so a global module that cannot be read leaves no null
            // in the map, and the configuration still counts as loaded. DocumentOfEntry later
            // finds this document instead of reading the file again.
            if (CDocument* pDoc = CreateDocument(m_manifest.entries[i], TRUE))
                m_mapEntryDocs[(int)i] = pDoc;
        }
    }
    return TRUE;
}

// Makes the document of an entry and reads its text. pDoc is what the maps and windows hold, pText
// is what takes the text; they are one object except for a workbook, whose module text is a
// document of its own. With bInConfig the result is registered in the container, so m_pConfig must
// be set by then.
CDocument* CModuleWindows::CreateDocument(const ManifestEntry& entry, BOOL bInConfig) {
    CDocument* pDoc = NULL;
    CTextDocument* pText = NULL;
    switch (entry.kind) {
    case ModuleKind::Workbook: {
        CWorkBookDoc* pBook = new CWorkBookDoc;
        CWBModuleDoc* pModule = new CWBModuleDoc;
        pModule->m_pWorkBook = pBook;
        pBook->SetTextDocument(pModule);
        pBook->SetModulePageActive(TRUE);
        pBook->SetPathName(entry.path.c_str(), FALSE);
        pBook->SetTitle(entry.name.c_str());
        pDoc = pBook;
        pText = pModule;
        break;
    }
    case ModuleKind::Description:
        pDoc = pText = new CMDDescriptionDoc;
        break;
    default:
        pDoc = pText = new CBodyTextDoc;
        break;
    }
    // The path is set because AskToSave shows it; FALSE keeps the file out of the recent file
    // list.
    pText->SetPathName(entry.path.c_str(), FALSE);
    pText->SetTitle(entry.name.c_str());
    if (!LoadText(pText, entry.path)) {
        delete pDoc;
        return NULL;
    }
    if (bInConfig) {
        // The configuration keeps its documents when their last view goes.
        pDoc->m_bAutoDelete = FALSE;
        // A workbook's text has its own flag, and MFC would otherwise delete it when its last view
        // goes. For the other kinds this sets the same flag again.
        pText->m_bAutoDelete = FALSE;
        m_pConfig->AddDocument(pDoc, entry.id, workbench::KindName(entry.kind), entry.name.c_str(), entry.file.c_str());
    }
    return pDoc;
}

// Brings up the document's window, creating it when there is none. Without a main frame there is
// nowhere to put it and the answer is FALSE.
BOOL CModuleWindows::ShowDocument(CDocument* pDoc) {
    if (!m_pMainFrame)
        return FALSE;
    CTextDocument* pText = TextDocumentOf(pDoc);
    // Views are looked for on the text document, because a workbook's module views belong to its
    // text and not to the workbook.
    POSITION pos = pText->GetFirstViewPosition();
    if (CView* pView = pos ? pText->GetNextView(pos) : NULL) {
        // The frame's active pane takes the focus, the one its commands go to.
        CFrameWnd* pFrame = pView->GetParentFrame();
        m_pMainFrame->MDIActivate(pFrame);
        // After a split there can be two views, and the first in the list need not be the one last
        // worked in. The first is kept only when the frame has no active view.
        if (CView* pActive = pFrame->GetActiveView())
            pView = pActive;
        pView->SetFocus();
        return TRUE;
    }
    return OpenFrame(pDoc) != NULL;
}

CFrameWnd* CModuleWindows::OpenFrame(CDocument* pDoc) {
    const BOOL bWorkBook = pDoc->IsKindOf(RUNTIME_CLASS(CWorkBookDoc));
    CModuleFrame* pFrame = bWorkBook ? new CWorkBookFrame(*this) : new CModuleFrame(*this);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CBodyTextView);
    // The frame is given the workbook itself, while InitialUpdateFrame below is given its text
    // document.
    context.m_pCurrentDoc = pDoc;
    context.m_pCurrentFrame = m_pMainFrame;
    pFrame->m_hMenuShared = m_pMainFrame->GetModuleMenu();
    if (!pFrame->LoadFrame(IDR_MODULE, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pMainFrame, &context)) {
        AfxMessageBox("Не удалось создать окно модуля.", MB_ICONEXCLAMATION);
        return NULL;
    }
    pFrame->SetWindowText(pDoc->GetTitle());
    pFrame->MoveWindow(m_pMainFrame->NextModuleWindowRect());
    pFrame->InitialUpdateFrame(TextDocumentOf(pDoc), TRUE);
    if (bWorkBook)
        static_cast<CWorkBookFrame*>(pFrame)->ShowPage(1);
    return pFrame;
}

// Finds or makes the document of an entry; nEntry must be a valid index, which OpenEntry and
// DocumentOfModule see to. Only a workbook without a positive id is made outside the
// configuration: a workbook with id 0 gets FALSE, one with id 7 gets TRUE, and so does a plain
// module with id 0.
CDocument* CModuleWindows::DocumentOfEntry(int nEntry) {
    const ManifestEntry& entry = m_manifest.entries[nEntry];
    CDocument*& pDoc = m_mapEntryDocs[nEntry];
    // A workbook outside the configuration (an external report) closes with its
    // window and is made again on the next opening.
    if (!pDoc)
        pDoc = CreateDocument(entry, entry.kind != ModuleKind::Workbook || entry.id > 0);
    if (!pDoc)
        m_mapEntryDocs.erase(nEntry);
    return pDoc;
}

CDocument* CModuleWindows::DocumentOfModule(long nID) {
    // An id of zero or less ends the search at once, since it marks entries that are not numbered
    // modules and would match the first of them.
    for (size_t i = 0; nID > 0 && i < m_manifest.entries.size(); i++) {
        if (m_manifest.entries[i].id == nID)
            return DocumentOfEntry((int)i);
    }
    return NULL;
}

BOOL CModuleWindows::OpenEntry(int nEntry) {
    if (nEntry < 0 || nEntry >= (int)m_manifest.entries.size())
        return FALSE;
    const ManifestEntry& entry = m_manifest.entries[nEntry];
    // External entries go by path, so opening one from the manifest and opening the same file by
    // name lead to one document.
    if (entry.kind == ModuleKind::External)
        return OpenFile(entry.path.c_str());
    CDocument* pDoc = DocumentOfEntry(nEntry);
    return pDoc && ShowDocument(pDoc);
}

BOOL CModuleWindows::OpenFile(LPCSTR lpszPath) {
    const std::string path = FullPath(lpszPath);
    const std::string key = UpperPath(path.c_str());
    // The lookup makes an empty slot for a new path, and the reference lets the new document be
    // stored straight into it.
    CDocument*& pDoc = m_mapFileDocs[key];
    if (!pDoc) {
        ManifestEntry entry;
        entry.kind = ModuleKind::External;
        entry.path = path;
        // GetFullPathName has turned slashes into backslashes, so "C:\work\a.txt" gives the name
        // "a.txt".
        const size_t slash = path.find_last_of('\\');
        entry.name = slash == std::string::npos ? path : path.substr(slash + 1);
        pDoc = CreateDocument(entry, FALSE);
        if (pDoc)
            pDoc->SetTitle(entry.name.c_str());
    }
    if (!pDoc) {
        // The empty slot has to go, as CanExit takes each value in this map for a document.
        m_mapFileDocs.erase(key);
        return FALSE;
    }
    return ShowDocument(pDoc);
}

BOOL CModuleWindows::Open(LPCSTR lpszWhat) {
    if (const ManifestEntry* pEntry = m_manifest.Find(lpszWhat))
        return OpenEntry((int)(pEntry - &m_manifest.entries[0]));
    // A text that names no manifest entry is taken as a path.
    return OpenFile(lpszWhat);
}

BOOL CModuleWindows::IsConfigDocument(CDocument* pDoc) const {
    // Receives the kind from either lookup; only whether the document was found matters here.
    CString kind;
    return m_pConfig && (CConfigCont::DocumentToID(pDoc, kind) > 0 || CConfigCont::DocumentToPath(pDoc, kind));
}

// TRUE means the caller may go on: nothing was changed, the user saved, or the user chose No and
// gives up the changes. Cancel and a save that does not return 1 both stop the closing.
BOOL CModuleWindows::AskToSave(CDocument* pDoc) {
    CTextDocument* pText = TextDocumentOf(pDoc);
    if (!pText || !pText->IsModified())
        return TRUE;
    CString prompt;
    prompt.Format("Файл \"%s\" изменен. Сохранить изменения?", (LPCSTR)pText->GetPathName());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return pText->SaveCommand() == 1;
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

void CModuleWindows::ForgetDocument(CDocument* pDoc) {
    for (auto it = m_mapEntryDocs.begin(); it != m_mapEntryDocs.end(); ++it) {
        if (it->second == pDoc) {
            // Erasing invalidates the iterator, so the loop must end here; a document is held in
            // one slot only.
            m_mapEntryDocs.erase(it);
            return;
        }
    }
    for (auto it = m_mapFileDocs.begin(); it != m_mapFileDocs.end(); ++it) {
        if (it->second == pDoc) {
            m_mapFileDocs.erase(it);
            return;
        }
    }
}

BOOL CModuleWindows::CloseFrame(CFrameWnd* pFrame, CDocument* pDoc) {
    // Only the window goes: the document has m_bAutoDelete off and keeps its changes until the
    // configuration is saved.
    if (!pDoc || IsConfigDocument(pDoc)) {
        pFrame->DestroyWindow();
        return TRUE;
    }
    if (!AskToSave(pDoc))
        return FALSE;
    // This comes before OnCloseDocument, which deletes the document; a pointer left in a map would
    // be used by the next opening or by CanExit.
    ForgetDocument(pDoc);
    pDoc->OnCloseDocument();
    return TRUE;
}

BOOL CModuleWindows::SaveConfiguration() {
    if (!m_pConfig) {
        AfxMessageBox("Конфигурация не открыта.", MB_ICONINFORMATION);
        return FALSE;
    }
    return m_pConfig->DoFileSave() == 1;
}

// Asks once for the whole configuration, then once for each changed document outside it. The first
// Cancel or failed save stops the exit, but files saved by earlier answers stay saved.
BOOL CModuleWindows::CanExit() {
    BOOL bConfigModified = FALSE;
    for (auto& item : m_mapEntryDocs) {
        CTextDocument* pText = TextDocumentOf(item.second);
        if (IsConfigDocument(item.second) && pText && pText->IsModified())
            bConfigModified = TRUE;
    }
    if (bConfigModified) {
        switch (AfxMessageBox("Конфигурация изменена. Сохранить изменения?", MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // m_pConfig is set here, since IsConfigDocument is FALSE without it and
            // bConfigModified would not have been raised.
            if (m_pConfig->DoFileSave() != 1)
                return FALSE;
            break;
        case IDNO:
            break;
        default:
            return FALSE;
        }
    }
    // This map also holds workbooks outside the configuration, which the question above did not
    // cover.
    for (auto& item : m_mapEntryDocs) {
        if (!IsConfigDocument(item.second) && !AskToSave(item.second))
            return FALSE;
    }
    for (auto& item : m_mapFileDocs) {
        if (!AskToSave(item.second))
            return FALSE;
    }
    return TRUE;
}
