#pragma once

#include "views/Color.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace tabelix::test {

inline QColor rgb(Color color)
{
    return QColor(colorRed(color), colorGreen(color), colorBlue(color));
}

// Pixels in the area darker than mid grey: the ink of text.
inline int inkIn(const QImage& image, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

// Every pixel of the area has the colour.
inline bool allOf(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

} // namespace tabelix::test
