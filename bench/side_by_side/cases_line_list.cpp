// The modified-line list of the largest module: the dialog made, its list filled and its
// preview shown, as the user's command opens it; the dialog closes as soon as it is filled.
#include "cases.h"

#include <cstdlib>

#include "host_opening.h"

#include "linelist/line_list_dlg.h"

namespace bench {

namespace {

class FilledLineList : public CLineListDlg {
public:
    using CLineListDlg::CLineListDlg;
    double filledAt = 0;

protected:
    BOOL OnInitDialog() override {
        const BOOL result = CLineListDlg::OnInitDialog();
        filledAt = NowMs();
        EndDialog(IDCANCEL);
        return result;
    }
};

}  // namespace

void RunLineList(Context &context) {
    const int lines = context.sizes.back();
    HostOpening host(context.builtinText[lines], "C:\\bench\\Module.txt");
    host.Open();
    CVexiloView *view = host.View();
    if (!view)
        return;
    // A day's work on a large module: a line in a hundred changed.
    const std::size_t count = static_cast<std::size_t>(view->SendSciMessage(SCI_GETLINECOUNT));
    unsigned char *marks = static_cast<unsigned char *>(std::calloc(count, 1));
    std::size_t marked = 0;
    for (std::size_t line = 50; line < count; line += 100, marked++)
        marks[line] = SC_MODMARK_MODIFIED;
    view->SendSciMessage(SCI_SETMODMARKS, reinterpret_cast<WPARAM>(marks));
    std::free(marks);
    const auto open = [&] {
        FilledLineList dialog(view);
        dialog.m_pDoc = host.Document();
        dialog.m_pEditor = view->GetEditorWnd();
        dialog.m_bBookmarks = FALSE;
        const double start = NowMs();
        dialog.DoModal();
        return dialog.filledAt > 0 ? dialog.filledAt - start : 0;
    };
    context.report.Compare("fold", lines, {{"modified-line list (" + std::to_string(marked) + " lines)", open}}, 0,
                           context.repeats);
}

}  // namespace bench
