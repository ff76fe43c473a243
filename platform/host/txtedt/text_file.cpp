/*
 * Reads a whole file into a string, and writes one by filling a temporary file beside it that then
 * takes its place. Both report failure by returning false with a message that joins the action,
 * the path and the system's reason. The caller's string changes on success alone, and the old file
 * stays in place until the new one is complete.
 */
#include "text_file.h"

namespace txtedt {

namespace {

// System messages end in a line break, which is cut off here; an error without a message is shown
// by its number.
CString SystemReason(DWORD dwError) {
    char szReason[512] = "";
    DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                               dwError, 0, szReason, sizeof(szReason), NULL);
    while (n > 0 && (szReason[n - 1] == '\r' || szReason[n - 1] == '\n' || szReason[n - 1] == ' '))
        szReason[--n] = '\0';
    CString strReason;
    if (n == 0)
        strReason.Format("ошибка %lu", dwError);
    else
        strReason = szReason;
    return strReason;
}

CString Failure(LPCSTR lpszWhat, LPCSTR lpszPath, DWORD dwError) {
    CString strError;
    strError.Format("%s %s: %s", lpszWhat, lpszPath, (LPCSTR)SystemReason(dwError));
    return strError;
}

}  // namespace

bool ReadTextFile(LPCSTR lpszPath, std::string* pBytes, CString* pstrError) {
    HANDLE hFile = ::CreateFileA(lpszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE) {
        *pstrError = Failure("Не удалось открыть файл", lpszPath, ::GetLastError());
        return false;
    }
    std::string bytes;
    char buffer[65536];
    DWORD nRead = 0;
    bool bOk = true;
    // A successful read of zero bytes is the end of the file, while a failed read leaves bOk
    // false.
    while ((bOk = ::ReadFile(hFile, buffer, sizeof(buffer), &nRead, NULL) != FALSE) && nRead > 0)
        bytes.append(buffer, nRead);
    // Taken before CloseHandle, which may change the last error.
    DWORD dwError = ::GetLastError();
    ::CloseHandle(hFile);
    if (!bOk) {
        *pstrError = Failure("Не удалось прочитать файл", lpszPath, dwError);
        return false;
    }
    // A zero byte would end the text early; it stands for nothing in a module text.
    for (char& ch : bytes)
        if (ch == '\0')
            ch = ' ';
    pBytes->swap(bytes);
    return true;
}

bool WriteTextFile(LPCSTR lpszPath, const std::function<bool(FileBuffer&)>& write, CString* pstrError) {
    // The replacing move below would take a read-only file's place under some
    // systems; read-only means the file stays as it is.
    const DWORD dwAttributes = ::GetFileAttributesA(lpszPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY)) {
        *pstrError = Failure("Не удалось сохранить файл", lpszPath, ERROR_ACCESS_DENIED);
        return false;
    }
    // In the same folder, hence normally on the same volume, so the move can rename instead of
    // copying.
    CString strTemp = CString(lpszPath) + ".saving~";
    HANDLE hFile = ::CreateFileA(strTemp, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE) {
        *pstrError = Failure("Не удалось сохранить файл", lpszPath, ::GetLastError());
        return false;
    }
    FileBuffer buffer(hFile);
    // The last, partly filled block reaches the file through this Flush.
    bool bOk = write(buffer) && buffer.Flush();
    DWORD dwError = buffer.Error();
    // The data must be on the disk before the old file is given up.
    if (bOk && !::FlushFileBuffers(hFile)) {
        bOk = false;
        dwError = ::GetLastError();
    }
    ::CloseHandle(hFile);
    // Comes after CloseHandle because the temporary file was opened without sharing and could not
    // be renamed while open.
    if (bOk && !::MoveFileExA(strTemp, lpszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        bOk = false;
        dwError = ::GetLastError();
    }
    if (!bOk) {
        ::DeleteFileA(strTemp);
        *pstrError = Failure("Не удалось сохранить файл", lpszPath, dwError);
        return false;
    }
    return true;
}

}  // namespace txtedt
