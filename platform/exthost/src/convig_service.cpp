/*
 * Keeps one record per plug-in and gathers in it whatever that plug-in registers: callbacks, name
 * and toolbar. The records live in a vector shared by all methods, and nLoading tells which of
 * them is being filled. BeginPlugin opens a record, SetCallback and RegisterPlugin fill it,
 * EndPlugin closes it. Toolbars appear as soon as a main frame is known, and AttachPlugins finally
 * calls the plug-ins with that frame.
 */
#include "service_data.h"



namespace {

// NULL and empty stay empty, so an unset directory does not turn into the root "\". "C:\conf"
// becomes "C:\conf\", while "C:/conf/" is left as it is.
CString WithSeparator(LPCSTR lpszDirectory) {
    CString strDirectory = lpszDirectory ? lpszDirectory : "";
    if (!strDirectory.IsEmpty()) {
        char chLast = strDirectory[strDirectory.GetLength() - 1];
        if (chLast != '\\' && chLast != '/')
            strDirectory += '\\';
    }
    return strDirectory;
}

CConvigService::Plugin EmptyPlugin(HMODULE hModule) {
    CConvigService::Plugin plugin;
    plugin.hModule = hModule;
    plugin.pfnAttach = NULL;
    plugin.pfnKind2 = NULL;
    plugin.hToolbarInstance = NULL;
    plugin.nToolbarID = 0;
    plugin.nItems = 0;
    plugin.hWndToolbar = NULL;
    return plugin;
}

}  // namespace

CConvigService::CConvigService() : m_pData(new CConvigServiceData) {
}

// The owner window goes first, because its window procedure reaches m_pData through this object.
CConvigService::~CConvigService() {
    if (m_pData->hWndToolbarOwner)
        ::DestroyWindow(m_pData->hWndToolbarOwner);
    delete m_pData;
}

CString CConvigService::GetHostName() {
    return "Configurator extension host";
}

CString CConvigService::GetBaseDirectory() {
    return m_pData->strBaseDirectory;
}

CString CConvigService::GetPluginDirectory() {
    return m_pData->strPluginDirectory;
}

CFrameWnd* CConvigService::GetMainFrame() {
    return m_pData->pMainFrame;
}

// The record that registrations go to: the plug-in being loaded, or else (a host
// that calls SetConvigService itself) the last record made outside a load, as long as
// it has the slot free.
CConvigService::Plugin& CConvigService::Registering(int nSlot) {
    std::vector<Plugin>& plugins = m_pData->plugins;
    // During a load the slot is not checked: a second registration of the same kind overwrites the
    // first.
    if (m_pData->nLoading >= 0)
        return plugins[m_pData->nLoading];
    if (!plugins.empty() && plugins.back().hModule == NULL) {
        Plugin& last = plugins.back();
        // Slot 1 is the attach callback, 2 the other callback, anything else the toolbar. Outside
        // a load, kind 1, a toolbar and kind 1 again make two records, the second begun by the
        // repeated kind 1.
        bool bFree = nSlot == 1 ? last.pfnAttach == NULL : nSlot == 2 ? last.pfnKind2 == NULL
                                                                      : last.hToolbarInstance == NULL;
        if (bFree)
            return last;
    }
    // Growing the vector can move the records, so references and GetPluginRecord pointers hold
    // only until the next record is added.
    plugins.push_back(EmptyPlugin(NULL));
    return plugins.back();
}

void CConvigService::SetCallback(int nKind, void* pfnCallback) {
    if (nKind != 1 && nKind != 2)
        return;
    Plugin& plugin = Registering(nKind);
    (nKind == 1 ? plugin.pfnAttach : plugin.pfnKind2) = pfnCallback;
}

int CConvigService::GetPluginCount() {
    return static_cast<int>(m_pData->plugins.size());
}

int CConvigService::RegisterPlugin(HINSTANCE hInstance, UINT nIDResource, LPCSTR lpszName, int nItems) {
    // The resource is looked up before Registering is called, so a failure leaves no record
    // behind.
    HRSRC hResource = ::FindResourceA(hInstance, MAKEINTRESOURCE(nIDResource), MAKEINTRESOURCE(241));
    if (!hResource || !::LoadResource(hInstance, hResource))
        return 0;
    Plugin* pPlugin = &Registering(0);
    pPlugin->hToolbarInstance = hInstance;
    pPlugin->nToolbarID = nIDResource;
    pPlugin->strName = lpszName ? lpszName : "";
    pPlugin->nItems = nItems;
    if (m_pData->pMainFrame)
        ShowToolbar(*pPlugin);
    return 1;
}

void CConvigService::SetBaseDirectory(LPCSTR lpszDirectory) {
    m_pData->strBaseDirectory = WithSeparator(lpszDirectory);
}

void CConvigService::SetPluginDirectory(LPCSTR lpszDirectory) {
    m_pData->strPluginDirectory = WithSeparator(lpszDirectory);
}

void CConvigService::SetMainFrame(CFrameWnd* pMainFrame, HWND hWndToolbarParent) {
    m_pData->pMainFrame = pMainFrame;
    m_pData->hWndToolbarParent = hWndToolbarParent;
    if (!pMainFrame)
        return;
    for (Plugin& plugin : m_pData->plugins)
        if (plugin.hToolbarInstance && !plugin.hWndToolbar)
            ShowToolbar(plugin);
}

int CConvigService::GetPluginRecordCount() const {
    return static_cast<int>(m_pData->plugins.size());
}

const CConvigService::Plugin* CConvigService::GetPluginRecord(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_pData->plugins.size()))
        return NULL;
    return &m_pData->plugins[nIndex];
}

// The record counts in GetPluginCount from here on, even if the plug-in registers nothing. An
// index is kept because it survives growth of the vector.
void CConvigService::BeginPlugin(HMODULE hModule) {
    m_pData->plugins.push_back(EmptyPlugin(hModule));
    m_pData->nLoading = static_cast<int>(m_pData->plugins.size()) - 1;
}

void CConvigService::EndPlugin() {
    m_pData->nLoading = -1;
}

int CConvigService::AttachPlugins(CFrameWnd* pMainFrame) {
    if (pMainFrame && m_pData->pMainFrame != pMainFrame)
        SetMainFrame(pMainFrame, m_pData->hWndToolbarParent);
    int nCalled = 0;
    // An index loop, since a callback may register more and reallocate the vector; records added
    // that way are reached too.
    for (size_t i = 0; i < m_pData->plugins.size(); i++) {
        void* pfnAttach = m_pData->plugins[i].pfnAttach;
        if (!pfnAttach)
            continue;
        typedef int(__cdecl * PFN_ATTACH)(CFrameWnd*);
        reinterpret_cast<PFN_ATTACH>(pfnAttach)(pMainFrame);
        nCalled++;
    }
    return nCalled;
}
