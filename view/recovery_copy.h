// A recovery copy: the whole text of a module with unsaved changes, kept in a file of
// its own so that a Configurator that dies does not take the changes with it. This is
// the file's format and its folder; when copies are written and offered back is
// view/recovery.h.
//
// The file is a short header of text lines and then the module's text as it is:
//
//     Vexilo recovery copy 1
//     Module: <module key>
//     Time: <when the text was taken: 100 ns units since 1601, UTC>
//     Length: <bytes of the text>
//     Hash: <FNV-1a 64 of the text, 16 hexadecimal digits>
//     (an empty line)
//     <the text>
//
// every line ended by CR LF. A file that is not exactly this, for another module, with
// a length or a hash that does not match its text, is damaged or foreign and is never
// used. The file's name comes from a hash of the module key, since a key is a module's
// full name or a path and may hold anything.
#pragma once

#include <windows.h>

#include <string>

#include "view/text_hash.h"

struct RecoveryCopy {
    std::string strKey;
    ULONGLONG nTime = 0;   // FILETIME, UTC
    std::string strText;
};

// Neither a copy nor a key may be larger: the host holds such a text in memory anyway,
// but a file of several hundred megabytes in the folder is none of ours.
const size_t nMaxRecoveryText = 256u << 20;
const size_t nMaxRecoveryKey = 4096;

// The bytes of the file; empty when the copy cannot be written (a key with a line end
// in it, a text beyond the bound).
std::string FormatRecoveryCopy(const RecoveryCopy& copy);
// The copy the bytes hold, when they are a whole copy of the module strKey.
bool ParseRecoveryCopy(const std::string& bytes, const std::string& strKey, RecoveryCopy& copy);

// The folder of the copies, one file a module.
class CRecoveryFolder {
public:
    // The folder's path, with its final separator.
    explicit CRecoveryFolder(const std::string& strFolder) : m_strFolder(strFolder) {}
    const std::string& Folder() const { return m_strFolder; }
    std::string PathOf(const std::string& strKey) const;

    // Makes the folder when it is missing; FALSE (and the system's error code) when
    // the copy could not be written, and then the old copy is still whole.
    BOOL Write(const RecoveryCopy& copy, DWORD* pdwError = NULL) const;

    enum Found {
        fNone,       // no copy of the module
        fCopy,       // copy holds it
        fRejected    // a file is there but it is no copy of the module: it is removed
    };
    Found Read(const std::string& strKey, RecoveryCopy& copy) const;
    // The copy of the module, and what a write of it cut off may have left.
    void Remove(const std::string& strKey) const;

private:
    std::string m_strFolder;
};
