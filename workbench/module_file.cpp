#include "module_file.h"

#include <windows.h>

#include <algorithm>

namespace workbench {

namespace {

std::string SystemMessage(DWORD code) {
    char *buffer = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
        FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, reinterpret_cast<char *>(&buffer), 0, nullptr);
    std::string text = length ? std::string(buffer, length) : "ошибка " + std::to_string(code);
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '.'))
        text.pop_back();
    return text;
}

std::string Failure(const char *what, const std::string &path, DWORD code) {
    return std::string(what) + " " + path + ": " + SystemMessage(code);
}

std::string FolderOf(const std::string &path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

bool WriteAll(HANDLE file, const std::string &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

}

std::string ToCrLf(const std::string &text) {
    std::string result;
    result.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); i++) {
        const char ch = text[i];
        if (ch == '\r') {
            result += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                i++;
        } else if (ch == '\n') {
            result += "\r\n";
        } else {
            result += ch;
        }
    }
    return result;
}

bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error) {
    bytes.clear();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = Failure("Не удалось открыть файл", path, GetLastError());
        return false;
    }
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) != 0;
    if (ok && size.QuadPart > 256 * 1024 * 1024) {
        CloseHandle(file);
        error = "Файл " + path + " слишком велик для модуля";
        return false;
    }
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            DWORD got = 0;
            ok = ReadFile(file, &bytes[done], static_cast<DWORD>(bytes.size() - done), &got, nullptr) && got > 0;
            done += got;
        }
    }
    const DWORD code = GetLastError();
    CloseHandle(file);
    if (!ok) {
        error = Failure("Не удалось прочитать файл", path, code);
        return false;
    }
    return true;
}

bool ReadModuleFile(const std::string &path, std::string &text, std::string &error) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    if (bytes.find('\0') != std::string::npos) {
        error = "Файл " + path + " содержит нулевые байты и не похож на текст модуля";
        return false;
    }
    text = ToCrLf(bytes);
    return true;
}

bool WriteModuleFile(const std::string &path, const std::string &text, std::string &error) {
    // Windows refuses to replace a read-only file; Wine does not, so ask first.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        error = "Не удалось сохранить файл " + path + ": файл только для чтения";
        return false;
    }
    char temp[MAX_PATH];
    if (!GetTempFileNameA(FolderOf(path).c_str(), "wb", 0, temp)) {
        error = Failure("Не удалось создать временный файл для", path, GetLastError());
        return false;
    }
    HANDLE file = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        DeleteFileA(temp);
        error = Failure("Не удалось создать временный файл для", path, code);
        return false;
    }
    const bool written = WriteAll(file, ToCrLf(text)) && FlushFileBuffers(file);
    DWORD code = GetLastError();
    CloseHandle(file);
    if (written && MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (written)
        code = GetLastError();
    DeleteFileA(temp);
    error = Failure("Не удалось сохранить файл", path, code);
    return false;
}

}
