#pragma once

#include <string>
#include <string_view>

namespace tabelix {

class FileWriter;
class Notifier;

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

// Reads the results file `name` from the program's folder. When it cannot be
// read: "INP-OPEN出来ません" with the name as caption (or the too-large message),
// -1. The text ends at its first zero byte. 0 on success.
int ReadResultsFile(const DataFolder& files, const std::string& name, std::string& text);

// Replaces the work file with the text. On failure: "ファイルに書き込めません"
// with the full path as caption, -1.
int WriteWorkFile(const DataFolder& files, std::string_view text);

// Writes `bytes` as the file `name` of the program's folder; a failure is
// reported ("ファイルに書き込めません" with the full path). 0 or -1.
int WriteDataFile(const DataFolder& files, const std::string& name, std::string_view bytes);

// Saves a copy of the results file as datedCopyName(seasonYear, date) beside
// it. `messageLine` receives "  出力ファイル名： " and the target's path. A
// results file that cannot be read ("INP-OPEN出来ません") or a copy that cannot
// be written ("ファイルに書き込めません") is reported; -1.
int SaveDatedCopy(const DataFolder& files, const std::string& resultsFile, const std::string& seasonYear,
                  const std::string& date, std::string& messageLine);

} // namespace tabelix
