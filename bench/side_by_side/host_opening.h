// A module opened the host's way: a host document, a frame that makes the plug-in's
// editor view for it, and the frame's initial update, which runs the view's
// OnInitialUpdate. The frame stays hidden unless shown, as frames do while they open.
#ifndef BENCH_HOST_OPENING_H
#define BENCH_HOST_OPENING_H

#include <string>

#include "view/editor_view.h"

namespace bench {

class HostOpening {
public:
    // viewClass: the plug-in's view, or the host's own to see what the host itself costs.
    HostOpening(const std::string &text, const char *path, CRuntimeClass *viewClass = RUNTIME_CLASS(CVexiloView));
    ~HostOpening();
    HostOpening(const HostOpening &) = delete;
    HostOpening &operator=(const HostOpening &) = delete;

    // Opens the view, returning the milliseconds of the initial update; it stays open
    // until Close.
    double Open();
    void Close();
    double OpenAndClose();
    // Shows the open view's frame, so that its component paints (slow under Wine: not
    // for timed parts).
    void Show();

    CBodyTextDoc *Document() const { return doc; }
    CVexiloView *View() const;

private:
    CBodyTextDoc *doc;
    CRuntimeClass *viewClass;
    CFrameWnd *frame = nullptr;
};

// Marks what the views posted themselves to mark once their paint is over, as the
// message loop would next; the paint of the marks is the caller's.
void MarkPostedOccurrences();

}  // namespace bench

#endif
