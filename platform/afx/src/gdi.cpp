// Device contexts, GDI objects and menus. Objects made by FromHandle are temporary:
// they are deleted at the next idle moment of the message loop.
#include "afxwin.h"
#include "dispatch.h"
#include <map>

// Wraps device contexts, GDI objects and menus in C++ objects that hold one system handle each.
// Create calls pass the new handle to Attach, which refuses a null handle or a second one;
// destructors free whatever is still attached, and Detach gives a handle up without freeing it.
// The FromHandle functions look up or add a wrapper in a map keyed by handle, and
// AfxDeleteGdiTempObjects empties those maps, clearing the handle before it deletes the wrapper.
// Contexts bound to a window must detach their handle before the CDC destructor runs, which would
// otherwise delete it.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// Remembers wrappers by handle, so that repeated lookups of one handle between two cleanups yield
// the same object.
template <class Handle, class Object>
struct TempMap {
    std::map<Handle, Object*> objects;

    Object* Lookup(Handle h) {
        auto it = objects.find(h);
        return it == objects.end() ? NULL : it->second;
    }
    void Add(Handle h, Object* p) { objects[h] = p; }
    // Swaps the map out before the caller deletes its contents, so the stored map is already empty
    // while the loop runs and a lookup cannot return a deleted wrapper.
    std::map<Handle, Object*> Take() {
        std::map<Handle, Object*> taken;
        taken.swap(objects);
        return taken;
    }
};

// Built on the first call, so its use does not depend on the order in which static objects are set
// up.
TempMap<HDC, CDC>& DcMap() {
    static TempMap<HDC, CDC> map;
    return map;
}

TempMap<HGDIOBJ, CGdiObject>& GdiMap() {
    static TempMap<HGDIOBJ, CGdiObject> map;
    return map;
}

TempMap<HMENU, CMenu>& MenuMap() {
    static TempMap<HMENU, CMenu> map;
    return map;
}

template <class Object, class Handle>
Object* TempGdiObject(Handle h) {
    if (h == NULL)
        return NULL;
    CGdiObject* p = GdiMap().Lookup((HGDIOBJ)h);
    if (p == NULL) {
        p = new Object;
        p->m_hObject = (HGDIOBJ)h;
        GdiMap().Add((HGDIOBJ)h, p);
    }
    return (Object*)p;
}

}

// Must run when nobody still holds a pointer from FromHandle, SelectObject or GetSubMenu: the
// wrappers die here while their system objects live on.
void AfxDeleteGdiTempObjects() {
    for (auto& entry : DcMap().Take()) {
        entry.second->m_hDC = entry.second->m_hAttribDC = NULL;
        delete entry.second;
    }
    for (auto& entry : GdiMap().Take()) {
        entry.second->m_hObject = NULL;
        delete entry.second;
    }
    for (auto& entry : MenuMap().Take()) {
        entry.second->m_hMenu = NULL;
        delete entry.second;
    }
}

/////////////////////////////////////////////////////////////////////////////
// GDI objects

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == NULL || m_hObject != NULL)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    m_hObject = NULL;
    return hObject;
}

// Detach runs before the system call, so the wrapper is empty even if the deletion fails, and a
// second call returns FALSE.
BOOL CGdiObject::DeleteObject() {
    if (m_hObject == NULL)
        return FALSE;
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

CFont* PASCAL CFont::FromHandle(HFONT hFont) { return TempGdiObject<CFont>(hFont); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirectA(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
    BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
        cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}

// Converts the size to pixels with the vertical resolution of pDC, or of the screen if pDC is
// NULL. 720 is 72 points per inch times ten: a size of 120 at 96 dpi gives 120 * 96 / 720 = 16,
// stored as -16. The minus sign asks for character height rather than cell height. A face name
// longer than LF_FACESIZE - 1 characters is cut off.
BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC) {
    LOGFONT logFont;
    memset(&logFont, 0, sizeof(logFont));
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    HDC hDC = pDC != NULL ? pDC->m_hAttribDC : ::GetDC(NULL);
    // nPointSize is in tenths of a point.
    logFont.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 720);
    if (pDC == NULL)
        ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&logFont);
}

CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) { return TempGdiObject<CBrush>(hBrush); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) { return Attach(::CreatePen(nPenStyle, nWidth, crColor)); }

/////////////////////////////////////////////////////////////////////////////
// Device contexts

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL) {}

CDC::~CDC() {
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC hDC) {
    if (hDC == NULL)
        return NULL;
    CDC* pDC = DcMap().Lookup(hDC);
    if (pDC == NULL) {
        pDC = new CDC;
        pDC->m_hDC = pDC->m_hAttribDC = hDC;
        DcMap().Add(hDC, pDC);
    }
    return pDC;
}

BOOL CDC::Attach(HDC hDC) {
    if (hDC == NULL || m_hDC != NULL)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    m_hDC = m_hAttribDC = NULL;
    return hDC;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC->GetSafeHdc())); }

BOOL CDC::DeleteDC() {
    if (m_hDC == NULL)
        return FALSE;
    return ::DeleteDC(Detach());
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    HGDIOBJ hOld = ::SelectObject(m_hDC, ::GetStockObject(nIndex));
    return TempGdiObject<CGdiObject>(hOld);
}

// The result wraps the object that was selected before. Use it to select that object again before
// the next cleanup of temporary objects; do not store it.
CFont* CDC::SelectObject(CFont* pFont) { return TempGdiObject<CFont>((HFONT)::SelectObject(m_hDC, pFont->GetSafeHandle())); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return TempGdiObject<CBrush>((HBRUSH)::SelectObject(m_hDC, pBrush->GetSafeHandle())); }
CPen* CDC::SelectObject(CPen* pPen) { return TempGdiObject<CPen>((HPEN)::SelectObject(m_hDC, pPen->GetSafeHandle())); }

// Draws no text: an empty string with ETO_OPAQUE fills the rectangle with the background colour,
// which needs no brush. The old background colour is put back afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    COLORREF crOld = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, crOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

// Measures with the attribute context and the font selected there. If the call fails, the size
// stays 0 by 0.
CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    SIZE size = { 0, 0 };
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

// Lives for one WM_PAINT: BeginPaint validates the update region, and the destructor must call
// EndPaint with the same window and m_ps. Detach follows so that the base destructor finds no
// handle to delete.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

// A NULL pWnd gives the context of the whole screen. In the destructor Detach both supplies the
// handle to release and keeps the base destructor from deleting it.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { Attach(::GetDC(m_hWnd)); }
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }

/////////////////////////////////////////////////////////////////////////////
// Menus

CMenu::CMenu() : m_hMenu(NULL) {}
CMenu::~CMenu() { DestroyMenu(); }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
    if (hMenu == NULL)
        return NULL;
    CMenu* pMenu = MenuMap().Lookup(hMenu);
    if (pMenu == NULL) {
        pMenu = new CMenu;
        pMenu->m_hMenu = hMenu;
        MenuMap().Add(hMenu, pMenu);
    }
    return pMenu;
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (hMenu == NULL || m_hMenu != NULL)
        return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    m_hMenu = NULL;
    return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName) {
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    return Attach(::LoadMenuA(hInst, lpszResourceName));
}

// Also called by the destructor, so a menu whose handle was handed to a window must be detached
// first if it is to outlive this object.
BOOL CMenu::DestroyMenu() {
    if (m_hMenu == NULL)
        return FALSE;
    return ::DestroyMenu(Detach());
}

// Text beyond 255 characters is cut off, since the buffer also holds the terminating null. On
// failure the string becomes empty and the system's result is returned unchanged.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    char buffer[256];
    int nLen = ::GetMenuStringA(m_hMenu, nIDItem, buffer, (int)sizeof(buffer), nFlags);
    rString = CString(buffer, nLen > 0 ? nLen : 0);
    return nLen;
}

// The wrapper is temporary and does not own the popup, which belongs to its parent menu. A
// position without a popup gives NULL.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}
