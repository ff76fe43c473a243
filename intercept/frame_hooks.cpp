// The main frame's command handler, reached through its class's virtual table. A few
// host commands need the active editor view prepared before them or brought up to
// date after them.
#include "intercept/hooks.h"

#include <cstring>

#include "view/editor_views.h"
#include "plugin/plugin.h"

namespace {

// The host's command IDs that the editor view acts around.
const UINT nScrollToSelection = 33285;
const UINT anFocusHostEditor[] = {33207, 33879};
const UINT anSelectionAfter[] = {33289, 33294, 33295, 33908, 33909};

template <size_t N>
bool IsOneOf(UINT nID, const UINT (&anIDs)[N]) {
    for (UINT n : anIDs) {
        if (n == nID)
            return true;
    }
    return false;
}

// The editor view of the module text the user is working in, looked up afresh: the
// active frame's active view, its document (the module page of a workbook), and that
// text document's first view.
CVexiloView* ActiveTextView() {
    CFrameWnd* pFrame = g_pMainFrame ? g_pMainFrame->GetActiveFrame() : nullptr;
    CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    CDocument* pDoc = pView ? pView->GetDocument() : nullptr;
    if (pDoc && std::strcmp(pDoc->GetRuntimeClass()->m_lpszClassName, "CWorkBookDoc") == 0)
        pDoc = static_cast<CWorkBookDoc*>(pDoc)->GetActiveDocument();
    if (!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CTextDocument)))
        return nullptr;
    POSITION pos = pDoc->GetFirstViewPosition();
    return pos ? AsEditorView(pDoc->GetNextView(pos)) : nullptr;
}

void BeforeHostCommand(UINT nID) {
    if (nID == nScrollToSelection) {
        if (CVexiloView* pView = ActiveTextView()) {
            pView->SendMessage(WM_SETREDRAW, FALSE, 0);
            pView->ScrollHostToSelection();
            pView->SendMessage(WM_SETREDRAW, TRUE, 0);
        }
    } else if (IsOneOf(nID, anFocusHostEditor)) {
        // The host editor, not the component, holds the focus during the command.
        if (CVexiloView* pView = ActiveTextView())
            pView->FocusHostEditor();
    }
}

void AfterHostCommand(UINT nID) {
    if (IsOneOf(nID, anSelectionAfter)) {
        if (CVexiloView* pView = ActiveTextView())
            pView->FollowHostSelection();
    }
}

}  // namespace

void** CFrameHooks::OnCommandSlot(CFrameWnd* pFrame) {
    // OnCommand is protected in CWnd; a derived class may name it.
    return member_abi::VirtualSlotOf(pFrame, &CFrameHooks::OnCommand);
}

BOOL CFrameHooks::HookFrameOnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    BeforeHostCommand(nID);
    const BOOL bResult = (this->*g_pfnHostOnCommand)(wParam, lParam);
    AfterHostCommand(nID);
    return bResult;
}
