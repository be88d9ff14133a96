/*
 * Sets up a file system watcher owned by owner, so the watching ends along with owner.
 */
#include "ui/ZoneFileWatcher.h"

#include "outlook/ZoneFile.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace tabelix {

void watchZoneFile(QObject* owner, const QString& folder, std::function<void()> mayHaveChanged)
{
    auto* watcher = new QFileSystemWatcher(owner);
    const QString zoneFile = folder + QString::fromLatin1(outlook::ZoneFileName);
    const auto changed = [watcher, zoneFile, mayHaveChanged] {
        // The watcher drops a file that is removed or replaced by a rename, so the file is added
        // again after each change when it exists.
        if (QFileInfo::exists(zoneFile))
            watcher->addPath(zoneFile);
        mayHaveChanged();
    };
    watcher->addPath(folder);
    if (QFileInfo::exists(zoneFile))
        watcher->addPath(zoneFile);
    // owner is the context of the connections, so the callback is never called after owner is
    // gone.
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, owner, changed);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, owner, changed);
}

} // namespace tabelix
