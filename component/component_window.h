// One window of the editing component: Scintilla's own window, superclassed. Every message,
// sent to the window or through the direct function, passes here first: the window answers
// what belongs to it (its direct function, the lexer and its settings, the document), walks
// its features (feature.h) with the rest, and hands on to Scintilla what none answered.
#ifndef COMPONENT_COMPONENT_WINDOW_H
#define COMPONENT_COMPONENT_WINDOW_H

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scintilla.h"

#include "feature.h"
#include "lexer_builtin.h"
#include "scintilla_document.h"

namespace component {

class ComponentWindow final : public Scintilla::Internal::DocWatcher, public FeatureHost {
public:
    // Replaces the window class "Scintilla" that Scintilla registered with its superclass.
    static bool RegisterClass(HINSTANCE instance);
    static void UnregisterClass(HINSTANCE instance);

    ComponentWindow(const ComponentWindow &) = delete;
    ComponentWindow &operator=(const ComponentWindow &) = delete;

    // FeatureHost.
    sptr_t Sci(unsigned int msg, uptr_t wParam = 0, sptr_t lParam = 0) override {
        return sciFunction(sciPointer, msg, wParam, lParam);
    }
    HWND Window() const noexcept override { return hwnd; }
    Scintilla::Internal::Document *Doc() const noexcept override { return document; }
    LexerBuiltin *OwnLexer() override;
    void Notify(SCNotification &scn) override;

private:
    explicit ComponentWindow(HWND hwnd);
    ~ComponentWindow() override;

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static sptr_t DirectFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam);
    static sptr_t DirectStatusFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam,
                                       int *status);
    static ComponentWindow *FromWindow(HWND hwnd) noexcept;

    // The call as the features and Scintilla see it, guarded as Scintilla guards its own:
    // what escapes it sets the component's status, and the answer is 0.
    sptr_t GuardedCall(unsigned int msg, uptr_t wParam, sptr_t lParam, bool fromWindow) noexcept;
    sptr_t Call(unsigned int msg, uptr_t wParam, sptr_t lParam, bool fromWindow);
    // One message past the window's own: the features, then Scintilla.
    sptr_t Pass(const Msg &m);
    bool Handle(const Msg &m, sptr_t &result);
    void AfterCall();

    // Lexers and text.
    sptr_t SetLexer(int lexer);
    sptr_t SetProperty(const char *key, const char *value);
    sptr_t SetKeywords(uptr_t set, const char *words);
    void AttachDocument();
    void DetachDocument();
    void DocumentChanged();
    Sci::Line LineStateNext(Sci::Line line, int mask) const;

    // Appearance.
    sptr_t SetSelFore(uptr_t useSetting, sptr_t colour);

    // DocWatcher: the document reports its modifications while it makes them.
    void NotifyModifyAttempt(Scintilla::Internal::Document *, void *) override {}
    void NotifySavePoint(Scintilla::Internal::Document *, void *, bool) override {}
    void NotifyModified(Scintilla::Internal::Document *doc, Scintilla::Internal::DocModification mh,
                        void *) override;
    void NotifyDeleted(Scintilla::Internal::Document *doc, void *) noexcept override;
    void NotifyStyleNeeded(Scintilla::Internal::Document *, void *, Sci::Position) override {}
    void NotifyErrorOccurred(Scintilla::Internal::Document *, void *, Scintilla::Status) override {}

    HWND hwnd;
    SciFnDirect sciFunction = nullptr;
    sptr_t sciPointer = 0;
    Scintilla::Internal::Document *document = nullptr;
    int depth = 0;
    // The innermost call under way is the user's input, not a message of the program's.
    bool userInput = false;

    // Properties and keyword lists outlive the lexer, as they did when lexers were chosen by
    // number: callers set them before SCI_SETLEXER, and every lexer chosen later gets them.
    std::map<std::string, std::string> properties;
    std::array<std::string, KEYWORDSET_MAX + 1> keywordLists;

    // In the order they are walked.
    std::vector<std::unique_ptr<Feature>> features;
};

}  // namespace component

#endif
