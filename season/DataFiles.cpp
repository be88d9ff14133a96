#include "season/DataFiles.h"

#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "season/InputLimits.h"
#include "season/Notifier.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <ctime>
#include <filesystem>

namespace tabelix {

namespace {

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
    std::string safe = untilZero(text);
    for (size_t i = 0; i < safe.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(safe[i]);
        if (isDoubleByteAt(safe, i))
            ++i;
        else if (c == '/' || c == '\\')
            safe[i] = '_';
    }
    return safe;
}

void reportWriteFailure(const DataFolder& files, const std::string& path)
{
    files.notifier.messageBox(jp("ファイルに書き込めません"), path);
}

bool writeFile(const DataFolder& files, const std::string& name, std::string_view bytes)
{
    if (files.writer.writeFile(nativePath(files.folder, name), bytes))
        return true;
    reportWriteFailure(files, displayPath(files.folder, name));
    return false;
}

} // namespace

std::string programFolder(std::string_view executablePath)
{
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
        if (isDoubleByteAt(path, i)) {
            ++i;
            continue;
        }
        if (c == '/' || c == '\\')
            start = i + 1;
    }
    std::string name = untilZero(std::string(path.substr(start)));
    if (name == "." || name == "..")
        return {};
    return name;
}

std::string nativePath(const std::string& folder, std::string_view cp932Name)
{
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
    if (!toCp932Exact(last, converted))
        return false;
    name = fileNamePart(converted);
    return true;
}

std::string seasonFileName(const std::string& seasonYear)
{
    return format("%sVK.VKG", fileNameSafe(seasonYear).c_str());
}

std::string datedCopyName(const std::string& seasonYear, const std::string& date)
{
    return format("%sVK_%s.VKG", fileNameSafe(seasonYear).c_str(), date.c_str());
}

std::string todayText()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return format("%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string pasteText(std::u16string_view clipboardText)
{
    std::u16string text;
    text.reserve(clipboardText.size() + clipboardText.size() / 16);
    for (size_t i = 0; i < clipboardText.size(); ++i) {
        char16_t c = clipboardText[i];
        if (c == u'\0')
            break;
        if (c == u'\n' && (i == 0 || clipboardText[i - 1] != u'\r'))
            text.push_back(u'\r');
        text.push_back(c);
    }
    return untilZero(toCp932(std::u16string_view(toHalfWidth(text))));
}

std::string pasteTextFromUtf8(std::string_view utf8)
{
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return pasteText(std::u16string_view(reinterpret_cast<const char16_t*>(s.getBuffer()), s.length()));
}

bool looksLikeUtf8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return true;
    bool multiByte = false;
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0;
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
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}

int ReadTableFile(const std::string& path, const std::string& caption, Notifier& notifier, std::string& text)
{
    // A UTF-8 file may hold up to three bytes for each byte of the table text
    // it gives; the limit applies to that text.
    std::string bytes;
    if (!readWholeFile(path, bytes, 3 * MaxTableBytes + 3)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (!error && size > 3 * MaxTableBytes + 3)
            reportTableTooLarge(notifier, caption);
        else
            notifier.messageBox(jp("INP-OPEN出来ません"), caption);
        return -1;
    }
    bytes = untilZero(std::move(bytes));
    if (looksLikeUtf8(bytes))
        bytes = pasteTextFromUtf8(bytes);
    if (bytes.size() > MaxTableBytes) {
        reportTableTooLarge(notifier, caption);
        return -1;
    }
    text = std::move(bytes);
    return 0;
}

int ReadResultsFile(const DataFolder& files, const std::string& name, std::string& text)
{
    if (name.empty()) {
        files.notifier.messageBox(jp("INP-OPEN出来ません"), name);
        return -1;
    }
    return ReadTableFile(nativePath(files.folder, name), name, files.notifier, text);
}

int WriteWorkFile(const DataFolder& files, std::string_view text)
{
    return writeFile(files, WorkFileName, text) ? 0 : -1;
}

int WriteDataFile(const DataFolder& files, const std::string& name, std::string_view bytes)
{
    return writeFile(files, name, bytes) ? 0 : -1;
}

int SaveDatedCopy(const DataFolder& files, const std::string& resultsFile, const std::string& seasonYear,
                  const std::string& date, std::string& messageLine)
{
    const std::string target = datedCopyName(seasonYear, date);
    messageLine = jp("  出力ファイル名： ") + displayPath(files.folder, target);
    std::string bytes;
    if (resultsFile.empty() || !readWholeFile(nativePath(files.folder, resultsFile), bytes)) {
        files.notifier.messageBox(jp("INP-OPEN出来ません"), resultsFile);
        return -1;
    }
    if (!files.writer.writeFile(nativePath(files.folder, target), bytes)) {
        reportWriteFailure(files, displayPath(files.folder, target));
        return -1;
    }
    return 0;
}

} // namespace tabelix
