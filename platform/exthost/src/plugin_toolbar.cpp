// A plug-in's toolbar from its resources: the class library's toolbar resource
// (type 241: version, button width, height, item count, then one command ID per
// item, 0 for a separator) and the bitmap of the same ID with the button pictures
// side by side.
#include "service_data.h"

#include <metadata.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace {

// Matches the first four WORDs (8 bytes) of the resource, so it can be filled by a plain memory
// copy.
struct ToolbarResource {
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    WORD wItemCount;
};

bool ReadToolbar(HINSTANCE hInstance, UINT nID, ToolbarResource* pHeader, std::vector<WORD>* pItems) {
    HRSRC hResource = ::FindResourceA(hInstance, MAKEINTRESOURCE(nID), MAKEINTRESOURCE(241));
    if (!hResource)
        return false;
    HGLOBAL hData = ::LoadResource(hInstance, hResource);
    const WORD* pWords = hData ? static_cast<const WORD*>(::LockResource(hData)) : NULL;
    DWORD nSize = ::SizeofResource(hInstance, hResource);
    if (!pWords || nSize < sizeof(ToolbarResource))
        return false;
    memcpy(pHeader, pWords, sizeof(*pHeader));
    // A count larger than the resource is cut to what the resource holds.
    DWORD nItems = std::min<DWORD>(pHeader->wItemCount, (nSize - sizeof(ToolbarResource)) / sizeof(WORD));
    // The items start after the four header WORDs. A 20-byte resource has room for (20 - 8) / 2 =
    // 6 items, so a header that claims 10 still yields 6.
    pItems->assign(pWords + 4, pWords + 4 + nItems);
    return true;
}

// A command's text in the plug-in's string table: "prompt\ntip" or just the prompt.
CString CommandText(HINSTANCE hInstance, UINT nID, bool bTip) {
    char szText[512] = "";
    if (!::LoadStringA(hInstance, nID, szText, sizeof(szText)))
        return CString();
    CString strText = szText;
    // "Open a file\nOpen" gives "Open" for the tip and "Open a file" for the prompt. A missing
    // string has already returned empty above.
    int nBreak = strText.Find('\n');
    if (nBreak < 0)
        return strText;
    return bTip ? strText.Mid(nBreak + 1) : strText.Left(nBreak);
}

}  // namespace

// The toolbars' notifications come here: commands go on to the main window, tool tips
// and the message line show the plug-in's texts for the button under the mouse.
LRESULT CALLBACK CConvigService::ToolbarOwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The pointer is stored only after CreateWindowExA returns, so the messages sent during
    // creation find NULL here and need the default handling for the window to come into being.
    CConvigService* pService = reinterpret_cast<CConvigService*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!pService)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    CFrameWnd* pFrame = pService->GetMainFrame();
    if (message == WM_COMMAND) {
        if (pFrame && pFrame->GetSafeHwnd())
            return ::SendMessageA(pFrame->GetSafeHwnd(), WM_COMMAND, wParam, lParam);
        return 0;
    }
    if (message != WM_NOTIFY)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // Two plug-ins may use the same command ID, so the sender's window decides whose string table
    // is read: the tool tip control for tips, the toolbar itself for hot items.
    for (const Plugin& plugin : pService->m_pData->plugins) {
        if (!plugin.hWndToolbar)
            continue;
        HWND hTips = reinterpret_cast<HWND>(::SendMessageA(plugin.hWndToolbar, TB_GETTOOLTIPS, 0, 0));
        if (pHeader->code == TTN_GETDISPINFOA && pHeader->hwndFrom == hTips) {
            NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
            CString strTip = CommandText(plugin.hToolbarInstance, static_cast<UINT>(pHeader->idFrom), true);
            // strTip is gone once this function returns, so the text is copied into the buffer
            // inside the notification and lpszText points there. Longer tips are cut to fit.
            lstrcpynA(pInfo->szText, strTip, sizeof(pInfo->szText));
            pInfo->lpszText = pInfo->szText;
            return 0;
        }
        if (pHeader->code == TBN_HOTITEMCHANGE && pHeader->hwndFrom == plugin.hWndToolbar) {
            const NMTBHOTITEM* pHot = reinterpret_cast<const NMTBHOTITEM*>(lParam);
            CBkEndUI* pUI = GetBkEndUI();
            if ((pHot->dwFlags & HICF_LEAVING) || pHot->idNew == 0) {
                pUI->DoMessageLine(pService->m_pData->strLineBeforeHover, 0);
            } else {
                // The line is saved only on entry from outside the buttons. Going 0 to 101 saves
                // "Ready", 101 to 102 keeps it, and leaving restores "Ready" instead of the prompt
                // of button 101.
                if (pHot->idOld == 0)
                    pService->m_pData->strLineBeforeHover = pUI->GetMessageLine();
                pUI->DoMessageLine(CommandText(plugin.hToolbarInstance, pHot->idNew, false), 0);
            }
            // Zero lets the toolbar go on with the change of hot item; a nonzero result would
            // refuse it.
            return 0;
        }
    }
    return 0;
}

// One message-only window, created on first use, serves the toolbars of all plug-ins. The result
// of RegisterClassA is not needed: if the class exists already, creation by name still works.
HWND CConvigService::ToolbarOwner() {
    if (m_pData->hWndToolbarOwner)
        return m_pData->hWndToolbarOwner;
    static const char className[] = "ConvigToolbarOwner";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ToolbarOwnerProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = className;
    ::RegisterClassA(&wc);
    m_pData->hWndToolbarOwner = ::CreateWindowExA(0, className, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                                                  wc.hInstance, NULL);
    ::SetWindowLongPtrA(m_pData->hWndToolbarOwner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return m_pData->hWndToolbarOwner;
}

void CConvigService::ShowToolbar(Plugin& plugin) {
    ToolbarResource header;
    std::vector<WORD> items;
    CFrameWnd* pFrame = GetMainFrame();
    // Leaving here keeps hWndToolbar NULL, so a later SetMainFrame with a frame tries this plug-in
    // again.
    if (!pFrame || !pFrame->GetSafeHwnd() ||
        !ReadToolbar(plugin.hToolbarInstance, plugin.nToolbarID, &header, &items))
        return;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    HWND hParent = m_pData->hWndToolbarParent ? m_pData->hWndToolbarParent : pFrame->GetSafeHwnd();
    HWND hToolbar = ::CreateWindowExA(0, TOOLBARCLASSNAMEA, plugin.strName,
                                      WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER |
                                          CCS_NORESIZE | CCS_NOPARENTALIGN,
                                      0, 0, 0, 0, hParent, NULL, NULL, NULL);
    // The order of the messages from here on matters: the button structure size and the picture
    // size have to be set before bitmaps and buttons are added.
    if (!hToolbar)
        return;
    ::SendMessageA(hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageA(hToolbar, TB_SETBITMAPSIZE, 0, MAKELONG(header.wWidth, header.wHeight));
    // The buttons' commands go to the main window wherever the toolbar sits.
    ::SendMessageA(hToolbar, TB_SETPARENT, reinterpret_cast<WPARAM>(ToolbarOwner()), 0);
    // Separators have no picture in the bitmap, so only nonzero IDs count: items 101, 0, 102 make
    // two images.
    int nImages = 0;
    for (WORD wID : items)
        if (wID != 0)
            nImages++;
    HBITMAP hBitmap = ::CreateMappedBitmap(plugin.hToolbarInstance, plugin.nToolbarID, 0, NULL, 0);
    if (hBitmap) {
        // With a NULL instance, the second member is taken as a bitmap handle and not as a
        // resource ID.
        TBADDBITMAP tbab = {NULL, reinterpret_cast<UINT_PTR>(hBitmap)};
        ::SendMessageA(hToolbar, TB_ADDBITMAP, nImages, reinterpret_cast<LPARAM>(&tbab));
    }
    std::vector<TBBUTTON> buttons;
    int nImage = 0;
    for (WORD wID : items) {
        TBBUTTON button = {};
        if (wID == 0) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            // The image index advances for buttons only. With items 101, 0, 102 the buttons get
            // images 0 and 1, and the separator between them uses none.
            button.iBitmap = nImage++;
            button.idCommand = wID;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(button);
    }
    ::SendMessageA(hToolbar, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    ::SendMessageA(hToolbar, TB_AUTOSIZE, 0, 0);
    // CCS_NORESIZE stops the control from sizing itself, so the space its buttons need is asked
    // for and set by hand below.
    SIZE size = {};
    ::SendMessageA(hToolbar, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    // Toolbars line up from left to right in the order they were registered.
    int x = 0;
    // Adds up the toolbars already placed in the same parent, with a gap of 4 pixels after each:
    // widths 100 and 60 put the next one at 104 + 64 = 168.
    for (int i = 0; i < GetPluginRecordCount(); i++) {
        const Plugin* pOther = GetPluginRecord(i);
        if (pOther->hWndToolbar && ::GetParent(pOther->hWndToolbar) == hParent) {
            RECT rc;
            ::GetWindowRect(pOther->hWndToolbar, &rc);
            x += rc.right - rc.left + 4;
        }
    }
    ::SetWindowPos(hToolbar, NULL, x, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Stored last, so the loop above does not count the new toolbar itself. From now on
    // SetMainFrame skips this plug-in, and the notification handler recognizes its toolbar.
    plugin.hWndToolbar = hToolbar;
}
