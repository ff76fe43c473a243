// An editor view in a process where the component was never loaded: the user is
// told, and the view still opens and closes without reaching a component.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

class WithoutComponent : public ViewFixture {
protected:
    WithoutComponent() { m_bLoadComponent = false; }
};

TEST_F(WithoutComponent, OpeningReportsTheFailureAndGoesOn) {
    ASSERT_EQ(GetModuleHandleA("Scintilla.dll"), nullptr);
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>("Перем А;\r\n", "C:\\t.txt");
    pDoc->SetBookMark(0, TRUE);
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetEditorWnd(), nullptr);

    const auto &boxes = CapturedMessageBoxes();
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].strText, "Fail to create CScintillaWnd");
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes[1].strText, "CVexiloView_OnInitialUpdate: Fail to create CScintillaWnd");
    EXPECT_EQ(boxes[1].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    // The text is the first thing the view would have sent.
    EXPECT_EQ(boxes[2].strText,
              "SendSciMessage: pDirectFunction or pDirectPointer is NULL while sending msg 2181");
    for (size_t i = 2; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].strText.rfind("SendSciMessage: ", 0), 0u) << boxes[i].strText;

    // The host side is untouched and the view closes like any other.
    EXPECT_EQ(pDoc->GetText(), "Перем А;\r\n");
    EXPECT_FALSE(pDoc->IsModified());
    Close();
    EXPECT_EQ(pDoc->GetFirstViewPosition(), nullptr);
}

}  // namespace
