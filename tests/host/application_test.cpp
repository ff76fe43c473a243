// The application and its modules, the back end's message line, the date type, and
// the extension host loading a plug-in with its toolbar.
#include "host_fixture.h"

#include <afxres.h>
#include <afxvslot.h>
#include <app_frame.h>
#include <date.h>
#include <metadata.h>
#include <plugin_loader.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

// One list for the whole process, shared by all frames of the class below, so a test empties it
// before the action whose commands it wants to count.
std::vector<UINT>& Commands() {
    static std::vector<UINT> commands;
    return commands;
}

// A main frame that notes the commands nobody else handled.
class CNotingFrame : public CFrameWnd {
public:
    afx_msg void OnAnyCommand(UINT nID) { Commands().push_back(nID); }
    DECLARE_MESSAGE_MAP()
};

// The range includes both ends, 20065 to 20067. 20060 lies outside it, so a frame of this class
// leaves that command to the application and its modules.
BEGIN_MESSAGE_MAP(CNotingFrame, CFrameWnd)
    ON_COMMAND_RANGE(20065, 20067, OnAnyCommand)
END_MESSAGE_MAP()

class CSettingsModule : public CModule7 {
public:
    // Goes up by one per command 20060 handled, which lets a test tell "not reached" (0) from
    // "reached once" (1).
    int m_nSettings = 0;
    afx_msg void OnSettings() { m_nSettings++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSettingsModule, CModule7)
    ON_COMMAND(20060, OnSettings)
END_MESSAGE_MAP()

CAppFrame* App() {
    // The cast is unchecked: it relies on the process's application object being the CAppFrame
    // that host_fixture.cpp defines as a global.
    return static_cast<CAppFrame*>(AfxGetApp());
}

// The buffer starts empty, so a position that does not exist gives "" and not stray bytes. Text
// beyond 127 bytes is cut.
std::string MenuText(HMENU hMenu, int nPos) {
    char szText[128] = "";
    ::GetMenuStringA(hMenu, nPos, szText, sizeof(szText), MF_BYPOSITION);
    return szText;
}

// "Окна" stands at index 3, which is the place the tests ask AddMenu for. The caller destroys the
// menu unless it has been set on a window, which then takes it along when destroyed.
HMENU MainMenu() {
    HMENU hMenu = ::CreateMenu();
    for (const char* pszName : {"Файл", "Правка", "Текст", "Окна"})
        ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), pszName);
    return hMenu;
}

// What the sample plug-in remembers.
struct SampleState {
    // The test reads the plug-in's own memory through this declaration, so the order, types and
    // sizes of the fields have to match the plug-in's.
    CFrameWnd* pAttachedFrame;
    int nAttachCalls;
    char szBaseDirectory[MAX_PATH];
};

}  // namespace

// The four-entry bar grows to five: the popup lands at index 3 and "Окна" moves from 3 to 4. The
// checks run after the plug-in's menu is destroyed, and DestroyMenu takes submenus with it, so
// what they find must be a copy.
TEST(HostApplication, AddMenuPutsCopiesOfThePopupsIntoTheMainMenu) {
    CFrameWnd* pFrame = new CFrameWnd;
    pFrame->Create(NULL, "main");
    ::SetMenu(pFrame->GetSafeHwnd(), MainMenu());
    CWnd* pOldMain = App()->m_pMainWnd;
    App()->m_pMainWnd = pFrame;

    HMENU hPlugin = ::CreateMenu();
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenuA(hPopup, MF_STRING, 20066, "Свернуть всё");
    ::AppendMenuA(hPopup, MF_SEPARATOR, 0, NULL);
    ::AppendMenuA(hPopup, MF_STRING, 20060, "Настройки...");
    ::AppendMenuA(hPlugin, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), "Tintra");
    App()->AddMenu(hPlugin, 3);
    ::DestroyMenu(hPlugin);   // the caller's menu is the caller's

    HMENU hMain = ::GetMenu(pFrame->GetSafeHwnd());
    ASSERT_EQ(5, ::GetMenuItemCount(hMain));
    EXPECT_EQ("Tintra", MenuText(hMain, 3));
    EXPECT_EQ("Окна", MenuText(hMain, 4));
    HMENU hAdded = ::GetSubMenu(hMain, 3);
    // The separator counts as an item, so "Настройки..." is at index 2.
    ASSERT_EQ(3, ::GetMenuItemCount(hAdded));
    EXPECT_EQ(20060u, ::GetMenuItemID(hAdded, 2));

    // A module window's menu gets the popup too.
    HMENU hModuleMenu = MainMenu();
    App()->MergeAddedMenus(hModuleMenu);
    EXPECT_EQ("Tintra", MenuText(hModuleMenu, 3));
    ::DestroyMenu(hModuleMenu);

    // The application outlives this frame. Put the old pointer back first, or later tests would
    // work through a window that is gone. The frame deletes itself on DestroyWindow, so there is
    // no delete here.
    App()->m_pMainWnd = pOldMain;
    pFrame->DestroyWindow();
}

// The MDI frame's own bar and a module window's bar, which has "Текст" too: the
// added menu comes right before "Окна" in both, however many menus stand before it.
TEST(HostApplication, AnAddedMenuKeepsItsPlaceBeforeTheWindowMenuInEveryBar) {
    // The window popup is the one that gets an item, ID_WINDOW_CASCADE; the others stay empty.
    auto bar = [](std::initializer_list<const char*> names) {
        HMENU hMenu = ::CreateMenu();
        for (const char* pszName : names) {
            HMENU hPopup = ::CreatePopupMenu();
            if (std::string(pszName) == "Окна")
                ::AppendMenuA(hPopup, MF_STRING, ID_WINDOW_CASCADE, "Каскадом");
            ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), pszName);
        }
        return hMenu;
    };
    // Joins the titles with single spaces, so a whole bar can be compared with one literal.
    auto texts = [](HMENU hMenu) {
        std::string all;
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
            all += (i ? " " : "") + MenuText(hMenu, i);
        return all;
    };
    CMDIFrameWnd* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "main"));
    ::SetMenu(pFrame->GetSafeHwnd(), bar({"Файл", "Правка", "Окна"}));
    CWnd* pOldMain = App()->m_pMainWnd;
    App()->m_pMainWnd = pFrame;

    HMENU hPlugin = ::CreateMenu();
    ::AppendMenuA(hPlugin, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "Tintra");
    // Position 3 is asked for, yet the frame's bar has just three entries, and index 3 would put
    // the popup after "Окна". The expected bar has it at index 2, so the window menu decides the
    // place, not the bare number.
    App()->AddMenu(hPlugin, 3);
    ::DestroyMenu(hPlugin);
    EXPECT_EQ("Файл Правка Tintra Окна", texts(::GetMenu(pFrame->GetSafeHwnd())));
    HMENU hModuleMenu = bar({"Файл", "Текст", "Правка", "Окна"});
    App()->MergeAddedMenus(hModuleMenu);
    // The application keeps what other tests added before: each "Tintra" of theirs
    // stands there too, all of them after "Правка" and before "Окна".
    const std::string module = texts(hModuleMenu);
    // Together the two checks pin the start and the end and leave the middle open: "Файл Текст
    // Правка Tintra Tintra Окна" passes as well as the bar with one "Tintra".
    EXPECT_EQ(0u, module.find("Файл Текст Правка Tintra ")) << module;
    EXPECT_EQ(module.size() - strlen(" Tintra Окна"), module.rfind(" Tintra Окна")) << module;
    ::DestroyMenu(hModuleMenu);

    App()->m_pMainWnd = pOldMain;
    pFrame->DestroyWindow();
}

// Here the host calls the library's export itself, without LoadPlugins, and the plug-in registers
// itself with the service it is handed.
TEST(HostExtension, AHostMayRegisterAPluginWithoutLoadingIt) {
    CConvigService service;
    HMODULE hSample = ::LoadLibraryA("sample_plugin.dll");
    ASSERT_NE(nullptr, hSample);
    typedef int(__cdecl * PFN_SET)(CConvigService*);
    PFN_SET pfnSet = reinterpret_cast<PFN_SET>(reinterpret_cast<void*>(::GetProcAddress(hSample, "SetConvigService")));
    EXPECT_EQ(1, pfnSet(&service));
    ASSERT_EQ(1, service.GetPluginRecordCount());   // one plug-in, not one per call
    EXPECT_NE(nullptr, service.GetPluginRecord(0)->pfnAttach);
    EXPECT_EQ(103u, service.GetPluginRecord(0)->nToolbarID);
    // A resource ID the library does not have registers nothing.
    EXPECT_EQ(0, service.RegisterPlugin(hSample, 999, "None", 1));
    // The count is still 1, so a refused registration leaves no half-filled record behind.
    EXPECT_EQ(1, service.GetPluginRecordCount());
}

// The test loads no library, so the class has to be registered by the time the process runs its
// tests.
TEST(HostApplication, TheProcessHasTheRichEditControl) {
    WNDCLASSA wc;
    EXPECT_TRUE(::GetClassInfoA(NULL, "RICHEDIT", &wc));
}

// The same command is sent three times: before Attach, while attached and after Detach. The
// counter must read 0, 1 and 1, so the module hears commands just between the two calls.
TEST(HostApplication, AnAttachedModuleGetsTheApplicationsCommands) {
    CNotingFrame* pFrame = new CNotingFrame;
    pFrame->Create(NULL, "main");
    CSettingsModule module;
    EXPECT_TRUE(module.IsKindOf(RUNTIME_CLASS(CModule7)));
    ::SendMessageA(pFrame->GetSafeHwnd(), WM_COMMAND, 20060, 0);
    EXPECT_EQ(0, module.m_nSettings);
    EXPECT_TRUE(module.Attach(App()));
    ::SendMessageA(pFrame->GetSafeHwnd(), WM_COMMAND, 20060, 0);
    EXPECT_EQ(1, module.m_nSettings);
    module.Detach();
    ::SendMessageA(pFrame->GetSafeHwnd(), WM_COMMAND, 20060, 0);
    EXPECT_EQ(1, module.m_nSettings);
    pFrame->DestroyWindow();
}

TEST(HostApplication, MessageLineAndDates) {
    // Plug-ins call these by their place in the table.
    EXPECT_EQ(3, AfxVirtualSlotIndex(&CBkEndUI::DoMessageLine));
    // A bare status bar without a parent is enough, as the text is read back from its part 0.
    HWND hStatus = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_POPUP, 0, 0, 200, 20, NULL, NULL, NULL, NULL);
    GetBkEndUI()->SetMessageLineWnd(hStatus);
    EXPECT_TRUE(GetBkEndUI()->DoMessageLine("Модуль сохранен", 0));
    // SB_GETTEXTA takes no buffer size, so the array must be large enough for the text: here 15
    // bytes and the terminator.
    char szText[64] = "";
    ::SendMessageA(hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(szText));
    EXPECT_STREQ("Модуль сохранен", szText);
    // The back-end object is shared by the process. Clear its window before destroying it, or the
    // next message would go to a dead handle.
    GetBkEndUI()->SetMessageLineWnd(NULL);
    ::DestroyWindow(hStatus);

    CDate date(2007, 3, 5);
    CDate::OverrideCurrentDate(&date);
    CDate today = CDate::GetCurrentDate();
    EXPECT_EQ(2007, today.GetYear());
    EXPECT_EQ(3, today.GetMonth());
    EXPECT_EQ(5, today.GetMonthDay());
    // The override is process-wide and date is a local, so it is lifted before the test ends.
    CDate::OverrideCurrentDate(NULL);
    // A leap day, a year's last day and a year's first day: a date rebuilt from its own parts must
    // give the same day.
    for (CDate d : {CDate(2000, 2, 29), CDate(1999, 12, 31), CDate(2024, 1, 1)}) {
        CDate copy(d.GetYear(), d.GetMonth(), d.GetMonthDay());
        EXPECT_FALSE(d.IsEmpty());
        EXPECT_EQ(d.GetMonthDay(), copy.GetMonthDay());
    }
    EXPECT_EQ(29, CDate(2000, 2, 29).GetMonthDay());
    EXPECT_EQ(12, CDate(1999, 12, 31).GetMonth());
    // 2001 is not a leap year. A day that does not exist gives an empty date and does not roll
    // over to 1 March.
    EXPECT_TRUE(CDate(2001, 2, 29).IsEmpty());
}

// Slots 1, 4 and 6 are pinned because a built plug-in calls by index: a virtual function added or
// moved ahead of them would send its calls to the wrong function. The rest follows the host's
// order: load, set the main frame, attach.
TEST(HostExtension, LoadsAPluginShowsItsToolbarAndAttachesIt) {
    EXPECT_EQ(1, AfxVirtualSlotIndex(&CConvigService::GetBaseDirectory));
    EXPECT_EQ(4, AfxVirtualSlotIndex(&CConvigService::SetCallback));
    EXPECT_EQ(6, AfxVirtualSlotIndex(&CConvigService::RegisterPlugin));

    // Has to exist before LoadPlugins, since the broken library brings up a message.
    MessageBoxCapture boxes;
    char szTemp[MAX_PATH];
    ::GetTempPathA(sizeof(szTemp), szTemp);
    std::string folder = std::string(szTemp) + "host_plugins\\";
    ::CreateDirectoryA(folder.c_str(), NULL);
    ASSERT_TRUE(::CopyFileA("sample_plugin.dll", (folder + "sample_plugin.dll").c_str(), FALSE));
    std::ofstream(folder + "broken.dll") << "not a library";

    CConvigService service;
    service.SetBaseDirectory("C:\\Base");
    // The base directory comes back with a closing backslash, though it was set without one.
    EXPECT_EQ("C:\\Base\\", std::string((LPCSTR)service.GetBaseDirectory()));
    // The folder holds two DLLs and the result is 1: a library that fails to load is reported and
    // left out of the count.
    EXPECT_EQ(1, LoadPlugins(&service, folder.c_str()));
    EXPECT_EQ(1u, boxes.Texts().size());   // the broken library is named
    ASSERT_EQ(1, service.GetPluginRecordCount());
    const CConvigService::Plugin* pPlugin = service.GetPluginRecord(0);
    EXPECT_NE(nullptr, pPlugin->pfnAttach);
    EXPECT_NE(nullptr, pPlugin->pfnKind2);
    EXPECT_EQ(103u, pPlugin->nToolbarID);
    EXPECT_EQ("Sample", std::string((LPCSTR)pPlugin->strName));
    EXPECT_EQ(4, pPlugin->nItems);
    EXPECT_EQ(nullptr, pPlugin->hWndToolbar);   // no frame yet

    CNotingFrame* pFrame = new CNotingFrame;
    pFrame->Create(NULL, "main");
    // The toolbar of a plug-in that is already registered is made here: its handle was null before
    // this call and must be set after it.
    service.SetMainFrame(pFrame);
    HWND hToolbar = service.GetPluginRecord(0)->hWndToolbar;
    ASSERT_NE(nullptr, hToolbar);
    // Separators count as buttons, so the second real button has index 2, with the separator at 1.
    EXPECT_EQ(4, ::SendMessageA(hToolbar, TB_BUTTONCOUNT, 0, 0));
    // A click on the second button (after the separator) sends its command to the frame.
    RECT rc;
    ::SendMessageA(hToolbar, TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rc));
    // The list may hold commands from earlier use; from here on it must gain exactly one.
    Commands().clear();
    ::SendMessageA(hToolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.left + 4, rc.top + 4));
    ::SendMessageA(hToolbar, WM_LBUTTONUP, 0, MAKELPARAM(rc.left + 4, rc.top + 4));
    ASSERT_EQ(1u, Commands().size());
    EXPECT_EQ(20066u, Commands()[0]);
    // The button under the mouse shows its prompt in the message line.
    ::SendMessageA(hToolbar, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    // This is the text the prompt replaces and that must return once no button is hot.
    GetBkEndUI()->DoMessageLine("Готово", 0);
    ::SendMessageA(hToolbar, TB_SETHOTITEM, 2, 0);
    EXPECT_EQ("Свернуть всё", std::string((LPCSTR)GetBkEndUI()->GetMessageLine()));
    ::SendMessageA(hToolbar, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ("Готово", std::string((LPCSTR)GetBkEndUI()->GetMessageLine()));

    // Attaching is a step of its own. The plug-in's count of 1 below shows that loading it and
    // setting the frame did not already attach it.
    EXPECT_EQ(1, service.AttachPlugins(pFrame));
    typedef const SampleState*(__cdecl * PFN_STATE)();
    PFN_STATE pfnState = reinterpret_cast<PFN_STATE>(
        reinterpret_cast<void*>(::GetProcAddress(pPlugin->hModule, "GetSampleState")));
    ASSERT_NE(nullptr, pfnState);
    EXPECT_EQ(pFrame, pfnState()->pAttachedFrame);
    EXPECT_EQ(1, pfnState()->nAttachCalls);
    EXPECT_STREQ("C:\\Base\\", pfnState()->szBaseDirectory);
    pFrame->DestroyWindow();
}
