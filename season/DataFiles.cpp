#include "DataFiles.h"

#include "AtomicFile.h"
#include "Cp932.h"
#include "Format.h"
#include "InputLimits.h"
#include "Notifier.h"

#include <unicode/unistr.h>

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
    const std::string path = files.folder + name;
    if (files.writer.writeFile(nativePath(path), bytes))
        return true;
    reportWriteFailure(files, path);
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

std::string nativePath(const std::string& cp932Path)
{
    return toUtf8(cp932Path);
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
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return pasteText(std::u16string_view(reinterpret_cast<const char16_t*>(s.getBuffer()), s.length()));
}

int ReadResultsFile(const DataFolder& files, const std::string& name, std::string& text)
{
    const std::string path = files.folder + name;
    std::string bytes;
    if (name.empty() || !readWholeFile(nativePath(path), bytes)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(nativePath(path), error);
        if (!name.empty() && !error && size > MaxTableBytes)
            reportTableTooLarge(files.notifier, name);
        else
            files.notifier.messageBox(jp("INP-OPEN出来ません"), name);
        return -1;
    }
    text = untilZero(std::move(bytes));
    return 0;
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
    const std::string target = files.folder + datedCopyName(seasonYear, date);
    messageLine = jp("  出力ファイル名： ") + target;
    std::string bytes;
    if (resultsFile.empty() || !readWholeFile(nativePath(files.folder + resultsFile), bytes)) {
        files.notifier.messageBox(jp("INP-OPEN出来ません"), resultsFile);
        return -1;
    }
    if (!files.writer.writeFile(nativePath(target), bytes)) {
        reportWriteFailure(files, target);
        return -1;
    }
    return 0;
}

} // namespace tabelix
