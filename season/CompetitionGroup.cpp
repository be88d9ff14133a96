#include "season/CompetitionGroup.h"

#include "season/Cp932.h"

namespace tabelix {

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The text with spaces left out and full-width letters, digits and hyphens
// as their upper-case one-byte forms; other characters stay whole.
std::string normalised(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isDoubleByteAt(text, i)) {
            const auto t = static_cast<unsigned char>(text[i + 1]);
            i += 2;
            if (c == 0x81 && t == 0x40)
                continue;
            if (c == 0x81 && (t == 0x7C || t == 0x5D))
                out += '-';
            else if (c == 0x82 && t >= 0x4F && t <= 0x58)
                out += static_cast<char>('0' + (t - 0x4F));
            else if (c == 0x82 && t >= 0x60 && t <= 0x79)
                out += static_cast<char>('A' + (t - 0x60));
            else if (c == 0x82 && t >= 0x81 && t <= 0x9A)
                out += static_cast<char>('A' + (t - 0x81));
            else
                out.append(text.substr(i - 2, 2));
            continue;
        }
        ++i;
        if (c == ' ' || c == '\t')
            continue;
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    }
    return out;
}

// The position of `part` in `text` at a character boundary, or npos: a byte
// search could match from a trail byte.
size_t findCharacters(std::string_view text, std::string_view part)
{
    for (size_t i = 0; i + part.size() <= text.size(); i += isDoubleByteAt(text, i) ? 2 : 1) {
        if (text.substr(i, part.size()) == part)
            return i;
    }
    return std::string_view::npos;
}

// The one-byte letters, digits and hyphens (when `hyphens`) of a text, taken
// character by character: a second byte may look like a letter.
std::string lettersOf(std::string_view text, bool hyphens)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isDoubleByteAt(text, i))
            ++i;
        else if (isAsciiLetterOrDigit(text[i]) || (hyphens && text[i] == '-'))
            out += text[i];
    }
    return out;
}

// "EASTA" and "EAST-A" name the same group.
std::string canonicalGroup(std::string group)
{
    while (!group.empty() && group.front() == '-')
        group.erase(group.begin());
    while (!group.empty() && group.back() == '-')
        group.pop_back();
    if (group.size() == 5 && (group.starts_with("EAST") || group.starts_with("WEST")))
        group.insert(4, 1, '-');
    return group;
}

} // namespace

bool CompetitionGroup::takes(std::string_view category) const
{
    // The leagues are "J" and a number each, run together.
    for (size_t i = 0; i < leagues.size();) {
        size_t end = i + 1;
        while (end < leagues.size() && leagues[end] >= '0' && leagues[end] <= '9')
            ++end;
        if (std::string_view(leagues).substr(i, end - i) == category)
            return true;
        i = end;
    }
    return false;
}

CompetitionGroup readCompetitionGroup(std::string_view competition)
{
    CompetitionGroup out;
    // A byte search first, which a match at a character boundary needs too:
    // most lines of a table are of other competitions.
    static const std::string& centenary = jp("百年構想");
    if (competition.find(centenary) == std::string_view::npos)
        return out;
    const std::string text = normalised(competition);
    const size_t at = findCharacters(text, centenary);
    if (at == std::string::npos)
        return out;
    out.leagues = lettersOf(std::string_view(text).substr(0, at), false);
    const std::string_view rest = std::string_view(text).substr(at + centenary.size());
    size_t end = 0;
    while (end < rest.size() && (isAsciiLetterOrDigit(rest[end]) || rest[end] == '-'))
        ++end;
    out.group = canonicalGroup(std::string(rest.substr(0, end)));
    if (out.group.empty()) {
        out.playOff = rest.starts_with(jp("プレーオフ")) || rest.starts_with(jp("ﾌﾟﾚｰｵﾌ"));
        if (!out.playOff)
            return {};
    }
    out.grouped = !out.leagues.empty();
    if (!out.grouped)
        return {};
    return out;
}

std::string groupName(std::string_view text)
{
    return canonicalGroup(lettersOf(normalised(text), true));
}

} // namespace tabelix
