// The plug-in's globals as its entry and attach leave them in a real process, set
// before the first test of a plug-in test program (see plugin_globals.cpp), and the
// message boxes of the code under test, captured from the program's start to its end.
#pragma once

#include "support/message_boxes.h"

MessageBoxCapture &MessageBoxes();
