#pragma once

#include "season/BuildSeason.h"
#include "season/DataFiles.h"
#include "season/Season.h"
#include "season/Settings.h"

#include <string>
#include <string_view>

namespace tabelix {

class FileWriter;
class Notifier;

// One season as the program holds it: the table and its records, the settings,
// and the program folder's files with the life of a table in them (paste →
// work file → season file; open; save a dated copy; another category). The
// window, the command-line tool, the tests, the benchmarks and the fuzz
// targets all drive this one object; what to redisplay afterwards is theirs.
// Texts are code page 932.
class SeasonSession {
public:
    // `folder` is the program's folder in the system's bytes, with its
    // trailing separator.
    SeasonSession(std::string folder, FileWriter& writer, Notifier& notifier);

    Season season;
    Settings settings;
    // The category built ("J1", "J2", "J3").
    std::string category = "J1";
    // The group chosen of a season played in groups ("EAST"); empty for none
    // chosen, when such a season builds its first group. A season without
    // groups ignores it, and forgets it when built.
    std::string group;
    // The results file last read or stored: what the window's file label shows.
    std::string loadedFile;
    // Another copy of the program writes into the folder, or its lock file
    // cannot be used: this one only reads.
    bool readOnly = false;
    // What a refused write tells (code page 932) when the lock file could not
    // be used; empty when another copy holds the folder.
    std::string readOnlyText;
    std::string readOnlyCaption;

    const std::string& folder() const { return m_folder; }
    Notifier& notifier() { return m_notifier; }
    FileWriter& writer() { return m_writer; }
    DataFolder files() { return DataFolder { m_folder, m_writer, m_notifier }; }

    // The category name for a selector item 0..2; other items give "J1".
    static std::string categoryName(int index);
    // Picks the category of a selector item and remembers it in the settings;
    // the group chosen goes with the category it was of.
    void setCategoryIndex(int index);

    // Reads the settings file of the folder (defaults when it cannot be read,
    // after a message) and takes the category from it. 0, -1 or -2 as
    // readSettingsFile.
    int readSettings();
    // Writes the settings file. 0 or -1 after "OPEN不可". A settings file that
    // was there but could not be read is left as it is (0).
    int writeSettings();

    // Clears the season and reads the results file `name` into the table text.
    int loadResultsFile(const std::string& name);
    // Builds the category's season from the table text (as loadResultsFile
    // read it), storing nothing. A season played in groups builds one group
    // as a league: the one chosen when the season has it, else its first.
    BuildResult build();
    // Clears the season and builds a table text given in code page 932.
    BuildResult buildText(std::string tableText);

    // The paste command with the clipboard's text: writes the converted text
    // to the work file and builds it. Only a text that built a season is
    // stored, from memory, in the season file of its own year, which becomes
    // the results file; then the work file is emptied. A text that builds
    // nothing (status -1, rows without teams included) stores nothing, stays
    // in the work file and leaves the season built before in place, its group
    // too. When the work file cannot be written the season is still built,
    // but not stored. A season in groups pasted shows its first group.
    BuildResult paste(std::u16string_view clipboardText);
    // The same with a code page 932 table text already converted.
    BuildResult pasteConverted(std::string tableText);
    // The same with the text of a file (a path in the system's bytes), read
    // as readPasteFile reads it: a file that is too large, unreadable, or
    // neither UTF-8 nor code page 932 is refused before anything changes.
    BuildResult pasteFile(const std::string& path);

    // Opening a results file chosen in the open dialog (a path in the system's
    // bytes): only its file name is used and it is read from the program's
    // folder. A name that code page 932 cannot hold is refused with a message
    // and changes nothing. `messageLine` receives the text for the message line.
    // A season in groups opened shows its first group.
    BuildResult openChosenFile(std::string_view chosenPath, std::string& messageLine);

    // Another category: re-reads the results file and builds it.
    BuildResult reloadCategory(int index);
    // Another group of the season shown (an index into season.groups):
    // builds it from the table text in memory and remembers it in the
    // settings. An index the season has no group for changes nothing.
    BuildResult rebuildGroup(int index);

    // "別名で保存": a dated copy of the results file. 0 or -1 after a message.
    int saveDatedCopy(const std::string& date, std::string& messageLine);

    // True after telling the user, when the session may not write into its
    // folder because another copy of the program holds it.
    bool refuseWhenReadOnly();

private:
    // Writes the built text into the season file of its year and makes that
    // the results file; the work file is emptied only once the season file is
    // complete. A failed write is reported and keeps the text in the work
    // file. 0 when nothing failed.
    int storeSeasonFile(const std::string& seasonYear, std::string_view text);
    // The group chosen, here and in the settings.
    void chooseGroup(std::string name);

    std::string m_folder;
    FileWriter& m_writer;
    Notifier& m_notifier;
    // The settings file could not be read at start: it is not written over.
    bool m_keepSettingsFile = false;
};

} // namespace tabelix
