/*
 * Reads and writes the program's data files and turns pasted or loaded text into the table text in
 * code page 932. readTextFile bounds a file by MaxTableBytes and cuts it at its first zero byte.
 * readTableFile and readPasteFile then choose between UTF-8 and code page 932 with checkUtf8.
 * UTF-8 files and clipboard text both feed PastedTextWriter, which adds CRs, maps full-width forms
 * to half-width and converts in pieces. Names stay code page 932 until nativePath joins them to
 * the folder, and failures go to the DataFolder's notifier with a displayPath caption.
 */
#include "season/DataFiles.h"

#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "season/InputLimits.h"
#include "season/Notifier.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>

namespace tabelix {

namespace {

// Keeps the text before its first zero byte, so "ab\0cd" gives "ab"; a text without one comes back
// whole.
std::string untilZero(std::string text)
{
    auto zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    return text;
}

// A season year names a file; a separator in it must not lead out of the folder.
std::string fileNameSafe(const std::string& text)
{
    // The zero cut comes first, so the name cannot end early later when it is passed on as a C
    // string.
    std::string safe = untilZero(text);
    for (size_t i = 0; i < safe.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(safe[i]);
        // The second byte of a double-byte character is skipped, so a 0x5C inside one stays; only
        // a one-byte '/' or '\' becomes '_', as "20/24" gives "20_24".
        if (isDoubleByteAt(safe, i))
            ++i;
        else if (c == '/' || c == '\\')
            safe[i] = '_';
    }
    return safe;
}

// The character of well-formed UTF-8 at bytes[at] and its length in bytes;
// length 0 where the bytes are no UTF-8 (a stray or missing continuation, an
// overlong form, a surrogate, a code point beyond Unicode).
struct Utf8Character {
    // The code point, meaningful only when length is not 0.
    char32_t code = 0;
    size_t length = 0;
};

Utf8Character nextUtf8(std::string_view bytes, size_t at)
{
    const unsigned char c = static_cast<unsigned char>(bytes[at]);
    if (c < 0x80)
        return { c, 1 };
    size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 are left out because they can only start overlong two-byte forms; 0xF5 and
    // above would start code points past U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the bytes counts as no UTF-8.
    if (at + length > bytes.size())
        return {};
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80)
            return {};
        // Each continuation adds six bits: E3 81 82 gives 3, then (3 << 6) | 1 = 0xC1, then (0xC1
        // << 6) | 2 = 0x3042.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong three- and four-byte forms (E0 80 80 gives 0), surrogates and values past U+10FFFF
    // fail here; overlong two-byte forms were already excluded by the lead-byte range.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))
        || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return { code, length };
}

// multiByte counts only the characters before the first invalid one, because the check stops
// there.
struct Utf8Check {
    bool valid = true;
    bool multiByte = false;
};

Utf8Check checkUtf8(std::string_view bytes)
{
    Utf8Check check;
    // An empty text is valid with no multi-byte character.
    for (size_t i = 0; i < bytes.size();) {
        const Utf8Character c = nextUtf8(bytes, i);
        if (c.length == 0) {
            check.valid = false;
            return check;
        }
        check.multiByte = check.multiByte || c.length > 1;
        i += c.length;
    }
    return check;
}

// The UTF-8 form of U+FEFF.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Builds the table text of a pasted text one character at a time: a bare LF
// gets its CR, full-width forms their half-width ones, and the text goes to
// code page 932 in pieces. A text of any length costs linear time and little
// more memory than the result.
class PastedTextWriter {
public:
    // False at a zero character: the pasted text ends there.
    bool add(char32_t c)
    {
        if (c == 0)
            return false;
        // m_previous is the last character added, so CR LF stays CR LF and only a bare LF gains a
        // CR; at the start it is 0, so a leading LF gains one too.
        if (c == U'\n' && m_previous != U'\r')
            m_units.push_back(u'\r');
        m_previous = c;
        appendHalfWidth(c, m_units);
        // The check follows a whole character, so a flush never splits a surrogate pair, and the
        // buffer stays near Piece units.
        if (m_units.size() >= Piece)
            flush();
        return true;
    }

    std::string finish()
    {
        flush();
        return std::move(m_text);
    }

private:
    // A piece always ends after a whole character, never inside a surrogate pair.
    void flush()
    {
        m_text += toCp932(std::u16string_view(m_units));
        m_units.clear();
    }

    // The number of UTF-16 units gathered before they go to toCp932.
    static constexpr size_t Piece = 1 << 16;
    std::u16string m_units;
    std::string m_text;
    char32_t m_previous = 0;
};

enum class FileRead { Read, TooLarge, Unreadable };

// Reads a text file up to its first zero byte. A file larger than the table
// limit is refused before it is read, and one that grows past the limit while
// it is read having read one byte more; nothing is converted before.
FileRead readTextFile(const std::string& path, std::string& bytes)
{
    // Anything but a regular file, such as a folder, FIFO or device, counts as unreadable before
    // it is opened.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileRead::Unreadable;
    if (static_cast<unsigned long long>(info.st_size) > MaxTableBytes)
        return FileRead::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileRead::Unreadable;
    // One byte past the limit is enough to tell a file is too large without reading the rest.
    const size_t limit = MaxTableBytes + 1;
    // Sized from the measured size, capped at the limit; a file that shrank meanwhile gives fewer
    // bytes, and gcount trims the buffer to them.
    std::string content(std::min(limit, static_cast<size_t>(info.st_size)), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<size_t>(in.gcount()));
    // A file that grew since it was measured is read on, up to the limit.
    char buffer[65536];
    // End of file fails the stream and ends the loop, as does reaching the limit.
    while (in && content.size() < limit) {
        in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, limit - content.size())));
        content.append(buffer, static_cast<size_t>(in.gcount()));
    }
    // End of file sets failbit, which is expected here; only badbit marks a read error.
    if (in.bad())
        return FileRead::Unreadable;
    // The zero cut comes before the size test, so a file that grew past the limit only after a
    // zero byte is still read.
    content = untilZero(std::move(content));
    if (content.size() > MaxTableBytes)
        return FileRead::TooLarge;
    bytes = std::move(content);
    return FileRead::Read;
}

void reportWriteFailure(const DataFolder& files, const std::string& path)
{
    files.notifier.messageBox(jp("ファイルに書き込めません"), path);
}

bool writeFile(const DataFolder& files, const std::string& name, std::string_view bytes)
{
    if (files.writer.writeFile(nativePath(files.folder, name), bytes))
        return true;
    // The caption is code page 932, while the write used the system's bytes.
    reportWriteFailure(files, displayPath(files.folder, name));
    return false;
}

} // namespace

std::string programFolder(std::string_view executablePath)
{
    // Keeps everything up to and including the last '/': "/opt/t/tabelix" gives "/opt/t/", and a
    // bare name gives "./".
    auto slash = executablePath.find_last_of('/');
    if (slash == std::string_view::npos)
        return "./";
    return std::string(executablePath.substr(0, slash + 1));
}

std::string fileNamePart(std::string_view path)
{
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        // A second byte is skipped, so a '\' inside a double-byte character sets no start.
        if (isDoubleByteAt(path, i)) {
            ++i;
            continue;
        }
        if (c == '/' || c == '\\')
            start = i + 1;
    }
    // Cutting at a zero byte after the separators keeps a zero from hiding a later separator;
    // "a\b/c.VKG" gives "c.VKG".
    std::string name = untilZero(std::string(path.substr(start)));
    if (name == "." || name == "..")
        return {};
    return name;
}

std::string nativePath(const std::string& folder, std::string_view cp932Name)
{
    // The folder stays in the system's bytes; only the name is converted.
    return folder + toUtf8(cp932Name);
}

std::string displayPath(const std::string& folder, std::string_view cp932Name)
{
    return toCp932(folder) + std::string(cp932Name);
}

bool cp932FileName(std::string_view nativePath, std::string& name)
{
    const size_t slash = nativePath.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? nativePath : nativePath.substr(slash + 1);
    std::string converted;
    // An inexact conversion would name a different file, so it is refused rather than substituted.
    if (!toCp932Exact(last, converted))
        return false;
    // fileNamePart also drops anything before a '\' and gives an empty name for "." or ".."; true
    // is returned even then.
    name = fileNamePart(converted);
    return true;
}

std::string seasonFileName(const std::string& seasonYear)
{
    // "2024" gives "2024VK.VKG".
    return format("%sVK.VKG", fileNameSafe(seasonYear).c_str());
}

std::string datedCopyName(const std::string& seasonYear, const std::string& date)
{
    // "2024" with a date yyyymmdd gives "2024VK_yyyymmdd.VKG"; the date is not made file-name
    // safe.
    return format("%sVK_%s.VKG", fileNameSafe(seasonYear).c_str(), date.c_str());
}

std::string todayText()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
    localtime_r(&now, &local);
    return format("%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string pasteText(std::u16string_view clipboardText)
{
    PastedTextWriter writer;
    for (size_t i = 0; i < clipboardText.size();) {
        char32_t c = clipboardText[i++];
        // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate passes on as it is.
        if (c >= 0xD800 && c <= 0xDBFF && i < clipboardText.size() && clipboardText[i] >= 0xDC00
            && clipboardText[i] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (clipboardText[i++] - 0xDC00);
        // A zero character ends the text, and the rest is dropped.
        if (!writer.add(c))
            break;
    }
    return writer.finish();
}

std::string pasteTextFromUtf8(std::string_view utf8)
{
    // Only one leading mark is dropped.
    if (utf8.starts_with(ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());
    PastedTextWriter writer;
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Character c = nextUtf8(utf8, i);
        // A byte that is no UTF-8 reads as a replacement character.
        i += c.length == 0 ? 1 : c.length;
        if (!writer.add(c.length == 0 ? U'\uFFFD' : c.code))
            break;
    }
    return writer.finish();
}

bool looksLikeUtf8(std::string_view bytes)
{
    // A byte-order mark alone decides, even when the bytes after it are no valid UTF-8.
    if (bytes.starts_with(ByteOrderMark))
        return true;
    const Utf8Check check = checkUtf8(bytes);
    // Pure ASCII is valid UTF-8 without a multi-byte character, so it gives false and
    // readTableFile keeps it as it is, with no CRs added.
    return check.valid && check.multiByte;
}

bool pasteTextFromFile(std::string_view bytes, std::string& text)
{
    // After a byte-order mark the rest must be UTF-8; it is never tried as code page 932.
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
        if (!checkUtf8(bytes).valid)
            return false;
    }
    // Unlike looksLikeUtf8, any valid UTF-8 counts here, so ASCII also goes through
    // pasteTextFromUtf8 and its bare LFs gain CRs.
    if (checkUtf8(bytes).valid) {
        text = pasteTextFromUtf8(bytes);
        return true;
    }
    std::u16string utf16;
    // Bytes that code page 932 does not define make the whole file fail rather than turn into
    // U+FFFD.
    if (!toUtf16Exact(bytes, utf16))
        return false;
    text = pasteText(utf16);
    return true;
}

int readTableFile(const std::string& path, const std::string& caption, Notifier& notifier, std::string& text)
{
    std::string bytes;
    switch (readTextFile(path, bytes)) {
    case FileRead::Read: break;
    // Both failures return before the conversion, so `text` is untouched on -1.
    case FileRead::TooLarge: reportTableTooLarge(notifier, caption); return -1;
    case FileRead::Unreadable: notifier.messageBox(jp("INP-OPEN出来ません"), caption); return -1;
    }
    // Only UTF-8 is converted; code page 932 bytes are taken as they stand, undefined sequences
    // included.
    if (looksLikeUtf8(bytes))
        bytes = pasteTextFromUtf8(bytes);
    // Line ends gain a CR in the conversion.
    if (bytes.size() > MaxTableBytes) {
        reportTableTooLarge(notifier, caption);
        return -1;
    }
    text = std::move(bytes);
    return 0;
}

int readPasteFile(const std::string& path, const std::string& caption, Notifier& notifier, std::string& text)
{
    std::string bytes;
    switch (readTextFile(path, bytes)) {
    case FileRead::Read: break;
    case FileRead::TooLarge: reportTableTooLarge(notifier, caption); return -1;
    case FileRead::Unreadable: notifier.messageBox(jp("INP-OPEN出来ません"), caption); return -1;
    }
    // pasteTextFromFile leaves `text` unchanged when it returns false.
    if (!pasteTextFromFile(bytes, text)) {
        notifier.messageBox(jp("文字コードがUTF-8でもコードページ932でもありません"), caption);
        return -1;
    }
    return 0;
}

int readResultsFile(const DataFolder& files, const std::string& name, std::string& text)
{
    // An empty name would make the path the folder itself, so it is refused here with the same
    // message.
    if (name.empty()) {
        files.notifier.messageBox(jp("INP-OPEN出来ません"), name);
        return -1;
    }
    return readTableFile(nativePath(files.folder, name), name, files.notifier, text);
}

int writeWorkFile(const DataFolder& files, std::string_view text)
{
    return writeFile(files, WorkFileName, text) ? 0 : -1;
}

int writeDataFile(const DataFolder& files, const std::string& name, std::string_view bytes)
{
    return writeFile(files, name, bytes) ? 0 : -1;
}

int writeDatedCopy(const DataFolder& files, const std::string& resultsFile, const std::string& seasonYear,
                   const std::string& date, std::string& messageLine)
{
    const std::string target = datedCopyName(seasonYear, date);
    // The message line is filled before the copy is tried, so it holds the target even on failure.
    messageLine = jp("  出力ファイル名： ") + displayPath(files.folder, target);
    std::string bytes;
    // An empty results name or a failed read gives the open message with the results name as
    // caption.
    if (resultsFile.empty() || !readWholeFile(nativePath(files.folder, resultsFile), bytes)) {
        files.notifier.messageBox(jp("INP-OPEN出来ません"), resultsFile);
        return -1;
    }
    // The bytes are copied as read, with no conversion; a failure is reported with the target's
    // code page 932 path.
    if (!files.writer.writeFile(nativePath(files.folder, target), bytes)) {
        reportWriteFailure(files, displayPath(files.folder, target));
        return -1;
    }
    return 0;
}

} // namespace tabelix
