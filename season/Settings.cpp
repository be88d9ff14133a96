/*
 * Loads and saves the program's settings as key=value lines. readSettingsFile resets to the
 * defaults, turns CR LF into LF, splits the text at LF and hands each whole line to readLine.
 * readLine matches keys without regard to ASCII case, range-checks each value and keeps
 * unrecognised lines in otherLines. settingsText rebuilds the text in a fixed key order with CR LF
 * endings and appends those kept lines, and writeSettingsFile hands that text to the FileWriter. A
 * file that exists but cannot be read returns -2, so the caller can leave it unwritten.
 */
#include "season/Settings.h"

#include "season/AtomicFile.h"
#include "season/CompetitionGroup.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Format.h"
#include "season/Notifier.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>
#include <sys/stat.h>

namespace tabelix {

namespace {

// The file was read in text mode where it was first written: CR LF arrives as LF.
std::string textModeLines(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    // Only a CR directly before an LF is dropped; a lone CR stays inside its line, so "a\rb"
    // remains one line.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        out.push_back(bytes[i]);
    }
    return out;
}

// Decimal as the run-time's reader takes it: leading blanks, a sign, digits up
// to the first other byte; no digits give 0. Overflow saturates.
int readDecimal(std::string_view text)
{
    size_t i = 0;
    // Blanks are the space and the bytes from tab through carriage return, the set isspace uses in
    // the C locale.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 stops long digit runs from overflowing and lets a minus sign
        // reach INT_MIN exactly: "-2147483648" gives INT_MIN, while "99999999999" gives INT_MAX
        // after the clamp.
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Case is folded for ASCII letters only, so "file=" matches "FILE="; every other byte must be
// equal.
bool startsWithKey(std::string_view line, std::string_view key)
{
    if (line.size() < key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(line[i]);
        unsigned char b = static_cast<unsigned char>(key[i]);
        if (a >= 'a' && a <= 'z')
            a = static_cast<unsigned char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = static_cast<unsigned char>(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

int inRangeOr(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}

// Up to `count` comma-separated decimals; false when fewer are there.
bool readNumbers(std::string_view text, int* numbers, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        // Each part runs to the next comma and needs a digit somewhere in it. With count 5,
        // "10,20" fails at the second part because no comma follows it. Fields past `count` are
        // ignored.
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (part.find_first_of("0123456789") == std::string_view::npos)
            return false;
        numbers[i] = readDecimal(part);
        if (comma == std::string_view::npos)
            return i + 1 == count;
        text.remove_prefix(comma + 1);
    }
    return true;
}

void readWindowPlace(Settings& s, std::string_view v)
{
    int n[5] = {};
    // A size beyond any screen is no place the window stood.
    if (!readNumbers(v, n, 5) || n[2] < 1 || n[3] < 1 || n[2] > 100000 || n[3] > 100000)
        return;
    // A failed check leaves mainWindowPlace with known false from the reset, so settingsText
    // writes no Window= line; any nonzero fifth number counts as maximized.
    s.mainWindowPlace = WindowPlace { true, n[0], n[1], n[2], n[3], n[4] != 0 };
}

void readLayout(Settings& s, std::string_view v)
{
    int n[2] = {};
    if (!readNumbers(v, n, 2))
        return;
    // An index outside 0..2 becomes -1, which makes settingsText leave out the Layout= line; a
    // split outside 50..950 falls back to 500.
    s.closedLayout = inRangeOr(n[0], 0, 2, -1);
    s.splitPermille = inRangeOr(n[1], 50, 950, 500);
}

void readLine(std::string_view line, Settings& s)
{
    struct Key {
        std::string_view name;
        void (*apply)(Settings&, std::string_view value);
    };
    static const Key keys[] = {
        { "FILE=", [](Settings& s, std::string_view v) { s.resultsFile = fileNamePart(v); } },
        { "CBOX=", [](Settings& s, std::string_view v) { s.layoutIndex = inRangeOr(readDecimal(v), 0, 2, 0); } },
        { "Web=", [](Settings& s, std::string_view v) { s.webAddress = std::string(v); } },
        { "Team=", [](Settings& s, std::string_view v) { s.baseTeam = std::string(v); } },
        { "Font=",
          [](Settings& s, std::string_view v) {
              s.fontSize = inRangeOr(readDecimal(v), Settings::MinFontSize, Settings::MaxFontSize, 0);
          } },
        { "Categ=", [](Settings& s, std::string_view v) { s.category = inRangeOr(readDecimal(v), 0, 2, 0); } },
        { "SW=", [](Settings& s, std::string_view v) { s.initialView = readDecimal(v); } },
        { "Window=", readWindowPlace },
        { "Layout=", readLayout },
        { "Group=", [](Settings& s, std::string_view v) { s.group = groupName(v); } },
    };
    bool known = false;
    for (const Key& key : keys) {
        if (startsWithKey(line, key.name)) {
            key.apply(s, line.substr(key.name.size()));
            known = true;
        }
    }
    // Another version's key is kept for that version.
    if (!known && !line.empty())
        s.otherLines.emplace_back(line);
}

} // namespace

// fontSize 0 with fontDelta +2 writes 11 (the design 9 plus 2); fontSize 70 with +5 is clamped to
// 72, so the next read accepts it.
int Settings::fontSizeToWrite() const
{
    return std::clamp(fontPoints() + fontDelta, MinFontSize, MaxFontSize);
}

int readSettingsFile(const std::string& folder, Settings& settings, Notifier& notifier)
{
    // The reset comes first, so every early return below leaves the defaults rather than values
    // from an earlier read.
    settings = Settings {};
    const std::string path = nativePath(folder, SettingsFileName);
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        struct stat info { };
        // Only a stat that fails with ENOENT counts as no file (-1). Any other outcome, including
        // a stat that fails another way and leaves info zeroed, is taken as a file that is there
        // but unreadable (-2).
        if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
            notifier.messageBox(jp("OPEN不可"), displayPath(folder, SettingsFileName));
            return -1;
        }
        // A file that is there but cannot be read may hold what the user
        // set: it is kept as it is, and the close does not overwrite it.
        const bool tooLarge = S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > MaxReadBytes;
        notifier.messageBox(tooLarge
                                ? jp("設定ファイルが大きすぎます（64MBまで）。読まずに残し、終了時も書き換えません")
                                : jp("設定ファイルを読めません。そのまま残し、終了時も書き換えません"),
                            displayPath(folder, SettingsFileName));
        return -2;
    }
    const std::string text = textModeLines(bytes);

    // Every line is read whole: a value is never cut, so what is written at
    // close is what was read.
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t lf = text.find('\n', pos);
        const size_t end = lf == std::string::npos ? text.size() : lf;
        readLine(std::string_view(text.data() + pos, end - pos), settings);
        // Moving past the LF ends the loop at end == size, so a last line without an LF is still
        // read, and a trailing LF adds no empty line.
        pos = end + 1;
    }
    return 0;
}

std::string settingsText(const Settings& s)
{
    std::string text;
    text += format("FILE=%s\r\n", s.resultsFile.c_str());
    text += format("Web=%s\r\n", s.webAddress.c_str());
    text += format("CBOX=%d\r\n", s.layoutIndex);
    // A missing "Team=" means no base team; it is written back as such.
    text += format("Team=%s\r\n", s.baseTeam.empty() ? "Non" : s.baseTeam.c_str());
    text += format("Font=%d\r\n", s.fontSizeToWrite());
    text += format("Categ=%d\r\n", s.category);
    text += format("SW=%d\r\n", s.initialView);
    const WindowPlace& place = s.mainWindowPlace;
    if (place.known)
        text += format("Window=%d,%d,%d,%d,%d\r\n", place.left, place.top, place.width, place.height,
                       place.maximized ? 1 : 0);
    if (s.closedLayout >= 0)
        text += format("Layout=%d,%d\r\n", s.closedLayout, s.splitPermille);
    // Group= is written only when a group is chosen; unknown lines follow last, in the order they
    // were read.
    if (!s.group.empty())
        text += "Group=" + s.group + "\r\n";
    for (const std::string& line : s.otherLines)
        text += line + "\r\n";
    return text;
}

int writeSettingsFile(const std::string& folder, const Settings& settings, FileWriter& writer, Notifier& notifier)
{
    if (!writer.writeFile(nativePath(folder, SettingsFileName), settingsText(settings))) {
        notifier.messageBox(jp("OPEN不可"), displayPath(folder, SettingsFileName));
        return -1;
    }
    return 0;
}

} // namespace tabelix
