// An editor view opened the host's way: a frame creates it from its runtime class
// for a document and runs its initial update.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include <config_cont.h>
#include <metadata.h>
#include <workbook.h>

#include "../editor/editor_fixture.h"
#include "plugin/plugin.h"
#include "view/editor_view.h"
#include "view/kept_states.h"

// A module document whose menu the test provides.
class MenuDoc : public CBodyTextDoc {
public:
    // Set it before the document is opened. The handle stays the test's own: the document hands it
    // out as it is, so items added through it can be read back from the same menu, and the test
    // destroys it.
    HMENU m_hMenu = NULL;
    virtual HMENU GetDefaultMenu() { return m_hMenu; }
};

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MessageBoxes().Clear();
        if (m_bLoadComponent) {
            ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
        }
        m_pSettings = new CSettingsDlg;
        g_pSettings = m_pSettings;
        // Tests open their modules under the same few names, each as a first opening;
        // the tests of where a module was left switch this on.
        m_pSettings->KeepModuleState = FALSE;
        g_keptStates.Reset();
        m_pMetaData = new CMetaDataCont;
        g_pMetaData = m_pMetaData;
        m_pConfig = new CConfigCont;
        m_pConfig->SetFolder("C:\\config\\");
    }
    void TearDown() override {
        Close();
        g_keptStates.Reset();
        for (CDocument *pDoc : m_docs)
            delete pDoc;
        delete m_pConfig;
        g_pMetaData = nullptr;
        delete m_pMetaData;
        g_pSettings = nullptr;
        delete m_pSettings;
    }

    template <class Doc> Doc *NewDoc(LPCSTR pszText, LPCSTR pszPath = "") {
        Doc *pDoc = new Doc;
        // MFC would otherwise delete the document with its last view; here it must outlive several
        // openings and is deleted in TearDown.
        pDoc->m_bAutoDelete = FALSE;
        pDoc->SetText(pszText);
        pDoc->SetPathName(pszPath, FALSE);
        m_docs.push_back(pDoc);
        return pDoc;
    }
    void AddToConfig(CDocument *pDoc, long nID, LPCSTR pszKind, LPCSTR pszFullName,
                     LPCSTR pszFile) {
        // An ID of zero or less, such as -1 for a description, enters the document in the
        // configuration without a metadata object.
        m_pConfig->AddDocument(pDoc, nID, pszKind, pszFullName, pszFile);
        if (nID > 0)
            m_pMetaData->SetObject(nID, pszFullName, pszKind);
    }

    // Shows one document at a time: the former frame is closed first, so a view returned earlier
    // is no longer valid. The frame stays hidden, and nullptr comes back if it can't be created.
    CVexiloView *Open(CDocument *pDoc) {
        Close();
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CVexiloView);
        context.m_pCurrentDoc = pDoc;
        m_pFrame = new CFrameWnd;
        if (!m_pFrame->Create(NULL, "view", WS_OVERLAPPEDWINDOW,
                              CRect(0, 0, 700, 500), NULL, NULL, 0, &context)) {
            m_pFrame = nullptr;
            return nullptr;
        }
        m_pFrame->InitialUpdateFrame(pDoc, FALSE);
        POSITION pos = pDoc->GetFirstViewPosition();
        CView *pView = pDoc->GetNextView(pos);
        return pView && pView->IsKindOf(RUNTIME_CLASS(CVexiloView))
                   ? static_cast<CVexiloView *>(pView)
                   : nullptr;
    }
    void Close() {
        // Destroying the window also destroys the view inside it, and an MFC frame deletes itself
        // at that point, so the pointer is only cleared.
        if (m_pFrame)
            m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
    }

    static int StyleAt(CVexiloView *pView, int nPos) {
        return static_cast<int>(pView->SendSciMessage(SCI_GETSTYLEAT, nPos));
    }
    static std::string EditorText(CVexiloView *pView) {
        // One byte more than the text leaves room for the closing null, which the last resize
        // drops; an empty document gives a one-byte buffer and an empty string.
        std::string text(pView->SendSciMessage(SCI_GETLENGTH) + 1, '\0');
        pView->SendSciMessage(SCI_GETTEXT, text.size(), reinterpret_cast<sptr_t>(&text[0]));
        text.resize(text.size() - 1);
        return text;
    }

    CSettingsDlg &Settings() { return *m_pSettings; }
    CFrameWnd *m_pFrame = nullptr;
    // The host process loads the component before the first editor opens.
    bool m_bLoadComponent = true;

private:
    CSettingsDlg *m_pSettings = nullptr;
    CMetaDataCont *m_pMetaData = nullptr;
    CConfigCont *m_pConfig = nullptr;
    std::vector<CDocument *> m_docs;
};
