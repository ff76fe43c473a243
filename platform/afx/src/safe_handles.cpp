// The GetSafe... accessors, which callers may use on a NULL object pointer as the class
// library allows. Compiled with null-pointer checks kept (see CMakeLists.txt).
#include "afxwin.h"

#pragma GCC diagnostic ignored "-Wnonnull-compare"

HWND CWnd::GetSafeHwnd() const { return this == NULL ? NULL : m_hWnd; }
HGDIOBJ CGdiObject::GetSafeHandle() const { return this == NULL ? NULL : m_hObject; }
HDC CDC::GetSafeHdc() const { return this == NULL ? NULL : m_hDC; }
HMENU CMenu::GetSafeHmenu() const { return this == NULL ? NULL : m_hMenu; }
