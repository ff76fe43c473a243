// Fold hints: the field right of a collapsed header's text (Scintilla's fold display
// text) and the notification sent when the mouse rests on it.
#include "component_window.h"

#include "component_ext.h"

namespace component {

namespace {

constexpr char hintText[] = "...";
// Scintilla's dwell time when none is set means "never"; hints then wait this long.
constexpr int defaultHintDelay = 500;

}  // namespace

Sci_Position ComponentWindow::HintLineAt(int x, int y) {
    if (!hints.On())
        return -1;
    const sptr_t position = Sci(SCI_POSITIONFROMPOINT, x, y);
    const sptr_t line = Sci(SCI_LINEFROMPOSITION, position);
    if (!(Sci(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) || Sci(SCI_GETFOLDEXPANDED, line) ||
        !Sci(SCI_GETLINEVISIBLE, line))
        return -1;
    // The field is drawn one average character width after the end of the line's text.
    const sptr_t lineEnd = Sci(SCI_GETLINEENDPOSITION, line);
    const int top = static_cast<int>(Sci(SCI_POINTYFROMPOSITION, 0, lineEnd));
    const int height = static_cast<int>(Sci(SCI_TEXTHEIGHT, line));
    const int textEnd = static_cast<int>(Sci(SCI_POINTXFROMPOSITION, 0, lineEnd));
    const int gap = static_cast<int>(Sci(SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<sptr_t>("n")));
    const int width = static_cast<int>(Sci(SCI_TEXTWIDTH, STYLE_FOLDDISPLAYTEXT,
                                           reinterpret_cast<sptr_t>(hintText)));
    if (y < top || y >= top + height || x < textEnd + gap || x > textEnd + gap + width + 1)
        return -1;
    return line;
}

void ComponentWindow::HintMouseMove(int x, int y) {
    if (!hints.On())
        return;
    const Sci_Position line = HintLineAt(x, y);
    if (!hints.MovedTo(x, y, line))
        return;
    HintCancel();
    if (line < 0)
        return;
    hints.Wait(line);
    sptr_t delay = Sci(SCI_GETMOUSEDWELLTIME);
    if (delay <= 0 || delay >= SC_TIME_FOREVER)
        delay = defaultHintDelay;
    SetTimer(hwnd, hintTimer, static_cast<UINT>(delay), nullptr);
}

void ComponentWindow::HintTimer() {
    KillTimer(hwnd, hintTimer);
    const Sci_Position line = hints.Due(HintLineAt(hints.X(), hints.Y()));
    if (line < 0)
        return;
    SCNotification scn{};
    scn.nmhdr.hwndFrom = hwnd;
    scn.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    scn.nmhdr.code = SCN_FOLDHINT;
    scn.line = line;
    scn.position = Sci(SCI_POSITIONFROMLINE, line);
    SendMessageW(GetParent(hwnd), WM_NOTIFY, scn.nmhdr.idFrom, reinterpret_cast<LPARAM>(&scn));
}

void ComponentWindow::HintCancel() {
    if (hints.Cancel())
        KillTimer(hwnd, hintTimer);
}

}  // namespace component
