#pragma once

#include <string>
#include <string_view>

namespace tabelix {

class FileWriter;
class Notifier;

// Every pasted text lands here first.
inline constexpr const char* WorkFileName = "TabelixWORK.VKG";

// The program's folder and the services the file commands use. Every file the
// program reads or writes is folder + a plain file name. The folder is a path
// in the system's own bytes; the names are code page 932, as the files and the
// settings hold them.
struct DataFolder {
    std::string folder; // the system's bytes, ends with '/'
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

// The path the operating system is given for a code page 932 file name in a
// folder given in the system's bytes.
std::string nativePath(const std::string& folder, std::string_view cp932Name);
// The same path as code page 932 text for a message's caption.
std::string displayPath(const std::string& folder, std::string_view cp932Name);
// The file-name part of a path in the system's bytes, as code page 932 (for
// the open dialog's choice). False when the name cannot be held exactly in
// code page 932; such a name would find another file.
bool cp932FileName(std::string_view nativePath, std::string& name);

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

// Whether a file's bytes are UTF-8 text rather than code page 932: a
// byte-order mark, or valid UTF-8 holding at least one multi-byte character.
bool looksLikeUtf8(std::string_view bytes);

// The table text a file to paste gives: valid UTF-8 (after an optional
// byte-order mark) is converted as a pasted text is; other bytes are read as
// code page 932 when the code page defines every byte sequence, and converted
// the same way. False for bytes that are neither: no replacement character
// ever stands in for what the file held.
bool pasteTextFromFile(std::string_view bytes, std::string& text);

// Reads a table file (a path in the system's bytes) as the table text, up to
// its first zero byte: a UTF-8 file (saved from a browser or another tool) is
// converted as a pasted text is, the file itself left as it is; any other
// file is taken as code page 932, bytes it does not define included. A file
// of more bytes than the table limit is refused before it is read, and so is
// a converted text over it: "表が大きすぎます（64MBまで）"; an
// unreadable file gets "INP-OPEN出来ません"; each with `caption`. -1 then,
// else 0.
int readTableFile(const std::string& path, const std::string& caption, Notifier& notifier, std::string& text);

// Reads a file to paste as pasteTextFromFile converts it, with the size bound
// and messages of readTableFile; bytes that are neither UTF-8 nor code page
// 932 get "文字コードがUTF-8でもコードページ932でもありません" with `caption`.
// 0 or -1.
int readPasteFile(const std::string& path, const std::string& caption, Notifier& notifier, std::string& text);

// Reads the results file `name` from the program's folder (see readTableFile;
// the caption is the name). An empty name is no file. 0 or -1.
int readResultsFile(const DataFolder& files, const std::string& name, std::string& text);

// Replaces the work file with the text. On failure: "ファイルに書き込めません"
// with the full path as caption, -1.
int writeWorkFile(const DataFolder& files, std::string_view text);

// Writes `bytes` as the file `name` of the program's folder; a failure is
// reported ("ファイルに書き込めません" with the full path). 0 or -1.
int writeDataFile(const DataFolder& files, const std::string& name, std::string_view bytes);

// Saves a copy of the results file as datedCopyName(seasonYear, date) beside
// it. `messageLine` receives "  出力ファイル名： " and the target's path. A
// results file that cannot be read ("INP-OPEN出来ません") or a copy that cannot
// be written ("ファイルに書き込めません") is reported; -1.
int writeDatedCopy(const DataFolder& files, const std::string& resultsFile, const std::string& seasonYear,
                   const std::string& date, std::string& messageLine);

} // namespace tabelix
