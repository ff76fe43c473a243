// Runtime-class records: names (chosen freely), the base chain and dynamic creation.
#include <afxwin.h>
#include <afxext.h>
#include <gtest/gtest.h>

namespace {

// DYNCREATE, unlike DYNAMIC, puts a factory into the record, which is what CreateObject uses.
class CTestDocument : public CDocument {
    DECLARE_DYNCREATE(CTestDocument)
};
IMPLEMENT_DYNCREATE(CTestDocument, CDocument)

// A replacement view whose record carries the name of the class it stands in for.
class CStandInView : public CView {
    DECLARE_DYNCREATE(CStandInView)
public:
    // CView leaves OnDraw pure virtual; without this override the class would be abstract and its
    // factory could not compile.
    void OnDraw(CDC*) override {}
};
// Only the recorded name differs; the record itself stays separate, so comparing RUNTIME_CLASS
// pointers still tells the classes apart.
IMPLEMENT_DYNCREATE_NAMED(CStandInView, CView, "CBodyTextView")

}

TEST(RuntimeClassTest, NamesAndDerivation) {
    EXPECT_STREQ("CBodyTextView", RUNTIME_CLASS(CStandInView)->m_lpszClassName);
    EXPECT_STREQ("CSplitterWnd", RUNTIME_CLASS(CSplitterWnd)->m_lpszClassName);
    EXPECT_STREQ("CMDIChildWnd", RUNTIME_CLASS(CMDIChildWnd)->m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(CView), RUNTIME_CLASS(CStandInView)->GetBaseClass());
    EXPECT_EQ(RUNTIME_CLASS(CWnd), RUNTIME_CLASS(CSplitterWnd)->GetBaseClass());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->GetBaseClass());
    // The walk follows the base records: CStandInView, CView, CWnd, CCmdTarget. It goes upwards
    // only, so the reverse question below is false.
    EXPECT_TRUE(RUNTIME_CLASS(CStandInView)->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_FALSE(RUNTIME_CLASS(CView)->IsDerivedFrom(RUNTIME_CLASS(CStandInView)));
    EXPECT_EQ((int)sizeof(CStandInView), RUNTIME_CLASS(CStandInView)->m_nObjectSize);
}

TEST(RuntimeClassTest, DynamicCreation) {
    // CreateObject returns a new heap object that the caller owns, hence the delete.
    CObject* pObject = RUNTIME_CLASS(CTestDocument)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_EQ(RUNTIME_CLASS(CTestDocument), pObject->GetRuntimeClass());
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CWnd)));
    delete pObject;

    CObject* pView = RUNTIME_CLASS(CStandInView)->CreateObject();
    ASSERT_NE(nullptr, pView);
    // The object reports the name given in its record, not its C++ class name.
    EXPECT_STREQ("CBodyTextView", pView->GetRuntimeClass()->m_lpszClassName);
    delete pView;

    // Classes without a factory create nothing.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CSplitterWnd)->CreateObject());
    // CView is abstract, so it can have no factory.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CView)->CreateObject());
}
