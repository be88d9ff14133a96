/*
 * Shows each input-limit refusal as one message box through the Notifier; only the table-size
 * message takes its caption from the caller.
 */
#include "season/InputLimits.h"

#include "season/Cp932.h"

namespace tabelix {

void reportTableTooLarge(Notifier& notifier, const std::string& caption)
{
    notifier.messageBox(jp("表が大きすぎます（64MBまで）"), caption);
}

void reportTooManyRows(Notifier& notifier)
{
    notifier.messageBox(jp("行数が多すぎます（100000行まで）"), "GameL->Count");
}

void reportTooManyTeams(Notifier& notifier)
{
    notifier.messageBox(jp("チーム数が多すぎます（200チームまで）"), "TeamL->Count");
}

} // namespace tabelix
