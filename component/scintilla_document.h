// Scintilla's document class, for the watcher the component attaches to every document.
// The watcher interface is private to Scintilla and changes between versions: the build
// pins the version of the sources.
#ifndef COMPONENT_SCINTILLA_DOCUMENT_H
#define COMPONENT_SCINTILLA_DOCUMENT_H

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <forward_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ScintillaTypes.h"
#include "ILoader.h"
#include "ILexer.h"
#include "Debugging.h"
#include "CharacterType.h"
#include "CharacterCategoryMap.h"
#include "Position.h"
#include "SplitVector.h"
#include "Partitioning.h"
#include "RunStyles.h"
#include "CellBuffer.h"
#include "PerLine.h"
#include "CharClassify.h"
#include "Decoration.h"
#include "CaseFolder.h"
#include "Document.h"

#endif
