#include "SeasonSession.h"

#include "AtomicFile.h"
#include "Cp932.h"
#include "InputLimits.h"
#include "Notifier.h"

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
{
}

std::string SeasonSession::categoryName(int index)
{
    static const char* const names[] = { "J1", "J2", "J3" };
    return names[(index >= 0 && index <= 2) ? index : 0];
}

void SeasonSession::setCategoryIndex(int index)
{
    settings.Categ = std::clamp(index, 0, 2);
    category = categoryName(settings.Categ);
}

int SeasonSession::readSettings()
{
    const int result = ReadSettings(m_folder, settings, m_notifier);
    category = categoryName(settings.Categ);
    return result;
}

int SeasonSession::writeSettings()
{
    return WriteSettings(m_folder, settings, m_writer, m_notifier);
}

int SeasonSession::loadResultsFile(const std::string& name)
{
    ClearSeason(season);
    std::string text;
    if (ReadResultsFile(files(), name, text) != 0)
        return -1;
    season.TableText = std::move(text);
    loadedFile = name;
    return 0;
}

BuildResult SeasonSession::build()
{
    return BuildSeason(season, category, m_notifier);
}

BuildResult SeasonSession::buildText(std::string tableText)
{
    ClearSeason(season);
    season.TableText = std::move(tableText);
    return build();
}

int SeasonSession::storeSeasonFile(const std::string& seasonYear)
{
    const DataFolder data = files();
    const std::string seasonName = seasonFileName(seasonYear);
    std::string text;
    if (!readWholeFile(nativePath(m_folder + WorkFileName), text))
        return WriteDataFile(data, WorkFileName, {});
    if (text.empty())
        return 0;
    // The work file is emptied only once the season file holds its text.
    if (WriteDataFile(data, seasonName, text) != 0)
        return -1;
    const int emptied = WriteDataFile(data, WorkFileName, {});
    settings.ResultsFile = seasonName;
    loadedFile = seasonName;
    return emptied;
}

BuildResult SeasonSession::buildLoaded()
{
    BuildResult result = build();
    if (result.built())
        storeSeasonFile(result.year);
    return result;
}

BuildResult SeasonSession::pasteConverted(std::string tableText)
{
    // Refused before anything changes: the season shown and the work file stay.
    if (tableText.size() > MaxTableBytes) {
        reportTableTooLarge(m_notifier, jp("貼付け"));
        return refusedPaste();
    }
    ClearSeason(season);
    season.TableText = std::move(tableText);
    if (WriteWorkFile(files(), season.TableText) != 0)
        return build();
    return buildLoaded();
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

BuildResult SeasonSession::openChosenFile(std::string_view chosenPath, std::string& messageLine)
{
    settings.ResultsFile = fileNamePart(chosenPath);
    const std::string name = settings.ResultsFile;
    BuildResult result;
    if (loadResultsFile(name) == 0)
        result = buildLoaded();
    messageLine = jp("  読込ファイル") + name;
    loadedFile = name;
    return result;
}

BuildResult SeasonSession::reloadCategory(int index)
{
    setCategoryIndex(index);
    if (loadResultsFile(settings.ResultsFile) != 0)
        return {};
    return buildLoaded();
}

int SeasonSession::saveDatedCopy(const std::string& date, std::string& messageLine)
{
    return SaveDatedCopy(files(), settings.ResultsFile, season.SeasonYear, date, messageLine);
}

} // namespace tabelix
