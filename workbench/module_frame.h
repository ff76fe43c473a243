// Module windows, made the Configurator's way: the frame's client is a splitter
// created through CSplitterWnd::Create, whose CreateView is asked for the host's
// module view class CBodyTextView. Window > Split gives a second pane on the same
// document.
#pragma once

#include <afxext.h>

#include <workbook.h>

class CTextDocument;

// What a module window asks of the one that opened it, the registry of module
// windows (module_windows.h).
class CModuleFrameOwner {
public:
    // The user closes the window of pDoc: TRUE when it may go.
    virtual BOOL CloseFrame(CFrameWnd* pFrame, CDocument* pDoc) = 0;

protected:
    ~CModuleFrameOwner() {}
};

class CModuleFrame : public CMDIChildWnd {
    DECLARE_DYNAMIC(CModuleFrame)
public:
    explicit CModuleFrame(CModuleFrameOwner& owner);

    virtual CSplitterWnd& GetSplitter() { return m_wndSplitter; }

protected:
    CModuleFrameOwner& m_owner;
    CSplitterWnd m_wndSplitter;

    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    BOOL CreateSplitter(CSplitterWnd& splitter, CWnd* pParent, CCreateContext* pContext);
    CDocument* GetOwnerDocument();

    afx_msg void OnClose();
    afx_msg void OnWindowSplit();
    afx_msg void OnUpdateWindowSplit(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

// A workbook's window: tabs at the bottom for the form (a placeholder page) and the
// module text, which sits in a CWorkBookSplitter.
class CWorkBookFrame : public CModuleFrame {
    DECLARE_DYNAMIC(CWorkBookFrame)
public:
    explicit CWorkBookFrame(CModuleFrameOwner& owner);

    virtual CSplitterWnd& GetSplitter() { return m_wndBookSplitter; }
    void ShowPage(int nPage);   // 0 the form, 1 the module

protected:
    CWorkBookSplitter m_wndBookSplitter;
    CWnd m_wndTabs;
    CWnd m_wndForm;
    CWorkBookDoc* m_pWorkBook;

    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void LayoutPages();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

// The text document that a module window shows for pDoc (a workbook's module text).
CTextDocument* TextDocumentOf(CDocument* pDoc);
