#include "app_frame.h"

IMPLEMENT_DYNAMIC(CModule7, CCmdTarget)

// The map has no entries of its own; modules derived from CModule7 add theirs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-local-typedefs"
BEGIN_MESSAGE_MAP(CModule7, CCmdTarget)
END_MESSAGE_MAP()
#pragma GCC diagnostic pop

CModule7::CModule7() : m_pApp(NULL) {
}

CModule7::~CModule7() {
    Detach();
}

int CModule7::Attach(CAppFrame* pApp) {
    if (!pApp)
        return FALSE;
    if (m_pApp == pApp)
        return TRUE;
    Detach();
    m_pApp = pApp;
    // The application offers every command it does not handle itself to its
    // attached command targets.
    pApp->AddCommandTarget(this);
    pApp->ModuleAttached(this, TRUE);
    return TRUE;
}

void CModule7::Detach() {
    if (!m_pApp)
        return;
    m_pApp->RemoveCommandTarget(this);
    m_pApp->ModuleAttached(this, FALSE);
    m_pApp = NULL;
}
