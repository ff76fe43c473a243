// Opening a document in the editor view: the component is created over the host's
// editor, gets the text and the settings, and the language that the module's name
// calls for.
#include "view/editor_view.h"

#include "plugin/plugin.h"
#include "settings/settings.h"
#include "view/global_methods.h"
#include "view/keyword_lists.h"
#include "view/recovery.h"

namespace {

const UINT nEditorCtrlID = 10017;
const UINT nPluginMenuID = 105;

// The part of a module key after its last dot; a leading dot names no extension.
CString ExtensionOf(const CString &strKey) {
    const int nDot = strKey.ReverseFind('.');
    if (nDot <= 0)
        return CString();
    return strKey.Mid(nDot + 1);
}

LPARAM Text(LPCSTR psz) {
    return reinterpret_cast<LPARAM>(psz);
}

}  // namespace

void CVexiloView::OnInitialUpdate() {
    // The host's editor underneath invalidates its whole window at every change; the
    // component over it repaints what changed by itself, so the host's invalidation must
    // not reach it (a full repaint a keystroke).
    ModifyStyle(0, WS_CLIPCHILDREN);
    // With its scroll bars from the start: Scintilla shows them once the text is in, and
    // a bar that comes later changes the window's frame (half a millisecond under Wine).
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
    if (!m_wndEditor.Create("Scintilla", dwStyle, CRect(0, 0, 0, 0), this, nEditorCtrlID))
        AfxMessageBox("CVexiloView_OnInitialUpdate: Fail to create CScintillaWnd",
                      MB_ICONEXCLAMATION);
    // Scintilla keeps its scroll bars up to date at every message while its window is
    // visible, a sixth of a large module's opening under Wine. In a frame that is still
    // hidden, as a module window's is while it opens, the component is hidden until the
    // text, the language and the folds are in, and sets the bars once as it is shown; a
    // pane added to a window on the screen opens as before.
    const BOOL bHoldBars = m_wndEditor.GetSafeHwnd() && !IsWindowVisible();
    if (bHoldBars)
        m_wndEditor.SendMessage(WM_SETREDRAW, FALSE, 0);
    CRect rcView;
    GetWindowRect(&rcView);
    CTextEditor::OnSize(0, rcView.Width(), rcView.Height());
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.MoveWindow(-2, -2, rcView.Width() + 4, rcView.Height() + 4, TRUE);

    CBodyTextView::OnInitialUpdate();

    CTextDocument *pDoc = GetDocument();
    m_bModuleDoc = pDoc && strcmp(pDoc->GetRuntimeClass()->m_lpszClassName, "CWBModuleDoc") == 0;
    const BOOL bHasConfigID = GetDocumentID(pDoc) != -1;

    if (g_pSettings->EmbedMenu)
        EmbedMenu();
    // A further view of an open document lives with the flag the open views have.
    if (pDoc && g_pSettings->ReadOnlyMode && !HasOtherView(pDoc, this))
        pDoc->SetReadOnly(TRUE);

    // Set up before the text comes in: the component then has no text to restyle at each
    // style and margin message, and keeps no undo copy of the text.
    m_wndEditor.ApplySettings();
    LoadText();
    m_bTextLoaded = 1;

    m_strModuleKey = GetModuleKey(pDoc);
    ChooseLanguage(pDoc);
    m_wndEditor.Colourise(-1);
    m_bColourised = 1;

    RestoreModuleState();
    ApplyReadOnlyAppearance();
    if (bHoldBars) {
        m_wndEditor.SendMessage(WM_SETREDRAW, TRUE, 0);
        m_wndEditor.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME);
    }
    if (bHasConfigID)
        g_listViews.AddTail(this);
    g_recovery.OnViewOpened(*this);
}

void CVexiloView::LoadText() {
    CTextDocument *pDoc = GetDocument();
    if (!pDoc)
        return;
    const CString strText = pDoc->GetText();
    // The component's insertion notification must not travel back into the host.
    CFlagClear textToHost(m_bTextToHost);
    SendSciMessage(SCI_SETTEXT, 0, Text(strText));
    m_bTextAsHost = !m_wndEditor.ConvertLineEnds();
}

void CVexiloView::ChooseLanguage(CTextDocument *pDoc) {
    const CString strExt = ExtensionOf(m_strModuleKey);
    if (strExt.CompareNoCase("vbs") == 0) {
        SetLanguageKeywords(m_wndEditor, SCLEX_VBSCRIPT);
        m_wndEditor.SetLexer(SCLEX_VBSCRIPT);
        m_wndEditor.ApplyVBScriptStyles();
        return;
    }
    if (strExt.CompareNoCase("js") == 0) {
        SetLanguageKeywords(m_wndEditor, SCLEX_CPP);
        m_wndEditor.SetLexer(SCLEX_CPP);
        m_wndEditor.ApplyJavaScriptStyles();
        return;
    }

    CString strKind;
    long nID = -1;
    if (pDoc)
        nID = CConfigCont::DocumentToID(pDoc, strKind);
    const BOOL bDescription =
        nID == -1 && pDoc &&
        strcmp(pDoc->GetRuntimeClass()->m_lpszClassName, "CMDDescriptionDoc") == 0;
    // Help texts and descriptions are prose; colouring them as code only distracts.
    if ((strKind == "UserHelp" || bDescription) && g_pSettings->SkipDescriptions)
        return;

    SetLanguageKeywords(m_wndEditor, SCLEX_1C);
    g_globalMethods.ApplyTo(*this);
    m_wndEditor.SetLexer(SCLEX_1C);
    m_wndEditor.ApplyBuiltinStyles();
}

void CVexiloView::EmbedMenu() {
    HMENU hTarget = NULL;
    CDocument *pDoc = GetDocument();
    if (pDoc)
        hTarget = pDoc->GetDefaultMenu();
    if (!hTarget) {
        CMDIChildWnd *pFrame = DYNAMIC_DOWNCAST(CMDIChildWnd, GetParentFrame());
        if (pFrame)
            hTarget = pFrame->m_hMenuShared;
    }
    // The host's "Текст" menu is the second popup of the document's menu.
    HMENU hText = hTarget ? ::GetSubMenu(hTarget, 1) : NULL;
    if (!hText)
        return;

    HMENU hLoaded = ::LoadMenu(g_hInstance, MAKEINTRESOURCE(nPluginMenuID));
    if (!hLoaded)
        return;
    HMENU hPopup = ::GetSubMenu(hLoaded, 0);
    const int nCount = hPopup ? ::GetMenuItemCount(hPopup) : 0;
    // The host may share one menu among its module windows, and a split opens a
    // second view in the same window: the items go in once.
    if (nCount > 0 && ::GetMenuState(hText, ::GetMenuItemID(hPopup, 0), MF_BYCOMMAND) != (UINT)-1) {
        ::DestroyMenu(hLoaded);
        return;
    }
    ::AppendMenu(hText, MF_SEPARATOR, 0, NULL);
    for (int i = 0; i < nCount; ++i) {
        const UINT nID = ::GetMenuItemID(hPopup, i);
        if (nID == 0) {
            ::AppendMenu(hText, MF_SEPARATOR, 0, NULL);
            continue;
        }
        char szItem[256] = "";
        ::GetMenuString(hPopup, nID, szItem, sizeof(szItem), MF_BYCOMMAND);
        ::AppendMenu(hText, MF_STRING, nID, szItem);
    }
    ::DestroyMenu(hLoaded);
}

void CVexiloView::ApplyReadOnlyAppearance() {
    CTextDocument *pDoc = GetDocument();
    const BOOL bReadOnly = pDoc ? pDoc->IsReadOnly() : FALSE;
    SendSciMessage(SCI_SETREADONLY, bReadOnly ? 1 : 0, 0);

    const CSettingsDlg &s = *g_pSettings;
    const StyleEntry &entry = bReadOnly ? s.LineNumbersRO : s.LineNumbers;
    SendSciMessage(SCI_STYLESETFONT, STYLE_LINENUMBER, Text(entry.m_strFont));
    SendSciMessage(SCI_STYLESETSIZE, STYLE_LINENUMBER, entry.m_nSize);
    SendSciMessage(SCI_STYLESETBACK, STYLE_LINENUMBER, entry.m_crBack);
    // With the numbers switched off they are drawn in the margin's own colour.
    SendSciMessage(SCI_STYLESETFORE, STYLE_LINENUMBER,
                   s.ShowLineNumbersMargin ? entry.m_crFore : entry.m_crBack);
    // The two entries may differ in font and size: the margin follows the one in use.
    if (s.ShowLineNumbersMargin)
        m_wndEditor.ShowLineNumbers(TRUE);
}
