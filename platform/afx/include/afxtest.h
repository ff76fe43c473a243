// afxtest.h: a hook of this build of the library for tests, not part of the class
// library proper.
//
// With a hook set, AfxMessageBox (and CWnd::MessageBox) shows nothing: it calls the
// hook with the text and the MB_ flags and returns what the hook returns (IDOK,
// IDYES, ...). AfxSetMessageBoxHook(NULL) shows message boxes again. Returns the hook
// that was set before.
#pragma once
#include "afx.h"

typedef int (AFXAPI* AFX_MESSAGEBOX_HOOK)(LPCSTR lpszText, UINT nType);
AFX_CORE_API AFX_MESSAGEBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK pfnHook);
