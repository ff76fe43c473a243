// BkEnd.dll: the back end of the Configurator: the configuration's metadata and the
// user-interface services of the main window.
#pragma once

#include <afxwin.h>

#include "host_api.h"

struct CMetaDataContData;

// The configuration's metadata: the objects of the configuration by ID, each with
// its full name (for example "Документ.Счет.Модуль") and its kind.
class BKEND_API CMetaDataCont : public CObject {
    DECLARE_DYNAMIC(CMetaDataCont)
public:
    CMetaDataCont();
    ~CMetaDataCont();

    // Adds or renames object nID (above 0).
    void SetObject(long nID, LPCSTR lpszFullName, LPCSTR lpszKind);
    void RemoveObject(long nID);
    void RemoveAll();
    // FALSE when there is no object nID.
    BOOL FindObject(long nID, CString& strFullName, CString& strKind) const;

private:
    CMetaDataContData* m_pData;
};

// The back end's services to the user interface.
class BKEND_API CBkEndUI {
public:
    CBkEndUI();

    // The main window.
    virtual HWND GetMainWnd();
    // A message box over the main window (through AfxMessageBox).
    virtual int DoMessageBox(LPCSTR lpszText, UINT nType);
    // Empties the message line.
    virtual void ClearMessageLine();
    // Writes lpszText into the main window's message line; nKind 0 is a plain
    // message. Returns TRUE when the text reached a message line.
    virtual int DoMessageLine(LPCSTR lpszText, int nKind);

    // Where the message line is: the workbench gives its status bar, or a function
    // that shows the text. Without either the text only becomes GetMessageLine.
    typedef void (*PFN_MESSAGE_LINE)(LPCSTR lpszText, int nKind);
    void SetMessageLineWnd(HWND hWnd);
    void SetMessageLineSink(PFN_MESSAGE_LINE pfnSink);
    // The text last written.
    CString GetMessageLine() const;

private:
    HWND m_hWndMessageLine;
    PFN_MESSAGE_LINE m_pfnSink;
    CString m_strLast;
};

// The one back-end object and the one metadata container of the process.
BKEND_API CBkEndUI* GetBkEndUI();
BKEND_API CMetaDataCont* GetMetaData();
