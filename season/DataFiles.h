#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tabelix {

class FileWriter;
class Notifier;
class SeasonHost;
struct Season;
struct Settings;

// Every pasted text lands here first.
inline constexpr const char* WorkFileName = "TabelixWORK.VKG";

// The program's folder and the services the file commands use. Every file the
// program reads or writes is folder + a plain file name.
struct DataFolder {
    std::string folder;               // code page 932, ends with '/'
    FileWriter& writer;
    Notifier& notifier;
};

// The folder part of the executable's path with its trailing separator.
std::string programFolder(std::string_view executablePath);

// The file-name part of a path (after the last '/' or '\'), so that a name from
// the settings file or the open dialog can never leave the program's folder.
// "." and ".." give an empty name. Code page 932: a '\' that is the second
// byte of a double-byte character is no separator.
std::string fileNamePart(std::string_view path);

// The path the operating system is given for a code page 932 path.
std::string nativePath(const std::string& cp932Path);

// "%sVK.VKG" for a season year; a separator inside the year becomes '_'.
std::string seasonFileName(const std::string& seasonYear);
// "%sVK_%s.VKG" for a season year and a date "yyyymmdd".
std::string datedCopyName(const std::string& seasonYear, const std::string& date);
// Today's local date as "yyyymmdd".
std::string todayText();

// The pasted text as the table text: bare LF ends become CR LF (clipboard text
// on this platform has LF ends), full-width forms become half-width, then code
// page 932. The text ends at a zero character, as the clipboard's does.
std::string pasteText(std::u16string_view clipboardText);
// The same for a UTF-8 text (a leading byte-order mark is dropped).
std::string pasteTextFromUtf8(std::string_view utf8);

// Clears the season and reads the results file from the program's folder into
// season.TableText. When it cannot be read: "INP-OPEN出来ません" with the name
// as caption, -1. On success the host's file label shows the name; 0.
int LoadResultsFile(const DataFolder& files, Season& season, SeasonHost& host, const std::string& resultsFile);

// Replaces the work file with the text. On failure: "ファイルに書き込めません"
// with the full path as caption, -1.
int WriteWorkFile(const DataFolder& files, std::string_view text);

// Moves a non-empty work file into the season file of the year and makes that
// the results file. The work file is emptied only once the season file is
// complete; a failed write is reported and keeps the text in the work file.
// 0 when nothing failed, -1 after a reported failure.
int StoreSeasonFile(const DataFolder& files, SeasonHost& host, Settings& settings, const std::string& seasonYear);

// StoreSeasonFile bound for BuildSeason's last step; it refers to its
// arguments, which must outlive it.
std::function<void(const std::string& year)> seasonFileStore(const DataFolder& files, SeasonHost& host,
                                                            Settings& settings);

// The paste command from the clipboard's text: clears the season, resets the
// base team, writes the converted text to the work file and builds; a built
// season is stored in its season file. When the work file cannot be written
// the season is still built and shown, but no season file is stored (the work
// file would not hold this text). Returns BuildSeason's result.
int PasteTable(const DataFolder& files, Season& season, SeasonHost& host, Settings& settings,
               std::string& baseTeam, std::u16string_view clipboardText);
// The paste command from a code page 932 table text already converted.
int PasteConvertedTable(const DataFolder& files, Season& season, SeasonHost& host, Settings& settings,
                        std::string& baseTeam, std::string tableText);

// Opening a results file chosen in the open dialog: only its file name is used
// and it is read from the program's folder. `messageLine` receives the text for
// the message line. Returns 0 when a season was built, else -1.
int OpenResultsFile(const DataFolder& files, Season& season, SeasonHost& host, Settings& settings,
                    std::string& baseTeam, std::string_view chosenPath, std::string& messageLine);

// Saves a copy of the results file as datedCopyName(seasonYear, date) beside
// it. `messageLine` receives "  出力ファイル名： " and the target's path. A
// results file that cannot be read ("INP-OPEN出来ません") or a copy that cannot
// be written ("ファイルに書き込めません") is reported; -1.
int SaveDatedCopy(const DataFolder& files, const Settings& settings, const std::string& seasonYear,
                  const std::string& date, std::string& messageLine);

// A new category picked: resets the base team, re-reads the results file and
// builds the category's season. Returns 0 when a season was built, else -1.
int ReloadCategory(const DataFolder& files, Season& season, SeasonHost& host, Settings& settings,
                   std::string& baseTeam);

} // namespace tabelix
