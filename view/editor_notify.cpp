// The component's notifications, each turned into the editor's behaviour by a
// handler of its own.
#include "view/editor_view.h"

BOOL CVexiloView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT *pResult) {
    const SCNotification *pScn = reinterpret_cast<const SCNotification *>(lParam);
    if (!pScn || !m_wndEditor.GetSafeHwnd() || pScn->nmhdr.hwndFrom != m_wndEditor.GetSafeHwnd())
        return CWnd::OnNotify(wParam, lParam, pResult);
    switch (pScn->nmhdr.code) {
    case SCN_UPDATEUI:
        OnSciUpdateUI(*pScn);
        break;
    case SCN_MODIFIED:
        OnSciModified(*pScn);
        break;
    }
    return TRUE;
}

void CVexiloView::OnSciUpdateUI(const SCNotification &) {
    // A cleared flag skips exactly this one report: the selection came from the host.
    if (m_bSelToHost)
        SyncSelectionToHost();
    m_bSelToHost = 1;
}

void CVexiloView::OnSciModified(const SCNotification &scn) {
    CopyEditToHost(scn);
}
