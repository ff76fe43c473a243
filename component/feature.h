// The component's additions are features, each with its state in a class of its own. The
// window owns them and walks them: with every message on its way to Scintilla and with
// Scintilla's answer, with each change of the document as it is made, at the edges of the
// user's input, once the outermost call is over and before each paint. A feature talks to
// Scintilla and to the window only through the host it is given.
#ifndef COMPONENT_FEATURE_H
#define COMPONENT_FEATURE_H

#include <windows.h>

#include "Scintilla.h"

#include "scintilla_document.h"

namespace component {

class LexerBuiltin;

// One message to the component, sent to its window (fromWindow) or through its direct
// function.
struct Msg {
    unsigned int msg;
    uptr_t wParam;
    sptr_t lParam;
    bool fromWindow;
};

// The lines that lexer 90 has lexed since the last outermost call ended: none when the
// lexer is another or `first` > `last`.
struct LexedLines {
    LexerBuiltin *lexer = nullptr;
    Sci_Position first = 0;
    Sci_Position last = -1;
};

// What a feature reaches of the window it belongs to.
class FeatureHost {
public:
    // Scintilla itself, past every feature.
    virtual sptr_t Sci(unsigned int msg, uptr_t wParam = 0, sptr_t lParam = 0) = 0;
    virtual HWND Window() const noexcept = 0;
    // The document shown; null while the window changes documents.
    virtual Scintilla::Internal::Document *Doc() const noexcept = 0;
    // The lexer of the built-in language when it is the one chosen, else null.
    virtual LexerBuiltin *OwnLexer() = 0;
    // Sends the notification to the window's parent as WM_NOTIFY, filling in its header.
    virtual void Notify(SCNotification &scn) = 0;

protected:
    ~FeatureHost() = default;
};

class Feature {
public:
    explicit Feature(FeatureHost &host_) noexcept : host(host_) {}
    virtual ~Feature() = default;
    Feature(const Feature &) = delete;
    Feature &operator=(const Feature &) = delete;

    // A message on its way to Scintilla. True when the feature has answered it (in
    // `result`): then no later feature and not Scintilla sees it.
    virtual bool Handle(const Msg &, sptr_t &) { return false; }
    // Scintilla has answered a message that no feature answered; `result` may be amended.
    virtual void Answered(const Msg &, sptr_t &) {}
    // The document's text is about to change or has changed (an insertion or a deletion,
    // told before and after): told inside the change, so nothing may edit it here.
    virtual void Modified(const Scintilla::Internal::DocModification &) {}
    // The window's document has changed: the host's Doc() is the new one, or null while
    // the old one is let go.
    virtual void DocumentChanged() {}
    // A stretch of calls that were all the user's input (`byUser`) or all the program's
    // ends here: the next call is another's, or the outermost one ends.
    virtual void StretchEnds(bool) {}
    // The outermost call is over: what the feature shows catches up with its state and
    // with the lines lexed meanwhile.
    virtual void AfterCall(const LexedLines &) {}
    // The window is about to paint.
    virtual void Paint() {}

protected:
    FeatureHost &host;
};

}  // namespace component

#endif
