// The installer of the close hook: the one piece of intercept/ that the view calls,
// since the class of module documents is known only once the first one opens.
#pragma once

class CDocument;

// Makes every document of exactly pDoc's class close through the plug-in's
// OnCloseDocument. Called once, at the first opening of a module document; a later
// call for the same class changes nothing.
void PatchCloseDocument(CDocument* pDoc);
