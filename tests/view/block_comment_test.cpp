// Commenting and uncommenting a block by Shift and Ctrl+Shift with a click in the fold
// margin, and the bookmarks of every view after the host's line commands: the views
// show the host's bookmarks, however the host moved them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sync_fixture.h"

namespace {

class BlockComment : public SyncFixture {
protected:
    CVexiloView *OpenText(const char *pszText) {
        m_pDoc = NewDoc<CBodyTextDoc>(pszText, "C:\\m.txt");
        CVexiloView *pView = OpenView(m_pDoc);
        if (pView)
            pView->SendSciMessage(SCI_EXPANDALL);
        return pView;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int nLine = 0; nLine < m_pDoc->GetLineCount(); nLine++)
            lines.push_back(static_cast<LPCSTR>(m_pDoc->GetLine(nLine)));
        return lines;
    }

    CBodyTextDoc *m_pDoc = nullptr;
};

// Each case: a text, the line clicked, and the lines that commenting there takes.
struct RoundTrip {
    const char *pszName;
    const char *pszText;
    int nLine;
    int nFirst;
    int nLast;
};

const RoundTrip aRoundTrips[] = {
    {"description above the procedure",
     "// Выводит служебное сообщение.\r\nПроцедура Отладка(Текст) Экспорт\r\n\tЕсли А = 1 Тогда\r\n"
     "\t\tСообщить(Текст);\r\n\tКонецЕсли;\r\nКонецПроцедуры\r\n",
     1, 1, 5},
    {"condition of that procedure, clicked inside",
     "// Выводит служебное сообщение.\r\nПроцедура Отладка(Текст) Экспорт\r\n\tЕсли А = 1 Тогда\r\n"
     "\t\tСообщить(Текст);\r\n\tКонецЕсли;\r\nКонецПроцедуры\r\n",
     3, 2, 4},
    {"description that starts with a keyword",
     "// Возвращает курс валюты.\r\n// Если курс не задан, возвращает 1.\r\nФункция Курс(В)\r\n"
     "\tВозврат 1;\r\nКонецФункции\r\n",
     2, 2, 4},
    {"comments below the block and inside it",
     "Процедура А()\r\n\t// внутри\r\n\tБ();\r\nКонецПроцедуры\r\n// Описание следующей\r\n"
     "Процедура Б()\r\nКонецПроцедуры\r\n",
     0, 0, 3},
    {"condition between comments inside a procedure",
     "Процедура А()\r\n\t// до\r\n\tЕсли Б Тогда\r\n\t\tВ();\r\n\tКонецЕсли;\r\n\t// после\r\n"
     "КонецПроцедуры\r\n",
     2, 2, 4},
    {"the other branch of a condition, clicked inside",
     "Если А = 1 Тогда\r\n\tБ();\r\nИначе\r\n\t// другое\r\n\tВ();\r\nКонецЕсли;\r\n", 4, 2, 4},
    {"a line outside any block, under a comment that starts with a keyword",
     "// Если нужно, поменять.\r\nПерем А;\r\n// и ниже\r\nПерем Б;\r\n", 1, 1, 1},
    {"a comment block of its own",
     "// первая\r\n// вторая\r\nПроцедура А()\r\nКонецПроцедуры\r\n", 0, 0, 1},
    {"the end of a condition under a comment that would open one",
     "Перем А;\r\n// Если описание\r\n\tКонецЕсли;\r\nКонецПроцедуры\r\n", 2, 2, 2},
    {"a line between comments that would make a condition of it",
     "// Если А Тогда\r\nБ();\r\n// КонецЕсли;\r\n", 1, 1, 1},
    {"the empty last line of a condition left open", "Если А Тогда\r\n\tБ();\r\n", 2, 0, 1},
    {"procedure in a user block with a description",
     "//{ Группа\r\n// описание\r\nПроцедура А()\r\nКонецПроцедуры\r\n//}\r\n", 2, 2, 3},
};

TEST_F(BlockComment, UncommentingWhereABlockWasCommentedGivesTheTextBack) {
    for (const RoundTrip &trip : aRoundTrips) {
        SCOPED_TRACE(trip.pszName);
        CVexiloView *pView = OpenText(trip.pszText);
        ASSERT_NE(pView, nullptr);
        const std::vector<std::string> original = Lines();
        ClickFoldMargin(pView, trip.nLine, SCMOD_SHIFT);
        for (int nLine = 0; nLine < static_cast<int>(original.size()); nLine++) {
            const bool bTaken = nLine >= trip.nFirst && nLine <= trip.nLast;
            EXPECT_EQ(Lines()[nLine], bTaken ? "//" + original[nLine] : original[nLine]) << nLine;
        }
        ClickFoldMargin(pView, trip.nLine, SCMOD_SHIFT | SCMOD_CTRL);
        EXPECT_EQ(HostText(m_pDoc), trip.pszText);
        EXPECT_EQ(EditorText(pView), trip.pszText);
        CloseViews();
    }
}

const char szFunction[] =
    "Перем Т;\r\n"
    "Функция ПроверитьОстатки()\r\n"
    "\tВыбратьСтроки();\r\n"
    "\tПока ПолучитьСтроку() = 1 Цикл\r\n"
    "\t\tЕсли Остаток < Количество Тогда\r\n"
    "\t\t\tТ.НоваяСтрока();\r\n"
    "\t\tКонецЕсли;\r\n"
    "\tКонецЦикла;\r\n"
    "КонецФункции\r\n"
    "Процедура ОбработкаПроведения()\r\n"
    "КонецПроцедуры\r\n";

// A bookmark inside a block that is commented and one below it, in two views: after
// each host command both margins show the host's bookmarks, and so does a third view.
TEST_F(BlockComment, EveryViewShowsTheHostsBookmarksAfterEachHostCommand) {
    CVexiloView *pFirst = OpenText(szFunction);
    CVexiloView *pSecond = OpenView(m_pDoc);
    ASSERT_TRUE(pFirst && pSecond);
    pSecond->SendSciMessage(SCI_EXPANDALL);
    m_pDoc->SetBookMark(4, TRUE);
    m_pDoc->SetBookMark(9, TRUE);
    const auto expectHostBookmarks = [this](const char *pszAfter, std::vector<CVexiloView *> views) {
        for (CVexiloView *pView : views)
            EXPECT_EQ(MarginBookmarks(pView), HostBookmarks(m_pDoc)) << "after " << pszAfter;
    };
    ClickFoldMargin(pFirst, 1, SCMOD_SHIFT);
    ASSERT_EQ(m_pDoc->GetLine(8), "//КонецФункции");
    expectHostBookmarks("commenting", {pFirst, pSecond});
    pFirst->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    Pump();
    ASSERT_EQ(HostText(m_pDoc), szFunction);
    expectHostBookmarks("undo", {pFirst, pSecond});
    ClickFoldMargin(pSecond, 1, SCMOD_SHIFT);
    ClickFoldMargin(pFirst, 1, SCMOD_SHIFT | SCMOD_CTRL);
    ASSERT_EQ(HostText(m_pDoc), szFunction);
    expectHostBookmarks("uncommenting", {pFirst, pSecond});
    // Whole lines replaced by as many: the host keeps their bookmarks on the first.
    m_pDoc->SetBookMark(5, TRUE);
    pFirst->m_strFind = "\t\tЕсли Остаток < Количество Тогда\r\n";
    pFirst->m_strReplace = "\t\tЕсли Остаток <= Количество Тогда\r\n";
    EXPECT_EQ(pFirst->ReplaceAll(), 1);
    Pump();
    expectHostBookmarks("replace all", {pFirst, pSecond, OpenView(m_pDoc)});
}

// A character the component types itself over the whole text: the component drops its
// markers with the text, the host keeps the bookmark on the first line.
TEST_F(BlockComment, TypingOverTheWholeTextKeepsTheHostsBookmarkInBothViews) {
    CVexiloView *pFirst = OpenText("Перем А;");
    CVexiloView *pSecond = OpenView(m_pDoc);
    ASSERT_TRUE(pFirst && pSecond);
    m_pDoc->SetBookMark(0, TRUE);
    SetEditorSel(pSecond, 0, static_cast<int>(pSecond->SendSciMessage(SCI_GETLENGTH)));
    Pump();
    pSecond->m_wndEditor.SendMessage(WM_CHAR, ')', 1);
    Pump();
    ASSERT_EQ(HostText(m_pDoc), ")");
    for (CVexiloView *pView : {pFirst, pSecond})
        EXPECT_EQ(MarginBookmarks(pView), HostBookmarks(m_pDoc));
}

}  // namespace
