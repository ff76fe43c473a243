// Typing with the modified-line markers found against the saved text, and without them:
// a key in plain Scintilla with the component's marker feature watching its document
// (told of each change as it is made, brought up to date when the key's call is over and
// shown before the paint, as the component's window does), against the same key in plain
// Scintilla alone. Each key is taken back, untimed, as in the typing case.
#include "cases.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "component_ext.h"
#include "editors.h"
#include "marker_update.h"
#include "mod_marks_feature.h"

namespace bench {

namespace {

using Scintilla::Internal::DocModification;
using Scintilla::Internal::Document;

constexpr Scintilla::ModificationFlags textChanges =
    Scintilla::ModificationFlags::InsertText | Scintilla::ModificationFlags::DeleteText |
    Scintilla::ModificationFlags::BeforeInsert | Scintilla::ModificationFlags::BeforeDelete;

void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW);
}

// A plain editor whose document the marker feature watches.
class MarkedEditor final : public Scintilla::Internal::DocWatcher, public component::FeatureHost {
public:
    explicit MarkedEditor(const Editor &editor_)
        : editor(editor_), doc(reinterpret_cast<Document *>(editor.Call(SCI_GETDOCPOINTER))) {
        doc->AddWatcher(this, nullptr);
        feature.emplace(*this);
        feature->DocumentChanged();
    }
    ~MarkedEditor() override { doc->RemoveWatcher(this, nullptr); }
    MarkedEditor(const MarkedEditor &) = delete;
    MarkedEditor &operator=(const MarkedEditor &) = delete;

    // One outermost call, through the feature as the component's window makes it.
    sptr_t Send(unsigned int msg, uptr_t wParam = 0, sptr_t lParam = 0) {
        sptr_t result = 0;
        const component::Msg m{msg, wParam, lParam, false};
        if (!feature->Handle(m, result)) {
            result = editor.Call(msg, wParam, lParam);
            feature->Answered(m, result);
        }
        feature->AfterCall({});
        return result;
    }
    // Paints what the key made out of date, as the message loop would next.
    void PaintNow() {
        feature->Paint();
        bench::PaintNow(editor.Window());
    }

    sptr_t Sci(unsigned int msg, uptr_t wParam, sptr_t lParam) override { return editor.Call(msg, wParam, lParam); }
    HWND Window() const noexcept override { return editor.Window(); }
    Document *Doc() const noexcept override { return doc; }
    component::LexerBuiltin *OwnLexer() override { return nullptr; }
    void Notify(SCNotification &) override {}

    void NotifyModifyAttempt(Document *, void *) override {}
    void NotifySavePoint(Document *, void *, bool) override {}
    void NotifyModified(Document *, DocModification mh, void *) override {
        if (Scintilla::FlagSet(mh.modificationType, textChanges))
            feature->Modified(mh);
    }
    void NotifyDeleted(Document *, void *) noexcept override {}
    void NotifyStyleNeeded(Document *, void *, Sci::Position) override {}
    void NotifyErrorOccurred(Document *, void *, Scintilla::Status) override {}

private:
    const Editor &editor;
    Document *doc;
    std::optional<component::ModMarksFeature> feature;
};

template <class Key, class Undo> double MedianKey(int keys, Key key, Undo undo) {
    std::vector<double> each;
    each.reserve(static_cast<std::size_t>(keys));
    for (int i = 0; i < keys; i++) {
        const double start = NowMs();
        key();
        each.push_back(NowMs() - start);
        undo();
    }
    return StatsOf(each).median;
}

}  // namespace

void RunMarkedTyping(Context &context) {
    for (const int lines : {10000, 200000}) {
        if (!context.builtinText.count(lines))
            continue;
        const std::string &text = context.builtinText[lines];
        const sptr_t line = lines / 2;
        Editor plain(plainClass, context.parent);
        Editor marked(plainClass, context.parent);
        for (const Editor *editor : {&plain, &marked}) {
            editor->Call(SCI_SETMODEVENTMASK, pluginEventMask);
            editor->Call(SCI_SETTEXT, 0, text.c_str());
            SetUpBuiltinLexer(*editor, false);
            editor->Call(SCI_COLOURISE, 0, -1);
            editor->Call(SCI_SETMARGINWIDTHN, 1, 16);
        }
        MarkedEditor markers(marked);
        markers.Send(SCI_RESETMODMARKS);
        // Changes all over the module, one line in a hundred and the lines around the
        // caret, which the markers must be found against; the caret's line is changed too,
        // so that the keys leave its marker as it is.
        const std::size_t count = static_cast<std::size_t>(lines) + 1;
        unsigned char *block = static_cast<unsigned char *>(std::calloc(count, 1));
        for (std::size_t at = 50; at < count; at += 100)
            block[at] = SC_MODMARK_MODIFIED;
        for (std::size_t at = static_cast<std::size_t>(line) - 3; at <= static_cast<std::size_t>(line) + 3; at++)
            block[at] = SC_MODMARK_MODIFIED;
        markers.Send(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(block));
        std::free(block);
        const auto toLineEnd = [&](sptr_t at) {
            plain.Call(SCI_GOTOPOS, plain.Call(SCI_GETLINEENDPOSITION, at));
            markers.Send(SCI_GOTOPOS, marked.Call(SCI_GETLINEENDPOSITION, at));
            plain.Repaint();
            marked.Repaint();
        };

        // The two editors are children of one window at one place: the one typed into is
        // the one shown, or the other's paints would clip its own or add to them.
        const auto raise = [&](const Editor &editor) {
            const Editor &other = &editor == &plain ? marked : plain;
            ShowWindow(other.Window(), SW_HIDE);
            ShowWindow(editor.Window(), SW_SHOW);
            SetWindowPos(editor.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            editor.Repaint();
        };
        const auto typeMarked = [&](int keys, unsigned int msg, const char *typed) {
            raise(marked);
            return MedianKey(keys, [&] { markers.Send(msg, 0, reinterpret_cast<sptr_t>(typed)); markers.PaintNow(); },
                             [&] { markers.Send(SCI_DELETEBACK); markers.PaintNow(); });
        };
        const auto typePlain = [&](int keys, unsigned int msg, const char *typed) {
            raise(plain);
            return MedianKey(keys, [&] { plain.Call(msg, 0, typed); PaintNow(plain.Window()); },
                             [&] { plain.Call(SCI_DELETEBACK); PaintNow(plain.Window()); });
        };
        const int keys = context.keys;
        const int enters = std::max(keys / 10, 1);
        toLineEnd(line);
        context.report.Compare("marks.typing", lines,
                               {
                                   {"letter on a changed line, exact markers", [&] { return typeMarked(keys, SCI_REPLACESEL, "\xE6"); }},
                                   {"letter, no markers", [&] { return typePlain(keys, SCI_REPLACESEL, "\xE6"); }},
                               },
                               1, context.repeats);
        // An Enter repaints every line below it: fewer of them.
        context.report.Compare("marks.typing", lines,
                               {
                                   {"Enter, exact markers", [&] { return typeMarked(enters, SCI_NEWLINE, nullptr); }},
                                   {"Enter, no markers", [&] { return typePlain(enters, SCI_NEWLINE, nullptr); }},
                               },
                               1, context.repeats);
        // A saved line typed on and back: its marker comes and goes with every key.
        toLineEnd(line + 20);
        context.report.Compare("marks.typing", lines,
                               {
                                   {"letter on a saved line, exact markers", [&] { return typeMarked(keys, SCI_REPLACESEL, "\xE6"); }},
                                   {"the same letter and a marker added, no markers", [&] {
                                        raise(plain);
                                        return MedianKey(keys, [&] {
                                            plain.Call(SCI_REPLACESEL, 0, "\xE6");
                                            plain.Call(SCI_MARKERADD, line + 20, component::markerModified);
                                            PaintNow(plain.Window());
                                        }, [&] {
                                            plain.Call(SCI_DELETEBACK);
                                            plain.Call(SCI_MARKERDELETE, line + 20, component::markerModified);
                                            PaintNow(plain.Window());
                                        });
                                    }},
                                   {"letter on line 20 below, no markers", [&] { return typePlain(keys, SCI_REPLACESEL, "\xE6"); }},
                               },
                               2, context.repeats);
    }
}

}  // namespace bench
