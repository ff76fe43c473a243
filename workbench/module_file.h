// Reading module texts from disk: Windows-1251 bytes as the file holds them, which a
// text document takes (CTextDocument::SetFileText). Saving is the documents' own business.
#pragma once

#include <string>

namespace workbench {

// The whole file as bytes. On failure `error` says why, in the user's words.
bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error);

// A module file's bytes. A file with a NUL byte is refused, since the host's text
// routines would cut the text there.
bool ReadModuleFile(const std::string &path, std::string &bytes, std::string &error);

}
