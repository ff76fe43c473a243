// Command IDs of the Configurator's main frame that the text editor handles. They
// reach the active module view through the frame's command routing.
#pragma once

#define ID_TEXT_FIND 33207            // find dialog
#define ID_TEXT_GOTO_LINE 33285       // go to a line by its number
#define ID_TEXT_FIND_NEXT 33289       // the last search again, downwards
#define ID_TEXT_FIND_PREV 33294       // the last search again, upwards
#define ID_TEXT_FIND_WORD 33295       // search for the word at the caret
#define ID_TEXT_REPLACE 33879         // replace dialog
#define ID_TEXT_NEXT_BOOKMARK 33908   // caret to the next bookmarked line
#define ID_TEXT_PREV_BOOKMARK 33909   // caret to the previous bookmarked line
#define ID_TEXT_TOGGLE_BOOKMARK 33910 // bookmark of the caret's line on or off
#define ID_TEXT_COMMENT 33911         // "//" in front of the selected lines
#define ID_TEXT_UNCOMMENT 33912       // "//" taken off the selected lines
// Saving (ID_FILE_SAVE of afxres.h) saves the configuration when the module belongs to
// it, the workbook when the module is a workbook's, and the file otherwise.
