// Dialogs from a template of an extension library, with data exchange of each kind; a
// bad number stops the exchange with the library's message and the focus on the field.
#include <afxwin.h>

#include "support/message_boxes.h"
#include "ext/testext.h"
#include <gtest/gtest.h>
#include <string>

namespace {

const UINT WM_CHECK_AFTER_FAILURE = WM_APP + 1;

// Exchange runs in both directions through DoDataExchange. With m_bDriveModal set the dialog also
// drives itself: OnInitDialog fills in one bad value and posts OK, and OnCheckAfterFailure records
// the state, mends the value and posts OK again.
class CExchangeDlg : public CDialog {
public:
    CExchangeDlg() : CDialog(IDD_EXCHANGE) {}

    CListBox m_wndItems;
    CString m_strName = "старое";
    UINT m_nCount = 1;
    BYTE m_nLevel = 2;
    short m_nOffset = 3;
    int m_bEnabled = 0;
    // Counts the exchanges towards the members that reached the end. A field that fails leaves
    // DoDataExchange by an exception, so the increment is skipped.
    int m_nCompletedToMembers = 0;

    // Set by the modal test.
    bool m_bDriveModal = false;
    std::string m_strShownName;
    bool m_bFocusOnLevel = false;
    std::string m_strStateAfterFailure;

protected:
    // The order of the calls is part of what the test checks: name and count come before the level
    // field, offset and check box after it, so a bad level leaves the last two members untouched.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_ITEMS, m_wndItems);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDX_Text(pDX, IDC_LEVEL, m_nLevel);
        DDX_Text(pDX, IDC_OFFSET, m_nOffset);
        DDX_Check(pDX, IDC_ENABLED, m_bEnabled);
        // The flag is FALSE while the controls are being filled, so the first exchange at start-up
        // is not counted.
        if (pDX->m_bSaveAndValidate)
            m_nCompletedToMembers++;
    }

    BOOL OnInitDialog() override {
        // The base call does the first exchange, which attaches m_wndItems and fills the controls;
        // reading the name or adding list items before it would find neither ready.
        CDialog::OnInitDialog();
        if (m_bDriveModal) {
            CString strName;
            GetDlgItemText(IDC_NAME, strName);
            m_strShownName = (LPCSTR)strName;
            m_wndItems.AddString("один");
            m_wndItems.AddString("два");
            SetDlgItemText(IDC_NAME, "новое");
            SetDlgItemText(IDC_COUNT, "4000000000");
            // 300 does not fit a BYTE (0 to 255), so the first OK fails at this field; the values
            // around it are good.
            SetDlgItemText(IDC_LEVEL, "300");
            SetDlgItemText(IDC_OFFSET, "-5");
            CheckDlgButton(IDC_ENABLED, BST_CHECKED);
            // Posted, not sent, so OK is handled after OnInitDialog has returned and the modal
            // loop is running.
            PostMessage(WM_COMMAND, IDOK, 0);
        }
        return TRUE;
    }

    // Reached through a message posted while the error box is shown, so it is not run inside the
    // box callback; it looks at the focus and members the failed exchange left behind.
    afx_msg LRESULT OnCheckAfterFailure(WPARAM, LPARAM) {
        m_bFocusOnLevel = ::GetFocus() == ::GetDlgItem(m_hWnd, IDC_LEVEL);
        char state[200];
        // After the failure this gives "новое 4000000000 2 3 0 0 items=2": new name and count, the
        // initial 2, 3 and 0, no completed exchange, and the two strings added to the list.
        snprintf(state, sizeof(state), "%s %u %u %d %d %d items=%d", (LPCSTR)m_strName, m_nCount, m_nLevel,
            m_nOffset, m_bEnabled, m_nCompletedToMembers, m_wndItems.GetCount());
        m_strStateAfterFailure = state;
        // 200 fits a BYTE, so the second OK carries the exchange through and closes the dialog.
        SetDlgItemText(IDC_LEVEL, "200");
        PostMessage(WM_COMMAND, IDOK, 0);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExchangeDlg, CDialog)
    ON_MESSAGE(WM_CHECK_AFTER_FAILURE, OnCheckAfterFailure)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    // The library has to be loaded before a dialog is created, because IDD_EXCHANGE is found
    // through its resources; the second assertion proves the program has no such template to fall
    // back on.
    void SetUp() override {
        m_hExtension = ::LoadLibraryA("afx_testext.dll");
        ASSERT_NE(nullptr, m_hExtension);
        // The template is the extension library's alone.
        ASSERT_EQ(nullptr, ::FindResourceA(::GetModuleHandleA(NULL), MAKEINTRESOURCE(IDD_EXCHANGE), RT_DIALOG));
    }
    HMODULE m_hExtension = nullptr;
};

}

TEST_F(DialogTest, BadNumberStopsTheExchangeUntilItIsMended) {
    MessageBoxCapture boxes;
    CExchangeDlg dlg;
    dlg.m_bDriveModal = true;
    boxes.onShow = [&dlg](const std::string&) {
        dlg.PostMessage(WM_CHECK_AFTER_FAILURE);
        return IDOK;
    };

    EXPECT_EQ(IDOK, dlg.DoModal());

    EXPECT_EQ("старое", dlg.m_strShownName);   // towards the controls first
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_EQ(AFX_TEXT_PARSE_BYTE, boxes.Texts()[0]);
    EXPECT_TRUE(dlg.m_bFocusOnLevel);
    // Bound before the bad field: new values; from it on: the old ones; the rest of the
    // exchange did not run.
    EXPECT_EQ("новое 4000000000 2 3 0 0 items=2", dlg.m_strStateAfterFailure);

    EXPECT_STREQ("новое", dlg.m_strName);
    EXPECT_EQ(4000000000u, dlg.m_nCount);
    EXPECT_EQ(200, dlg.m_nLevel);
    EXPECT_EQ(-5, dlg.m_nOffset);
    EXPECT_EQ(1, dlg.m_bEnabled);
    EXPECT_EQ(1, dlg.m_nCompletedToMembers);
    EXPECT_EQ(nullptr, dlg.m_wndItems.m_hWnd);   // the control went with the dialog
}

TEST_F(DialogTest, NumberFieldsAcceptWholeNumbersOfTheirKindOnly) {
    struct Case {
        int nIDC;
        const char* text;
        bool ok;
        long long value;
    };
    const Case cases[] = {
        { IDC_COUNT, " 12 ", true, 12 },
        { IDC_COUNT, "+7", true, 7 },
        { IDC_COUNT, "4294967295", true, 4294967295LL },
        { IDC_COUNT, "4294967296", false, 0 },
        { IDC_COUNT, "99999999999999999999", false, 0 },
        { IDC_COUNT, "-1", false, 0 },
        { IDC_COUNT, "", false, 0 },
        { IDC_COUNT, "12a", false, 0 },
        { IDC_LEVEL, "255", true, 255 },
        { IDC_LEVEL, "256", false, 0 },
        { IDC_LEVEL, "-1", false, 0 },
        { IDC_OFFSET, "-32768", true, -32768 },
        { IDC_OFFSET, "32767", true, 32767 },
        { IDC_OFFSET, "32768", false, 0 },
        { IDC_OFFSET, "0x10", false, 0 },
    };
    MessageBoxCapture boxes;
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nIDC) + " \"" + c.text + "\"");
        dlg.SetDlgItemText(IDC_COUNT, "1");
        dlg.SetDlgItemText(IDC_LEVEL, "1");
        dlg.SetDlgItemText(IDC_OFFSET, "1");
        dlg.SetDlgItemText(c.nIDC, c.text);
        boxes.Clear();
        EXPECT_EQ(c.ok, (bool)dlg.UpdateData(TRUE));
        if (c.ok) {
            long long value = c.nIDC == IDC_COUNT ? (long long)dlg.m_nCount
                : c.nIDC == IDC_LEVEL ? (long long)dlg.m_nLevel : (long long)dlg.m_nOffset;
            EXPECT_EQ(c.value, value);
            EXPECT_TRUE(boxes.Texts().empty());
        } else {
            const char* expected = c.nIDC == IDC_COUNT ? AFX_TEXT_PARSE_UINT
                : c.nIDC == IDC_LEVEL ? AFX_TEXT_PARSE_BYTE : AFX_TEXT_PARSE_INT;
            ASSERT_EQ(1u, boxes.Texts().size());
            EXPECT_EQ(expected, boxes.Texts()[0]);
        }
    }
    dlg.DestroyWindow();
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
    // An ID with no template: DoModal reports the failure as -1, which no button ID returns.
    CDialog dlg(9999);
    EXPECT_EQ(-1, dlg.DoModal());
}

// A library's dialog class takes the library's own template even when the program has
// one under the same ID; a dialog of the program's takes the program's.
TEST_F(DialogTest, TemplateOfTheModuleThatOwnsTheDialog) {
    typedef CDialog* (*NewDialogFn)();
    // The factory is exported with C linkage, so it can be looked up by its plain name.
    NewDialogFn pfnNew = (NewDialogFn)(void*)::GetProcAddress(m_hExtension, "NewOwnedDialog");
    ASSERT_NE(nullptr, pfnNew);
    CDialog* pLibraryDialog = pfnNew();
    ASSERT_TRUE(pLibraryDialog->Create(IDD_OWNED));
    CString strCaption;
    pLibraryDialog->GetWindowText(strCaption);
    EXPECT_STREQ("Расширение", strCaption);
    pLibraryDialog->DestroyWindow();
    // Destroying the window does not delete a CDialog object, so the one made by the factory is
    // deleted here.
    delete pLibraryDialog;

    // The same ID 201 as above; only the module that owns the dialog class differs, and the
    // caption tells which template was used.
    CDialog programDialog(IDD_OWNED);
    ASSERT_TRUE(programDialog.Create(IDD_OWNED));
    programDialog.GetWindowText(strCaption);
    EXPECT_STREQ("Программа", strCaption);
    programDialog.DestroyWindow();
}
