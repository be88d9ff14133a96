/*
 * Handles the main window's web and file commands. Each handler switches which of the grid and web
 * panes shows, hands the work to the data-file routines with the window's files, season and
 * settings, and puts any message they return into the message label. Handlers that return an int
 * pass the routine's result on.
 */
#include "FileCommands.h"

#include "Cp932.h"
#include "DataFiles.h"
#include "ViewProtocol.h"

#include <algorithm>
#include <cctype>

namespace tabelix {

bool isWebAddress(const std::string& address)
{
    std::string lower(address.size(), ' ');
    std::transform(address.begin(), address.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const char* scheme : { "http://", "https://" }) {
        const std::string prefix(scheme);
        if (lower.rfind(prefix, 0) != 0)
            continue;
        const char host = address.size() > prefix.size() ? address[prefix.size()] : '\0';
        // A host must follow; the address goes to the desktop whole, so it
        // must not hold blanks or control characters.
        const bool clean = std::none_of(address.begin(), address.end(), [](unsigned char ch) { return ch <= ' '; });
        return host != '\0' && host != '/' && clean;
    }
    return false;
}

void Web1Click(WindowCore& w)
{
    w.model.WebPVisible = true;
    w.model.Grid1Visible = false;
    const std::string& address = w.model.settings.WebAddress;
    if (!isWebAddress(address)) {
        w.notifier().messageBox(jp("Webアドレスが不正です"), address);
        return;
    }
    w.parts().openUrl(toUtf8(address));
}

int Button1Click(WindowCore& w, const std::u16string* clipboardText)
{
    // Without clipboard text nothing changes, not even the panes, and -1 is returned.
    if (clipboardText == nullptr)
        return -1;
    w.model.Grid1Visible = true;
    const int result = PasteTable(w.files(), w.model.season, w, w.model.settings, w.model.view.BaseTeam, *clipboardText);
    w.model.WebPVisible = false;
    return result;
}

void Button2Click(WindowCore& w)
{
    w.model.Grid1Visible = true;
    w.model.WebPVisible = false;
    w.reDisp();
}

int F2inpClick(WindowCore& w, const std::string& chosenPath)
{
    std::string message;
    const int result = OpenResultsFile(w.files(), w.model.season, w, w.model.settings, w.model.view.BaseTeam,
                                       chosenPath, message);
    // The label takes the message whatever the result.
    w.model.view.LabelMess.Text = message;
    return result;
}

int F2outClick(WindowCore& w, const std::string& date)
{
    std::string message;
    const int result = SaveDatedCopy(w.files(), w.model.settings, w.model.season.SeasonYear, date, message);
    w.model.view.LabelMess.Text = message;
    return result;
}

int ComboBox2Click(WindowCore& w, int index)
{
    // A choice out of range falls on the nearest category: -1 gives 0 and 5 gives 2.
    w.model.settings.Categ = std::clamp(index, 0, 2);
    w.model.view.LabelSeleTeam.Text = jp("基準チーム： Non");
    return ReloadCategory(w.files(), w.model.season, w, w.model.settings, w.model.view.BaseTeam);
}

} // namespace tabelix
