/*
 * Takes the place of Scintilla's window class and wraps each window in an object that sees
 * messages before Scintilla does. Window messages and direct calls meet in GuardedCall, which
 * stops exceptions, and Call, which tracks nesting and whether the user or the program is at work.
 * Pass then offers the message to the window's own Handle, to the features in order and last to
 * Scintilla. When the outermost call ends, AfterCall lets the features show what lexing changed.
 * The object also watches the current document and forwards its text changes to the features.
 */
#include "component_window.h"

#include <algorithm>
#include <new>

#include "block_faults_feature.h"
#include "colour_markers_feature.h"
#include "component_ext.h"
#include "copy_on_select_feature.h"
#include "fold_hints_feature.h"
#include "folding_feature.h"
#include "lexer_modules.h"
#include "line_number_step_feature.h"
#include "mod_marks_feature.h"
#include "paired_words_feature.h"

using Scintilla::FlagSet;
using Scintilla::ModificationFlags;
using Scintilla::Internal::DocModification;
using Scintilla::Internal::Document;

namespace component {

namespace {

// Both are filled by RegisterClass, which must run before a window of the class is made.
WNDPROC scintillaProc = nullptr;
int scintillaExtra = 0;
ATOM classAtom = 0;

// The Before kinds let features look at the text while it is still unchanged.
constexpr ModificationFlags textChanges = ModificationFlags::InsertText | ModificationFlags::DeleteText |
                                          ModificationFlags::BeforeInsert | ModificationFlags::BeforeDelete;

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
    // The count is also the offset of this class's own pointer: if Scintilla asks for 8 bytes, the
    // pointer starts at byte 8.
    scintillaExtra = wc.cbWndExtra;
    // The name has to be free before it is registered again. Windows refuses this while a window
    // of the class exists, so it must happen before the first one.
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

// Gives null until WM_CREATE has been handled and again from WM_NCDESTROY on, because Windows
// zeroes the extra bytes of a new window.
ComponentWindow *ComponentWindow::FromWindow(HWND hwnd) noexcept {
    return reinterpret_cast<ComponentWindow *>(GetWindowLongPtrW(hwnd, scintillaExtra));
}

LRESULT CALLBACK ComponentWindow::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComponentWindow *self = FromWindow(hwnd);
    if (!self) {
        const LRESULT result = scintillaProc(hwnd, msg, wParam, lParam);
        // Scintilla handles WM_CREATE first: the constructor sends it messages, so its object must
        // already be in place.
        if (msg == WM_CREATE && result != -1 && GetWindowLongPtrW(hwnd, 0) != 0) {
            try {
                self = new ComponentWindow(hwnd);
                SetWindowLongPtrW(hwnd, scintillaExtra, reinterpret_cast<LONG_PTR>(self));
            } catch (...) {
                // An answer of -1 to WM_CREATE makes the creation of the window fail.
                return -1;
            }
        }
        return result;
    }
    if (msg == WM_NCDESTROY) {
        // The pointer is cleared first, so that messages arriving from here on go straight to
        // Scintilla. The object is deleted before Scintilla sees the message, because its
        // destructor still sends to Scintilla while it detaches the document.
        SetWindowLongPtrW(hwnd, scintillaExtra, 0);
        delete self;
        return scintillaProc(hwnd, msg, wParam, lParam);
    }
    return self->GuardedCall(msg, wParam, lParam, true);
}

sptr_t ComponentWindow::DirectFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam) {
    ComponentWindow *self = reinterpret_cast<ComponentWindow *>(ptr);
    if (!self)
        return 0;
    // A direct call is passed as not from the window, so it counts as the program's work whatever
    // its message number.
    return self->GuardedCall(msg, wParam, lParam, false);
}

sptr_t ComponentWindow::DirectStatusFunction(sptr_t ptr, unsigned int msg, uptr_t wParam, sptr_t lParam,
                                             int *status) {
    const sptr_t result = DirectFunction(ptr, msg, wParam, lParam);
    ComponentWindow *self = reinterpret_cast<ComponentWindow *>(ptr);
    // Asked of Scintilla directly, so that reading the status does not count as another call and
    // run AfterCall again.
    if (status)
        *status = self ? static_cast<int>(self->Sci(SCI_GETSTATUS)) : SC_STATUS_FAILURE;
    return result;
}

ComponentWindow::ComponentWindow(HWND hwnd_) : hwnd(hwnd_) {
    // Asked of Scintilla's own procedure, since Handle answers these two messages with this
    // class's function and object.
    sciFunction = reinterpret_cast<SciFnDirect>(scintillaProc(hwnd, SCI_GETDIRECTFUNCTION, 0, 0));
    sciPointer = scintillaProc(hwnd, SCI_GETDIRECTPOINTER, 0, 0);
    // Module texts are Windows-1251: one byte a character, Cyrillic fonts.
    Sci(SCI_SETCODEPAGE, 0);
    Sci(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_CYRILLIC);
    // Copies the default style to the others, so the character set has to be set before it.
    Sci(SCI_STYLECLEARALL);
    // The order matters where features meet: the modified lines are shown before the colour
    // blocks, and the selection is copied last, once all else is shown.
    features.push_back(std::make_unique<LineNumberStepFeature>(*this));
    features.push_back(std::make_unique<ModMarksFeature>(*this));
    features.push_back(std::make_unique<PairedWordsFeature>(*this));
    features.push_back(std::make_unique<ColourMarkersFeature>(*this));
    features.push_back(std::make_unique<BlockFaultsFeature>(*this));
    features.push_back(std::make_unique<FoldingFeature>(*this));
    features.push_back(std::make_unique<FoldHintsFeature>(*this));
    features.push_back(std::make_unique<CopyOnSelectFeature>(*this));
    // Comes after the features are made, so that they hear of the first document as of any later
    // one.
    AttachDocument();
}

ComponentWindow::~ComponentWindow() {
    DetachDocument();
}

void ComponentWindow::AttachDocument() {
    document = reinterpret_cast<Document *>(Sci(SCI_GETDOCPOINTER));
    if (document)
        document->AddWatcher(this, nullptr);
    DocumentChanged();
}

void ComponentWindow::DetachDocument() {
    if (document)
        document->RemoveWatcher(this, nullptr);
    // Cleared before the features are told, so that they find no document during the change.
    document = nullptr;
    DocumentChanged();
}

void ComponentWindow::DocumentChanged() {
    for (const auto &feature : features)
        feature->DocumentChanged();
}

// The document is already going away, so its pointer is just dropped; DetachDocument then has no
// watcher to remove.
void ComponentWindow::NotifyDeleted(Document *doc, void *) noexcept {
    if (doc == document)
        document = nullptr;
}

void ComponentWindow::NotifyModified(Document *doc, DocModification mh, void *) {
    // Fold levels, markers and styles change a line at a time, while whole texts are
    // styled or folded: the features hear of the text's own changes only.
    if (doc != document || !FlagSet(mh.modificationType, textChanges))
        return;
    for (const auto &feature : features)
        feature->Modified(mh);
}

// Exceptions must not leave through the window procedure or the direct function, so they end here
// as a Scintilla status and an answer of 0.
sptr_t ComponentWindow::GuardedCall(unsigned int msg, uptr_t wParam, sptr_t lParam, bool fromWindow) noexcept {
    try {
        return Call(msg, wParam, lParam, fromWindow);
    } catch (const std::bad_alloc &) {
        Sci(SCI_SETSTATUS, SC_STATUS_BADALLOC);
    } catch (...) {
        Sci(SCI_SETSTATUS, SC_STATUS_FAILURE);
    }
    return 0;
}

// For example, a key press starts as an edge: the program's stretch ends and the user's begins. If
// the parent sends a message while the key is handled, that is an edge too: the user's stretch
// ends, the program's runs and ends, and userInput turns back to true. Messages nested in that one
// from the program are no edges.
sptr_t ComponentWindow::Call(unsigned int msg, uptr_t wParam, sptr_t lParam, bool fromWindow) {
    const bool byUser = fromWindow && IsUserInput(msg);
    const bool outerUserInput = userInput;  // false outside any call
    // The user's input and the program's calls meet here, or the outermost call starts.
    const bool edge = depth == 0 || byUser != userInput;
    if (edge) {
        for (const auto &feature : features)
            feature->StretchEnds(outerUserInput);
        userInput = byUser;
    }
    sptr_t result = 0;
    depth++;
    try {
        result = Pass(Msg{msg, wParam, lParam, fromWindow});
    } catch (...) {
        // Without this a throw would leave depth above 0, and AfterCall would not run after later
        // calls.
        depth--;
        userInput = outerUserInput;
        throw;
    }
    depth--;
    if (edge) {
        for (const auto &feature : features)
            feature->StretchEnds(byUser);
    }
    userInput = outerUserInput;
    // Nested calls leave the showing to the outermost one, so a message that sets off many others
    // is followed up once.
    if (depth == 0)
        AfterCall();
    return result;
}

// The first to return true ends the round, so Answered is called just for messages that Scintilla
// itself has handled.
sptr_t ComponentWindow::Pass(const Msg &m) {
    sptr_t result = 0;
    if (Handle(m, result))
        return result;
    for (const auto &feature : features) {
        if (feature->Handle(m, result))
            return result;
    }
    result = m.fromWindow ? scintillaProc(hwnd, m.msg, m.wParam, m.lParam) : Sci(m.msg, m.wParam, m.lParam);
    for (const auto &feature : features)
        feature->Answered(m, result);
    return result;
}

bool ComponentWindow::Handle(const Msg &m, sptr_t &result) {
    switch (m.msg) {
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
        result = SetLexer(static_cast<int>(m.wParam));
        return true;
    case SCI_SETPROPERTY:
        result = SetProperty(reinterpret_cast<const char *>(m.wParam), reinterpret_cast<const char *>(m.lParam));
        return true;
    case SCI_SETKEYWORDS:
        result = SetKeywords(m.wParam, reinterpret_cast<const char *>(m.lParam));
        return true;
    case SCI_SETDOCPOINTER:
        // The watcher must be removed while the old document surely exists: Scintilla releases it
        // on the switch, which may destroy it. The new pointer can be read only after that.
        DetachDocument();
        result = Sci(m.msg, m.wParam, m.lParam);
        AttachDocument();
        return true;
    case SCI_SETSELFORE:
        result = SetSelFore(m.wParam, m.lParam);
        return true;
    case SCI_LINESTATENEXT:
        result = LineStateNext(static_cast<Sci::Line>(m.wParam), static_cast<int>(m.lParam));
        return true;
    case SCI_STYLERESETDEFAULT:
        result = Sci(m.msg, m.wParam, m.lParam);
        // The reset also puts back Scintilla's own character set, so the Cyrillic one is set
        // again.
        Sci(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_CYRILLIC);
        return true;
    case WM_PAINT:
        if (m.fromWindow) {
            for (const auto &feature : features)
                feature->Paint();
        }
        // Left unanswered, so that Scintilla still paints after the features.
        return false;
    }
    return false;
}

Sci::Line ComponentWindow::LineStateNext(Sci::Line line, int mask) const {
    const Sci::Line lines = document ? document->LinesTotal() : 0;
    for (line = std::max<Sci::Line>(line, 0); line < lines; line++) {
        if (document->GetLineState(line) & mask)
            return line;
    }
    return -1;
}

void ComponentWindow::AfterCall() {
    LexedLines lexed;
    lexed.lexer = OwnLexer();
    // Taken once here and handed to all the features, so that they work on the same range.
    if (lexed.lexer)
        lexed.lexer->TakeLexedLines(lexed.first, lexed.last);
    for (const auto &feature : features)
        feature->AfterCall(lexed);
}

void ComponentWindow::Notify(SCNotification &scn) {
    scn.nmhdr.hwndFrom = hwnd;
    scn.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    // The parent answers before this returns and may send messages back. From within AfterCall,
    // where depth is 0, such a message counts as an outermost call and runs AfterCall again.
    SendMessageW(GetParent(hwnd), WM_NOTIFY, scn.nmhdr.idFrom, reinterpret_cast<LPARAM>(&scn));
}

// Asked anew each time, so no pointer to a replaced lexer is kept. The cast goes through void and
// adjusts nothing, so the lexer must answer with its address as a LexerBuiltin.
LexerBuiltin *ComponentWindow::OwnLexer() {
    return static_cast<LexerBuiltin *>(reinterpret_cast<void *>(
        Sci(SCI_PRIVATELEXERCALL, LexerBuiltin::privateCallSelf, 0)));
}

sptr_t ComponentWindow::SetLexer(int lexer) {
    Scintilla::ILexer5 *instance = CreateLexer(lexer);
    // Past the window's own answer, so that the features let go of the old lexer's work.
    Pass(Msg{SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(instance), false});
    // A new lexer knows nothing of earlier settings, so the remembered ones are sent again,
    // straight to Scintilla.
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
    // Remembered as well as sent, so a property set before there is a lexer, or under an earlier
    // one, reaches the next.
    properties[key] = value ? value : "";
    return Sci(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(key), reinterpret_cast<sptr_t>(value ? value : ""));
}

sptr_t ComponentWindow::SetKeywords(uptr_t set, const char *words) {
    // A set number beyond the lists is still passed on, but not remembered for the next lexer.
    if (set < keywordLists.size())
        keywordLists[set] = words ? words : "";
    return Sci(SCI_SETKEYWORDS, set, reinterpret_cast<sptr_t>(words ? words : ""));
}

sptr_t ComponentWindow::SetSelFore(uptr_t useSetting, sptr_t colour) {
    if (useSetting == 0 && colour == -1) {
        // Inverted selection: the text background turned around, the text in its colour.
        const sptr_t back = Sci(SCI_STYLEGETBACK, STYLE_DEFAULT);
        // The mask keeps the 24 colour bits: a white background, 0xFFFFFF, gives a black selection
        // with white text.
        Sci(SCI_SETSELBACK, 1, ~back & 0xFFFFFF);
        return Sci(SCI_SETSELFORE, 1, back);
    }
    return Sci(SCI_SETSELFORE, useSetting, colour);
}

}  // namespace component
