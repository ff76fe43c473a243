#include "line_number_step_feature.h"

#include <string>

#include "component_ext.h"

namespace component {

namespace {

constexpr int numberMargin = 0;

}  // namespace

bool LineNumberStepFeature::Handle(const Msg &m, sptr_t &result) {
    if (m.msg != SCI_SETLINENUMBERSTEP)
        return false;
    SetStep(static_cast<int>(m.wParam));
    result = 0;
    return true;
}

void LineNumberStepFeature::SetStep(int step) {
    switch (lineNumbers.Set(step)) {
    case LineNumberStep::Change::toEveryLine:
        host.Sci(SCI_MARGINTEXTCLEARALL);
        host.Sci(SCI_SETMARGINTYPEN, numberMargin, SC_MARGIN_NUMBER);
        break;
    case LineNumberStep::Change::toStep:
        host.Sci(SCI_SETMARGINTYPEN, numberMargin, SC_MARGIN_RTEXT);
        host.Sci(SCI_MARGINTEXTCLEARALL);
        InvalidateRect(host.Window(), nullptr, FALSE);
        break;
    case LineNumberStep::Change::none:
        break;
    }
}

void LineNumberStepFeature::Paint() {
    if (!lineNumbers.Stepped() || host.Sci(SCI_GETMARGINTYPEN, numberMargin) != SC_MARGIN_RTEXT)
        return;
    const sptr_t lineCount = host.Sci(SCI_GETLINECOUNT);
    const sptr_t firstVisible = host.Sci(SCI_GETFIRSTVISIBLELINE);
    const sptr_t onScreen = host.Sci(SCI_LINESONSCREEN) + 2;
    std::string current(32, '\0');
    for (sptr_t visible = firstVisible; visible < firstVisible + onScreen; visible++) {
        const sptr_t line = host.Sci(SCI_DOCLINEFROMVISIBLE, visible);
        if (line >= lineCount)
            break;
        const std::string wanted = lineNumbers.TextFor(line);
        const sptr_t length = host.Sci(SCI_MARGINGETTEXT, line);
        if (length == static_cast<sptr_t>(wanted.size()) &&
            (length == 0 || (host.Sci(SCI_MARGINGETTEXT, line, reinterpret_cast<sptr_t>(&current[0])),
                             current.compare(0, wanted.size(), wanted) == 0)))
            continue;
        host.Sci(SCI_MARGINSETTEXT, line, reinterpret_cast<sptr_t>(wanted.c_str()));
        host.Sci(SCI_MARGINSETSTYLE, line, STYLE_LINENUMBER);
    }
}

}  // namespace component
