// The component's library missing from the process: every view says so, opens and
// closes without reaching a component, and the host's own editor underneath still
// edits and saves the module.
#include <fstream>
#include <iterator>
#include <string>

#include "../view/view_fixture.h"
#include "heap_check.h"

namespace {

class NoComponent : public ViewFixture {
protected:
    NoComponent() { m_bLoadComponent = false; }
};

TEST_F(NoComponent, EachViewSaysSoAndTheHostEditorStillEditsAndSaves) {
    ASSERT_EQ(GetModuleHandleA("Scintilla.dll"), nullptr);
    char szDir[MAX_PATH];
    GetTempPathA(MAX_PATH, szDir);
    const std::string path = std::string(szDir) + "vexilo_no_component.txt";
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>("Перем А;\r\n", path.c_str());
    // A bookmark is one more thing an opening view would pass to its component.
    pDoc->SetBookMark(0, TRUE);
    for (int nView = 0; nView < 2; nView++) {
        SCOPED_TRACE("view " + std::to_string(nView + 1));
        const std::string textBefore(pDoc->GetText());
        const BOOL bModifiedBefore = pDoc->IsModified();
        MessageBoxes().Clear();
        CVexiloView *pView = Open(pDoc);
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->GetEditorWnd(), nullptr);
        const auto &texts = MessageBoxes().Texts();
        const auto &types = MessageBoxes().Types();
        // Once each: the two creation failures and the first message that found no
        // component (the view's first, the set-up's), not one box for every message.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0], "Fail to create CScintillaWnd");
        EXPECT_EQ(types[0] & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(texts[1], "CVexiloView_OnInitialUpdate: Fail to create CScintillaWnd");
        EXPECT_EQ(types[1] & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(texts[2], "SendSciMessage: pDirectFunction or pDirectPointer is NULL while sending msg 2005");
        // Opening left the host's side as it was.
        EXPECT_EQ(std::string(pDoc->GetText()), textBefore);
        EXPECT_EQ(pDoc->IsModified(), bModifiedBefore);
        // Typing reaches the host's editor, which is the view's own window.
        pView->SetFocus();
        CPoint pt(0, 0);
        pDoc->SetSel(pt, pt);
        for (const char ch : std::string("Б"))
            pView->SendMessage(WM_CHAR, static_cast<unsigned char>(ch), 1);
        Close();
        EXPECT_EQ(pDoc->GetFirstViewPosition(), nullptr);
    }
    EXPECT_EQ(std::string(pDoc->GetText()), "ББПерем А;\r\n");
    EXPECT_EQ(pDoc->DoFileSave(), 1);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "ББПерем А;\r\n");
    in.close();
    DeleteFileA(path.c_str());
    EXPECT_TRUE(reliability::HeapsIntact());
}

}  // namespace
