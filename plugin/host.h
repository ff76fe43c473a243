// What the plug-in sees of its host process: the class library and the public
// headers of the Configurator's modules and of the extension host, under the names
// the real host gives them.
#pragma once

#include <afx.h>

// Until every host header is in place the plug-in's globals only need the names.
class CConvigService;
class CFrameWnd;
class CAppFrame;
class CBkEndUI;
class CMetaDataCont;
