#include "window/WindowPlacement.h"

#include <algorithm>

namespace tabelix {

namespace {

Rect at(int left, int top, int width, int height)
{
    return Rect { left, top, left + width, top + height };
}

// Moves a rectangle onto the screen as far as it can; a window larger than
// the screen keeps its top-left corner on it.
int clampStart(int start, int size, int low, int high)
{
    return std::max(low, std::min(start, high - size));
}

} // namespace

Rect placeBeside(const Rect& owner, int width, int height, const Rect& screen, int step)
{
    const int top = clampStart(owner.top, height, screen.top, screen.bottom);
    if (owner.right + width <= screen.right)
        return at(owner.right, top, width, height);
    if (owner.left - width >= screen.left)
        return at(owner.left - width, top, width, height);
    // Cascaded, as far right as the screen allows: the owner's menus and
    // its grids' leading columns stay in sight.
    const int left = std::max(owner.left + step, screen.right - width);
    return at(clampStart(left, width, screen.left, screen.right),
              clampStart(owner.top + step, height, screen.top, screen.bottom), width, height);
}

std::optional<Rect> restoredPlace(const WindowPlace& saved, const std::vector<Rect>& screens)
{
    if (!saved.known)
        return std::nullopt;
    const Rect grip = at(saved.left, saved.top, saved.width, 16);
    for (const Rect& screen : screens) {
        const int width = std::min(grip.right, screen.right) - std::max(grip.left, screen.left);
        const int height = std::min(grip.bottom, screen.bottom) - std::max(grip.top, screen.top);
        if (width >= std::min(64, saved.width) && height >= 16)
            return at(saved.left, saved.top, std::min(saved.width, screen.width()),
                      std::min(saved.height, screen.height()));
    }
    return std::nullopt;
}

} // namespace tabelix
