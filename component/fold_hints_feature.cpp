/*
 * Turns a mouse resting on the field beside a collapsed fold header into SCN_FOLDHINT for the
 * parent. A move looks up the line whose field is under the mouse and, when that line is a new
 * one, restarts a timer. When the timer fires, the remembered point is looked up again, since the
 * text may have scrolled or unfolded meanwhile. Mouse and key messages are only watched and go on,
 * while SCI_SETFOLDFLAGS and the hint timer's own message are answered here.
 */
#include "fold_hints_feature.h"

#include "component_ext.h"

namespace component {

namespace {

constexpr char hintText[] = "...";
// Scintilla's dwell time when none is set means "never"; hints then wait this long.
constexpr int defaultHintDelay = 500;
constexpr UINT_PTR hintTimer = 0x7E11;

}  // namespace

bool FoldHintsFeature::Handle(const Msg &m, sptr_t &result) {
    if (m.msg == SCI_SETFOLDFLAGS) {
        result = SetFoldFlags(static_cast<int>(m.wParam));
        return true;
    }
    if (!m.fromWindow)
        return false;
    switch (m.msg) {
    case WM_MOUSEMOVE:
        // The coordinates are signed: with the mouse captured and left of the window, a low word
        // of 0xFFFB must become -5, not 65531.
        MouseMove(static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)));
        return false;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KILLFOCUS:
        Cancel();
        return false;
    case WM_TIMER:
        // Other ids go on, as Scintilla runs timers on the same window.
        if (m.wParam != hintTimer)
            return false;
        Timer();
        result = 0;
        return true;
    }
    return false;
}

sptr_t FoldHintsFeature::SetFoldFlags(int flags) {
    hints.SetOn((flags & SC_FOLDFLAG_HINTS) != 0);
    if (hints.On()) {
        host.Sci(SCI_SETDEFAULTFOLDDISPLAYTEXT, 0, reinterpret_cast<sptr_t>(hintText));
        host.Sci(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_BOXED);
    } else {
        host.Sci(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_HIDDEN);
        Cancel();
    }
    // The hint bit is the component's own, so Scintilla gets the flags without it.
    return host.Sci(SCI_SETFOLDFLAGS, flags & ~SC_FOLDFLAG_HINTS);
}

Sci_Position FoldHintsFeature::LineAt(int x, int y) {
    if (!hints.On())
        return -1;
    const sptr_t position = host.Sci(SCI_POSITIONFROMPOINT, x, y);
    const sptr_t line = host.Sci(SCI_LINEFROMPOSITION, position);
    if (!(host.Sci(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) || host.Sci(SCI_GETFOLDEXPANDED, line) ||
        !host.Sci(SCI_GETLINEVISIBLE, line))
        return -1;
    // The field is drawn one average character width after the end of the line's text.
    const sptr_t lineEnd = host.Sci(SCI_GETLINEENDPOSITION, line);
    const int top = static_cast<int>(host.Sci(SCI_POINTYFROMPOSITION, 0, lineEnd));
    const int height = static_cast<int>(host.Sci(SCI_TEXTHEIGHT, line));
    const int textEnd = static_cast<int>(host.Sci(SCI_POINTXFROMPOSITION, 0, lineEnd));
    const int gap = static_cast<int>(host.Sci(SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<sptr_t>("n")));
    const int width = static_cast<int>(host.Sci(SCI_TEXTWIDTH, STYLE_FOLDDISPLAYTEXT,
                                                reinterpret_cast<sptr_t>(hintText)));
    // SCI_POSITIONFROMPOINT answers with the nearest position even for a point off the text, so
    // both axes are tested. With the text ending at 200, a gap of 8 and a width of 15, x from 208
    // to 224 is a hit.
    if (y < top || y >= top + height || x < textEnd + gap || x > textEnd + gap + width + 1)
        return -1;
    return line;
}

void FoldHintsFeature::MouseMove(int x, int y) {
    if (!hints.On())
        return;
    const Sci_Position line = LineAt(x, y);
    if (!hints.MovedTo(x, y, line))
        return;
    // Ends the old line's wait first, also when the mouse is now over no field.
    Cancel();
    if (line < 0)
        return;
    hints.Wait(line);
    sptr_t delay = host.Sci(SCI_GETMOUSEDWELLTIME);
    if (delay <= 0 || delay >= SC_TIME_FOREVER)
        delay = defaultHintDelay;
    SetTimer(host.Window(), hintTimer, static_cast<UINT>(delay), nullptr);
}

void FoldHintsFeature::Timer() {
    // A window timer repeats until it is killed.
    KillTimer(host.Window(), hintTimer);
    const Sci_Position line = hints.Due(LineAt(hints.X(), hints.Y()));
    if (line < 0)
        return;
    SCNotification scn{};
    scn.nmhdr.code = SCN_FOLDHINT;
    scn.line = line;
    scn.position = host.Sci(SCI_POSITIONFROMLINE, line);
    host.Notify(scn);
}

void FoldHintsFeature::Cancel() {
    if (hints.Cancel())
        KillTimer(host.Window(), hintTimer);
}

}  // namespace component
