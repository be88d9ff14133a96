#pragma once

#include "season/AtomicFile.h"
#include "season/GameRow.h"
#include "season/Notifier.h"
#include "season/Season.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tabelix {

// What the program takes in, at most. A league's table is a few hundred
// kilobytes with about a thousand lines and twenty teams a category; these
// limits lie far above that and keep memory bounded whatever a file or the
// clipboard holds.

// A table text (results file or pasted text, code page 932) of more bytes is
// refused.
inline constexpr size_t MaxTableBytes = MaxReadBytes;
// Accepted rows of one category: a league of MaxTeams teams over every
// matchday has fewer matches.
inline constexpr int32_t MaxTableRows = 100000;
// Different team names in one category. View 41 holds teams × teams cells.
inline constexpr int32_t MaxTeams = 200;
// Matchday numbers outside 1..Season::MaxMatchday build nothing (counted in
// Season::skippedRows).

// "表が大きすぎます（64MBまで）" with the file's name or "貼付け" as caption.
void reportTableTooLarge(Notifier& notifier, const std::string& caption);
// "行数が多すぎます（100000行まで）" / "GameL->Count".
void reportTooManyRows(Notifier& notifier);
// "チーム数が多すぎます（200チームまで）" / "TeamL->Count".
void reportTooManyTeams(Notifier& notifier);

} // namespace tabelix
