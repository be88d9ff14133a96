#pragma once

#include <string>
#include <vector>

namespace tabelix {

class FileWriter;
class Notifier;

// Where the main window stood at its last close, in screen pixels of its
// frame; `known` is false until a window wrote it.
struct WindowPlace {
    bool known = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
};

// What the settings file "Tabelix2026.ini" beside the program remembers
// between runs. Texts are code page 932.
struct Settings {
    // The grid's designed font: 12 pixels, which is 9 points at 96 dpi.
    static constexpr int DesignFontPixels = 12;
    static constexpr int DesignFontPoints = 9;
    static constexpr int MinFontSize = 6;
    static constexpr int MaxFontSize = 72;

    std::string resultsFile; // "FILE=": a file name in the program's folder, never a path
    std::string webAddress; // "Web="
    int layoutIndex = 0; // "CBOX=": the screen-layout selector's item, 0..2
    std::string baseTeam; // "Team=": empty when missing, "Non" means none
    int fontSize = 0; // "Font=": grid font size in points, 6..72; 0 = the design font
    int category = 0; // "Categ=": the category selector's item, 0..2 (J1, J2, J3)
    int initialView = 10; // "SW=": the view grid 1 shows at start
    int fontDelta = 0; // pending font change; never read, added when written
    // "Window=left,top,width,height,maximized": written by the window only.
    WindowPlace mainWindowPlace;
    // "Layout=index,split": the layout the window closed in and grid 1's share
    // of the two grids in thousandths; index -1 when no window wrote it.
    int closedLayout = -1;
    int splitPermille = 500;
    // "Group=": the group chosen of a season played in groups ("EAST");
    // written only when one is chosen.
    std::string group;
    // Lines whose key this version does not know (an older or newer copy's),
    // written back after the known ones as they were read.
    std::vector<std::string> otherLines;

    // The grid font size in points the window is to use.
    int fontPoints() const { return fontSize > 0 ? fontSize : DesignFontPoints; }
    // The "Font=" value written at close: the font in use plus FontDelta,
    // kept inside the range the reader accepts.
    int fontSizeToWrite() const;
};

// The settings file's name in the program's folder.
inline constexpr const char* SettingsFileName = "Tabelix2026.ini";

// Reads the settings file in `folder` (code page 932, ending with a separator)
// into `settings`, starting from the defaults; lines are read whole, of any
// length. When there is no file, shows "OPEN不可" with the full path as
// caption, keeps the defaults and returns -1. When a file is there but cannot
// be read (larger than the read limit, not allowed, not a file), says so once
// with the path as caption, keeps the defaults and returns -2: that file must
// then not be written over. Otherwise 0. Values outside their range fall back
// to the default.
int readSettingsFile(const std::string& folder, Settings& settings, Notifier& notifier);

// The settings file's text: the seven lines in their order, then the window's
// lines when a window wrote them, the group when one is chosen, then the
// lines of unknown keys; CR LF ends.
std::string settingsText(const Settings& settings);

// Writes the settings file atomically. On failure shows "OPEN不可" with the
// full path as caption, leaves the old file as it was and returns -1.
int writeSettingsFile(const std::string& folder, const Settings& settings, FileWriter& writer, Notifier& notifier);

} // namespace tabelix
