/*
 * Finds plug-in DLLs in a directory, loads each and lets it register itself with the service.
 * LoadPlugins collects the names and passes full paths to LoadPlugin, which brackets the DLL's
 * entry function with BeginPlugin and EndPlugin so that its registrations land in its own record.
 */
#include "plugin_loader.h"

namespace {

typedef int(__cdecl* PFN_SET_CONVIG_SERVICE)(CConvigService*);

}  // namespace

BOOL LoadPlugin(CConvigService* pService, LPCSTR lpszPath) {
    // With a full path, this flag makes Windows look for the DLL's dependencies in the DLL's own
    // directory instead of the program's.
    HMODULE hModule = ::LoadLibraryExA(lpszPath, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!hModule) {
        CString strError;
        strError.Format("Не удалось загрузить модуль расширения %s (ошибка %lu).", lpszPath, ::GetLastError());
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
