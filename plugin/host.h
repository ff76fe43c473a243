// What the plug-in sees of its host process: the class library and the public
// headers of the Configurator's modules and of the extension host, under the names
// the real host gives them.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include "app_frame.h"      // CAppFrame, CModule7
#include "config_cont.h"    // CConfigCont, module IDs and paths
#include "convig_service.h" // CConvigService
#include "date.h"           // CDate
#include "metadata.h"       // CMetaDataCont, CBkEndUI, GetBkEndUI, GetMetaData
#include "text_document.h"  // CTextDocument, CBodyTextDoc
#include "text_editor.h"    // CTextEditor, CBodyTextView
#include "workbook.h"       // CWorkBookDoc
