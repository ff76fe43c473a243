// Window-level fixtures of the host tests: a frame showing one module view, and modal
// dialogs answered from inside their own message loop.
#pragma once

#include <afxwin.h>
#include <text_editor.h>

#include <functional>
#include <string>
#include <vector>

#include "support/message_boxes.h"

// A frame with a CBodyTextView (or another view class) on a document of its own.
class ModuleWindow {
public:
    explicit ModuleWindow(const char* pszText, CRuntimeClass* pViewClass = RUNTIME_CLASS(CBodyTextView),
                          CTextDocument* pDoc = nullptr);
    ~ModuleWindow();

    CTextDocument* Doc() const { return m_pDoc; }
    CTextEditor* Editor() const { return m_pEditor; }
    CFrameWnd* Frame() const { return m_pFrame; }
    HWND EditorWnd() const { return m_pEditor->GetSafeHwnd(); }
    std::string Text() const { return (LPCSTR)m_pDoc->GetText(); }

    void Select(int x1, int y1, int x2, int y2);
    void Char(UINT ch);
    void Chars(const char* psz);
    void KeyDown(UINT vk);
    void Command(UINT nID);

private:
    CTextDocument* m_pDoc;
    bool m_bOwnDoc;
    CFrameWnd* m_pFrame;
    CTextEditor* m_pEditor;
};

// The next modal dialog of this thread is handed to fnAnswer once it is up (from a
// timer inside its modal loop); fnAnswer fills it in and ends it.
void AnswerNextDialog(std::function<void(HWND hDlg)> fnAnswer);
// Sets an edit field's text and clicks a button of a dialog.
void SetDlgText(HWND hDlg, int nID, const char* pszText);
void ClickButton(HWND hDlg, int nID);
