/*
 * Checks renderGridPicture and saveGridPicture on a small grid. A 4 by 3 model with one zero-width
 * column is drawn through a cell painter that marks row 2. Pixel colours are then read at known
 * offsets of cells and grid lines, at single and double density. The saved PNG and JPEG files are
 * decoded back, and a path into a folder that does not exist must fail with the path named in the
 * error.
 */
#include "ui/GridPicture.h"

#include "season/AtomicFile.h"
#include "ui/GridFont.h"
#include "UiTestSupport.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::rgb;

// 4 columns (one hidden) by 3 rows; row 2 marked.
GridModel smallGrid()
{
    GridModel model;
    model.setColCount(4);
    model.setRowCount(3);
    model.setDefaultColWidth(30);
    model.setDefaultRowHeight(20);
    // Column 2 is hidden by a width of 0, and column 3 is widened to 50.
    model.setColWidth(2, 0);
    model.setColWidth(3, 50);
    return model;
}

// Used as the cell painter: fills each cell with the marked colour on row 2 and the window colour
// elsewhere.
void markRowTwo(int, int r, const Rect& rect, Canvas& canvas)
{
    canvas.setBrushColor(r == 2 ? Colors::MarkedRowColor : Colors::WindowColor);
    canvas.fillRect(rect);
}

TEST(GridPicture, ShowsEveryVisibleColumnAndRowWithItsGridLines)
{
    const GridModel model = smallGrid();
    const QImage picture = renderGridPicture(model, gridFont(), markRowTwo);
    // 30 + 30 + 50 wide and 3 x 20 high, each cell followed by its line.
    EXPECT_EQ(picture.size(), QSize(113, 63));
    // x 70 falls in column 3, which runs from 62 to 111 after the lines at 30 and 61. y 50 falls
    // in row 2 (42 to 61), the marked row, and y 30 falls in row 1.
    EXPECT_EQ(picture.pixelColor(70, 50), QColor(220, 230, 255));
    EXPECT_EQ(picture.pixelColor(70, 30), rgb(Colors::WindowColor));
    // The line after the fixed column, and a normal line between data cells.
    EXPECT_EQ(picture.pixelColor(30, 30), rgb(FixedLineColor));
    // x 61 is the line after column 1, and y 41 is the line after row 1.
    EXPECT_EQ(picture.pixelColor(61, 30), rgb(NormalLineColor));
    EXPECT_EQ(picture.pixelColor(70, 41), rgb(NormalLineColor));
}

TEST(GridPicture, DoubleDensityKeepsTheLayout)
{
    const QImage picture = renderGridPicture(smallGrid(), gridFont(), markRowTwo, 2.0);
    // A ratio of 2.0 doubles every pixel count, so the same cells are read at doubled coordinates:
    // (140, 100) is (70, 50) at single density.
    EXPECT_EQ(picture.size(), QSize(226, 126));
    EXPECT_EQ(picture.pixelColor(140, 100), QColor(220, 230, 255));
    EXPECT_EQ(picture.pixelColor(140, 60), rgb(Colors::WindowColor));
}

TEST(GridPicture, WritesPngAndJpegFilesThatDecode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = renderGridPicture(smallGrid(), gridFont(), markRowTwo);
    AtomicFileWriter writer;
    for (auto [format, name, decoder] : { std::tuple { PictureFormat::Png, "grid.png", "png" },
                                          std::tuple { PictureFormat::Jpeg, "grid.jpg", "jpeg" } }) {
        // Each format is written to its own file in the temporary folder through the atomic
        // writer, then read back.
        const std::string path = dir.filePath(name).toStdString();
        std::string error;
        ASSERT_TRUE(saveGridPicture(picture, format, path, writer, error)) << error;
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), QByteArray(decoder));
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << name;
        // Each decoded file must keep the picture's size.
        EXPECT_EQ(decoded.size(), picture.size());
        // JPEG is lossy; the marked row stays close to its colour.
        const QColor marked = decoded.pixelColor(70, 50);
        EXPECT_NEAR(marked.red(), 220, 6);
        EXPECT_NEAR(marked.blue(), 255, 6);
    }
    // Exactly the two pictures are left in the folder, with no other file beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(GridPicture, ReportsAFolderThatCannotBeWritten)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("missing/grid.png").toStdString();
    AtomicFileWriter writer;
    std::string error;
    EXPECT_FALSE(saveGridPicture(renderGridPicture(smallGrid(), gridFont(), markRowTwo), PictureFormat::Png, path,
                                 writer, error));
    // The error message names the path that failed.
    EXPECT_NE(error.find("missing/grid.png"), std::string::npos);
}

} // namespace
} // namespace tabelix
