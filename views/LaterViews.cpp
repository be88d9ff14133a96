#include "LaterViews.h"

namespace tabelix {

std::span<const ViewEntry> laterViewEntries()
{
    return {};
}

} // namespace tabelix
