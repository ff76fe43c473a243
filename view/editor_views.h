// The plug-in's editor views among a document's views.
#pragma once

#include <afxwin.h>

#include "view/editor_view.h"

// The view as an editor view, or null for any other kind (compared by the address of
// the class record, since the record carries the host's own class name).
inline CVexiloView* AsEditorView(CObject* pObject) {
    if (!pObject || pObject->GetRuntimeClass() != RUNTIME_CLASS(CVexiloView))
        return nullptr;
    return static_cast<CVexiloView*>(pObject);
}

// Calls fn for each editor view in pDoc's view list, in list order.
template <typename TFn>
void ForEachEditorView(CDocument* pDoc, TFn fn) {
    if (!pDoc)
        return;
    POSITION pos = pDoc->GetFirstViewPosition();
    while (pos) {
        if (CVexiloView* pView = AsEditorView(pDoc->GetNextView(pos)))
            fn(*pView);
    }
}
