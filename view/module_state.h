// A module's editor state while its document is open, kept across its views.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

class CWorkBookDoc;

struct ModuleState {
    int bClosed;       // a view of the module has been destroyed at least once
    int nScrollPos;    // the component's vertical scroll position at that moment
    int bOvertype;
    int bReadOnly;
    int bStored;       // no view is open; pLineMarks holds the markers
    int nLineCount;    // the document's line count the fold state and markers belong to
    int bNoConfigID;
    void *pFoldState;  // the component's fold-state block (C heap)
    void *pLineMarks;  // one marker byte a line (C heap), or null
    char *pSavedText;  // the text saved last, which the markers are against (C heap), or
                       // null: the lines the markers leave unmarked
};

// ModuleKey -> ModuleState*; the map owns its records.
extern CMapStringToPtr g_mapModuleStates;

ModuleState *FindModuleState(const CString &strKey);
// Removes the module's record and releases it with its blocks.
void DropModuleState(const CString &strKey);
// After a save, the lines modified since the last one count as modified before it:
// in the open editor views of a text document that saved itself;
void MarkDocumentSaved(CDocument *pDoc);
// in the module of a workbook that saved itself, open or stored, when the module has
// no configuration ID (the configuration's save marks the others);
void MarkWorkbookSaved(CWorkBookDoc *pWorkbook);
// in the open views of the configuration's modules and the stored states of its
// closed ones, after a save of the configuration.
void MarkConfigurationSaved();

class CVexiloView;
// The component's markers in a block of the caller's (C heap), or null when it gives
// none.
void *TakeModMarks(CVexiloView &view, int nDocLines);
