// Frame.dll: the Configurator application and its modules.
#pragma once

#include <afxwin.h>

#include "host_api.h"

class CModule7;
struct CAppFrameData;

// The application object of the Configurator (the class library's current
// application). Constructing it loads the system's rich-edit library, as the
// Configurator's process has it loaded (window class "RICHEDIT"). Menus added with AddMenu are copied into the main window's menu and
// into every menu bar handed to MergeAddedMenus (module windows' shared menus).
class FRAME_API CAppFrame : public CWinApp {
    DECLARE_DYNAMIC(CAppFrame)
public:
    explicit CAppFrame(LPCSTR lpszAppName = NULL);
    ~CAppFrame();

    // Puts copies of the popups of hMenu into the main menu, starting at position
    // nPos (clamped to the menu's end, and, when the main window is an MDI frame, to
    // the place before its window menu); the caller still owns hMenu. The caller
    // redraws the menu bar.
    void AddMenu(HMENU hMenu, int nPos);
    // Inserts the popups added so far into hMenuBar at their positions, clamped the
    // same way.
    void MergeAddedMenus(HMENU hMenuBar);

private:
    friend class CModule7;
    void ModuleAttached(CModule7* pModule, BOOL bAttached);

    CAppFrameData* m_pData;   // the added popups, kept as the source of later merges
};

// A module of the Configurator: a command target that, once attached, receives the
// application's commands after the application's own message map.
class FRAME_API CModule7 : public CCmdTarget {
    DECLARE_DYNAMIC(CModule7)
public:
    CModule7();
    virtual ~CModule7();

    // TRUE when attached; a module is attached to one application at a time.
    int Attach(CAppFrame* pApp);
    void Detach();
    CAppFrame* GetApp() const { return m_pApp; }

protected:
    CAppFrame* m_pApp;

    friend class CAppFrame;   // an application that goes away detaches its modules
    DECLARE_MESSAGE_MAP()
};
