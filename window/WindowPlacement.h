#pragma once

#include "views/Canvas.h"

namespace tabelix {

// Where a second window of `width` × `height` goes next to the main window's
// outer rectangle `owner` on the screen's free area `screen`: right of the
// owner when it fits there, else left of it, else cascaded `step` below the
// owner's top and at the screen's right edge (at least `step` right of the
// owner's left), kept on the screen. Returns the outer rectangle.
Rect placeBeside(const Rect& owner, int width, int height, const Rect& screen, int step = 32);

} // namespace tabelix
