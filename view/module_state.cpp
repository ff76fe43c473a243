// A module's editor state across the views of its document.
#include "view/editor_view.h"

// Nothing is kept between views yet: every view of a module opens afresh.
void CVexiloView::RestoreModuleState() {
}

void CVexiloView::StoreModuleState() {
}
