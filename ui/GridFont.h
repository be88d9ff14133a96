#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tabelix {

// The grid's designed font is a 12-pixel bold Mincho face. Windows names come
// first so the real face is used where it exists; the Japanese faces that the
// build installs follow, so the same tables look alike everywhere.
constexpr int GridFontPixelSize = 12;

// The family list for a font of the design, named as on Windows
// ("ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "メイリオ", "Tahoma"...).
// An unknown name is kept and followed by the Mincho faces.
QStringList designFontFamilies(const QString& windowsName);

// A font of the design at a pixel size; pixel sizes keep the layout the same
// whatever the screen's logical resolution.
QFont designFont(const QString& windowsName, int pixelSize, bool bold = false);

// The grid font: "ＭＳ 明朝", bold, at the given pixel size.
QFont gridFont(int pixelSize = GridFontPixelSize);

// The settings keep the grid font size in points (96 dots per inch); a
// 12-pixel font is 9 points.
int pointsToPixels(int points);
int pixelsToPoints(int pixels);

// The font unit u: the width of "0" in the font. Never 0, so the widths
// derived from it never collapse.
int fontUnit(const QFont& font);

} // namespace tabelix
