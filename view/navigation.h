// Moving by procedure: the procedure list, go to definition and back (the commands
// are the editor view's, in navigation.cpp).
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "linelist/procedure_dlg.h"
#include "view/procedure_list.h"

class CVexiloView;

// The procedure list's entries: each procedure with what the list shows of it (its line,
// kind, name, parameters and export mark), in text order.
std::vector<CProcedureDlg::Entry> ProcedureEntries(const std::vector<ProcedureInfo> &procedures);

// The caret at a host point (column, line), host and component alike, the block of
// that line unfolded and the line brought into view.
void JumpToPoint(CVexiloView &view, CPoint pt);
void JumpToLine(CVexiloView &view, int nLine);

// The identifier at the caret, empty when there is none.
std::string WordAtCaret(CVexiloView &view);
// A jump from a view to a point of a document's module, its editor brought to the front
// (its window opened when it has none); Shift+F12 returns from it. FALSE when no editor
// of the document could be shown.
BOOL JumpToModule(CVexiloView &from, CDocument *pDoc, CPoint pt);
