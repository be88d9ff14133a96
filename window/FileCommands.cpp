/*
 * Runs the File menu, the paste panel and the category selector against the window model and the
 * session. Commands that rebuild the season go through runBuild, so each shows its build and the
 * busy cursor. The paste panel and grid 1 share one place and take turns through pastePanelVisible
 * and grid1Visible. Loading a different table resets the base team to "Non".
 */
#include "window/FileCommands.h"

#include "season/Cp932.h"
#include "views/ViewProtocol.h"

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

bool setWebAddress(WindowCore& w, const std::string& address)
{
    // An empty address is taken and clears the setting, so only non-empty text is checked.
    if (!address.empty() && !isWebAddress(address)) {
        w.notifier().messageBox(jp("Webアドレスが不正です"), address);
        return false;
    }
    w.settings().webAddress = address;
    return true;
}

const char* suggestedWebAddress()
{
    return "https://data.j-league.or.jp/SFMS01/";
}

void openWebPage(WindowCore& w)
{
    // The panel shows before the address is checked, so an unusable address still leaves it open
    // for a paste.
    w.model.pastePanelVisible = true;
    w.model.grid1Visible = false;
    const std::string& address = w.settings().webAddress;
    // Without an address the panel alone is the command: the user copies the
    // table from wherever they have it open.
    if (address.empty())
        return;
    if (!isWebAddress(address)) {
        w.notifier().messageBox(jp("Webアドレスが不正です"), address);
        return;
    }
    w.parts().openUrl(toUtf8(address));
}

int pasteFromClipboard(WindowCore& w, const std::u16string* clipboardText)
{
    if (clipboardText == nullptr)
        return -1;
    // A refused paste keeps the current base team, and the panel closes whatever the build
    // returned.
    w.model.grid1Visible = true;
    const int result = w.runBuild([&] {
        BuildResult built = w.session.paste(*clipboardText);
        if (!built.refused)
            w.model.baseTeam = "Non";
        return built;
    });
    w.model.pastePanelVisible = false;
    return result;
}

int pasteDroppedFile(WindowCore& w, const std::string& path)
{
    w.model.grid1Visible = true;
    const int result = w.runBuild([&] {
        BuildResult built = w.session.pasteFile(path);
        if (!built.refused)
            w.model.baseTeam = "Non";
        return built;
    });
    w.model.pastePanelVisible = false;
    return result;
}

void cancelPaste(WindowCore& w)
{
    w.model.grid1Visible = true;
    w.model.pastePanelVisible = false;
    w.redisplay();
}

int openChosenFile(WindowCore& w, const std::string& chosenPath)
{
    // The message line's text goes into the session and comes back, so the session can keep it or
    // replace it.
    std::string message = w.model.messageLine.text;
    w.model.baseTeam = "Non";
    const int result = w.runBuild([&] { return w.session.openChosenFile(chosenPath, message); });
    w.model.messageLine.text = message;
    return result;
}

int saveAsDatedCopy(WindowCore& w, const std::string& date)
{
    std::string message;
    const int result = w.session.saveDatedCopy(date, message);
    w.model.messageLine.text = message;
    return result;
}

int pickCategory(WindowCore& w, int index)
{
    w.model.baseTeamLabel.text = jp("基準チーム： Non");
    w.model.baseTeam = "Non";
    return w.runBuild([&] { return w.session.reloadCategory(index); });
}

} // namespace tabelix
