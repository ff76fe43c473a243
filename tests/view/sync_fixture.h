// Editor views over host documents with the host routines patched, as after attach:
// one document may be shown in several views, each in a frame of its own.
#pragma once

#include <string>
#include <vector>

#include "support/host_after_attach.h"
#include "support/pump.h"
#include "view_fixture.h"

class SyncFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        AttachToHost();
    }
    void TearDown() override {
        CloseViews();
        ViewFixture::TearDown();
    }

    // A further view of pDoc in a frame of its own.
    CVexiloView *OpenView(CDocument *pDoc) {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CVexiloView);
        context.m_pCurrentDoc = pDoc;
        CFrameWnd *pFrame = new CFrameWnd;
        const int nLeft = 40 * static_cast<int>(m_frames.size());
        if (!pFrame->Create(NULL, "view", WS_OVERLAPPEDWINDOW, CRect(nLeft, 0, nLeft + 500, 400),
                            NULL, NULL, 0, &context))
            return nullptr;
        m_frames.push_back(pFrame);
        pFrame->InitialUpdateFrame(pDoc, FALSE);
        CVexiloView *pView = nullptr;
        POSITION pos = pDoc->GetFirstViewPosition();
        while (pos) {
            CView *p = pDoc->GetNextView(pos);
            if (p->GetParentFrame() == pFrame)
                pView = static_cast<CVexiloView *>(p);
        }
        Pump();
        return pView;
    }
    void CloseView(CVexiloView *pView) {
        for (size_t i = 0; i < m_frames.size(); ++i) {
            if (pView->GetParentFrame() == m_frames[i]) {
                m_frames[i]->DestroyWindow();
                m_frames.erase(m_frames.begin() + static_cast<long>(i));
                return;
            }
        }
    }
    void CloseViews() {
        for (CFrameWnd *pFrame : m_frames)
            pFrame->DestroyWindow();
        m_frames.clear();
    }

    // Lets every component paint and every window handle what is queued: a component
    // reports its selection when it paints. The frames stay hidden (showing a window
    // costs seconds here), so the components are asked to paint directly.
    void Pump() {
        for (int nRound = 0; nRound < 2; ++nRound) {
            for (CFrameWnd *pFrame : m_frames) {
                CWnd *pPane = pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
                CWnd *pEditor = pPane ? pPane->GetDlgItem(10017) : nullptr;
                if (pEditor)
                    pEditor->SendMessage(WM_PAINT, 0, 0);
            }
            PumpMessages();
        }
    }

    static void SetEditorSel(CVexiloView *pView, int nAnchor, int nCaret) {
        pView->SendSciMessage(SCI_SETSEL, nAnchor, nCaret);
    }
    static int Pos(CVexiloView *pView, int nCol, int nLine) {
        return pView->m_wndEditor.PositionAt(nCol, nLine);
    }
    static std::string HostText(CTextDocument *pDoc) {
        return std::string(static_cast<LPCSTR>(pDoc->GetText()));
    }
    // The host editor's selection and the component's, both in text order.
    static void Selections(CVexiloView *pView, CPoint &ptHost1, CPoint &ptHost2, CPoint &ptEd1,
                           CPoint &ptEd2) {
        ptHost1 = pView->m_ptSelStart;
        ptHost2 = pView->m_ptSelEnd;
        if (ptHost1.y > ptHost2.y || (ptHost1.y == ptHost2.y && ptHost1.x > ptHost2.x))
            std::swap(ptHost1, ptHost2);
        ptEd1 = pView->m_wndEditor.PointAt(
            static_cast<int>(pView->SendSciMessage(SCI_GETSELECTIONSTART)));
        ptEd2 = pView->m_wndEditor.PointAt(
            static_cast<int>(pView->SendSciMessage(SCI_GETSELECTIONEND)));
    }

    // A click in the fold margin on a line, with the modifiers the component reports.
    void ClickFoldMargin(CVexiloView *pView, int nLine, int nModifiers) {
        SCNotification scn = {};
        scn.nmhdr.hwndFrom = pView->m_wndEditor.GetSafeHwnd();
        scn.nmhdr.idFrom = 10017;
        scn.nmhdr.code = SCN_MARGINCLICK;
        scn.margin = 2;
        scn.position = Pos(pView, 0, nLine);
        scn.modifiers = nModifiers;
        pView->SendMessage(WM_NOTIFY, 10017, reinterpret_cast<LPARAM>(&scn));
        Pump();
    }
    // The bookmarked lines of the host document, and those the margin of a view shows.
    static std::vector<int> HostBookmarks(CTextDocument *pDoc) {
        std::vector<int> lines;
        for (int nLine = pDoc->GetNextBookMark(-1); nLine >= 0 && (lines.empty() || nLine > lines.back());
             nLine = pDoc->GetNextBookMark(nLine))
            lines.push_back(nLine);
        return lines;
    }
    static std::vector<int> MarginBookmarks(CVexiloView *pView) {
        std::vector<int> lines;
        for (int nLine = static_cast<int>(pView->SendSciMessage(SCI_MARKERNEXT, 0, 1)); nLine >= 0;
             nLine = static_cast<int>(pView->SendSciMessage(SCI_MARKERNEXT, nLine + 1, 1)))
            lines.push_back(nLine);
        return lines;
    }

    std::vector<CFrameWnd *> m_frames;
};
