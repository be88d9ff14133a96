#pragma once

#include "ui/GridPainter.h"

#include <QFont>
#include <QImage>

#include <string>

namespace tabelix {

class FileWriter;

enum class PictureFormat { Png, Jpeg };

// The whole grid, every column and row, painted as the widget paints it (grid
// lines, then each cell through the painter) without scroll bars or focus
// rectangle. A device pixel ratio of 2 gives a sharp picture for HiDPI
// screens; the picture's logical size stays that of the grid.
QImage renderGridPicture(const GridModel& model, const QFont& font, const CellPainter& cellPainter,
                         qreal devicePixelRatio = 1.0);

// Why the whole grid may not be drawn as one picture: empty when it fits
// (32,767 pixels a side and 256 MB of pixels at most, checked before any pixel
// is drawn), otherwise the message, code page 932.
std::string gridPictureRefusal(const GridModel& model, qreal devicePixelRatio = 1.0);

// The picture as the bytes of a PNG or JPEG (quality 90) file; false when
// the encoder fails, with the reason in `error`.
bool encodeGridPicture(const QImage& picture, PictureFormat format, std::string& bytes, std::string& error);

// Encodes the picture and writes it in one piece through
// the writer, so the file is either the old one or the whole new one.
// Returns false and says why in `error` when encoding or writing fails.
bool saveGridPicture(const QImage& picture, PictureFormat format, const std::string& path, FileWriter& writer,
                     std::string& error);

// A picture needs a Qt application object for its fonts. The command-line
// program has none: this creates one, on the offscreen platform unless
// QT_QPA_PLATFORM names another, and keeps it for the rest of the process.
void ensureGuiApplication();

} // namespace tabelix
