// Module files on disk: their bytes as they are (Windows-1251), written whole or
// not at all.
#pragma once

#include <afx.h>

#include <functional>
#include <string>

#include "file_buffer.h"

namespace txtedt {

// FALSE with a sentence naming the file and the reason in *pstrError.
bool ReadTextFile(LPCSTR lpszPath, std::string* pBytes, CString* pstrError);
// Writes into a temporary file beside the target, flushes it to the disk and then puts
// it in the target's place, so that a failure, or a crash on the way, leaves the old
// file as it was. The bytes are what write puts into the buffer; it returns false as
// soon as the buffer refuses a piece.
bool WriteTextFile(LPCSTR lpszPath, const std::function<bool(FileBuffer&)>& write, CString* pstrError);

}  // namespace txtedt
