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
    const int top = clampStart(owner.Top, height, screen.Top, screen.Bottom);
    if (owner.Right + width <= screen.Right)
        return at(owner.Right, top, width, height);
    if (owner.Left - width >= screen.Left)
        return at(owner.Left - width, top, width, height);
    // Cascaded, as far right as the screen allows: the owner's menus and
    // its grids' leading columns stay in sight.
    const int left = std::max(owner.Left + step, screen.Right - width);
    return at(clampStart(left, width, screen.Left, screen.Right),
              clampStart(owner.Top + step, height, screen.Top, screen.Bottom), width, height);
}

std::optional<Rect> restoredPlace(const WindowPlace& saved, const std::vector<Rect>& screens)
{
    if (!saved.known)
        return std::nullopt;
    const Rect grip = at(saved.left, saved.top, saved.width, 16);
    for (const Rect& screen : screens) {
        const int width = std::min(grip.Right, screen.Right) - std::max(grip.Left, screen.Left);
        const int height = std::min(grip.Bottom, screen.Bottom) - std::max(grip.Top, screen.Top);
        if (width >= std::min(64, saved.width) && height >= 16)
            return at(saved.left, saved.top, std::min(saved.width, screen.width()),
                      std::min(saved.height, screen.height()));
    }
    return std::nullopt;
}

} // namespace tabelix
