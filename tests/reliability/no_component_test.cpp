// The component's library missing from the process: every view says so, and the
// host's own editor underneath still edits and saves the module.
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
    for (int nView = 0; nView < 2; nView++) {
        CapturedMessageBoxes().clear();
        CVexiloView *pView = Open(pDoc);
        ASSERT_NE(pView, nullptr);
        const auto &boxes = CapturedMessageBoxes();
        // Once each: the two creation failures and the first message that found no
        // component (the view's first, the text), not one box for every message.
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0].strText, "Fail to create CScintillaWnd");
        EXPECT_EQ(boxes[1].strText, "CVexiloView_OnInitialUpdate: Fail to create CScintillaWnd");
        EXPECT_EQ(boxes[2].strText,
                  "SendSciMessage: pDirectFunction or pDirectPointer is NULL while sending msg 2181");
        // Typing reaches the host's editor, which is the view's own window.
        pView->SetFocus();
        CPoint pt(0, 0);
        pDoc->SetSel(pt, pt);
        for (const char ch : std::string("Б"))
            pView->SendMessage(WM_CHAR, static_cast<unsigned char>(ch), 1);
        Close();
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
