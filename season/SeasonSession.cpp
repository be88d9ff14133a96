#include "season/SeasonSession.h"

#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/InputLimits.h"
#include "season/Notifier.h"

#include <algorithm>
#include <utility>

namespace tabelix {

namespace {

BuildResult refusedPaste()
{
    BuildResult result;
    result.refused = true;
    return result;
}

} // namespace

SeasonSession::SeasonSession(std::string folder, FileWriter& writer, Notifier& notifier)
    : m_folder(std::move(folder))
    , m_writer(writer)
    , m_notifier(notifier)
{ }

std::string SeasonSession::categoryName(int index)
{
    static const char* const names[] = { "J1", "J2", "J3" };
    return names[(index >= 0 && index <= 2) ? index : 0];
}

void SeasonSession::setCategoryIndex(int index)
{
    settings.category = std::clamp(index, 0, 2);
    category = categoryName(settings.category);
    chooseGroup({});
}

void SeasonSession::chooseGroup(std::string name)
{
    group = std::move(name);
    settings.group = group;
}

int SeasonSession::readSettings()
{
    const int result = readSettingsFile(m_folder, settings, m_notifier);
    m_keepSettingsFile = result == -2;
    category = categoryName(settings.category);
    group = settings.group;
    return result;
}

bool SeasonSession::refuseWhenReadOnly()
{
    if (readOnly && !readOnlyText.empty())
        m_notifier.messageBox(readOnlyText, readOnlyCaption);
    else if (readOnly)
        m_notifier.messageBox(jp("このフォルダーは別のTabelix2026が使用中です"), toCp932(m_folder));
    return readOnly;
}

int SeasonSession::writeSettings()
{
    // A read-only copy leaves the settings to the copy that writes.
    if (readOnly || m_keepSettingsFile)
        return 0;
    return writeSettingsFile(m_folder, settings, m_writer, m_notifier);
}

int SeasonSession::loadResultsFile(const std::string& name)
{
    clearSeason(season);
    std::string text;
    if (readResultsFile(files(), name, text) != 0)
        return -1;
    season.tableText = std::move(text);
    loadedFile = name;
    return 0;
}

BuildResult SeasonSession::build()
{
    // The groups are known once the season is read: a season without them,
    // every regular one, builds once as it always did.
    BuildResult result = buildSeason(season, category, m_notifier);
    if (!result.built())
        return result;
    if (season.groups.empty()) {
        chooseGroup({});
        return result;
    }
    // Two groups together are no league: one group is shown at a time.
    const auto chosen = std::find(season.groups.begin(), season.groups.end(), group);
    if (chosen == season.groups.end())
        chooseGroup({});
    const std::string shown = chosen == season.groups.end() ? season.groups.front() : *chosen;
    return buildSeason(season, category, m_notifier, shown);
}

BuildResult SeasonSession::rebuildGroup(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= season.groups.size())
        return {};
    chooseGroup(season.groups[static_cast<size_t>(index)]);
    // The season stays: its text is built again, without reading the file.
    return buildText(std::move(season.tableText));
}

BuildResult SeasonSession::buildText(std::string tableText)
{
    clearSeason(season);
    season.tableText = std::move(tableText);
    return build();
}

int SeasonSession::storeSeasonFile(const std::string& seasonYear, std::string_view text)
{
    const DataFolder data = files();
    const std::string seasonName = seasonFileName(seasonYear);
    // The season file is written from the text that was built, never re-read
    // from the work file, which another copy of the program may have changed.
    if (writeDataFile(data, seasonName, text) != 0)
        return -1;
    settings.resultsFile = seasonName;
    loadedFile = seasonName;
    // The work file is emptied only once the season file holds its text.
    return writeDataFile(data, WorkFileName, {});
}

BuildResult SeasonSession::pasteConverted(std::string tableText)
{
    if (refuseWhenReadOnly())
        return refusedPaste();
    // Refused before anything changes: the season shown and the work file stay.
    if (tableText.size() > MaxTableBytes) {
        reportTableTooLarge(m_notifier, jp("貼付け"));
        return refusedPaste();
    }
    // The season shown stays aside until the paste has built one: a text that
    // builds nothing must not leave the window empty.
    Season shown = std::move(season);
    const std::string shownGroup = group;
    chooseGroup({});
    season = Season {};
    season.resultsVersion = shown.resultsVersion + 1;
    season.tableText = std::move(tableText);
    // The text goes to the work file first, so that nothing pasted is lost
    // whatever happens next; a text that builds nothing stays there only.
    const bool inWorkFile = writeWorkFile(files(), season.tableText) == 0;
    BuildResult result = build();
    const auto restoreShown = [&] {
        // Whatever was derived from the pasted records is older than this.
        const uint64_t version = season.resultsVersion + 1;
        season = std::move(shown);
        season.resultsVersion = version;
        chooseGroup(shownGroup);
    };
    if (!result.built()) {
        restoreShown();
        return result;
    }
    if (result.teams == 0) {
        // Rows without team data (years before 2000) are no season to store.
        m_notifier.messageBox(jp("登録がゼロ件です。"), "TeamL->Count");
        restoreShown();
        result.status = -1;
        return result;
    }
    if (inWorkFile)
        result.stored = storeSeasonFile(result.year, season.tableText) == 0;
    return result;
}

BuildResult SeasonSession::paste(std::u16string_view clipboardText)
{
    // Every UTF-16 unit but half a surrogate pair gives at least one byte: a
    // text this long is refused without converting it.
    if (clipboardText.size() / 2 > MaxTableBytes) {
        reportTableTooLarge(m_notifier, jp("貼付け"));
        return refusedPaste();
    }
    return pasteConverted(pasteText(clipboardText));
}

BuildResult SeasonSession::pasteFile(const std::string& path)
{
    if (refuseWhenReadOnly())
        return refusedPaste();
    std::string tableText;
    if (readPasteFile(path, toCp932(path), m_notifier, tableText) != 0)
        return refusedPaste();
    return pasteConverted(std::move(tableText));
}

BuildResult SeasonSession::openChosenFile(std::string_view chosenPath, std::string& messageLine)
{
    std::string chosenName;
    if (!cp932FileName(chosenPath, chosenName)) {
        m_notifier.messageBox(jp("このファイル名は使えません"), toCp932(chosenPath));
        return {};
    }
    settings.resultsFile = chosenName;
    const std::string name = settings.resultsFile;
    chooseGroup({});
    BuildResult result;
    if (loadResultsFile(name) == 0)
        result = build();
    messageLine = jp("  読込ファイル") + name;
    loadedFile = name;
    return result;
}

BuildResult SeasonSession::reloadCategory(int index)
{
    setCategoryIndex(index);
    if (loadResultsFile(settings.resultsFile) != 0)
        return {};
    return build();
}

int SeasonSession::saveDatedCopy(const std::string& date, std::string& messageLine)
{
    if (refuseWhenReadOnly())
        return -1;
    return writeDatedCopy(files(), settings.resultsFile, season.seasonYear, date, messageLine);
}

} // namespace tabelix
