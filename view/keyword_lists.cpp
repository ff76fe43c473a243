// Keyword sets handed to the lexers when a module opens. The words go to the
// component as they stand: lower case, separated by single spaces.
#include "view/keyword_lists.h"

#include "editor/scintilla_wnd.h"
#include "settings/settings.h"

// The built-in language: Russian words with their English equivalents, then a few
// words that have only one spelling. Repeated entries are harmless to the lexer.
// "committransaction" is spelt with a Latin "c" throughout: a Cyrillic "с" had crept
// into the list we were given, and no module would ever have matched it.
const char g_szBuiltinKeyWords[] =
    "процедура procedure функция function и and цикл do иначе else иначеесли elsif "
    "конеццикла enddo конецфункции endfunction конецесли endif конецпроцедуры "
    "endprocedure конецпопытки endtry исключение except экспорт export для for далее "
    "forward если if не not или or возврат return тогда then по to попытка try знач val "
    "перем var пока while прервать break продолжить continue перейти goto контекст "
    "context разделительстраниц pagebreak разделительстрок linebreak символтабуляции "
    "tabsymbol окр round цел int мин min макс max лог10 log10 лог ln стрдлина strlen "
    "пустаястрока isblankstring сокрл triml сокрп trimr сокрлп trimall лев left прав "
    "right сред mid найти find стрзаменить strreplace стрчисловхождений strcountoccur "
    "стрколичествострок strlinecount стрполучитьстроку strgetline врег upper нрег lower "
    "oemtoansi oemtoansi ansitooem ansitooem симв chr кодсимв asc рабочаядата "
    "workingdate текущаядата curdate добавитьмесяц addmonth начмесяца begofmonth "
    "конмесяца endofmonth начквартала begofquart конквартала endofquart начгода "
    "begofyear конгода endofyear начнедели begofweek коннедели endofweek датагод getyear "
    "датамесяц getmonth датачисло getday номернеделигода getweekofyear номерднягода "
    "getdayofyear номерднянедели getdayofweek периодстр periodstr "
    "началостандартногоинтервала begofstandardrange конецстандартногоинтервала "
    "endofstandardrange текущеевремя currenttime сформироватьпозициюдокумента "
    "makedocposition сформироватьпозициюдокумента makedocposition "
    "разобратьпозициюдокумента splitdocposition дата date дата date строка string число "
    "number пропись spelling формат format шаблон template фиксшаблон fixtemplate "
    "ввестизначение inputvalue ввестичисло inputnumeric ввестистроку inputstring "
    "ввестидату inputdate ввестипериод inputdate ввестиперечисление inputenum вопрос "
    "doquerybox предупреждение domessagebox сообщить message очиститьокносообщений "
    "clearmessagewindow состояние status сигнал beep разм dim заголовоксистемы "
    "systemcaption имякомпьютера computername имяпользователя username "
    "полноеимяпользователя userfullname названиенабораправ rightname праводоступа "
    "accessright названиеинтерфейса userinterfacename каталогпользователя userdir "
    "каталогиб ibdir каталогпрограммы bindir каталогвременныхфайлов tempfilesdir "
    "монопольныйрежим exclusivemode основнойязык generallanguage начатьтранзакцию "
    "begintransaction зафиксироватьтранзакцию committransaction отменитьтранзакцию "
    "rollbacktransaction значениевстрокувнутр valuetostringinternal "
    "значениеизстрокивнутр valuefromstringinternal значениевстроку valuetostring "
    "значениеизстроки valuefromstring значениевфайл valuetofile значениеизфайла "
    "valuefromfile сохранитьзначение savevalue восстановитьзначение restorevalue "
    "получитьта getap получитьдатута getdateofap получитьвремята gettimeofap "
    "получитьдокументта getdocofap получитьпозициюта getapposition установитьтана "
    "setaptobeg установитьтапо setaptoend рассчитатьрегистрына calcregsonbeg "
    "рассчитатьрегистрыпо calcregsonend выбранныйплансчетов defaultchartofaccounts "
    "основнойплансчетов mainchartofaccounts счетпокоду accountbycode началопериодаби "
    "beginofperiodbt конецпериодаби endofperiodbt конецрассчитанногопериодаби "
    "endofcalculatedperiodbt максимальноеколичествосубконто maxsubcontocount "
    "назначитьсчет setaccount ввестиплансчетов inputchartofaccounts ввестивидсубконто "
    "inputsubcontokind основнойжурналрасчетов basiccalcjournal создатьобъект "
    "createobject статусвозврата returnstatus типзначения valuetype типзначениястр "
    "valuetypestr пустоезначение emptyvalue получитьпустоезначение getemptyvalue "
    "назначитьвид setkind префиксавтонумерации autonumprefix получитьзначенияотбора "
    "getselectionvalues записьжурналарегистрации logmessagewrite командасистемы system "
    "запуститьприложение runapp завершитьработусистемы exitsystem "
    "найтипомеченныенаудаление findmarkedfordelete найтиссылки findreferences "
    "удалитьобъекты deleteobjects обработкаожидания idleprocessing "
    "_getperformancecounter _idtostr _strtoid регистр register "
    "загрузитьвнешнююкомпоненту loadaddin константа const фс fs видысубконто "
    "subcontokinds метаданные metadata правилоперерасчета recalculationrule видрасчета "
    "calculationkind календари calendars последовательность sequence перечисление enum "
    "планысчетов chartsofaccounts группарасчетов calculationgroup открытьформу "
    "открытьформумодально openform openformmodal текущаяибкод текущаяибнаименование "
    "центральнаяибкод текущаяибцентральная ибсозданияобъекта текущаяибтолькополучатель "
    "вызватьисключение raise";

// The compiler joins the pieces into one string, so each piece but the last must end in a blank:
// without the one after "begin" the set would hold "beginboolean" and lose both words. The lexer
// lowers a word of the text before it looks it up, so an entry with a capital letter would never
// match. The alphabetical order is for the reader only, as the component sorts the words itself.
// Words of Visual Basic .NET such as "addhandler" and "synclock" stand beside those of VBScript,
// and a name spelt like one of them is coloured as a keyword too.
const char g_szVBScriptKeyWords[] =
    "addhandler addressof andalso alias and ansi as assembly attribute auto begin "
    "boolean byref byte byval call case catch cbool cbyte cchar cdate cdec cdbl char "
    "cint class clng cobj compare const continue cshort csng cstr ctype currency date "
    "decimal declare default delegate dim do double each else elseif end enum erase "
    "error event exit explicit false finally for friend function get gettype global "
    "gosub goto handles if implement implements imports in inherits integer interface is "
    "let lib like load long loop lset me mid mod module mustinherit mustoverride mybase "
    "myclass namespace new next not nothing notinheritable notoverridable object on "
    "option optional or orelse overloads overridable overrides paramarray preserve "
    "private property protected public raiseevent readonly redim rem removehandler rset "
    "resume return select set shadows shared short single static step stop string "
    "structure sub synclock then throw to true try type typeof unload unicode until "
    "variant wend when while with withevents writeonly xor";

// Unlike the VBScript lexer, this one compares words with their case, as JavaScript does: "return"
// is coloured and "Return" is not, so an entry must be spelt exactly as the language has it. A
// word that is not listed, such as "let" or "null", is styled as an ordinary identifier. The last
// piece has no blank at its end; add one before putting another piece after it.
const char g_szJavaScriptKeyWords[] =
    "abstract boolean break byte case catch char class const continue prototype debugger "
    "default delete do double else enum export extends final finally float for function "
    "goto if implements import in instanceof int interface long native new package "
    "private protected public return short static super switch synchronized this throw "
    "throws transient try typeof var void volatile while with true false";

// Choose the lexer in the component before calling this. The message carries a set number but no
// lexer, so the words go to whatever lexer is in use at that moment, and nLexer here only decides
// which lists are sent. A lexer that none of the branches names gets nothing, and its sets stay as
// they were.
void SetLanguageKeywords(CScintillaWnd &wnd, int nLexer) {
    // The component takes its own copy of the words before the call returns, so the pointer has to
    // be good for the length of the call only. That is why the text of a setting can be passed
    // directly. It also means that a setting changed later has no effect on an open editor until
    // its words are sent again.
    const auto set = [&wnd](int nSet, LPCSTR pszWords) {
        // A message replaces the whole set instead of adding to it: sending "a b" and then "c" to
        // set 1 leaves only "c". All the words of one set must therefore come in a single string.
        wnd.SendSciMessage(SCI_SETKEYWORDS, nSet, reinterpret_cast<LPARAM>(pszWords));
    };
    // The set numbers are the lexer's own, and a list sent under another number would be coloured
    // as a different kind of word. VBScript and JavaScript fill set 0 alone. SCLEX_CPP serves the
    // whole family of C-like languages, but here it stands for JavaScript, so a further language
    // of that family would need something besides the lexer number to tell it apart.
    if (nLexer == SCLEX_VBSCRIPT) {
        set(0, g_szVBScriptKeyWords);
    } else if (nLexer == SCLEX_CPP) {
        set(0, g_szJavaScriptKeyWords);
    } else if (nLexer == SCLEX_1C) {
        // Only this branch reads the settings, so g_pSettings must be set before a module of the
        // built-in language gets its words. The user's words have a set of their own: an empty
        // setting clears set 1 and leaves the built-in words of set 0 as they are. The settings
        // are sent without any change of case or spacing. Set 4, nGlobalMethodsKeywordSet, is not
        // touched here; it belongs to the names of the global module's methods.
        const CSettingsDlg &s = *g_pSettings;
        set(0, g_szBuiltinKeyWords);
        set(1, s.CustomKeyWords);
        set(2, s.OpenFoldKeyWords);
        set(3, s.CloseFoldKeyWords);
    }
}
