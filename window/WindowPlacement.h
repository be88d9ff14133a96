#pragma once

#include "season/Settings.h"
#include "views/Canvas.h"

#include <optional>
#include <vector>

namespace tabelix {

// Where a second window of `width` × `height` goes next to the main window's
// outer rectangle `owner` on the screen's free area `screen`: right of the
// owner when it fits there, else left of it, else cascaded `step` below the
// owner's top and at the screen's right edge (at least `step` right of the
// owner's left), kept on the screen. Returns the outer rectangle.
Rect placeBeside(const Rect& owner, int width, int height, const Rect& screen, int step = 32);

// Where the main window goes at start from the place it closed in: the saved
// frame when a grip of its top edge (at least 64 × 16 pixels, or its whole
// width when narrower) lies on one of `screens`, its size cut to that screen;
// nothing when no window place was saved or the place is off every screen
// (a screen since removed): the window then takes its default place.
std::optional<Rect> restoredPlace(const WindowPlace& saved, const std::vector<Rect>& screens);

} // namespace tabelix
