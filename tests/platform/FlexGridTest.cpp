/*
 * Tests for FlexGrid, a table whose row and column counts include the fixed header row and column.
 * Grid cell (r, c) is drawn by table item (r - 1, c - 1), and fixed cells live in the header
 * items. Sizes and positions are read and set in twips at 15 per pixel. Cell formats follow the
 * current cell and, with the repeat fill style, the whole selection; the At methods reach any cell
 * without moving the current one.
 */
#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vb::FlexGrid;

namespace {

// A grid of the table builder's shape: one fixed row and column, 2 x 2 data cells.
struct Grid3x3 : ::testing::Test {
    // Most tests use a shown 3 x 3 grid: one fixed row, one fixed column and 2 x 2 data cells.
    FlexGrid grid;
    void SetUp() override
    {
        grid.setRows(3);
        grid.setCols(3);
        grid.resize(600, 300);
        grid.show();
    }
    QPoint centreOf(int row, int col)
    {
        // Subtracts the fixed row and column to reach the table's model index.
        return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    }
};

TEST_F(Grid3x3, CountsIncludeTheFixedRowAndColumnAndFollowGrowingAndShrinking)
{
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    // rowCount is the table's own count, without the fixed row.
    EXPECT_EQ(grid.rowCount(), 2);
    grid.setTextMatrix(2, 2, "kept");
    grid.setTextMatrix(2, 1, "dropped later");
    grid.setCols(5);
    EXPECT_EQ(grid.TextMatrix(2, 2), "kept");
    EXPECT_EQ(grid.TextMatrix(2, 4), "");
    grid.setRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    grid.setRows(3);
    // Shrinking drops the row's text, so growing back gives an empty row.
    EXPECT_EQ(grid.TextMatrix(2, 1), "") << "a dropped row comes back empty";
}

TEST_F(Grid3x3, FixedCellsHoldTextsInTheHeaders)
{
    grid.setTextMatrix(0, 1, "Caption");
    grid.setTextMatrix(1, 0, "1");
    grid.setTextMatrix(0, 0, "corner");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Caption");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "1");
    EXPECT_EQ(grid.TextMatrix(0, 0), "corner");
    // An unset header cell reads as empty, not as a column number.
    EXPECT_EQ(grid.TextMatrix(0, 2), "") << "no default header numbers";
}

TEST_F(Grid3x3, RepeatFillWritesEveryCellOfTheSelectionSingleOnlyTheCurrent)
{
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(2);
    grid.setColSel(2);
    grid.setFillStyle(vb::flexFillSingle);
    grid.setText("one");
    // With single fill only the current cell (1, 1) got the text.
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    grid.setFillStyle(vb::flexFillRepeat);
    grid.setText("all");
    grid.setCellBackColor(255);
    grid.setCellFontSize(24);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(grid.TextMatrix(r, c), "all");
            EXPECT_EQ(grid.CellBackColorAt(r, c), 255);
            EXPECT_EQ(grid.CellFontSizeAt(r, c), 24);
        }
    // Moving the current row collapses the selection to the current cell, so ColSel follows Col
    // back to 1.
    grid.setRow(2); // collapses the selection
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 1);
}

TEST_F(Grid3x3, ColoursKeepNoneApartFromBlackAndClearEmptiesEverything)
{
    grid.setRow(1);
    grid.setCol(1);
    // 0 means no background colour.
    EXPECT_EQ(grid.CellBackColor(), 0);
    grid.setCellBackColor(1);
    grid.setCellForeColor(65536);
    grid.setCellAlignment(vb::flexAlignLeftTop);
    grid.setCellPicture(QPixmap(40, 40));
    grid.setText("x");
    EXPECT_EQ(grid.CellBackColor(), 1);
    EXPECT_EQ(grid.CellForeColor(), 65536);
    EXPECT_EQ(grid.CellAlignment(), vb::flexAlignLeftTop);
    EXPECT_FALSE(grid.CellPicture().isNull());
    // Clear keeps the counts but empties the text and resets every format, including the font size
    // back to the grid's own font.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_EQ(grid.CellBackColor(), 0);
    EXPECT_EQ(grid.CellForeColor(), 0);
    EXPECT_TRUE(grid.CellPicture().isNull());
    EXPECT_EQ(grid.CellFontSize(), grid.font().pointSizeF());
}

TEST_F(Grid3x3, TheExactBackgroundTellsBlackFromNoneAndFromTheSmallestRed)
{
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(1);
    grid.setColSel(2);
    grid.setFillStyle(vb::flexFillRepeat);
    grid.setCellBackColorValue(0); // black
    EXPECT_EQ(grid.CellBackColorValueAt(1, 2), 0LL);
    // CellBackColor reports black as 1, because 0 means none; CellBackColorValue gives the exact
    // value.
    EXPECT_EQ(grid.CellBackColorAt(1, 2), 1) << "black reads as 1 where 0 means none";
    EXPECT_EQ(grid.QTableWidget::item(0, 1)->background().color(), QColor(Qt::black));
    grid.setFillStyle(vb::flexFillSingle);
    // Value 1 is drawn as QColor(1, 0, 0), so it must stay apart from black.
    grid.setCellBackColorValue(1); // red 1
    EXPECT_EQ(grid.CellBackColorValue(), 1LL);
    EXPECT_EQ(grid.CellBackColor(), 1);
    EXPECT_EQ(grid.QTableWidget::item(0, 0)->background().color(), QColor(1, 0, 0));
    // Setting 0 through CellBackColor removes the colour instead of setting black.
    grid.setCellBackColor(0);
    EXPECT_EQ(grid.CellBackColorValue(), std::nullopt);
    EXPECT_EQ(grid.CellBackColorValueAt(2, 2), std::nullopt) << "never coloured";
    grid.setCellBackColor(255);
    EXPECT_EQ(grid.CellBackColorValue(), 255LL);
    grid.setCellBackColorValue(std::nullopt);
    EXPECT_EQ(grid.CellBackColor(), 0);
    // A removed colour leaves no background data on the item.
    EXPECT_EQ(grid.QTableWidget::item(0, 0)->data(Qt::BackgroundRole), QVariant());
}

TEST_F(Grid3x3, AlignmentOfAnyCellWithoutMovingTheCurrentOne)
{
    grid.setFillStyle(vb::flexFillRepeat);
    // Even with repeat fill, an At setter changes only the named cell, and the current row stays
    // at 1.
    grid.setCellAlignmentAt(2, 2, vb::flexAlignRightBottom);
    EXPECT_EQ(grid.CellAlignmentAt(2, 2), vb::flexAlignRightBottom);
    EXPECT_EQ(grid.CellAlignmentAt(1, 1), vb::flexAlignGeneral);
    EXPECT_EQ(grid.Row(), 1);
    // flexAlignRightBottom is drawn as the Qt right and bottom flags on table item (1, 1).
    EXPECT_EQ(grid.QTableWidget::item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
}

TEST_F(Grid3x3, TheCurrentCellsPlaceIsWhereItIsDrawnInTwips)
{
    grid.setColWidth(0, 500);
    grid.setColWidth(1, 1900);
    grid.setColWidth(2, 1907);
    grid.setRowHeight(2, 600);
    QApplication::processEvents();
    const QHeaderView* top = grid.horizontalHeader();
    const QHeaderView* left = grid.verticalHeader();
    auto place = [](const FlexGrid& g) {
        return QRect(g.CellLeft(), g.CellTop(), g.CellWidth(), g.CellHeight());
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 0 && c == 0)
                continue;
            grid.setRow(r);
            grid.setCol(c);
            // The fixed column is drawn by the vertical header; other columns sit at the
            // viewport's x plus their position in it. Rows work the same way with the horizontal
            // header.
            const int x = c == 0 ? left->x() : grid.viewport()->x() + grid.columnViewportPosition(c - 1);
            const int w = c == 0 ? left->width() : grid.columnWidth(c - 1);
            const int y = r == 0 ? top->y() : grid.viewport()->y() + grid.rowViewportPosition(r - 1);
            const int h = r == 0 ? top->height() : grid.rowHeight(r - 1);
            EXPECT_EQ(place(grid), QRect(x * 15, y * 15, w * 15, h * 15)) << r << "," << c;
        }

    // A grid never shown gives the same place, so a box can be put over a cell at once.
    FlexGrid fresh;
    fresh.setRows(3);
    fresh.setCols(3);
    fresh.setColWidth(0, 500);
    fresh.setColWidth(1, 1900);
    fresh.setColWidth(2, 1907);
    fresh.setRowHeight(2, 600);
    fresh.setRow(2);
    fresh.setCol(2);
    grid.setRow(2);
    grid.setCol(2);
    EXPECT_EQ(place(fresh), place(grid));
    // 1907 twips draws as 127 pixels (1907 / 15 rounded down), so CellWidth reports the drawn 1905
    // while ColWidth keeps 1907.
    EXPECT_EQ(fresh.CellWidth(), 127 * 15);
    // 600 twips is exactly 40 pixels.
    EXPECT_EQ(fresh.CellHeight(), 600);
}

TEST_F(Grid3x3, WidthsSetInTwipsReadBackExactlyAndDraggedWidthsInWholePixels)
{
    grid.setColWidth(0, 500);
    grid.setColWidth(1, 1900);
    grid.setColWidth(2, 1907);
    EXPECT_EQ(grid.ColWidth(1), 1900);
    EXPECT_EQ(grid.ColWidth(2), 1907);
    // ColPos(2) is the sum of the widths before it: 500 + 1900 = 2400.
    EXPECT_EQ(grid.ColPos(2), 2400);
    // The fixed column is the vertical header: 500 twips drawn as 33 pixels.
    EXPECT_EQ(grid.verticalHeader()->width(), 33);
    // Header section 0 is grid column 1. A drag to 100 pixels reads back as 100 * 15 = 1500 twips.
    grid.horizontalHeader()->resizeSection(0, 100); // as a drag does
    EXPECT_EQ(grid.ColWidth(1), 1500);
    grid.setRowHeight(1, 600);
    EXPECT_EQ(grid.RowHeight(1), 600);
    EXPECT_EQ(grid.RowPos(2), grid.RowHeight(0) + 600);
}

TEST_F(Grid3x3, RowsOfTheDefaultHeightFollowTheGridsFont)
{
    grid.setRowHeight(2, 600);
    QFont big = grid.font();
    big.setPointSize(big.pointSize() * 3);
    grid.setFont(big);
    grid.setRows(4);
    // After the font triples, rows still at the default height, old and new alike, take the new
    // height, and RowHeight reports what is drawn.
    EXPECT_EQ(grid.rowHeight(0) * 15, grid.RowHeight(1)) << "drawn as reported";
    EXPECT_EQ(grid.rowHeight(0), grid.rowHeight(2)) << "an older row as tall as a new one";
    EXPECT_EQ(grid.RowHeight(2), 600) << "a row sized by hand keeps its height";
    // Row 2 stays at 600 twips, which is 40 pixels.
    EXPECT_EQ(grid.rowHeight(1), 40);
}

TEST_F(Grid3x3, PressMakesTheCellCurrentBeforeMouseDownAndDragExtendsTheSelection)
{
    int rowAtDown = -1;
    // Reads Row inside MouseDown, which shows the pressed cell is already current when the signal
    // fires.
    QObject::connect(&grid, &FlexGrid::MouseDown, [&] { rowAtDown = grid.Row(); });
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, centreOf(2, 1));
    EXPECT_EQ(rowAtDown, 2);
    // A move with the left button held drags the selection to column 2.
    QMouseEvent move(QEvent::MouseMove, QPointF(centreOf(2, 2)), QPointF(grid.viewport()->mapToGlobal(centreOf(2, 2))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    // The press and release make exactly one Click. The current cell stays where the press was,
    // and only ColSel grows.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_EQ(grid.selectedRanges().value(0).columnCount(), 2);
}

TEST(FlexGrid, AddItemAndRemoveItemWithoutFixedCells)
{
    FlexGrid grid;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(2);
    grid.setRows(1);
    // AddItem splits its text into columns at tabs and appends a row. With an index it inserts at
    // that row instead, so "first" becomes row 0.
    grid.AddItem("text\tvalue");
    grid.AddItem("first\t1", 0);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "first");
    EXPECT_EQ(grid.TextMatrix(2, 1), "value");
    grid.RemoveItem(0);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "text");
    // With no fixed row there is nothing for the column header to show, so it stays hidden.
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
}

} // namespace

TEST_F(Grid3x3, PicturesCanBeSetInAnyCellAndSitWhereTheirAlignmentPutsThem)
{
    grid.setRow(1);
    grid.setCol(1);
    QPixmap red(20, 10);
    red.fill(Qt::red);
    grid.setColWidth(2, 1500);
    grid.setRowHeight(2, 1500);
    // The column and row are 100 pixels each (1500 twips), leaving room to tell the picture's top
    // from its bottom.
    grid.setCellPictureAt(2, 2, red);
    grid.setCellPictureAlignmentAt(2, 2, vb::flexAlignCenterTop);
    // Setting a picture at another cell leaves the current cell and its picture alone.
    EXPECT_EQ(grid.Row(), 1); // the current cell stays
    EXPECT_TRUE(grid.CellPicture().isNull());
    EXPECT_EQ(grid.CellPictureAt(2, 2).size(), QSize(20, 10));
    EXPECT_EQ(grid.CellPictureAlignmentAt(2, 2), vb::flexAlignCenterTop);
    grid.setRow(2);
    grid.setCol(2);
    EXPECT_EQ(grid.CellPictureAlignment(), vb::flexAlignCenterTop);
    grid.setRow(1);

    // Drawn at the top of its cell, centred across it.
    const QRect cell = grid.visualRect(grid.model()->index(1, 1));
    const QImage shot = grid.grab().toImage();
    const QPoint topCentre = grid.viewport()->mapTo(&grid, QPoint(cell.center().x(), cell.top() + 6));
    const QPoint bottom = grid.viewport()->mapTo(&grid, QPoint(cell.center().x(), cell.bottom() - 6));
    // With CenterTop, the 10-pixel-tall picture covers the point 6 pixels below the cell's top
    // centre but not a point near the bottom.
    EXPECT_EQ(shot.pixelColor(topCentre), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(bottom), QColor(Qt::red));

    grid.setCellPictureAt(2, 2, QPixmap());
    EXPECT_TRUE(grid.CellPictureAt(2, 2).isNull());
    grid.Clear();
    // Clear resets picture alignment to flexAlignLeftCenter.
    EXPECT_EQ(grid.CellPictureAlignmentAt(2, 2), vb::flexAlignLeftCenter);
}
