// What the editor offers while one types: the completion list, the parameter tip of the
// call at the caret, and the marks on the other occurrences of the word at the caret.
// The state of one editor view's list and tip.
#pragma once

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include "view/completion_words.h"

class CScintillaWnd;

// The words offered at nCaret of a component of the built-in language: the language's,
// the global module's and those the module declares where the caret is (its variables,
// and in a procedure its parameters and the variables declared before the caret), of
// those that start with prefix.
CCompletionWords CompletionWordsAt(CScintillaWnd &wnd, int nCaret, const std::string &prefix,
                                   const std::vector<ProcedureInfo> &procedures,
                                   const std::vector<ProcedureInfo> &globalMethods);

// The list's pictures and manner (any case, sorted, twelve lines high), sent by send.
void PrepareCompletionList(const std::function<LRESULT(UINT, WPARAM, LPARAM)> &send);
// The words as SCI_AUTOCSHOW takes them, each with its picture's number.
std::string CompletionListText(const std::vector<CompletionWord> &words);

class CCompletionState {
public:
    // The open tip's call: the position of its "(" in the component, the parameter list
    // and where it starts in the tip's text; the argument shown in bold.
    int nTipBracket = -1;
    std::string strTipParams;
    int nTipParamsAt = 0;
    int nTipArg = -1;
    // The word whose occurrences are marked, lower case, and the range of lines marked.
    std::string strMarked;
    int nMarkedFirst = 0;
    int nMarkedLast = -1;
    // What changed since the last marking (SC_UPDATE_*), and whether the message that
    // marks is on its way: the marking runs after the paint, never inside it.
    int nMarkUpdated = 0;
    bool bMarkPosted = false;
    // The list is due once its delay is over, if the caret is still where the letter
    // was typed.
    bool bListDue = false;
    int nListDueAt = -1;
    // The module's procedures are to be read once the view is idle.
    bool bNamesDue = false;
    // The module's procedures as the text has them now.
    CProcedureCache procedures;
    // The images have been given to the component.
    bool bImages = false;
};

// Timers on the editor view's window: the list's delay; the first idle moment after the
// view showed, when the module's procedures are read.
const unsigned nCompletionTimer = 0x5643;
const unsigned nNamesTimer = 0x5644;

// Posted by an editor view to itself to mark the occurrences once the paint that
// reported the caret's move is over.
UINT MarkOccurrencesMessage();
