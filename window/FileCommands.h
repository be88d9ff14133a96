#pragma once

#include "window/WindowCore.h"

#include <string>

namespace tabelix {

// The "File" menu, the paste panel and the category selector. The files live
// in the program's folder; the season is rebuilt from them.

// "Webサイトを開く": shows the paste panel in grid 1's place and opens the
// configured page, if it is an http or https address; any other address is
// reported and nothing is opened. Without an address only the panel shows.
void openWebPage(WindowCore& w);
// The address dialog's answer: an http or https address, or none at all,
// becomes the settings' address (written at close as "Web="). Any other text
// is reported and changes nothing. Returns whether it was taken.
bool setWebAddress(WindowCore& w, const std::string& address);
// The page offered in the address dialog while none is set: the league's
// match list.
const char* suggestedWebAddress();
// True for an address the desktop may open: http or https with a host.
bool isWebAddress(const std::string& address);

// "貼付け" with the clipboard's text, or null when the clipboard holds none
// (then nothing happens). Returns the build's result, -1 without text.
int pasteFromClipboard(WindowCore& w, const std::u16string* clipboardText);
// A file from outside the program's folder dropped on the window (a path in
// the system's bytes): pasted as its text; see SeasonSession::pasteFile.
int pasteDroppedFile(WindowCore& w, const std::string& path);
// "キャンセル": back to grid 1, redisplayed.
void cancelPaste(WindowCore& w);
// "別File開く" after the open dialog returned `chosenPath` (the system's bytes).
int openChosenFile(WindowCore& w, const std::string& chosenPath);
// "別名で保存" with today's date "yyyymmdd".
int saveAsDatedCopy(WindowCore& w, const std::string& date);
// The category selector picked item `index` (J1, J2, J3).
int pickCategory(WindowCore& w, int index);

} // namespace tabelix
