/*
 * Checks that the real views, built from a season file the way the window builds them and measured
 * in the grid font, paint into pictures and widgets as they should. The fixture loads the table
 * through WindowCore, show() switches the first grid slot to a view, and painterFor() binds the
 * cell drawing of one grid number into the painter that renderGridPicture or GridWidget calls for
 * each cell. The pixel checks count thick blue separator runs, read the marked row's background
 * from a grabbed widget, and compare the command-line tool's png and jpg output with the grid's
 * full size.
 */
#include "ui/GridPicture.h"
#include "ui/GridWidget.h"

#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/Settings.h"
#include "TestData.h"
#include "ui/GridFont.h"
#include "ui/QtCanvas.h"
#include "UiTestSupport.h"
#include "views/BaseTeamRoadView.h"
#include "views/CellRenderer.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"
#include "window/WindowCore.h"

#include <QApplication>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabelix {
namespace {

// The J1 2019 season built as the window builds it, measured in the grid font.
class RealViewPaintTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The font unit comes from the same font the pictures use, and it is set before the table
        // is read.
        state.fontUnit = fontUnit(font);
        // The table must load with a zero result, or the test stops here.
        ASSERT_EQ(core.showTable(test::readTestData("2019VK.VKG")), 0);
    }

    CellPainter painterFor(int gridNo)
    {
        // The lambda reads ctx.state only when a cell is painted, so it paints whatever view is
        // shown in the slot at that moment.
        return [this, gridNo](int c, int r, const Rect& rect, Canvas& canvas) {
            drawGridCellForGrid(ctx.state, gridIndexOfNumber(gridNo), c, r, rect, canvas);
        };
    }

    void show(int view)
    {
        showView(ctx, view);
        // Stops the test when the first slot did not take the requested view.
        ASSERT_EQ(state.slot(GridIndex::First).view, view);
    }

    // The members are built in declaration order: the measurer needs the font, the core needs the
    // notifier and the measurer, and season, state and ctx refer into the core, so moving any of
    // them earlier would use an unbuilt member.
    const QFont font = gridFont();
    QtTextMeasurer measurer { font };
    test::RecordingNotifier notifier;
    WindowCore core { notifier, measurer, defaultFileWriter() };
    Season& season = core.season();
    WindowModel& state = core.view();
    ViewContext ctx = core.context();
};

// Runs of pure blue at least two pixels wide along one line of pixels: view
// 10's thick separator lines. A 3-pixel pen on a cell's right edge shows two
// of them; the next cell paints over the third, as on the classic grid.
int thickBlueLines(const QImage& image, int y)
{
    int lines = 0;
    int run = 0;
    // The loop runs one step past the last pixel so that a run touching the right edge is still
    // counted.
    for (int x = 0; x <= image.width(); ++x) {
        if (x < image.width() && image.pixelColor(x, y) == QColor(0, 0, 255)) {
            ++run;
            continue;
        }
        // Only runs of two or more count. Pure blue at x 10 and 11 followed by white at 12 closes
        // a run of 2 and adds one line, while a lone blue pixel adds nothing.
        lines += run >= 2;
        run = 0;
    }
    return lines;
}

TEST_F(RealViewPaintTest, EveryViewPaintsIntoAPictureOfTheWholeGrid)
{
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        if (item.number == 52)
            continue;
        show(item.number);
        const GridModel& grid = state.slot(GridIndex::First).grid;
        const QImage picture = renderGridPicture(grid, font, painterFor(1));
        // The picture covers every column and row, not only the part a window would show.
        EXPECT_EQ(picture.size(), QSize(fullGridWidth(grid), fullGridHeight(grid))) << item.number;
        EXPECT_GT(grid.rowCount(), 1) << item.number;
    }
}

TEST_F(RealViewPaintTest, StandingsShowTheirThickSeparatorsInEveryRow)
{
    show(10);
    const QImage picture = renderGridPicture(state.slot(GridIndex::First).grid, font, painterFor(1));
    // Rows near the top and near the bottom edge are checked, so every row carries both thick
    // lines.
    EXPECT_EQ(thickBlueLines(picture, 3), 2);
    EXPECT_EQ(thickBlueLines(picture, picture.height() - 3), 2);
}

TEST_F(RealViewPaintTest, MarkedRowShowsInTheWidgetAcrossAllColumns)
{
    show(12);
    GridModel& grid = state.slot(GridIndex::First).grid;
    // Writing "1" into column 1 of row 3 marks that row.
    grid.setCell(1, 3, "1");
    GridWidget widget;
    widget.setGridFont(font);
    widget.setModel(&grid);
    widget.setCellPainter(painterFor(1));
    widget.resize(900, 600);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    const QImage grab = widget.grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    auto background = [&](int c, int r) {
        const QRect cell = widget.cellRect(c, r);
        // The sample is one pixel inside the cell's bottom-right corner, mapped from the viewport
        // into the widget and scaled by the device pixel ratio, because the grab is in device
        // pixels.
        return grab.pixelColor(widget.viewport()->mapTo(&widget, cell.bottomRight() - QPoint(1, 1)) * ratio);
    };
    // Column 1 holds the mark and is hidden in this view.
    ASSERT_EQ(grid.colWidth(1), 0);
    for (int c : { 0, 2, 4, 10 })
        EXPECT_EQ(background(c, 3), QColor(220, 230, 255)) << c;
    // The rows above and below the marked one keep the plain background.
    EXPECT_EQ(background(4, 2), QColor(Qt::white));
    EXPECT_EQ(background(4, 4), QColor(Qt::white));
}

// View 114 sizes its columns by its texts in the grid font: they fit at the
// smallest and the largest size the settings allow.
TEST(BaseTeamRoadViewFont, ColumnsFitTheirTextsAtEveryGridFontSize)
{
    for (int points : { Settings::MinFontSize, Settings::MaxFontSize }) {
        SCOPED_TRACE(points);
        // Each size limit in points is turned into the pixel size that gridFont takes.
        const QFont font = gridFont(pointsToPixels(points));
        QtTextMeasurer measurer { font };
        test::RecordingNotifier notifier;
        WindowCore core { notifier, measurer, defaultFileWriter() };
        core.view().fontUnit = fontUnit(font);
        ASSERT_EQ(core.showTable(test::readTestData("2019-open20VK.VKG")), 0);
        core.view().baseTeam = toCp932("川崎F");
        ViewContext ctx = core.context();
        showView(ctx, BaseTeamRoadView);
        const GridModel& grid = core.view().slot(GridIndex::First).grid;
        ASSERT_EQ(grid.rowCount(), 16);
        for (int c = 0; c < grid.colCount(); ++c) {
            if (c == 1) // the hidden column of row marks
                continue;
            // Each column must be at least two pixels wider than its widest text.
            for (int r = 0; r < grid.rowCount(); ++r)
                EXPECT_GE(grid.colWidth(c), measurer.textWidth(grid.cell(c, r)) + 2)
                    << "cell " << c << "," << r << " " << toUtf8(grid.cell(c, r));
        }
    }
}

TEST_F(RealViewPaintTest, CommandLinePicturesDecode)
{
    QTemporaryDir dir;
    const QString table = QString::fromStdString(test::testDataPath("2019VK.VKG"));
    QSize pngSize;
    for (const char* format : { "png", "jpg" }) {
        const QString out = dir.filePath(QString("view10.") + format);
        QProcess tool;
        // TABELIX_CLI names the command-line program. It writes view 10 of the table in the chosen
        // format.
        tool.start(TABELIX_CLI, { "view", "10", table, "--format", format, "--out", out });
        ASSERT_TRUE(tool.waitForFinished(30000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        QImageReader reader(out);
        // QImageReader reports JPEG files as "jpeg", not "jpg".
        EXPECT_EQ(reader.format(), QByteArray(format == std::string("png") ? "png" : "jpeg"));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << format;
        // Only the first format, png, records the size and is checked for the thick lines. JPEG is
        // lossy and does not keep pure blue.
        if (pngSize.isEmpty()) {
            pngSize = picture.size();
            EXPECT_EQ(thickBlueLines(picture, 3), 2);
        }
        EXPECT_EQ(picture.size(), pngSize);
    }
    // The size of the tool's picture must match the full size of the same view shown in the
    // window.
    show(10);
    EXPECT_EQ(
        pngSize,
        QSize(fullGridWidth(state.slot(GridIndex::First).grid), fullGridHeight(state.slot(GridIndex::First).grid)));
}

} // namespace
} // namespace tabelix
