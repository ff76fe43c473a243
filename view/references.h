// Find references: every line of the configuration's modules where the name at the caret
// is used as a name, in the line list, and a jump to the line chosen.
#pragma once

#include <config_cont.h>

#include <string>

#include "linelist/reference_list.h"

class CVexiloView;

// The references of a name in the code modules of the configuration (help texts and
// descriptions are no code), in the configuration's order; the message line tells how
// far it has gone while it works.
CReferenceList CollectReferences(CConfigCont &config, const std::string &strName);

void FindReferences(CVexiloView &view);
