#include "component_fixture.h"

#include <algorithm>
#include <cstdio>

#include "support/pump.h"

namespace component_test {

std::vector<SCNotification> Component::notifications;
void (*Component::onNotify)(HWND, const SCNotification &) = nullptr;

namespace {

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NOTIFY) {
        const SCNotification *scn = reinterpret_cast<const SCNotification *>(lParam);
        Component::notifications.push_back(*scn);
        if (Component::onNotify)
            Component::onNotify(static_cast<HWND>(scn->nmhdr.hwndFrom), *scn);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Goes through UTF-16, since Windows converts between two code pages only by way of it. A failed
// conversion returns 0, so the result is then empty.
std::string Convert(const std::string &text, UINT from, UINT to) {
    // The conversion calls fail on a length of zero.
    if (text.empty())
        return text;
    // Neither code page gives more UTF-16 units than it has bytes, so the input size is enough;
    // "Ц" is two bytes in UTF-8 and one unit here.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                    static_cast<int>(wide.size())));
    // Four bytes a unit is ample: UTF-8 needs at most three for one UTF-16 unit.
    std::string out(wide.size() * 4, '\0');
    out.resize(WideCharToMultiByte(to, 0, wide.data(), static_cast<int>(wide.size()), &out[0],
                                   static_cast<int>(out.size()), nullptr, nullptr));
    return out;
}

}  // namespace

std::string ToCp1251(const std::string &utf8) {
    return Convert(utf8, CP_UTF8, 1251);
}

std::string ToUtf8(const std::string &cp1251) {
    return Convert(cp1251, 1251, CP_UTF8);
}

// A file that cannot be opened gives an empty string, just like an empty file. Binary mode keeps
// the line ends as they are.
std::string ReadFile(const std::string &path) {
    std::string text;
    if (FILE *file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
            text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

void Component::SetUp() {
    // Loading the library registers the "Scintilla" window class that the editor is created from
    // below.
    ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
    // Kept across tests, because registering the same class name a second time in one process
    // fails.
    static ATOM frameClass = 0;
    if (!frameClass) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = FrameProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ComponentTestFrame";
        frameClass = RegisterClassA(&wc);
    }
    frame = CreateWindowExA(0, "ComponentTestFrame", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
    editor = CreateWindowExA(WS_EX_CLIENTEDGE, "Scintilla", "Scintilla", WS_CHILD | WS_VISIBLE, 0, 0,
                             620, 440, frame, reinterpret_cast<HMENU>(10017), GetModuleHandleA(nullptr),
                             nullptr);
    ASSERT_NE(editor, nullptr);
    fn = reinterpret_cast<SciFnDirect>(SendMessageA(editor, SCI_GETDIRECTFUNCTION, 0, 0));
    ptr = SendMessageA(editor, SCI_GETDIRECTPOINTER, 0, 0);
    ASSERT_NE(fn, nullptr);
    ASSERT_NE(ptr, 0);
    // Drops what the creation of the control and earlier tests have left, so each test starts with
    // an empty list.
    notifications.clear();
}

void Component::TearDown() {
    onNotify = nullptr;
    if (frame)
        DestroyWindow(frame);
}

void Component::UseBuiltinLexer(const std::vector<std::string> &properties) {
    Call(SCI_SETLEXER, SCLEX_1C);
    Call(SCI_SETKEYWORDS, 0, "процедура procedure функция function конецпроцедуры endprocedure "
                             "конецфункции endfunction если if тогда then иначеесли elsif иначе else "
                             "конецесли endif пока while для for по to цикл do конеццикла enddo "
                             "попытка try исключение except конецпопытки endtry далее forward "
                             "возврат return перейти goto сообщить message");
    Call(SCI_SETKEYWORDS, 1, "справочник документ");
    Call(SCI_SETKEYWORDS, 2, "{ #region -->>");
    Call(SCI_SETKEYWORDS, 3, "} #endregion <<--");
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold"), "1");
    for (const std::string &name : properties)
        Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(name.c_str()), "1");
}

std::vector<std::string> Component::LexerProperties() {
    Call(SCI_SETLEXER, SCLEX_1C);
    std::string names(static_cast<size_t>(Call(SCI_PROPERTYNAMES)), '\0');
    Call(SCI_PROPERTYNAMES, 0, &names[0]);
    std::vector<std::string> properties;
    for (size_t start = 0; start < names.size();) {
        const size_t end = std::min(names.find('\n', start), names.size());
        properties.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    return properties;
}

std::vector<std::string> Component::FoldKinds() {
    std::vector<std::string> kinds;
    for (const std::string &name : LexerProperties()) {
        if (name.rfind("fold.", 0) == 0 && name != SC_1C_PROP_SKIPINPROC)
            kinds.push_back(name);
    }
    return kinds;
}

// One character for each byte of the line without its line end, as '0' plus the style number:
// style 3 shows as "3", and style 10 as ":", the character after "9".
std::string Component::Styles(int line) {
    std::string styles;
    const sptr_t start = Call(SCI_POSITIONFROMLINE, line);
    const sptr_t end = Call(SCI_GETLINEENDPOSITION, line);
    for (sptr_t pos = start; pos < end; pos++)
        styles.push_back(static_cast<char>('0' + Call(SCI_GETSTYLEAT, pos)));
    return styles;
}

void Component::Pump(int milliseconds) {
    const DWORD until = GetTickCount() + milliseconds;
    while (static_cast<int>(until - GetTickCount()) > 0) {
        PumpMessages();
        Sleep(10);
    }
}

}  // namespace component_test
