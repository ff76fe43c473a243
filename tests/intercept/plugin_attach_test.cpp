// The plug-in as the Configurator meets it: Vexilo.dll loaded by the extension host
// and attached to a main frame; from then on a host splitter asked for the module
// view creates the plug-in's view.
#include "support/message_boxes.h"

#include <convig_service.h>
#include <plugin_loader.h>

#include <app_frame.h>
#include <text_document.h>
#include <text_editor.h>
#include <workbook.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

CAppFrame s_app("Конфигуратор");

HMODULE ModuleOf(const void* p) {
    HMODULE hModule = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCSTR>(p), &hModule);
    return hModule;
}

TEST(PluginAttach, AModuleSplitterCreatesThePluginsViewInPlaceOfTheHostView) {
    ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
    char szTemp[MAX_PATH];
    GetTempPathA(sizeof(szTemp), szTemp);
    CConvigService service;
    service.SetBaseDirectory(szTemp);

    MessageBoxCapture messages;
    ASSERT_TRUE(LoadPlugin(&service, "Vexilo.dll"));
    CFrameWnd* pMainFrame = new CFrameWnd;
    ASSERT_TRUE(pMainFrame->Create(nullptr, "Конфигуратор"));
    service.SetMainFrame(pMainFrame);
    EXPECT_EQ(service.AttachPlugins(pMainFrame), 1);
    // Every routine of the patch table was found in the stand-in libraries.
    EXPECT_TRUE(messages.Texts().empty());

    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "module"));
    CBodyTextDoc* pDoc = new CBodyTextDoc;
    pDoc->SetText("Процедура Тест()\r\nКонецПроцедуры\r\n");
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CBodyTextView);
    context.m_pCurrentDoc = pDoc;
    context.m_pCurrentFrame = pFrame;
    CWorkBookSplitter* pSplitter = new CWorkBookSplitter;
    ASSERT_TRUE(pSplitter->Create(pFrame, 2, 1, CSize(10, 10), &context));

    CWnd* pPane = pSplitter->GetPane(0, 0);
    ASSERT_NE(pPane, nullptr);
    CRuntimeClass* pClass = pPane->GetRuntimeClass();
    EXPECT_NE(pClass, RUNTIME_CLASS(CBodyTextView));
    EXPECT_STREQ(pClass->m_lpszClassName, "CBodyTextView");
    EXPECT_TRUE(pPane->IsKindOf(RUNTIME_CLASS(CBodyTextView)));
    EXPECT_EQ(ModuleOf(pClass), GetModuleHandleA("Vexilo.dll"));
    EXPECT_EQ(static_cast<CView*>(pPane)->GetDocument(), pDoc);
    EXPECT_TRUE(messages.Texts().empty());

    pFrame->DestroyWindow();
    pMainFrame->DestroyWindow();
}

}  // namespace
