#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tabelix {

// Calls `mayHaveChanged` when the zone table of `folder` may have changed on
// disk. The table is replaced by a rename, or written in place by an editor:
// the folder is watched, and the file while it is there.
void watchZoneFile(QObject* owner, const QString& folder, std::function<void()> mayHaveChanged);

} // namespace tabelix
