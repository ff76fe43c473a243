#include "component_window.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>

#include "component_ext.h"
#include "lexer_modules.h"

using Scintilla::Internal::DocModification;
using Scintilla::Internal::Document;
using Scintilla::FlagSet;
using Scintilla::ModificationFlags;

namespace component {

namespace {

WNDPROC scintillaProc = nullptr;
int scintillaExtra = 0;
ATOM classAtom = 0;

// The messages through which the user works the window: the keys, the mouse, the timer
// on which Scintilla carries a drag on past the window's edge, its context menu's commands.
bool IsUserInput(unsigned int msg) noexcept {
    return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) ||
           msg == WM_TIMER || msg == WM_COMMAND;
}

}  // namespace

bool ComponentWindow::RegisterClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(instance, L"Scintilla", &wc))
        return false;
    scintillaProc = wc.lpfnWndProc;
    scintillaExtra = wc.cbWndExtra;
    if (!UnregisterClassW(L"Scintilla", instance))
        return false;
    wc.cbSize = sizeof(wc);
    wc.hInstance = instance;
    wc.lpfnWndProc = WndProc;
    // Scintilla keeps its object in the first extra bytes, this class its own after them.
    wc.cbWndExtra = scintillaExtra + static_cast<int>(sizeof(ComponentWindow *));
    wc.lpszClassName = L"Scintilla";
    classAtom = RegisterClassExW(&wc);
    return classAtom != 0;
}

void ComponentWindow::UnregisterClass(HINSTANCE instance) {
    if (classAtom)
        UnregisterClassW(reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(classAtom)), instance);
    classAtom = 0;
}

ComponentWindow *ComponentWindow::FromWindow(HWND hwnd) noexcept {
    return reinterpret_cast<ComponentWindow *>(GetWindowLongPtrW(hwnd, scintillaExtra));
}

LRESULT CALLBACK ComponentWindow::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComponentWindow *self = FromWindow(hwnd);
    if (!self) {
        const LRESULT result = scintillaProc(hwnd, msg, wParam, lParam);
        if (msg == WM_CREATE && result != -1 && GetWindowLongPtrW(hwnd, 0) != 0) {
            try {
                self = new ComponentWindow(hwnd);
                SetWindowLongPtrW(hwnd, scintillaExtra, reinterpret_cast<LONG_PTR>(self));
            } catch (...) {
                return -1;
            }
        }
        return result;
    }
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, scintillaExtra, 0);
        delete self;
        return scintillaProc(hwnd, msg, wParam, lParam);
    }
    try {
        return self->Call(msg, wParam, lParam, true);
    } catch (...) {
        return 0;
    }
}

sptr_t ComponentWindow::DirectFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam) {
    ComponentWindow *self = reinterpret_cast<ComponentWindow *>(ptr);
    if (!self)
        return 0;
    try {
        return self->Call(msg, wParam, lParam, false);
    } catch (...) {
        return 0;
    }
}

sptr_t ComponentWindow::DirectStatusFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam,
                                             int *status) {
    const sptr_t result = DirectFunction(ptr, msg, wParam, lParam);
    ComponentWindow *self = reinterpret_cast<ComponentWindow *>(ptr);
    if (status)
        *status = self ? static_cast<int>(self->Sci(SCI_GETSTATUS)) : SC_STATUS_FAILURE;
    return result;
}

ComponentWindow::ComponentWindow(HWND hwnd_)
    : hwnd(hwnd_), send([this](unsigned int m, uptr_t w, sptr_t l) { return Sci(m, w, l); }) {
    sciFunction = reinterpret_cast<SciFnDirect>(scintillaProc(hwnd, SCI_GETDIRECTFUNCTION, 0, 0));
    sciPointer = scintillaProc(hwnd, SCI_GETDIRECTPOINTER, 0, 0);
    // Module texts are Windows-1251: one byte a character, Cyrillic fonts.
    Sci(SCI_SETCODEPAGE, 0);
    Sci(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_CYRILLIC);
    Sci(SCI_STYLECLEARALL);
    DefineModMarkers();
    AttachDocument();
}

ComponentWindow::~ComponentWindow() {
    DetachDocument();
}

void ComponentWindow::AttachDocument() {
    document = reinterpret_cast<Document *>(Sci(SCI_GETDOCPOINTER));
    if (document) {
        document->AddWatcher(this, nullptr);
        marks = ModMarks(document->LinesTotal());
    }
}

void ComponentWindow::DetachDocument() {
    if (document)
        document->RemoveWatcher(this, nullptr);
    document = nullptr;
    paired.Set({});
    paired.lexer = nullptr;
}

void ComponentWindow::NotifyDeleted(Document *doc, void *) noexcept {
    if (doc == document)
        document = nullptr;
}

void ComponentWindow::NotifyModified(Document *doc, DocModification mh, void *) {
    if (doc != document)
        return;
    // Told before the change itself: Scintilla, a watcher before this one, moves the
    // selection for the change and tells the owner, who may call here meanwhile.
    if (FlagSet(mh.modificationType, ModificationFlags::BeforeInsert) ||
        FlagSet(mh.modificationType, ModificationFlags::BeforeDelete))
        copyOnSelect.Edited();
    const bool inserted = FlagSet(mh.modificationType, ModificationFlags::InsertText);
    const bool deleted = FlagSet(mh.modificationType, ModificationFlags::DeleteText);
    if (!inserted && !deleted)
        return;
    const Sci::Line line = doc->SciLineFromPosition(mh.position);
    if (inserted)
        marks.Inserted(line, mh.linesAdded);
    else
        marks.Deleted(line, -mh.linesAdded);
    if (marks.Count() != doc->LinesTotal())
        marks.Resize(doc->LinesTotal());
    ShiftPairedWords(mh.position, mh.length, inserted);
}

sptr_t ComponentWindow::Call(unsigned int msg, uptr_t wParam, sptr_t lParam, bool fromWindow) {
    const bool byUser = fromWindow && IsUserInput(msg);
    // Whose a new selection is, the user's or the program's, is seen where the two meet:
    // a notification of the user's click may well be answered by a selection of the owner's.
    const bool watch = copyOnSelect.On() && (depth == 0 || byUser != userInput);
    const bool outerUserInput = userInput;  // false outside any call
    if (watch) {
        SeeSelection(outerUserInput);
        userInput = byUser;
    }
    sptr_t result = 0;
    depth++;
    try {
        if (!Handle(msg, wParam, lParam, result) &&
            !(fromWindow && HandleWindowMessage(msg, wParam, lParam, result))) {
            result = fromWindow ? scintillaProc(hwnd, msg, wParam, lParam) : Sci(msg, wParam, lParam);
        }
    } catch (...) {
        depth--;
        userInput = outerUserInput;
        throw;
    }
    depth--;
    if (watch)
        SeeSelection(byUser);
    userInput = outerUserInput;
    if (depth == 0)
        AfterCall();
    return result;
}

bool ComponentWindow::Handle(unsigned int msg, uptr_t wParam, sptr_t lParam, sptr_t &result) {
    switch (msg) {
    case SCI_GETDIRECTFUNCTION:
        result = reinterpret_cast<sptr_t>(DirectFunction);
        return true;
    case SCI_GETDIRECTSTATUSFUNCTION:
        // Scintilla's own would take this object's pointer for its own: answer ours.
        result = reinterpret_cast<sptr_t>(DirectStatusFunction);
        return true;
    case SCI_GETDIRECTPOINTER:
        result = reinterpret_cast<sptr_t>(this);
        return true;
    case SCI_SETLEXER:
        result = SetLexer(static_cast<int>(wParam));
        return true;
    case SCI_SETPROPERTY:
        result = SetProperty(reinterpret_cast<const char *>(wParam), reinterpret_cast<const char *>(lParam));
        return true;
    case SCI_SETKEYWORDS:
        result = SetKeywords(wParam, reinterpret_cast<const char *>(lParam));
        return true;
    case SCI_MARKERGET:
    case SCI_MARKERNEXT:
    case SCI_MARKERPREVIOUS:
    case SCI_MARKERHANDLEFROMLINE:
    case SCI_MARKERNUMBERFROMLINE:
        // Whoever reads markers sees the modified-line markers of every line, shown or not.
        ShowAllModMarks();
        return false;
    case SCI_SETILEXER:
        ForgetPairedWords();
        colours.Clear(send);
        return false;
    case SCI_SETDOCPOINTER:
        DetachDocument();
        result = Sci(msg, wParam, lParam);
        colours.Clear(send);
        AttachDocument();
        return true;
    case SCI_GETSTYLEAT:
        // The paired keywords are drawn in their own style but stay keywords to the caller.
        result = Sci(msg, wParam, lParam);
        if (result == STYLE_PAIREDWORD && paired.lexer)
            result = SCE_1C_KEYWORD;
        return true;
    case SCI_SETFOLDFLAGS:
        result = SetFoldFlags(static_cast<int>(wParam));
        return true;
    case SCI_SETSELFORE:
        result = SetSelFore(wParam, lParam);
        return true;
    case SCI_SETCARETLINEBACK:
        result = SetCaretLineBack(wParam, lParam);
        return true;
    case SCI_STYLESETBACK:
        result = Sci(msg, wParam, lParam);
        if (wParam == STYLE_MODIFIED || wParam == STYLE_MODIFIEDSAVED)
            DefineModMarkers();
        else if (wParam == STYLE_PAIREDWORD)
            UpdatePairedIndicator();
        return true;
    case SCI_STYLERESETDEFAULT:
        result = Sci(msg, wParam, lParam);
        Sci(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_CYRILLIC);
        return true;
    case SCI_GETFOLDSTATE:
        result = GetFoldState(reinterpret_cast<void *>(wParam));
        return true;
    case SCI_SETFOLDSTATE:
        result = SetFoldState(reinterpret_cast<void *>(wParam));
        return true;
    case SCI_FOLDKINDS:
        result = FoldKinds(static_cast<int>(wParam), static_cast<int>(lParam));
        return true;
    case SCI_EXPANDALL:
        result = ExpandAll();
        return true;
    case SCI_TOGGLEFOLDDEEP:
        result = ToggleFoldDeep(static_cast<Sci_Position>(wParam));
        return true;
    case SCI_HIGHLIGHTPAIREDWORD:
        result = HighlightPairedWord(lParam);
        return true;
    case SCI_SETLINENUMBERSTEP:
        result = SetLineNumberStep(static_cast<int>(wParam));
        return true;
    case SCI_MODMARKSSAVED:
        marks.Saved();
        result = 0;
        return true;
    case SCI_GETMODMARKS:
        result = GetModMarks(reinterpret_cast<void *>(wParam));
        return true;
    case SCI_SETMODMARKS:
        result = SetModMarks(reinterpret_cast<const void *>(wParam));
        return true;
    case SCI_NEXTMODLINE:
        result = marks.Next(static_cast<int>(wParam));
        return true;
    case SCI_PREVMODLINE:
        result = marks.Previous(static_cast<int>(wParam));
        return true;
    case SCI_RESETMODMARKS:
        marks.Reset();
        result = 0;
        return true;
    case SCI_ENABLECOPYONSELECT:
        copyOnSelect.Enable();
        result = 0;
        return true;
    }
    return false;
}

bool ComponentWindow::HandleWindowMessage(unsigned int msg, uptr_t wParam, sptr_t lParam, sptr_t &result) {
    switch (msg) {
    case WM_MOUSEMOVE:
        HintMouseMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return false;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KILLFOCUS:
        HintCancel();
        return false;
    case WM_TIMER:
        if (wParam == hintTimer) {
            HintTimer();
            result = 0;
            return true;
        }
        return false;
    case WM_PAINT:
        UpdateLineNumbers();
        ShowModMarksOnScreen();
        return false;
    }
    return false;
}

void ComponentWindow::AfterCall() {
    ShowModMarksAfterCall();
    ShowColourBlocks();
    if (copyOnSelect.On())
        CopySelection();
}

LexerBuiltin *ComponentWindow::OwnLexer() {
    return static_cast<LexerBuiltin *>(reinterpret_cast<void *>(
        Sci(SCI_PRIVATELEXERCALL, LexerBuiltin::privateCallSelf, 0)));
}

void ComponentWindow::EnsureStyledAll() {
    if (document)
        document->EnsureStyledTo(document->Length());
}

sptr_t ComponentWindow::SetLexer(int lexer) {
    Scintilla::ILexer5 *instance = CreateLexer(lexer);
    ForgetPairedWords();
    colours.Clear(send);
    Sci(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(instance));
    if (instance) {
        for (const auto &[key, value] : properties)
            Sci(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(key.c_str()), reinterpret_cast<sptr_t>(value.c_str()));
        for (size_t set = 0; set < keywordLists.size(); set++) {
            if (!keywordLists[set].empty())
                Sci(SCI_SETKEYWORDS, set, reinterpret_cast<sptr_t>(keywordLists[set].c_str()));
        }
    }
    return 0;
}

sptr_t ComponentWindow::SetProperty(const char *key, const char *value) {
    if (!key)
        return 0;
    properties[key] = value ? value : "";
    return Sci(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(key), reinterpret_cast<sptr_t>(value ? value : ""));
}

sptr_t ComponentWindow::SetKeywords(uptr_t set, const char *words) {
    if (set < keywordLists.size())
        keywordLists[set] = words ? words : "";
    return Sci(SCI_SETKEYWORDS, set, reinterpret_cast<sptr_t>(words ? words : ""));
}

sptr_t ComponentWindow::SetSelFore(uptr_t useSetting, sptr_t colour) {
    if (useSetting == 0 && colour == -1) {
        // Inverted selection: the text background turned around, the text in its colour.
        const sptr_t back = Sci(SCI_STYLEGETBACK, STYLE_DEFAULT);
        Sci(SCI_SETSELBACK, 1, ~back & 0xFFFFFF);
        return Sci(SCI_SETSELFORE, 1, back);
    }
    return Sci(SCI_SETSELFORE, useSetting, colour);
}

sptr_t ComponentWindow::SetCaretLineBack(uptr_t colour, sptr_t mode) {
    // -1: the paired keywords have the text background and the caret line covers them;
    // 0: their own background shows on the caret line too.
    paired.backOnCaretLine = mode != -1;
    UpdatePairedIndicator();
    return Sci(SCI_SETCARETLINEBACK, colour, 0);
}

void ComponentWindow::SeeSelection(bool byUser) {
    copyOnSelect.Seen(Sci(SCI_GETSELECTIONSTART), Sci(SCI_GETSELECTIONEND), byUser);
}

void ComponentWindow::CopySelection() {
    // While the mouse is still selecting, the selection is not finished yet.
    if (copyOnSelect.Wants(GetCapture() == hwnd))
        Sci(SCI_COPY);
}

}  // namespace component
