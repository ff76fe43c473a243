// Line numbers on every n-th line only. Scintilla numbers every line, so with a step the
// number margin becomes a right-aligned text margin whose texts are set for the lines on
// screen just before each paint.
#include "component_window.h"

#include <string>

namespace component {

namespace {

constexpr int numberMargin = 0;

}  // namespace

sptr_t ComponentWindow::SetLineNumberStep(int step) {
    switch (lineNumbers.Set(step)) {
    case LineNumberStep::Change::toEveryLine:
        Sci(SCI_MARGINTEXTCLEARALL);
        Sci(SCI_SETMARGINTYPEN, numberMargin, SC_MARGIN_NUMBER);
        break;
    case LineNumberStep::Change::toStep:
        Sci(SCI_SETMARGINTYPEN, numberMargin, SC_MARGIN_RTEXT);
        Sci(SCI_MARGINTEXTCLEARALL);
        InvalidateRect(hwnd, nullptr, FALSE);
        break;
    case LineNumberStep::Change::none:
        break;
    }
    return 0;
}

void ComponentWindow::UpdateLineNumbers() {
    if (!lineNumbers.Stepped() || Sci(SCI_GETMARGINTYPEN, numberMargin) != SC_MARGIN_RTEXT)
        return;
    const sptr_t lineCount = Sci(SCI_GETLINECOUNT);
    const sptr_t firstVisible = Sci(SCI_GETFIRSTVISIBLELINE);
    const sptr_t onScreen = Sci(SCI_LINESONSCREEN) + 2;
    std::string current(32, '\0');
    for (sptr_t visible = firstVisible; visible < firstVisible + onScreen; visible++) {
        const sptr_t line = Sci(SCI_DOCLINEFROMVISIBLE, visible);
        if (line >= lineCount)
            break;
        const std::string wanted = lineNumbers.TextFor(line);
        const sptr_t length = Sci(SCI_MARGINGETTEXT, line);
        if (length == static_cast<sptr_t>(wanted.size()) &&
            (length == 0 || (Sci(SCI_MARGINGETTEXT, line, reinterpret_cast<sptr_t>(&current[0])),
                             current.compare(0, wanted.size(), wanted) == 0)))
            continue;
        Sci(SCI_MARGINSETTEXT, line, reinterpret_cast<sptr_t>(wanted.c_str()));
        Sci(SCI_MARGINSETSTYLE, line, STYLE_LINENUMBER);
    }
}

}  // namespace component
