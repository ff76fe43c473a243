// Not a test: a window with a sample module in the component, set up roughly as the
// plug-in sets it up (lexer 90, folds with hints, a colour block, modified-line marks),
// for looking at. It closes itself after the number of seconds given (default 30).
#include <windows.h>

#include <cstdlib>
#include <string>

#include "Scintilla.h"
#include "component_ext.h"

namespace {

// Shows a sample module in an editor window until a timer closes it. WinMain loads the DLL,
// creates a frame with the editor as its child and asks the editor for its direct function and
// pointer, which Call then uses for every later request. SetUp depends on that pair. It styles and
// lexes the sample, then edits and folds it by fixed line numbers counted from 0, so a line added
// to or removed from the sample shifts what those numbers point at. FrameProc keeps the editor as
// large as the frame and turns the timer into the end of the message loop.
const char sample[] =
    "// Модуль формы документа\r\n"
    "// (проверка подсветки)\r\n"
    "Перем Итого;\r\n"
    "\r\n"
    "Процедура Пересчитать()\r\n"
    "\tИтого = 0;\r\n"
    "\tДля Инд = 1 По 10 Цикл\r\n"
    "\t\tИтого = Итого + Инд * 1.5;\r\n"
    "\tКонецЦикла;\r\n"
    "КонецПроцедуры\r\n"
    "\r\n"
    "//color8454143\r\n"
    "Функция Проверить(Дата) Экспорт\r\n"
    "\tЕсли Дата < '01.01.2003' Тогда\r\n"
    "\t\tСообщить(\"Слишком \"\"рано\"\"\");\r\n"
    "\t\tВозврат 0;\r\n"
    "\tИначе\r\n"
    "\t\tТекст = \"ВЫБРАТЬ\r\n"
    "\t\t|ИЗ Справочник.Товары\";\r\n"
    "\tКонецЕсли;\r\n"
    "\tВозврат 1;\r\n"
    "КонецФункции\r\n"
    "//color\r\n"
    "\r\n"
    "Процедура ПриОткрытии()\r\n"
    "\tПопытка\r\n"
    "\t\tПересчитать();\r\n"
    "\tИсключение\r\n"
    "\t\tСообщить(ОписаниеОшибки());\r\n"
    "\tКонецПопытки;\r\n"
    "КонецПроцедуры\r\n";

HWND editor;
// Null until WinMain has created the editor; Call goes through both fn and ptr, so it must not run
// before they are filled.
SciFnDirect fn;
sptr_t ptr;

sptr_t Call(unsigned int msg, uptr_t w = 0, sptr_t l = 0) {
    return fn(ptr, msg, w, l);
}
sptr_t Call(unsigned int msg, uptr_t w, const char *text) {
    return fn(ptr, msg, w, reinterpret_cast<sptr_t>(text));
}

void Style(int style, COLORREF fore, bool bold = false, bool italic = false) {
    Call(SCI_STYLESETFORE, style, fore);
    Call(SCI_STYLESETBOLD, style, bold);
    Call(SCI_STYLESETITALIC, style, italic);
}

void SetUp() {
    Call(SCI_STYLESETFONT, STYLE_DEFAULT, "Courier New");
    Call(SCI_STYLESETSIZE, STYLE_DEFAULT, 10);
    // Copies STYLE_DEFAULT over all other styles, so the font and size have to be set before it
    // and the Style calls have to follow it, or their colours would be lost.
    Call(SCI_STYLECLEARALL);
    Call(SCI_SETTEXT, 0, sample);
    Call(SCI_SETLEXER, SCLEX_1C);
    Call(SCI_SETKEYWORDS, 0, "процедура конецпроцедуры функция конецфункции если тогда иначе "
                             "конецесли для по цикл конеццикла попытка исключение конецпопытки "
                             "возврат перем экспорт сообщить описаниеошибки");
    Call(SCI_SETKEYWORDS, 1, "справочник");
    // SCI_SETPROPERTY takes the name as a pointer in the first argument and the value in the
    // second, hence the cast.
    for (const char *name : {"fold", "fold.comments", "fold.loops", "fold.conditions", "fold.methods",
                             "fold.subconditions", "CustomWordsAsClasses"})
        Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(name), "1");
    Style(1, RGB(0, 128, 0), false, true);
    Style(2, RGB(0, 0, 0));
    Style(3, RGB(255, 0, 0), true);
    Style(4, RGB(0, 0, 0));
    Style(5, RGB(0, 0, 0));
    Style(6, RGB(255, 0, 0));
    Style(7, RGB(0, 0, 255));
    Style(8, RGB(128, 0, 128), true);
    Style(STYLE_PAIREDWORD, RGB(255, 0, 0), true);
    Call(SCI_STYLESETBACK, STYLE_PAIREDWORD, RGB(255, 255, 0));
    Call(SCI_STYLESETBACK, STYLE_MODIFIED, RGB(255, 128, 0));
    Call(SCI_STYLESETBACK, STYLE_MODIFIEDSAVED, RGB(0, 160, 0));
    Call(SCI_SETMARGINWIDTHN, 0, 40);
    Call(SCI_SETMARGINWIDTHN, 1, 16);
    Call(SCI_SETMARGINWIDTHN, 2, 16);
    // The fold mask covers markers 25 to 31, the same range the loop below colours. Marker 0 lies
    // outside it and so does not appear in this margin.
    Call(SCI_SETMARGINMASKN, 2, SC_MASK_FOLDERS);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED);
    Call(SCI_MARKERDEFINE, SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER);
    for (int marker = 25; marker <= 31; marker++) {
        Call(SCI_MARKERSETFORE, marker, RGB(255, 255, 255));
        Call(SCI_MARKERSETBACK, marker, RGB(128, 128, 128));
    }
    Call(SCI_MARKERDEFINE, 0, SC_MARK_CIRCLE);
    Call(SCI_MARKERSETBACK, 0, RGB(0, 0, 255));
    Call(SCI_SETFOLDFLAGS, SC_FOLDFLAG_LINEAFTER_CONTRACTED | SC_FOLDFLAG_HINTS);
    Call(SCI_SETCARETLINEVISIBLE, 1);
    Call(SCI_SETCARETLINEBACK, RGB(232, 232, 255), 0);
    Call(SCI_SETLINENUMBERSTEP, 5);
    // Lexes the whole text at once, because the fold levels that SCI_FOLDLINE needs further down
    // come from this pass.
    Call(SCI_COLOURISE, 0, -1);
    // Loaded, saved once, then edited: marks of both kinds.
    Call(SCI_RESETMODMARKS);
    Call(SCI_INSERTTEXT, Call(SCI_GETLINEENDPOSITION, 2), " // сумма");
    Call(SCI_MODMARKSSAVED);
    Call(SCI_INSERTTEXT, Call(SCI_GETLINEENDPOSITION, 26), " // пересчёт");
    Call(SCI_MARKERADD, 14, 0);
    Call(SCI_FOLDLINE, 4, SC_FOLDACTION_CONTRACT);
    // The caret on "Попытка": the keyword and its partner are paired.
    const sptr_t tryPos = Call(SCI_POSITIONFROMLINE, 25) + 2;
    Call(SCI_GOTOPOS, tryPos);
    Call(SCI_HIGHLIGHTPAIREDWORD, 0, tryPos);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SIZE:
        // For WM_SIZE, lParam holds the client width in its low word and the height in its high
        // word, so the editor fills the frame exactly.
        MoveWindow(editor, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_TIMER:
        // Destroying the frame takes the child editor with it and sends WM_DESTROY, whose quit
        // message ends the loop in WinMain.
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
    // Loading the DLL registers the "Scintilla" window class, so this must come before the editor
    // is created; without it the program ends with code 1.
    if (!LoadLibraryA("Scintilla.dll"))
        return 1;
    WNDCLASSA wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.lpszClassName = "ComponentShowcase";
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, "ComponentShowcase", "Component", WS_OVERLAPPEDWINDOW, 0, 0, 760, 560,
                                 nullptr, nullptr, instance, nullptr);
    editor = CreateWindowExA(WS_EX_CLIENTEDGE, "Scintilla", "", WS_CHILD | WS_VISIBLE, 0, 0, 760, 560, frame,
                             nullptr, instance, nullptr);
    fn = reinterpret_cast<SciFnDirect>(SendMessageA(editor, SCI_GETDIRECTFUNCTION, 0, 0));
    ptr = SendMessageA(editor, SCI_GETDIRECTPOINTER, 0, 0);
    SetUp();
    // The frame is created hidden and shown once the editor is ready, so its first sizing already
    // has a child to fit.
    ShowWindow(frame, SW_SHOW);
    SetFocus(editor);
    const int seconds = args && *args ? std::atoi(args) : 30;
    SetTimer(frame, 1, seconds * 1000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
