#pragma once

namespace tabelix {

// Qt warns on every start when the session sets no XDG_RUNTIME_DIR (a root
// shell, a container, ssh without a login session) and then uses a folder of
// its own, which works. The warning is noise to a user, so only that one
// message is dropped; every other message goes on as before. Call before the
// application object exists.
void hideRuntimeDirWarning();

} // namespace tabelix
