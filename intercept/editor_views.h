// The plug-in's editor views as the hooks find them.
#pragma once

#include <afxwin.h>

#include "view/editor_views.h"

// "CBodyTextDoc", "CMDDescriptionDoc" or "CWBModuleDoc": the documents whose text
// the editor views show.
BOOL IsTextDocumentClass(const CObject* pDoc);
