#include "module_file.h"

#include <windows.h>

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

bool ReadModuleFile(const std::string &path, std::string &bytes, std::string &error) {
    if (!ReadFileBytes(path, bytes, error))
        return false;
    if (bytes.find('\0') != std::string::npos) {
        error = "Файл " + path + " содержит нулевые байты и не похож на текст модуля";
        return false;
    }
    return true;
}

}
