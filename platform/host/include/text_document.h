// TxtEdt.dll: the text document of a module.
//
// CTextDocument holds a module text as lines of Windows-1251 bytes (joined by CR LF;
// a text that ends in CR LF has an empty last line), a selection of two points
// (x = column in characters, y = line, both from 0), the bookmarked lines and a
// read-only flag. Every replacement goes through Replace, which calls _Replace, the
// one routine that changes the text; Replace, _Replace, SetText, SetBookMark and
// DoFileSave are separate routines reached at their entries by every caller, this
// library included.
#pragma once

#include <afxwin.h>

#include "host_api.h"

// View update hint sent by a text document when its text or bookmarks change.
#define HINT_TEXT_CHANGED 0x7E01

struct CTextDocumentData;

class TXTEDT_API CTextDocument : public CDocument {
    DECLARE_DYNCREATE(CTextDocument)
public:
    CTextDocument();
    ~CTextDocument();

    // The first virtual function after those of CDocument: what IsReadOnly returns.
    virtual void SetReadOnly(BOOL bReadOnly);
    // Writes the text to the document's path name; 1 when saved, 0 (after a message
    // box saying why) when not.
    virtual BOOL DoFileSave();

    BOOL IsReadOnly() const;

    // The whole text, lines joined by CR LF.
    CString GetText() const;
    // Replaces the whole text (CR LF, LF and CR all end a line); the selection goes to
    // (0, 0) and bookmarks past the new end are dropped. Returns TRUE.
    int SetText(LPCSTR lpszText);

    // The selection, earlier point first.
    void GetSel(CPoint& ptStart, CPoint& ptEnd) const;
    // Points in either order; each is moved into the text when it lies outside.
    void SetSel(CPoint ptStart, CPoint ptEnd);
    // Replaces the selection by lpszText (through _Replace), marks the document
    // modified and tells the views. Afterwards the selection is empty, after the text.
    void Replace(LPCSTR lpszText);

    // Takes the last replacement back (through Replace, so the replacement's way is
    // the same as any other's) and leaves the selection after the text put back.
    // FALSE when there is nothing to take back. SetText forgets every replacement.
    BOOL Undo();
    BOOL CanUndo() const;

    int GetLineCount() const;
    // Length of a line without its line end; 0 for a line outside the text.
    int GetLineLength(int nLine) const;
    // A line's text without its line end; empty outside the text.
    CString GetLine(int nLine) const;
    // The text between two points (either order), lines joined by CR LF.
    CString GetTextRange(CPoint ptStart, CPoint ptEnd) const;

    void SetBookMark(int nLine, BOOL bSet);
    BOOL IsSetBookMark(int nLine) const;
    // The first bookmarked line after nLine (-1 asks for the first of all); wraps to
    // the first bookmark when none follows; -1 when there are no bookmarks.
    int GetNextBookMark(int nLine) const;
    // The last bookmarked line before nLine, wrapping to the last; -1 when none.
    int GetPrevBookMark(int nLine) const;

    // Takes a file's bytes as the text: its lines, whatever their line ends, become
    // CR LF lines (through SetText), and the file's first line end is kept as the one
    // its lines are written back with, so that a save changes only what was edited.
    void SetFileText(LPCSTR pBytes, int nLength);
    // The line end the file is written with: "\r\n" (the default), "\n" or "\r".
    CString GetFileLineEnd() const;
    // Anything but "\n" and "\r" sets "\r\n".
    void SetFileLineEnd(LPCSTR lpszLineEnd);

    // Reads a file's bytes as the text (SetFileText) and takes its name as path name;
    // FALSE (and nothing changed) when it cannot be read.
    BOOL LoadFile(LPCSTR lpszPathName);
    // Writes the text to a file through a temporary file beside it, so that a failed
    // save leaves the old file whole; FALSE after a message box saying why. The lines
    // end with the file's line end; a text that ends with a line end (an empty last
    // line) ends the file with one, and one that does not, without.
    BOOL SaveFile(LPCSTR lpszPathName);
    // A module file's text as a document holds it, CR LF lines, without a document;
    // FALSE with a sentence naming the file and the reason in strError.
    static BOOL ReadFileText(LPCSTR lpszPathName, CString& strText, CString& strError);

    // Saving on the user's command (Save in a module window): the document's owner
    // (the configuration or a workbook, Seven.dll) saves what it holds; a document
    // without an owner saves itself with DoFileSave. Returns the save's result.
    int SaveCommand();
    // Set by the owner's library: sets *pbHandled when it saved pDoc's owner.
    typedef int (*PFN_SAVE_OWNER)(CTextDocument* pDoc, BOOL* pbHandled);
    static void SetSaveOwner(PFN_SAVE_OWNER pfnSaveOwner);

protected:
    // Replaces what GetSel gives by lpszText and moves bookmarks with their lines.
    void _Replace(LPCSTR lpszText);

private:
    CTextDocumentData* m_pData;

    friend struct CTextDocumentAccess;
};

// The document of a module text window.
class TXTEDT_API CBodyTextDoc : public CTextDocument {
    DECLARE_DYNCREATE(CBodyTextDoc)
public:
    CBodyTextDoc();
    ~CBodyTextDoc();

    CString GetLineAsString(int nLine);
};
