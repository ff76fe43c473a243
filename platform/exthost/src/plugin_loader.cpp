#include "plugin_loader.h"

namespace {

typedef int(__cdecl* PFN_SET_CONVIG_SERVICE)(CConvigService*);

// A plug-in is built against the host's own libraries, which live beside the host's
// executable, as the Configurator's do: its dependencies are looked for in its own
// folder, in the host's folder and in the system's, wherever the host was started
// from. The current folder and PATH are not searched, so a library there of the same
// name is never taken for one of the host's.
HMODULE LoadPluginLibrary(LPCSTR lpszFullPath) {
    return ::LoadLibraryExA(lpszFullPath, NULL, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

// The folder search above takes a full path only.
CString FullPath(LPCSTR lpszPath) {
    char szFull[MAX_PATH];
    char* pFile = NULL;
    const DWORD nLength = ::GetFullPathNameA(lpszPath, MAX_PATH, szFull, &pFile);
    return nLength > 0 && nLength < MAX_PATH ? CString(szFull) : CString(lpszPath);
}

}  // namespace

BOOL LoadPlugin(CConvigService* pService, LPCSTR lpszPath) {
    const CString strPath = FullPath(lpszPath);
    HMODULE hModule = LoadPluginLibrary(strPath);
    if (!hModule) {
        CString strError;
        strError.Format("Не удалось загрузить модуль расширения %s (ошибка %lu).", (LPCSTR)strPath, ::GetLastError());
        AfxMessageBox(strError, MB_ICONEXCLAMATION);
        return FALSE;
    }
    PFN_SET_CONVIG_SERVICE pfnSet =
        reinterpret_cast<PFN_SET_CONVIG_SERVICE>(reinterpret_cast<void*>(::GetProcAddress(hModule, "SetConvigService")));
    if (!pfnSet) {
        ::FreeLibrary(hModule);
        return FALSE;
    }
    pService->BeginPlugin(hModule);
    pfnSet(pService);
    pService->EndPlugin();
    return TRUE;
}

int LoadPlugins(CConvigService* pService, LPCSTR lpszDirectory) {
    CString strDirectory = lpszDirectory ? CString(lpszDirectory) : pService->GetPluginDirectory();
    if (!strDirectory.IsEmpty() && strDirectory[strDirectory.GetLength() - 1] != '\\' &&
        strDirectory[strDirectory.GetLength() - 1] != '/')
        strDirectory += '\\';
    WIN32_FIND_DATAA fd;
    HANDLE hFind = ::FindFirstFileA(strDirectory + "*.dll", &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return 0;
    // The names are collected first, so no plug-in code runs while the directory search is open.
    CStringArray names;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.Add(fd.cFileName);
    } while (::FindNextFileA(hFind, &fd));
    ::FindClose(hFind);
    int nLoaded = 0;
    for (int i = 0; i < names.GetSize(); i++)
        if (LoadPlugin(pService, strDirectory + names[i]))
            nLoaded++;
    return nLoaded;
}
