// CCmdTarget: finding entries in a chain of message maps and calling command handlers;
// CCmdUI for menu items.
#include "afxwin.h"
#include "dispatch.h"

// Routes commands, user interface updates and notifications to member functions through message
// maps. CCmdTarget::OnCmdMsg derives a message and code, searches the maps from the most derived
// class towards the base, and passes the first match to DispatchCmdMsg, which calls the handler
// according to its signature. CCmdUI::DoUpdate sends itself along the same route, so that a
// handler can change the menu item or control it stands for.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::_GetBaseMessageMap() { return NULL; }

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::_GetMessageEntries() {
    // The root map holds just the end marker, on which FindMessageEntry stops; its NULL base map
    // ends the walk in OnCmdMsg.
    static const AFX_MSGMAP_ENTRY entries[] = { { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } };
    return entries;
}

const AFX_MSGMAP CCmdTarget::messageMap = { &CCmdTarget::_GetBaseMessageMap, &CCmdTarget::_GetMessageEntries };

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return &CCmdTarget::messageMap; }

CCmdTarget::CCmdTarget() {}
CCmdTarget::~CCmdTarget() {}

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry,
    UINT nMsg, UINT nCode, UINT nID) {
    for (; lpEntry->nSig != AfxSig_end; lpEntry++) {
        // Both ends of the ID range are included: an entry for 100 to 110 matches 110 but not 111.
        // The first match wins, so entry order matters where ranges overlap.
        if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return NULL;
}

namespace {

BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* pEntry,
    void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (pHandlerInfo != NULL) {
        // Only asked whether there is a handler.
        pHandlerInfo->pTarget = pTarget;
        pHandlerInfo->pmf = pEntry->pfn;
        return TRUE;
    }
    AfxMessageMapFunctions mmf;
    mmf.pfn = pEntry->pfn;
    switch (pEntry->nSig) {
    case AfxSig_vv:
        (pTarget->*mmf.pfn_COMMAND)();
        return TRUE;
    case AfxSig_vw:
        (pTarget->*mmf.pfn_COMMAND_RANGE)(nID);
        return TRUE;
    case AfxSig_cmdui: {
        CCmdUI* pCmdUI = (CCmdUI*)pExtra;
        // Cleared first, so a handler counts as having dealt with the update unless it sets the
        // flag itself.
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*mmf.pfn_UPDATE_COMMAND_UI)(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    case AfxSig_vNMHDRpl: {
        AFX_NOTIFY* pNotify = (AFX_NOTIFY*)pExtra;
        (pTarget->*mmf.pfn_NOTIFY)(pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    }
    case AfxSig_vwNMHDRpl: {
        AFX_NOTIFY* pNotify = (AFX_NOTIFY*)pExtra;
        (pTarget->*mmf.pfn_NOTIFY_RANGE)(nID, pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    }
    default:
        (void)nCode;
        // An unknown signature counts as not handled, and OnCmdMsg does not go on to the base
        // maps.
        return FALSE;
    }
}

}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Notifications carry their message in the high word of the code.
    UINT nMsg = 0;
    // The update code must stay whole, since entries are matched against its full value. Other
    // codes are split: 0x004E0005 becomes message 0x4E (WM_NOTIFY) with code 5, while 0 has an
    // empty high word and becomes WM_COMMAND.
    if ((UINT)nCode != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(nCode);
        nCode = LOWORD(nCode);
    }
    if (nMsg == 0)
        nMsg = WM_COMMAND;
    for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != NULL;
         pMessageMap = (*pMessageMap->pfnGetBaseMap)()) {
        const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntry((*pMessageMap->pfnGetEntries)(), nMsg, (UINT)nCode, nID);
        if (lpEntry != NULL)
            return DispatchCmdMsg(this, nID, nCode, lpEntry, pExtra, pHandlerInfo);
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor() { ::SetCursor(::LoadCursor(NULL, IDC_WAIT)); }
void CCmdTarget::EndWaitCursor() { ::SetCursor(::LoadCursor(NULL, IDC_ARROW)); }
void CCmdTarget::RestoreWaitCursor() { BeginWaitCursor(); }

/////////////////////////////////////////////////////////////////////////////
// CCmdUI

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE), m_nIndexMax(0), m_pParentMenu(NULL) {}

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu != NULL) {
        // Returns before m_bEnableChanged is set, so DoUpdate does not see a popup as changed.
        if (m_pSubMenu != NULL)
            return;   // popups are not enabled or disabled here
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != NULL) {
        m_pOther->EnableWindow(bOn);
    }
    // Tells DoUpdate that the state has been decided, so it does not apply its default.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL)
            return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != NULL) {
        m_pOther->SendMessage(BM_SETCHECK, nCheck, 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

void CCmdUI::SetText(LPCSTR lpszText) {
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL)
            return;
        // The type bits are dropped so that the item becomes a text item, while its checked and
        // grayed state is carried over.
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther != NULL) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;   // separators and the like
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, NULL);
    // The handler did not call Enable, or there was none, so the item follows whether its command
    // has a handler. Passing info makes this a query that runs nothing: an item without a command
    // handler is grayed.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        info.pTarget = NULL;
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    // This is the outcome of the update request, not of the query for a command handler.
    return bResult;
}
