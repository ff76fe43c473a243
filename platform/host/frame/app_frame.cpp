#include "app_frame.h"

#include <string>
#include <vector>

struct CAppFrameData {
    struct Popup {
        int nPos;
        std::string text;
        HMENU hMenu;   // our own copy, the source of later merges
    };
    std::vector<Popup> popups;
    std::vector<CModule7*> modules;
};

namespace {

// A copy of a popup menu with all its items and sub-menus.
HMENU CopyPopup(HMENU hSource) {
    HMENU hCopy = ::CreatePopupMenu();
    int nCount = ::GetMenuItemCount(hSource);
    for (int i = 0; i < nCount; i++) {
        char szText[256] = "";
        MENUITEMINFOA mii = {};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        mii.dwTypeData = szText;
        mii.cch = sizeof(szText);
        if (!::GetMenuItemInfoA(hSource, i, TRUE, &mii))
            continue;
        // Copied recursively: with the source's handle in both menus, destroying one would destroy
        // the other's sub-menu.
        if (mii.hSubMenu)
            mii.hSubMenu = CopyPopup(mii.hSubMenu);
        mii.dwTypeData = szText;
        ::InsertMenuItemA(hCopy, i, TRUE, &mii);
    }
    return hCopy;
}

// The position of the MDI frame's window menu in hMenuBar, -1 when there is none.
int WindowMenuPos(CWnd* pMainWnd, HMENU hMenuBar) {
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pMainWnd);
    HMENU hWindowMenu = pFrame ? pFrame->GetWindowMenuPopup(hMenuBar) : NULL;
    for (int i = hWindowMenu ? ::GetMenuItemCount(hMenuBar) - 1 : -1; i >= 0; i--)
        if (::GetSubMenu(hMenuBar, i) == hWindowMenu)
            return i;
    return -1;
}

// An added popup goes at its position, but never past the window menu: the frame's
// menu bar and the module windows' bars differ in length, and the MDI frame switches
// between them, so the window menu is what keeps an added menu in one place among the
// others in every bar.
void InsertPopup(CWnd* pMainWnd, HMENU hMenuBar, int nPos, const std::string& text, HMENU hPopup) {
    int nCount = ::GetMenuItemCount(hMenuBar);
    if (nPos < 0 || nPos > nCount)
        nPos = nCount;
    const int nWindowMenu = WindowMenuPos(pMainWnd, hMenuBar);
    if (nWindowMenu >= 0 && nPos > nWindowMenu)
        nPos = nWindowMenu;
    ::InsertMenuA(hMenuBar, nPos, MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(hPopup),
                  text.c_str());
}

}  // namespace

IMPLEMENT_DYNAMIC(CAppFrame, CWinApp)

CAppFrame::CAppFrame(LPCSTR lpszAppName) : CWinApp(lpszAppName), m_pData(new CAppFrameData) {
    // Dialogs of the Configurator and of its plug-ins use rich-edit controls without
    // loading the library themselves. It stays loaded for the life of the process.
    ::LoadLibraryA("riched32.dll");
}

CAppFrame::~CAppFrame() {
    // Cleared directly, since Detach would call ModuleAttached and erase from the list during this
    // loop. A module destroyed later then finds NULL and detaches from nothing.
    for (CModule7* pModule : m_pData->modules)
        pModule->m_pApp = NULL;
    for (const CAppFrameData::Popup& popup : m_pData->popups)
        ::DestroyMenu(popup.hMenu);
    delete m_pData;
}

void CAppFrame::AddMenu(HMENU hMenu, int nPos) {
    if (!hMenu || !::IsMenu(hMenu))
        return;
    std::vector<CAppFrameData::Popup> added;
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        HMENU hPopup = ::GetSubMenu(hMenu, i);
        if (!hPopup)
            continue;
        char szText[256] = "";
        ::GetMenuStringA(hMenu, i, szText, sizeof(szText), MF_BYPOSITION);
        added.push_back(CAppFrameData::Popup{nPos + static_cast<int>(added.size()), szText, CopyPopup(hPopup)});
    }
    CWnd* pMainWnd = m_pMainWnd;
    HMENU hMain = pMainWnd && pMainWnd->GetSafeHwnd() ? ::GetMenu(pMainWnd->GetSafeHwnd()) : NULL;
    HMENU hDefault = NULL;
    if (pMainWnd && pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        hDefault = static_cast<CFrameWnd*>(pMainWnd)->m_hMenuDefault;
    for (const CAppFrameData::Popup& popup : added) {
        if (hMain)
            InsertPopup(pMainWnd, hMain, popup.nPos, popup.text, CopyPopup(popup.hMenu));
        if (hDefault && hDefault != hMain)
            InsertPopup(pMainWnd, hDefault, popup.nPos, popup.text, CopyPopup(popup.hMenu));
        m_pData->popups.push_back(popup);
    }
}

void CAppFrame::ModuleAttached(CModule7* pModule, BOOL bAttached) {
    std::vector<CModule7*>& modules = m_pData->modules;
    // Removing any earlier entry first keeps a module from being listed twice.
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        if (*it == pModule) {
            modules.erase(it);
            break;
        }
    }
    if (bAttached)
        modules.push_back(pModule);
}

void CAppFrame::MergeAddedMenus(HMENU hMenuBar) {
    if (!hMenuBar)
        return;
    for (const CAppFrameData::Popup& popup : m_pData->popups)
        InsertPopup(m_pMainWnd, hMenuBar, popup.nPos, popup.text, CopyPopup(popup.hMenu));
}
