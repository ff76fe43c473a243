// When recovery copies are taken, removed and offered back.
#include "view/recovery.h"

#include <utility>
#include <vector>

#include "plugin/plugin.h"
#include "settings/settings.h"
#include "view/editor_views.h"
#include "view/recovery_writer.h"

CRecovery g_recovery;

namespace {

// A longer interval would be no protection; the timer takes at most this.
const UINT nMaxIntervalSeconds = 24 * 60 * 60;

ULONGLONG Now() {
    FILETIME ft;
    ::GetSystemTimeAsFileTime(&ft);
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

CString LocalTimeText(ULONGLONG nTime) {
    FILETIME ft = {static_cast<DWORD>(nTime), static_cast<DWORD>(nTime >> 32)};
    FILETIME local;
    SYSTEMTIME st;
    if (!::FileTimeToLocalFileTime(&ft, &local) || !::FileTimeToSystemTime(&local, &st))
        return CString("?");
    CString strText;
    strText.Format("%02u.%02u.%04u %02u:%02u:%02u", st.wDay, st.wMonth, st.wYear, st.wHour, st.wMinute,
                   st.wSecond);
    return strText;
}

// When the document's file was last written; 0 when it has none.
ULONGLONG FileTimeOf(CTextDocument* pDoc) {
    const CString strPath = pDoc->GetPathName();
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (strPath.IsEmpty() || !::GetFileAttributesExA(strPath, GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

// The document is shown in another editor view than this one.
bool HasOtherEditorView(CTextDocument* pDoc, CVexiloView& view) {
    bool bOther = false;
    ForEachEditorView(pDoc, [&](CVexiloView& other) { bOther = bOther || &other != &view; });
    return bOther;
}

bool IsInConfiguration(CDocument* pDoc) {
    CString strWhat;
    return CConfigCont::DocumentToID(pDoc, strWhat) > 0 || CConfigCont::DocumentToPath(pDoc, strWhat);
}

std::string TextOf(const CString& str) {
    return std::string(static_cast<LPCSTR>(str), static_cast<size_t>(str.GetLength()));
}

// The copy's text in place of the document's, as one change of the host's: one undo
// gives the old text back. A read-only document takes it too, since the user asked.
void Restore(CTextDocument* pDoc, const std::string& strText) {
    const BOOL bReadOnly = pDoc->IsReadOnly();
    if (bReadOnly)
        SetDocumentReadOnly(pDoc, FALSE);
    const int nLast = pDoc->GetLineCount() - 1;
    pDoc->SetSel(CPoint(0, 0), CPoint(nLast >= 0 ? pDoc->GetLineLength(nLast) : 0, nLast >= 0 ? nLast : 0));
    pDoc->Replace(strText.c_str());
    pDoc->SetSel(CPoint(0, 0), CPoint(0, 0));
    if (bReadOnly)
        SetDocumentReadOnly(pDoc, TRUE);
    ForEachEditorView(pDoc, [](CVexiloView& view) { view.FollowHostSelection(); });
}

}  // namespace

CString RecoveryQuestion(const CString& strModule, ULONGLONG nCopyTime, ULONGLONG nSavedTime) {
    CString strText;
    strText.Format("Найдена копия несохранённого текста модуля \"%s\" от %s.\n",
                   static_cast<LPCSTR>(strModule), static_cast<LPCSTR>(LocalTimeText(nCopyTime)));
    if (nSavedTime > nCopyTime) {
        CString strSaved;
        strSaved.Format("Модуль сохранён позже, %s: копия может быть старее сохранённого текста.\n",
                        static_cast<LPCSTR>(LocalTimeText(nSavedTime)));
        strText += strSaved;
    }
    strText += "\nВосстановить текст модуля из копии?\n\n"
               "Да - восстановить (Ctrl+Z вернёт прежний текст), Нет - удалить копию, "
               "Отмена - спросить при следующем открытии.";
    return strText;
}

CRecovery::CRecovery() = default;
CRecovery::~CRecovery() = default;

std::string CRecovery::Folder() const {
    const CString strSettings = g_strSettingsPath;
    const int nSlash = strSettings.ReverseFind('\\');
    if (nSlash < 0)
        return std::string();
    // The plug-in does not make the folder of its settings; without it there is no
    // place for copies either.
    const CString strConfig = strSettings.Left(nSlash + 1);
    const DWORD dwAttributes = ::GetFileAttributesA(strConfig);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::string();
    return TextOf(strConfig) + "VexiloRecovery\\";
}

CRecoveryWriter* CRecovery::Writer() {
    const std::string strFolder = Folder();
    if (strFolder.empty())
        return nullptr;
    // Tests move the settings file; the Configurator never does. The old writer does
    // what it was asked in its folder before it goes.
    if (!m_pWriter || m_pWriter->Folder().Folder() != strFolder)
        m_pWriter.reset(new CRecoveryWriter(strFolder));
    return m_pWriter.get();
}

CRecovery::Module* CRecovery::Find(CTextDocument* pDoc, std::string* pstrKey) {
    // The modules whose windows are closed have no document to be found by.
    if (!pDoc)
        return nullptr;
    for (auto& entry : m_modules) {
        if (entry.second.pDoc == pDoc) {
            if (pstrKey)
                *pstrKey = entry.first;
            return &entry.second;
        }
    }
    return nullptr;
}

void CRecovery::OnViewOpened(CVexiloView& view) {
    CTextDocument* pDoc = view.GetDocument();
    if (!pDoc || view.m_strModuleKey.IsEmpty() || HasOtherEditorView(pDoc, view))
        return;
    Module& module = m_modules[TextOf(view.m_strModuleKey)];
    module.pDoc = pDoc;
    module.bInConfig = IsInConfiguration(pDoc);
    // A change its window closed on in the read-only mode is still to be copied.
    if (module.bChanged)
        StartCopyTimer();
    if (module.bOffered)
        return;
    if (Folder().empty()) {
        module.bOffered = true;
        return;
    }
    // Asked once the window is up, so that the user sees the module the question is about.
    module.bOfferDue = true;
    if (!m_nOfferTimer)
        m_nOfferTimer = ::SetTimer(NULL, 0, USER_TIMER_MINIMUM, OnOfferTimer);
}

void CRecovery::OnViewClosing(CVexiloView& view) {
    CTextDocument* pDoc = view.GetDocument();
    std::string strKey;
    Module* pModule = pDoc && !HasOtherEditorView(pDoc, view) ? Find(pDoc, &strKey) : nullptr;
    if (!pModule)
        return;
    if (pModule->bInConfig) {
        if (pModule->bChanged)
            TakeCopy(strKey, *pModule);
        pModule->pDoc = nullptr;
        pModule->bOfferDue = false;
        return;
    }
    Forget(strKey, *pModule);
    m_modules.erase(strKey);
}

void CRecovery::OnTextChanged(CTextDocument* pDoc) {
    Module* pModule = Find(pDoc);
    if (!pModule)
        return;
    pModule->bChanged = true;
    StartCopyTimer();
}

void CRecovery::OnDocumentSaved(CTextDocument* pDoc) {
    std::string strKey;
    if (Module* pModule = Find(pDoc, &strKey))
        Forget(strKey, *pModule);
}

void CRecovery::OnConfigurationSaved() {
    for (auto& entry : m_modules) {
        if (entry.second.bInConfig)
            Forget(entry.first, entry.second);
    }
}

void CRecovery::OnCleanExit() {
    for (UINT_PTR* pnTimer : {&m_nOfferTimer, &m_nCopyTimer}) {
        if (*pnTimer)
            ::KillTimer(NULL, *pnTimer);
        *pnTimer = 0;
    }
    for (auto& entry : m_modules)
        Forget(entry.first, entry.second);
    Flush(10000);
}

BOOL CRecovery::Flush(DWORD dwMilliseconds) {
    return m_pWriter ? m_pWriter->Flush(dwMilliseconds) : TRUE;
}

void CRecovery::Forget(const std::string& strKey, Module& module) {
    module.bChanged = false;
    // A copy left by an earlier process that the user has not answered for stays.
    if (!module.bOffered)
        return;
    if (CRecoveryWriter* pWriter = Writer())
        pWriter->Remove(strKey);
}

void CRecovery::MakeOffers() {
    if (m_nOfferTimer)
        ::KillTimer(NULL, m_nOfferTimer);
    m_nOfferTimer = 0;
    // A question is a modal loop, in which windows may open and close: the modules are
    // looked up afresh after each.
    std::vector<std::string> keys;
    for (auto& entry : m_modules) {
        if (entry.second.bOfferDue)
            keys.push_back(entry.first);
    }
    for (const std::string& strKey : keys) {
        auto it = m_modules.find(strKey);
        if (it == m_modules.end() || !it->second.bOfferDue || !it->second.pDoc)
            continue;
        it->second.bOfferDue = false;
        Offer(strKey, it->second);
    }
}

void CRecovery::Offer(const std::string& strKey, Module& module) {
    CRecoveryWriter* pWriter = Writer();
    RecoveryCopy copy;
    // A removal still on its way (the module's window closed and opened again at once)
    // must not leave a copy to offer.
    if (pWriter)
        pWriter->Flush(5000);
    if (!pWriter || pWriter->Folder().Read(strKey, copy) != CRecoveryFolder::fCopy) {
        module.bOffered = true;
        return;
    }
    // The question's modal loop may let the writer go (a folder left behind), not the
    // folder the copy was read from.
    const CRecoveryFolder folder = pWriter->Folder();
    CTextDocument* pDoc = module.pDoc;
    if (TextOf(pDoc->GetText()) == copy.strText) {
        folder.Remove(strKey);
        module.bOffered = true;
        return;
    }
    // The question is about the module the user then sees.
    ForEachEditorView(pDoc, [](CVexiloView& view) {
        if (CFrameWnd* pFrame = view.GetParentFrame())
            pFrame->ActivateFrame();
    });
    const int nAnswer = AfxMessageBox(RecoveryQuestion(strKey.c_str(), copy.nTime, FileTimeOf(pDoc)),
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
    // The document may have closed while the question was open.
    auto it = m_modules.find(strKey);
    if (it == m_modules.end() || it->second.pDoc != pDoc)
        return;
    it->second.bOffered = nAnswer == IDYES || nAnswer == IDNO;
    switch (nAnswer) {
    case IDYES:
        // The module is changed and unsaved again, as it was; its next copy follows.
        Restore(pDoc, copy.strText);
        break;
    case IDNO:
        folder.Remove(strKey);
        break;
    default:
        // Kept for the next opening; until then nothing overwrites it.
        break;
    }
}

void CRecovery::StartCopyTimer() {
    if (m_nCopyTimer || !g_pSettings)
        return;
    UINT nSeconds = g_pSettings->RecoveryInterval;
    if (nSeconds == 0)
        return;
    if (nSeconds > nMaxIntervalSeconds)
        nSeconds = nMaxIntervalSeconds;
    // Not restarted by further changes: a copy is never more than the interval behind.
    m_nCopyTimer = ::SetTimer(NULL, 0, nSeconds * 1000, OnCopyTimer);
}

void CRecovery::TakeCopies() {
    if (m_nCopyTimer)
        ::KillTimer(NULL, m_nCopyTimer);
    m_nCopyTimer = 0;
    ReportFailure();
    bool bWaiting = false;
    for (auto& entry : m_modules) {
        if (entry.second.pDoc && entry.second.bChanged)
            TakeCopy(entry.first, entry.second);
        bWaiting = bWaiting || (entry.second.pDoc && entry.second.bChanged && entry.second.bOffered);
    }
    // A change that could not be copied yet gets its copy at a later tick, even when
    // nothing is typed after it.
    if (bWaiting)
        StartCopyTimer();
}

void CRecovery::TakeCopy(const std::string& strKey, Module& module) {
    // The copy of an earlier process waits for the user's answer.
    if (!module.bOffered)
        return;
    CTextDocument* pDoc = module.pDoc;
    // Changed before the read-only mode came on: copied once it is off again.
    if (pDoc && pDoc->IsReadOnly())
        return;
    module.bChanged = false;
    CRecoveryWriter* pWriter = Writer();
    if (!pWriter || !pDoc || !pDoc->IsModified())
        return;
    RecoveryCopy copy;
    copy.strKey = strKey;
    copy.nTime = Now();
    copy.strText = TextOf(pDoc->GetText());
    pWriter->Write(std::move(copy));
}

void CRecovery::ReportFailure() {
    std::string strKey;
    DWORD dwError = 0;
    if (!m_pWriter || !m_pWriter->TakeFailure(strKey, dwError))
        return;
    CString strText;
    strText.Format("Не удалось записать копию несохранённого текста модуля \"%s\" (ошибка %lu)", strKey.c_str(),
                   dwError);
    WriteMessageLine(strText);
}

void CALLBACK CRecovery::OnOfferTimer(HWND, UINT, UINT_PTR, DWORD) {
    g_recovery.MakeOffers();
}

void CALLBACK CRecovery::OnCopyTimer(HWND, UINT, UINT_PTR, DWORD) {
    g_recovery.TakeCopies();
}
