// Reading module texts from disk: Windows-1251 bytes, turned into the CR LF lines
// the Configurator keeps in its documents. (Saving is the documents' own business.)
#pragma once

#include <string>

namespace workbench {

// Every line end (CR LF, a lone LF, a lone CR) becomes CR LF. A text that ends
// without a line end still ends without one.
std::string ToCrLf(const std::string &text);

// The whole file as bytes. On failure `error` says why, in the user's words.
bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error);

// A module text as the host document takes it: CR LF lines. A file with a NUL byte
// is refused, since the host's text routines would cut the text there.
bool ReadModuleFile(const std::string &path, std::string &text, std::string &error);

}
