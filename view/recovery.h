// Recovery copies of unsaved modules. While a module has changes that are not saved,
// its whole text goes into a recovery copy (view/recovery_copy.h) at most
// RecoveryInterval seconds after a change; the copy is taken on a timer, never on the
// keystroke, and written on a thread of its own. A save of the module and a clean exit
// remove the copy. When a module opens and a copy of it is there from a Configurator
// that died, the user is asked whether to take the text back.
//
// Only the modules opened in this process are ours to write and remove: a copy left by
// an earlier process stays until its module is opened and the user has answered.
#pragma once

#include <afxwin.h>

#include <map>
#include <memory>
#include <string>

class CTextDocument;
class CVexiloView;
class CRecoveryWriter;

class CRecovery {
public:
    CRecovery();
    ~CRecovery();

    // A view of the document has opened; the first one of a document offers the copy
    // once the window is up.
    void OnViewOpened(CVexiloView& view);
    // A view is about to close. With the document's last view the module's changes get
    // their copy at once when the document stays open (a module of the configuration
    // keeps its changes until the configuration is saved); a document that goes with
    // its window was saved or its changes given up, and its copy goes too.
    void OnViewClosing(CVexiloView& view);
    // Every change of a document's text.
    void OnTextChanged(CTextDocument* pDoc);

    // A document saved itself (a file, a workbook outside the configuration), or the
    // configuration saved all of its modules.
    void OnDocumentSaved(CTextDocument* pDoc);
    void OnConfigurationSaved();
    // The Configurator closes its main window: the user has saved or given up every
    // change, so no copy of this process's modules is needed any more.
    void OnCleanExit();

    // The timers' work, reachable for tests: the offers that wait, and the copies due.
    void MakeOffers();
    void TakeCopies();
    // Waits until every copy asked for has been written or removed.
    BOOL Flush(DWORD dwMilliseconds = 30000);

    // The folder of the copies ("VexiloRecovery\" beside the settings file), empty when
    // the settings file's folder is missing: then nothing is written.
    std::string Folder() const;

private:
    struct Module {
        CTextDocument* pDoc = nullptr;   // while the document has an editor view
        bool bInConfig = false;          // saved with the configuration
        bool bOffered = false;           // the earlier process's copy has been dealt with
        bool bOfferDue = false;
        bool bChanged = false;           // changed since the last copy was taken
    };

    Module* Find(CTextDocument* pDoc, std::string* pstrKey = nullptr);
    CRecoveryWriter* Writer();
    void Offer(const std::string& strKey, Module& module);
    void TakeCopy(const std::string& strKey, Module& module);
    void Forget(const std::string& strKey, Module& module);
    void StartCopyTimer();
    void ReportFailure();
    static void CALLBACK OnOfferTimer(HWND, UINT, UINT_PTR, DWORD);
    static void CALLBACK OnCopyTimer(HWND, UINT, UINT_PTR, DWORD);

    std::map<std::string, Module> m_modules;
    std::unique_ptr<CRecoveryWriter> m_pWriter;
    UINT_PTR m_nOfferTimer = 0;
    UINT_PTR m_nCopyTimer = 0;
};

extern CRecovery g_recovery;

// The question of the offer: the module, when its copy was taken, and when the module's
// file was saved if that was later (0 when not known or not later). Local time.
CString RecoveryQuestion(const CString& strModule, ULONGLONG nCopyTime, ULONGLONG nSavedTime);
