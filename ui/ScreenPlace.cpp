/*
 * Converts between Qt window geometry and the window logic's plain rectangles, whose right and
 * bottom lie one past the last pixel. A saved place is checked against the screens' available
 * areas before it is applied. A closing window's place is read back from its normal geometry. For
 * screen fitting, the frame, caption, menu bar and scroll bar sizes are measured, and are later
 * taken off the fitted outer size.
 */
#include "ui/ScreenPlace.h"

#include "window/WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <optional>
#include <vector>

namespace tabelix {

void restoreScreenPlace(QWidget* window, const WindowPlace& saved)
{
    std::vector<Rect> screens;
    for (const QScreen* each : QGuiApplication::screens()) {
        const QRect r = each->availableGeometry();
        // QRect's right() and bottom() are the last pixel, hence the +1: an area from 0 to 1919
        // becomes left 0, right 1920.
        screens.push_back(Rect { r.left(), r.top(), r.right() + 1, r.bottom() + 1 });
    }
    if (const std::optional<Rect> place = restoredPlace(saved, screens)) {
        window->resize(place->width(), place->height());
        window->move(place->left, place->top);
        // Resized and moved before maximizing, so the saved size and place are where the window
        // returns when it is restored.
        if (saved.maximized)
            window->showMaximized();
    }
}

WindowPlace closingScreenPlace(const QWidget* window)
{
    const bool maximized = window->isMaximized();
    // A maximized window's own geometry is the screen's, so the normal geometry it returns to is
    // kept instead.
    const QPoint corner = maximized ? window->normalGeometry().topLeft() : window->frameGeometry().topLeft();
    const QSize inner = maximized ? window->normalGeometry().size() : window->size();
    return WindowPlace { true, corner.x(), corner.y(), inner.width(), inner.height(), maximized };
}

FitMetrics screenFitMetrics(const QMainWindow* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    FitMetrics m;
    m.verticalScrollBarWidth = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    m.horizontalScrollBarHeight = m.verticalScrollBarWidth;
    // Half the width difference is one side's frame: a 1296-wide frame around a 1280-wide inside
    // gives 8.
    m.frameThickness = std::max(0, (outer.width() - inner.width()) / 2);
    // What is left of the height difference after both frame edges: 1063 outer over 1024 inner
    // with 8-pixel frames gives a 23-pixel caption.
    m.captionHeight = std::max(0, outer.height() - inner.height() - 2 * m.frameThickness);
    m.menuHeight = window->menuBar()->height();
    const QRect available = window->screen()->availableGeometry();
    m.screenWidth = available.width();
    m.screenHeight = available.height();
    return m;
}

void applyFittedSize(QMainWindow* window, const FitResult& fitted, const FitMetrics& metrics)
{
    // The reverse of screenFitMetrics: the outer size loses two frame edges and, in height, the
    // caption too, giving the inner size that resize takes.
    window->resize(fitted.windowWidth - 2 * metrics.frameThickness,
                   fitted.windowHeight - metrics.captionHeight - 2 * metrics.frameThickness);
    if (fitted.moveToOrigin)
        window->move(window->screen()->availableGeometry().topLeft());
}

} // namespace tabelix
