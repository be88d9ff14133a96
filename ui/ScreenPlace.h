#pragma once

#include "season/Settings.h"
#include "window/WindowLogic.h"

class QMainWindow;
class QWidget;

namespace tabelix {

// Puts the window at the place and size it closed in, when that is on a
// screen still; maximized again when it closed so.
void restoreScreenPlace(QWidget* window, const WindowPlace& saved);
// The place a closing window keeps: the frame's corner and the inner size; a
// maximized window keeps the place it returns to, with the flag.
WindowPlace closingScreenPlace(const QWidget* window);

// What "画面最適化" needs to know of the window's frame, its menu bar and its
// screen; the window's own parts are left to the caller.
FitMetrics screenFitMetrics(const QMainWindow* window);
// The fitted size, given as outer sizes, on the window: the frame and the
// caption are not the window's.
void applyFittedSize(QMainWindow* window, const FitResult& fitted, const FitMetrics& metrics);

} // namespace tabelix
