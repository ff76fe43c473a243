// One window of the editing component: Scintilla's own window, superclassed. Every message,
// sent to the window or through the direct function, passes here first; the component's
// additions are answered here and everything else goes on to Scintilla.
#ifndef COMPONENT_COMPONENT_WINDOW_H
#define COMPONENT_COMPONENT_WINDOW_H

#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "Scintilla.h"

#include "scintilla_document.h"

#include "colour_markers.h"
#include "copy_on_select.h"
#include "fold_hints.h"
#include "lexer_builtin.h"
#include "line_number_step.h"
#include "mod_marks.h"
#include "paired_words.h"

namespace component {

class ComponentWindow : public Scintilla::Internal::DocWatcher {
public:
    // Replaces the window class "Scintilla" that Scintilla registered with its superclass.
    static bool RegisterClass(HINSTANCE instance);
    static void UnregisterClass(HINSTANCE instance);

    ComponentWindow(const ComponentWindow &) = delete;
    ComponentWindow &operator=(const ComponentWindow &) = delete;

private:
    explicit ComponentWindow(HWND hwnd);
    ~ComponentWindow() override;

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static sptr_t DirectFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam);
    static sptr_t DirectStatusFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam,
                                       int *status);
    static ComponentWindow *FromWindow(HWND hwnd) noexcept;

    sptr_t Call(unsigned int msg, uptr_t wParam, sptr_t lParam, bool fromWindow);
    bool Handle(unsigned int msg, uptr_t wParam, sptr_t lParam, sptr_t &result);
    bool HandleWindowMessage(unsigned int msg, uptr_t wParam, sptr_t lParam, sptr_t &result);
    // Scintilla itself, past our additions.
    sptr_t Sci(unsigned int msg, uptr_t wParam = 0, sptr_t lParam = 0) {
        return sciFunction(sciPointer, msg, wParam, lParam);
    }
    // Brings what the component shows in line with its state once the outermost call ends.
    void AfterCall();
    LexerBuiltin *OwnLexer();
    void EnsureStyledAll();

    // Lexers and text.
    sptr_t SetLexer(int lexer);
    sptr_t SetProperty(const char *key, const char *value);
    sptr_t SetKeywords(uptr_t set, const char *words);
    void AttachDocument();
    void DetachDocument();

    // Folding.
    sptr_t GetFoldState(void *block);
    sptr_t SetFoldState(void *block);
    sptr_t FoldKinds(int kinds, int limit);
    sptr_t ExpandAll();
    sptr_t ToggleFoldDeep(Sci_Position line);
    sptr_t SetFoldFlags(int flags);

    // Modified-line markers.
    sptr_t GetModMarks(void *block);
    sptr_t SetModMarks(const void *block);
    // Brings the markers of the stale lines among `first` to `last` in line with the marks.
    void ShowModMarks(std::ptrdiff_t first, std::ptrdiff_t last);
    void ShowAllModMarks() { ShowModMarks(0, marks.Count() - 1); }
    void ShowModMarksAfterCall();
    void ShowModMarksOnScreen();
    void DefineModMarkers();
    void DeleteMarker(sptr_t line, int marker);

    // Colour blocks.
    void ShowColourBlocks();

    // Paired keywords.
    sptr_t HighlightPairedWord(Sci_Position position);
    void ApplyPairedWords(const PairedWords::Ranges &ranges);
    void ShiftPairedWords(Sci_Position position, Sci_Position length, bool inserted);
    void ForgetPairedWords();
    void UpdatePairedIndicator();

    // Appearance.
    sptr_t SetSelFore(uptr_t useSetting, sptr_t colour);
    sptr_t SetCaretLineBack(uptr_t colour, sptr_t mode);
    // Notes whose the selection is now; copies the user's once it is finished.
    void SeeSelection(bool byUser);
    void CopySelection();
    sptr_t SetLineNumberStep(int step);
    void UpdateLineNumbers();

    // Fold hints.
    void HintMouseMove(int x, int y);
    void HintTimer();
    void HintCancel();
    Sci_Position HintLineAt(int x, int y);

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

    // Scintilla itself as the feature classes call it.
    const ColourMarkers::Send send;

    ModMarks marks;
    ColourMarkers colours;
    PairedWords paired;
    CopyOnSelect copyOnSelect;
    LineNumberStep lineNumbers;
    FoldHints hints;
    static constexpr UINT_PTR hintTimer = 0x7E11;
};

}  // namespace component

#endif
