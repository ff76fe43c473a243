// Module files on disk: their bytes as they are (Windows-1251), written whole or
// not at all.
#pragma once

#include <afx.h>

#include <string>

namespace txtedt {

// FALSE with a sentence naming the file and the reason in *pstrError.
bool ReadTextFile(LPCSTR lpszPath, std::string* pBytes, CString* pstrError);
// Writes into a temporary file beside the target and then puts it in the target's
// place, so that a failure leaves the old file as it was.
bool WriteTextFile(LPCSTR lpszPath, const std::string& bytes, CString* pstrError);

}  // namespace txtedt
