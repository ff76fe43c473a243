/*
 * Keeps one document alive while frames come and go around it, so the same text can be opened and
 * timed repeatedly. Each opening first closes the previous frame, and only the initial update is
 * timed.
 */
#include "host_opening.h"

#include "measure.h"
#include "view/completion.h"

namespace bench {

HostOpening::HostOpening(const std::string &text, const char *path, CRuntimeClass *viewClass_)
    : doc(new CBodyTextDoc), viewClass(viewClass_) {
    // Otherwise MFC deletes the document with its last view, and reopening or the destructor would
    // use a dead pointer.
    doc->m_bAutoDelete = FALSE;
    doc->SetText(text.c_str());
    doc->SetPathName(path, FALSE);
}

HostOpening::~HostOpening() {
    Close();
    delete doc;
}

double HostOpening::Open() {
    Close();
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = doc;
    frame = new CFrameWnd;
    if (!frame->Create(NULL, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), NULL, NULL, 0, &context)) {
        // The frame deletes itself when creation fails, so the pointer is only dropped.
        frame = nullptr;
        return 0;
    }
    const double start = NowMs();
    frame->InitialUpdateFrame(doc, FALSE);
    return NowMs() - start;
}

void HostOpening::Close() {
    if (frame)
        frame->DestroyWindow();
    frame = nullptr;
}

double HostOpening::OpenAndClose() {
    const double ms = Open();
    Close();
    return ms;
}

void HostOpening::Show() {
    if (!frame)
        return;
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
}

CVexiloView *HostOpening::View() const {
    POSITION pos = doc->GetFirstViewPosition();
    CView *view = pos ? doc->GetNextView(pos) : nullptr;
    // Also null when the host's own view is open.
    return view && view->IsKindOf(RUNTIME_CLASS(CVexiloView)) ? static_cast<CVexiloView *>(view) : nullptr;
}

void MarkPostedOccurrences() {
    MSG msg;
    // A null window matches this message for any window of the thread.
    while (PeekMessageA(&msg, nullptr, MarkOccurrencesMessage(), MarkOccurrencesMessage(), PM_REMOVE))
        DispatchMessageA(&msg);
}

}  // namespace bench
