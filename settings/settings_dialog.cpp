// The settings dialog: the data exchange of the plain settings, the word list, the
// tooltips, OK and the reset to defaults. The style area is in style_editor.cpp.
#include "settings/settings.h"

#include "settings/setting_table.h"
#include "settings_ids.h"

// Runs the modal dialog that edits the settings object in place. Opening it fills the controls
// from the members, and OK takes them back through the same DoDataExchange, with ExchangeLists
// last for the word list, the style list and the replacement of zeros and empty texts. Only then
// is the file written. The tooltip window is made at each opening and freed in OnDestroy, as the
// object itself outlives its window.
BEGIN_MESSAGE_MAP(CSettingsDlg, CDialog)
    ON_BN_CLICKED(IDC_WORD_ADD, OnAddWord)
    ON_BN_CLICKED(IDC_WORD_REMOVE, OnRemoveWord)
    ON_LBN_SELCHANGE(IDC_STYLE_LIST, OnSelchangeStyle)
    ON_BN_CLICKED(IDC_STYLE_FONT, OnFont)
    ON_BN_CLICKED(IDC_STYLE_FORE, OnForeColor)
    ON_BN_CLICKED(IDC_STYLE_BACK, OnBackColor)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_DEFAULTS, OnDefaults)
END_MESSAGE_MAP()

namespace {

// Ties a control to its tooltip text; AddToolTips registers the rows.
struct ToolTip {
    int nControl;
    LPCSTR pszText;
};

// In the order they are registered.
const ToolTip kToolTips[] = {
    {IDC_SHOW_CURRENT_LINE, "Выделять цветом текущую активную строку редактора"},
    {IDC_OPEN_FOLD_WORDS,
     "Список слов, ЧЕРЕЗ ПРОБЕЛ, обозначающих границы произвольных блоков.\r\n"
     "Примеры блоков:\r\n//{\r\n текст блока\r\n//}\r\n\r\n//#region\r\n текст блока\r\n"
     "//#endregion\r\n\r\n//--->>\r\n текст блока\r\n//<<---\r\n"},
    {IDC_FOLD_HINTS,
     "Показывать справа от свернутого блока поле, при наведении\r\n"
     "на которое появляется подсказка с текстом блока.\r\n"
     "Число - количество строк в подсказке. 0 - весь текст блока"},
    {IDC_FOLD_COUNT_LIMIT,
     "Не сворачивать текст при открытии, если в нем\r\n"
     "меньше указанного числа блоков нулевого уровня. 0 - отключить"},
    {IDC_LIMIT_LINE_POS,
     "Позиция (в символах) вертикальной \"ограничительной\" черты справа редактора"},
    {IDC_SHOW_INDENTS,
     "Показывать вертикальные пунктирные линии\r\n"
     "для отступов из табуляции и пробелов в начале строк"},
    {IDC_SHOW_BOOKMARKS,
     "Показывать отступ слева редактора для отображения закладок.\r\n"
     "Закладки также могут устанавливаться кликом мыши по этой области"},
    {IDC_PAGE_SCROLL,
     "Когда курсор находится у верхней/нижней границы текста\r\n"
     "то при переходе курсором на строку выше/ниже происходит\r\n"
     "прокрутка текста на один экран вверх/вниз"},
    {IDC_EMBED_MENU,
     "Отображать пункт меню \"Tintra\" не в главном меню, а добавлять его к пункту\r\n"
     "меню \"Текст\", который появляется при открытии любого текстового документа"},
    {IDC_WORD_LIST,
     "Любые дополнительные слова которые будут\r\n"
     "подсвечиваться стилем \"Доп. ключевые слова\" "},
    {IDC_READ_ONLY,
     "Открывать текстовые документы конфигурации в режиме\r\n"
     "\"Только чтение\", т.е недоступными для редактирования"},
    {IDC_LINE_NUMBERS_RANGE,
     "Показывать номера строк через указанный промежуток\r\n"
     "например, только каждую пятую строку"},
    {IDC_BM_MARGIN_WIDTH, "Ширина в пикселях отступа для закладок"},
    {IDC_FOLD_MARGIN_WIDTH, "Ширина в пикселях отступа с маркерами свертки"},
    {IDC_TEXT_MARGIN_LEFT, "Ширина в пикселях отступа с левого края текста"},
    {IDC_TEXT_MARGIN_RIGHT, "Ширина в пикселях отступа с правого края текста"},
    {IDC_WORDS_AS_CLASSES,
     "Воспринимать доп. ключевые слова как объекты(классы).\r\n"
     "Например, если в списке есть слово \"спрНоменклатура\", то стилем "
     "\"Доп. ключевые слова\"\r\n"
     "будут также подсвечиваться все методы после точки \"ВыбратьЭлементы\", "
     "\"НайтиЭлемент\", ..."},
};

const char kBadWord[] = "Недопустимые символы в слове!";
const char kResetQuestion[] = "Все настройки будут сброшены в первоначальные. Продолжить?";
const char kRestartNeeded[] =
    "Для изменения положения меню необходимо перезапустить конфигуратор.";

// Independent of the locale: letters, digits, the underscore and everything from 0xC0 up, which in
// the Windows-1251 code page are the letters А to я. The parameter must be unsigned, since as a
// signed char those letters would be negative and fail the last test.
bool IsWordCharacter(unsigned char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '_' || ch >= 0xC0;
}

}  // namespace

INT_PTR CSettingsDlg::DoModal() {
    // Registers the rich-edit window class. Without it the sample control, and with it the dialog,
    // could not be created.
    AfxInitRichEdit();
    return CDialog::DoModal();
}

// Nothing here may own a destructor: a bad number ends the exchange by a jump.
void CSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The list boxes must be attached before ExchangeLists uses them. DDX_Control attaches a
    // control once and does nothing for it in later exchanges of the same opening.
    DDX_Control(pDX, IDC_STYLE_SAMPLE, m_wndSample);
    DDX_Control(pDX, IDC_STYLE_LIST, m_lbStyles);
    DDX_Control(pDX, IDC_WORD_LIST, m_lbWords);
    DDX_Control(pDX, IDC_WORD_EDIT, m_editWord);
    // When taking values, a field that cannot be read ends the exchange here: earlier members have
    // their new values, later ones keep the old, and ExchangeLists is not reached.
    for (int i = 0; i < ExchangeCount(); i++)
        ExchangeSetting(pDX, *FindSettingByControl(ExchangeControl(i)));
    ExchangeLists(pDX->m_bSaveAndValidate);
}

// The overload of DDX_Text follows the member's type and brings its range check: 300 in a BYTE
// field is refused with a message, where SetNumber would cut it to 44.
void CSettingsDlg::ExchangeSetting(CDataExchange* pDX, const SettingInfo& info) {
    switch (info.kind) {
    case skOnOff:
    case skFlag:
        DDX_Check(pDX, info.nControl, this->*info.pOnOff);
        break;
    case skUInt32:
        DDX_Text(pDX, info.nControl, this->*info.pUInt32);
        break;
    case skUInt8:
        DDX_Text(pDX, info.nControl, this->*info.pUInt8);
        break;
    case skInt16:
        DDX_Text(pDX, info.nControl, this->*info.pInt16);
        break;
    // The one skWords row has no control and so does not come this way; ExchangeLists moves it to
    // and from the list box.
    case skText:
    case skWords:
        DDX_Text(pDX, info.nControl, this->*info.pText);
        break;
    }
}

void CSettingsDlg::ExchangeLists(BOOL bSaveAndValidate) {
    if (bSaveAndValidate) {
        // Rebuilt from the list box: the entries "foo" and "bar" give "foo bar ", with the blank
        // after the last word too.
        CustomKeyWords.Empty();
        for (int i = 0; i < m_lbWords.GetCount(); i++) {
            CString strWord;
            m_lbWords.GetText(i, strWord);
            CustomKeyWords += strWord + " ";
        }
        for (int i = 0; i < SettingCount(); i++) {
            const SettingInfo& info = GetSettingInfo(i);
            // A setting that the dialog does not show keeps its value, even a 0.
            if (info.nControl == 0)
                continue;
            if (info.pText) {
                if (info.bEmptyIsDefault && (this->*info.pText).IsEmpty())
                    this->*info.pText = info.pszDefault;
            } else if (GetNumber(*this, info) == 0) {
                // A 0 in CaretWidth becomes 1. Where the row has no rule, nZeroInDialog is 0 and
                // the value stays, so a cleared check box remains off.
                SetNumber(*this, info, info.nZeroInDialog);
            }
        }
        return;
    }

    // Emptied first, because OnDefaults runs this again on lists that are already filled.
    m_lbWords.ResetContent();
    LPCSTR psz = CustomKeyWords;
    while (*psz) {
        LPCSTR pszEnd = psz;
        while (*pszEnd && *pszEnd != ' ')
            pszEnd++;
        CString strPiece(psz, static_cast<int>(pszEnd - psz));
        strPiece.Trim();
        // Each piece passes the same test as a typed word. One that fails, such as "1abc", is not
        // listed and so is gone from CustomKeyWords after the next OK.
        if (!strPiece.IsEmpty())
            AddCustomWord(strPiece);
        // Steps over the blank, but never past the terminating zero. Two blanks in a row give an
        // empty piece, which is skipped above.
        psz = *pszEnd ? pszEnd + 1 : pszEnd;
    }

    m_lbStyles.ResetContent();
    // Added in table order, so that m_nCurStyle selects the row of its own style; this holds as
    // long as the list box does not sort.
    for (int i = 0; i < StyleIndex::Count; i++)
        m_lbStyles.AddString(GetStyleInfo(i).pszListName);
    m_lbStyles.SetCurSel(m_nCurStyle);
    // SetCurSel sends no selection message, so the handler is called by hand to show the selected
    // style.
    OnSelchangeStyle();

    m_nEmbedMenuAtLoad = EmbedMenu;
}

// " foo_1 " is added as "foo_1"; an empty word, a leading digit or a character outside the set
// gives false and leaves the list alone. A word already in the list is not looked for.
bool CSettingsDlg::AddCustomWord(LPCSTR pszWord) {
    CString strWord(pszWord);
    strWord.Trim();
    if (strWord.IsEmpty() || (strWord[0] >= '0' && strWord[0] <= '9'))
        return false;
    for (int i = 0; i < strWord.GetLength(); i++) {
        if (!IsWordCharacter(static_cast<unsigned char>(strWord[i])))
            return false;
    }
    m_lbWords.AddString(strWord);
    return true;
}

void CSettingsDlg::OnAddWord() {
    CString strWord;
    m_editWord.GetWindowText(strWord);
    if (!strWord.IsEmpty() && !AddCustomWord(strWord))
        AfxMessageBox(kBadWord, MB_OK);
    // The text is selected whether or not the word was taken, so the next typing replaces it.
    m_editWord.SetFocus();
    m_editWord.SetSel(0, -1);
}

void CSettingsDlg::OnRemoveWord() {
    const int nSel = m_lbWords.GetCurSel();
    if (nSel == LB_ERR)
        return;
    m_lbWords.DeleteString(nSel);
    const int nCount = m_lbWords.GetCount();
    // Keeps a selection so that the button can be pressed repeatedly. Removing the last of five
    // rows (index 4) leaves four, and index 3 is selected.
    if (nCount > 0)
        m_lbWords.SetCurSel(nSel < nCount ? nSel : nCount - 1);
}

// The file is written even when a field stopped the exchange: it then holds the
// values taken up to that field, and the dialog stays open on it.
void CSettingsDlg::OnOK() {
    // Must come before the save: it moves the controls into the members, and closes the dialog
    // only if that succeeds.
    CDialog::OnOK();
    SaveSettings();
    if (EmbedMenu != m_nEmbedMenuAtLoad)
        AfxMessageBox(kRestartNeeded, MB_OK);
}

void CSettingsDlg::OnDefaults() {
    if (AfxMessageBox(kResetQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // The file goes first, so that LoadSettings finds none and gives the defaults; UpdateData then
    // shows them. The members change at once, so Cancel afterwards does not bring the old settings
    // back.
    DeleteFileA(g_strSettingsPath);
    LoadSettings();
    UpdateData(FALSE);
}

BOOL CSettingsDlg::OnInitDialog() {
    // The base call fills the controls through DoDataExchange.
    CDialog::OnInitDialog();
    AddToolTips();
    SetDescriptionFont();
    return TRUE;
}

void CSettingsDlg::AddToolTips() {
    m_pToolTip = new CToolTipCtrl;
    if (!m_pToolTip->Create(this)) {
        // The dialog works without tips: the NULL left here is what PreTranslateMessage and
        // OnDestroy test for.
        delete m_pToolTip;
        m_pToolTip = NULL;
        return;
    }
    // Milliseconds: a tip appears after a tenth of a second and stays for up to ten seconds.
    m_pToolTip->SetDelayTime(TTDT_INITIAL, 100);
    m_pToolTip->SetDelayTime(TTDT_AUTOPOP, 10000);
    // As wide as the screen, so that only the texts' own line breaks apply.
    m_pToolTip->SetMaxTipWidth(GetSystemMetrics(SM_CXFULLSCREEN));
    m_pToolTip->Activate(TRUE);
    for (const ToolTip& tip : kToolTips)
        m_pToolTip->AddTool(GetDlgItem(tip.nControl), tip.pszText);
}

BOOL CSettingsDlg::PreTranslateMessage(MSG* pMsg) {
    // The tooltip sees mouse messages only if they are passed on to it, and this has to happen
    // before the base class may consume them.
    if (m_pToolTip)
        m_pToolTip->RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

void CSettingsDlg::OnDestroy() {
    CDialog::OnDestroy();
    if (m_pToolTip) {
        m_pToolTip->DestroyWindow();
        // The next opening makes a new object, so this one would be lost if it were kept; NULL
        // also keeps the destructor from freeing it twice.
        delete m_pToolTip;
        m_pToolTip = NULL;
    }
}

LRESULT CSettingsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A high word of 0 covers menu commands and also plain button clicks, so OnSelForeCommand must
    // ignore identifiers that are not its own. Its result is not used: the message still goes on
    // to the base class.
    if (message == WM_COMMAND && HIWORD(wParam) == 0)
        OnSelForeCommand(LOWORD(wParam));
    // The answer to this message is the background brush, so it is returned directly and the base
    // class does not replace it. Other static controls take the normal path.
    if (message == WM_CTLCOLORSTATIC &&
        ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_STYLE_DESCRIPTION)
        return OnDescriptionColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    return CDialog::WindowProc(message, wParam, lParam);
}
