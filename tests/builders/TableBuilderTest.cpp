// The Table Builder window: editing the grid, the settings page, OK and Cancel, the one
// retained instance, and opening it from the main window.
#include "builders/TableBuilder.h"
#include "editor/DocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "platform/VbColor.h"
#include "support/DialogTest.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Markup expected for one untouched cell: left and top alignment, and FONT SIZE 3, which is what
// the default 12-point cell size becomes (24 points becomes SIZE 6, as the typing test shows).
const QString kEmptyCell = "<TD WIDTH=\"126.666666666667\" ALIGN=\"LEFT\" VALIGN=\"TOP\">\r\n"
                           "<FONT SIZE=\"3\">\r\n\r\n</FONT>\r\n</TD>\r\n";
// Everything OK inserts for a grid nobody touched: a leading bare line feed, the begin and end
// comments, and two rows of two empty cells, with CR LF after every other line.
const QString kFreshTable = "\n<!-- Begin Table -->\r\n<TABLE CELLPADDING=\"3\" CELLSPACING=\"2\">\r\n"
                            "<TR>\r\n" + kEmptyCell + kEmptyCell + "</TR>\r\n"
                            "<TR>\r\n" + kEmptyCell + kEmptyCell + "</TR>\r\n"
                            "</TABLE>\r\n<!-- End Table -->\r\n";

// The base supplies 'dialogs', which scripts modal shows, message boxes and colour and file
// answers, and 'host', which records what the builder inserts, which files it asks for and how it
// enables the caller.
class TableBuilderTest : public vbtest::DialogTest {
protected:
    // Holds the picture files made by picture(); they last as long as the test.
    QTemporaryDir dir;

    // Opens the Table Builder as the menu does, shown while 'act' runs, as a modal show
    // would have it.
    void open(const std::function<void(Form1&)>& act)
    {
        // The hook fires when ShowTableBuilder shows the form modally; capturing 'act' by
        // reference is fine because the hook is cleared before open() returns. The form is shown
        // for the length of 'act' so that isVisible checks mean something, and hidden afterwards.
        dialogs.onModal = [&](QWidget* w) {
            auto* form = qobject_cast<Form1*>(w);
            // A failed cast ends only this lambda, so 'act' never runs on a null form.
            ASSERT_TRUE(form);
            form->show();
            act(*form);
            form->hide();
        };
        ShowTableBuilder(host);
        // Cleared so that a later modal show in the same test does not rerun this 'act'.
        dialogs.onModal = nullptr;
    }

    // A picture file the grid can show.
    QString picture(const QString& name)
    {
        // A small solid image saved as BMP, so the grid's loader has a real picture; the grid
        // keeps only the file name, for example "one.bmp", not the whole path.
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(name);
        image.save(path, "BMP");
        return path;
    }
};

// Grid rows and columns count from 1 past the fixed row and column, while the model behind Grid1
// starts at the first data cell, so cell (1,1) is model index (0,0).
QPoint centreOf(Form1& f, int row, int col)
{
    return f.Grid1->visualRect(f.Grid1->model()->index(row - 1, col - 1)).center();
}

// A press and release on a cell, as the user clicks it.
void clickCell(Form1& f, int row, int col)
{
    // Press and release at the same point, so the view selects just that cell.
    QTest::mousePress(f.Grid1->viewport(), Qt::LeftButton, {}, centreOf(f, row, col));
    QTest::mouseRelease(f.Grid1->viewport(), Qt::LeftButton, {}, centreOf(f, row, col));
}

// A drag from one cell to another, selecting the range between them.
void dragCells(Form1& f, int row, int col, int toRow, int toCol)
{
    // The press, a move and the release all go to the viewport, where the view handles its mouse
    // input.
    QWidget* vp = f.Grid1->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, centreOf(f, row, col));
    const QPointF to(centreOf(f, toRow, toCol));
    // The move is built by hand so that it carries the held left button, which the view needs in
    // order to stretch the selection to the second cell.
    QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, centreOf(f, toRow, toCol));
}

// Item texts in list order, for comparing a whole combo box's contents at once.
QStringList entries(QComboBox* c)
{
    QStringList list;
    for (int i = 0; i < c->count(); ++i)
        list << c->itemText(i);
    return list;
}

} // namespace

// Checks the state the form loads with on first opening, then that OK on an untouched grid inserts
// exactly kFreshTable, keeps the form and enables the caller again.
TEST_F(TableBuilderTest, FirstOpeningShowsTheLoadStateAndOkWritesTwoRowsOfTwoEmptyCells)
{
    open([&](Form1& f) {
        EXPECT_EQ(f.windowTitle(), "The Table Builder");
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        EXPECT_EQ(f.TabStrip1->tabText(0), "Grid Cells");
        EXPECT_EQ(f.TabStrip1->tabText(1), "Table Settings");
        EXPECT_TRUE(f.Picture4->isVisible());
        EXPECT_FALSE(f.Picture5->isVisible());
        EXPECT_EQ(f.Command3->text(), "&OK");
        EXPECT_EQ(f.Command4->text(), "&Cancel");
        // Label14 shows the data row count and Label15 the data column count; the add and remove
        // buttons in later tests change them.
        EXPECT_EQ(f.Label14->text(), "2");
        EXPECT_EQ(f.Label15->text(), "2");
        EXPECT_EQ(f.Combo2->currentText(), "12");
        EXPECT_EQ(entries(f.Combo2), (QStringList{"8", "10", "12", "14", "18", "24", "36"}));
        EXPECT_FALSE(f.Text1->isVisible());
        EXPECT_FALSE(f.Command1->isEnabled()) << "Text Color";
        EXPECT_FALSE(f.Command6->isEnabled()) << "Back Color";
        EXPECT_TRUE(f.Check1->isChecked());
        EXPECT_EQ(f.Check1->text(), "Retain Info On Exit");
        // Column 0 is the fixed column at 500; each data column starts at 1900.
        EXPECT_EQ(f.Grid1->ColWidth(0), 500);
        EXPECT_EQ(f.Grid1->ColWidth(1), 1900);
        EXPECT_EQ(f.Grid1->ColWidth(2), 1900);
        EXPECT_EQ(f.Grid1->CellFontSizeAt(2, 2), 12);
        EXPECT_EQ(f.Grid1->FillStyle(), vb::flexFillRepeat);
        // One entry per grid row, the fixed row included: two data rows give 3.
        EXPECT_EQ(f.CellImagePaths.size(), 3);

        // The settings page.
        EXPECT_EQ(f.Combo10->currentText(), "3");
        EXPECT_EQ(f.Combo9->currentText(), "2");
        EXPECT_EQ(f.Combo5->currentText(), "LEFT");
        EXPECT_EQ(f.Combo7->currentText(), "TOP");
        EXPECT_EQ(f.Combo11->currentText(), "100%");
        // Each list named here starts with no choice made.
        for (QComboBox* empty : {f.Combo1, f.Combo8, f.Combo3, f.Combo4, f.Combo6, f.txtTVAngle, f.txtTVColor, f.cboTVTrans})
            EXPECT_EQ(empty->currentText(), "") << empty->objectName().toStdString();
        EXPECT_EQ(entries(f.Combo3).size(), 16);
        EXPECT_EQ(entries(f.Combo10), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "50", "100"}));
        EXPECT_EQ(entries(f.Combo11).first(), "10%");
        EXPECT_EQ(entries(f.Combo11).last(), "120%");
        EXPECT_EQ(entries(f.txtTVAngle).first(), "-90");
        EXPECT_EQ(entries(f.cboTVTrans).last(), "100");
        EXPECT_TRUE(f.Check2->isChecked());
        EXPECT_FALSE(f.Check4->isChecked());
        EXPECT_FALSE(f.Check3->isChecked());
        EXPECT_FALSE(f.chkRowHeight->isChecked());

        // Changing the tab swaps which of the two pages, Picture4 or Picture5, is visible.
        f.TabStrip1->setCurrentIndex(1);
        EXPECT_FALSE(f.Picture4->isVisible());
        EXPECT_TRUE(f.Picture5->isVisible());
        f.Command3->click();
    });
    EXPECT_EQ(host.inserted, QStringList{kFreshTable});
    Form1* kept = TableBuilderInstance();
    ASSERT_TRUE(kept) << "retained";
    EXPECT_EQ(kept->Grid1->Row(), 2) << "the last data cell is current after OK";
    EXPECT_EQ(kept->Grid1->Col(), 2);
    // Whatever the builder disabled on the host while it was open, it enables again.
    EXPECT_TRUE(host.enabledCalls.contains(true));
}

// Follows typed text, font sizes and multi-cell ranges from the grid into the inserted markup.
TEST_F(TableBuilderTest, TypedTextSizesAndRangesReachTheMarkup)
{
    open([&](Form1& f) {
        clickCell(f, 1, 1);
        EXPECT_TRUE(f.Text1->isVisible());
        // The editor sits exactly over the clicked cell: the cell's rectangle moved by the
        // viewport's offset inside the grid.
        EXPECT_EQ(f.Text1->geometry().topLeft(), f.Grid1->visualRect(f.Grid1->model()->index(0, 0)).topLeft()
                                                     + f.Grid1->viewport()->pos());
        // The angle brackets go into the cell as typed and are escaped to &lt; and &gt; only in
        // the output.
        QTest::keyClicks(f.Text1, "A<1>");
        EXPECT_EQ(f.Grid1->TextMatrix(1, 1), "A<1>");
        EXPECT_EQ(f.Grid1->CellAlignmentAt(1, 1), vb::flexAlignLeftTop);

        // Three cells at once: a size and a text.
        f.cmdColPlus->click();
        // With a third column added, dragging from (2,1) to (2,3) selects that whole row, so the
        // size and the typed text reach all three cells.
        dragCells(f, 2, 1, 2, 3);
        // Index 5 of {8,10,12,14,18,24,36} is 24.
        f.Combo2->setCurrentIndex(5); // "24"
        QTest::keyClicks(f.Text1, "x");
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(f.Grid1->CellFontSizeAt(2, c), 24) << c;
            EXPECT_EQ(f.Grid1->TextMatrix(2, c), "x") << c;
        }
        EXPECT_EQ(f.Grid1->CellFontSizeAt(1, 2), 12);

        // Picking the size the list already shows applies it to the range as well.
        dragCells(f, 1, 2, 2, 2); // pressed on a 12-point cell: the list shows "12"
        ASSERT_EQ(f.Combo2->currentText(), "12");
        f.Combo2->showPopup();
        QAbstractItemView* list = f.Combo2->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        EXPECT_EQ(f.Grid1->CellFontSizeAt(2, 2), 12);
        // (2,1) lies outside the range and keeps its 24.
        EXPECT_EQ(f.Grid1->CellFontSizeAt(2, 1), 24);
        // The range is still selected, so both (1,2) and (2,2) become 24 again.
        f.Combo2->setCurrentIndex(5); // both back to 24
        EXPECT_EQ(f.Grid1->CellFontSizeAt(2, 2), 24);

        // Pressing a cell sets the list from it, without changing the cell.
        clickCell(f, 1, 1);
        EXPECT_EQ(f.Combo2->currentText(), "12");
        EXPECT_EQ(f.Text1->toPlainText(), "A<1>");
        // The whole text of the cell is selected on load, so the next keystroke replaces it.
        EXPECT_EQ(f.Text1->textCursor().selectedText(), "A<1>") << "typing replaces the cell's text";
        clickCell(f, 2, 3);
        EXPECT_EQ(f.Combo2->currentText(), "24");
        EXPECT_EQ(f.Grid1->CellFontSizeAt(1, 1), 12);
        f.Command3->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    const QString& out = host.inserted[0];
    EXPECT_TRUE(out.contains("<FONT SIZE=\"3\">\r\nA&lt;1&gt;\r\n</FONT>")) << out.toStdString();
    // Row 2 holds the three cells with "x" at 24 points, written as SIZE 6; (1,2) is also 24
    // points but empty, so it does not match.
    EXPECT_EQ(out.count("<FONT SIZE=\"6\">\r\nx\r\n</FONT>"), 3);
    // Two rows of three columns after cmdColPlus.
    EXPECT_EQ(out.count("<TD "), 6);
}

// The back colour keeps a picked black apart from "no colour" (nullopt), and an uncoloured cell is
// written as white once backgrounds are not transparent.
TEST_F(TableBuilderTest, ColoursPickedForCellsKeepBlackApartFromNoColour)
{
    open([&](Form1& f) {
        // Back Color is there only while backgrounds are not transparent.
        f.Check2->click();
        EXPECT_TRUE(f.Command6->isEnabled());
        clickCell(f, 1, 1);
        dialogs.answerColor(QColor(0, 0, 0));
        f.Command6->click();
        // CellBackColor reports 1 for black, so a set black is not mistaken for an unset 0, while
        // the stored value stays 0.
        EXPECT_EQ(f.Grid1->CellBackColor(), 1) << "a picked black reads as 1";
        EXPECT_EQ(f.Grid1->CellBackColorValue(), 0LL);
        EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QColor(0, 0, 0));
        clickCell(f, 1, 2);
        // Red 1 is stored as 1 because the colour value keeps red in its low byte, and it is
        // written out as "#010000".
        dialogs.answerColor(QColor(1, 0, 0));
        f.Command6->click();
        EXPECT_EQ(f.Grid1->CellBackColorValue(), 1LL);
        clickCell(f, 2, 1);
        dialogs.answerColor(std::nullopt); // Cancel changes nothing
        f.Command6->click();
        // A cancelled colour picker leaves the cell with no colour at all.
        EXPECT_EQ(f.Grid1->CellBackColorValue(), std::nullopt);

        // Text colours, once the settings page enables them.
        f.Check4->click();
        EXPECT_TRUE(f.Command1->isEnabled());
        clickCell(f, 2, 2);
        dialogs.answerColor(QColor(255, 0, 0));
        f.Command1->click();
        // Pure red is 255 in the same red-in-the-low-byte form.
        EXPECT_EQ(f.Grid1->CellForeColorAt(2, 2), 255);
        EXPECT_EQ(f.Text1->palette().color(QPalette::Text), QColor(255, 0, 0));
        clickCell(f, 2, 1);
        dialogs.answerColor(QColor(0, 0, 0));
        f.Command1->click();
        EXPECT_EQ(f.Grid1->CellForeColorAt(2, 1), 0) << "a picked black text is the standard colour";
        f.Command3->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    const QString& out = host.inserted[0];
    const QString w = R"(<TD WIDTH="126.666666666667" )";
    // Cell (1,1) keeps its black background, and once text colours are on it also writes
    // COLOR="#000000" for the standard colour 0.
    EXPECT_TRUE(out.contains(w + R"(BGCOLOR="#000000" ALIGN="LEFT" VALIGN="TOP">)" "\r\n" R"(<FONT COLOR="#000000" SIZE="3">)"));
    EXPECT_TRUE(out.contains(w + R"(BGCOLOR="#010000" ALIGN="LEFT" VALIGN="TOP">)"));
    // The two cells of row 2 never got a back colour and are written as white.
    EXPECT_EQ(out.count(R"(BGCOLOR="#FFFFFF")"), 2);
    EXPECT_TRUE(out.contains(R"(<FONT COLOR="#FF0000" SIZE="3">)"));
}

// While backgrounds are transparent, the editor's background is white even over a coloured cell,
// yet the grid keeps the colour.
TEST_F(TableBuilderTest, TheEditorIsWhiteOverColouredCellsWhileBackgroundsAreTransparent)
{
    open([&](Form1& f) {
        f.Check2->click();
        clickCell(f, 1, 1);
        dialogs.answerColor(QColor(0, 0, 255));
        f.Command6->click();
        // Clicking away and back reloads the editor from the cell, which is when its colours are
        // set.
        clickCell(f, 1, 2);
        clickCell(f, 1, 1);
        EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QColor(0, 0, 255));
        f.Check2->click();
        EXPECT_FALSE(f.Command6->isEnabled());
        clickCell(f, 1, 2);
        clickCell(f, 1, 1);
        EXPECT_EQ(f.Text1->palette().color(QPalette::Base), QColor(Qt::white));
        // Blue is 0xFF0000 because blue sits in the high byte of the stored colour.
        EXPECT_EQ(f.Grid1->CellBackColorValue(), 0xFF0000LL) << "the colour stays in the grid";
        f.Command4->click();
    });
}

// Unticking Check4 sets every cell's text colour back to 0, the fixed row and column included,
// hides the editor and leaves (2,2), where the drag ended, as the current cell.
TEST_F(TableBuilderTest, UntickingTextColorResetsEveryTextColour)
{
    open([&](Form1& f) {
        f.Check4->click();
        dragCells(f, 1, 1, 2, 2);
        dialogs.answerColor(QColor(0, 128, 0));
        f.Command1->click();
        EXPECT_EQ(f.Grid1->CellForeColorAt(2, 2), vb::RGB(0, 128, 0));
        f.Check4->click();
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_FALSE(f.Text1->isVisible());
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(f.Grid1->CellForeColorAt(r, c), 0) << r << "," << c;
        EXPECT_EQ(f.Grid1->Row(), 2);
        EXPECT_EQ(f.Grid1->Col(), 2);
        f.Check4->click();
        EXPECT_EQ(f.Grid1->CellForeColorAt(1, 1), 0) << "ticking again restores nothing";
        f.Command4->click();
    });
}

// Pictures stay with their cells as columns are added and rows removed. Rows and columns never
// drop below one, and a row that is added again comes back empty.
TEST_F(TableBuilderTest, PicturesFollowAddedAndRemovedRowsAndColumns)
{
    open([&](Form1& f) {
        clickCell(f, 1, 1);
        QTest::keyClicks(f.Text1, "replaced");
        dialogs.answerOpen(picture("one.bmp"));
        f.Command2->click();
        ASSERT_EQ(host.fileAsks.size(), 1);
        // The filter is passed in description|pattern form.
        EXPECT_EQ(host.fileAsks[0].filter, "Image Files (*.GIF;*.JPG;*.BMP)|*.GIF;*.JPG;*.BMP");
        // Indexed by grid row, then column, and it holds the file name only.
        EXPECT_EQ(f.CellImagePaths[1][1], "one.bmp");
        EXPECT_EQ(f.Grid1->TextMatrix(1, 1), "") << "a picture empties the cell";
        EXPECT_FALSE(f.Grid1->CellPicture().isNull());
        EXPECT_FALSE(f.Text1->isVisible());
        EXPECT_EQ(f.Grid1->FillStyle(), vb::flexFillRepeat);
        clickCell(f, 2, 2);
        dialogs.answerOpen(picture("two.bmp"));
        f.Command2->click();

        // A cell holding a picture takes no text.
        clickCell(f, 1, 1);
        EXPECT_FALSE(f.Text1->isVisible());

        f.cmdColPlus->click();
        EXPECT_EQ(f.Label15->text(), "3");
        EXPECT_EQ(f.Grid1->ColWidth(3), 1900);
        EXPECT_EQ(f.CellImagePaths[1][1], "one.bmp");
        EXPECT_EQ(f.CellImagePaths[2][2], "two.bmp");
        // Removing the last data row also drops its entry from CellImagePaths, so "two.bmp" at
        // (2,2) is gone and the size falls to 2.
        f.cmdRowMinus->click();
        EXPECT_EQ(f.Label14->text(), "1");
        EXPECT_EQ(f.CellImagePaths[1][1], "one.bmp");
        EXPECT_EQ(f.CellImagePaths.size(), 2);
        // The last row and column stay.
        f.cmdRowMinus->click();
        EXPECT_EQ(f.Label14->text(), "1");
        // Rows() counts the fixed row as well, so one data row gives 2.
        EXPECT_EQ(f.Grid1->Rows(), 2);
        f.cmdColMinus->click();
        f.cmdColMinus->click();
        f.cmdColMinus->click();
        EXPECT_EQ(f.Label15->text(), "1");
        EXPECT_EQ(f.Grid1->Cols(), 2);
        f.cmdRowPlus->click();
        EXPECT_EQ(f.Label14->text(), "2");
        EXPECT_EQ(f.CellImagePaths[1][1], "one.bmp");
        // value() is used because the new row's list may be shorter than the index.
        EXPECT_EQ(f.CellImagePaths[2].value(1), "") << "the row came back empty";
        f.Command3->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_TRUE(host.inserted[0].contains("<FONT SIZE=\"3\">\r\n<IMG SRC=\"one.bmp\">\r\n</FONT>"));
    // Only (1,1) still has a picture when OK is pressed.
    EXPECT_EQ(host.inserted[0].count("<IMG"), 1);
}

// A file that is not an image leaves the cell's text, picture and fill style as they were, and the
// user is told once.
TEST_F(TableBuilderTest, APictureThatCannotBeLoadedIsReportedAndChangesNothing)
{
    open([&](Form1& f) {
        clickCell(f, 1, 1);
        QTest::keyClicks(f.Text1, "kept");
        // Gives a .gif name to bytes that are not an image.
        const QString bad = vbtest::WriteBytes(dir.filePath("broken.gif"), "not a picture");
        dialogs.answerOpen(bad);
        dialogs.answer(vb::MsgResult::OK);
        f.Command2->click();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, "The picture broken.gif could not be loaded.");
        EXPECT_EQ(f.CellImagePaths[1][1], "");
        EXPECT_EQ(f.Grid1->TextMatrix(1, 1), "kept");
        EXPECT_EQ(f.Grid1->FillStyle(), vb::flexFillRepeat) << "the fill mode is restored";
        dialogs.answerOpen(std::nullopt);
        f.Command2->click();
        EXPECT_EQ(dialogs.boxes.size(), 1u) << "Cancel in the picker says nothing";
        f.Command4->click();
    });
}

// Check1 decides whether Cancel or OK keeps the form, and with it the grid, the settings, the tab
// and the size list. Unticking it drops the form, so the next opening builds a fresh one from the
// load state.
TEST_F(TableBuilderTest, RetainedContentComesBackAndUntickedContentIsDropped)
{
    open([&](Form1& f) {
        clickCell(f, 2, 2);
        QTest::keyClicks(f.Text1, "kept");
        f.Combo2->setCurrentIndex(6);
        f.Text9->setText("Title");
        f.cmdRowPlus->click();
        f.TabStrip1->setCurrentIndex(1);
        f.Command4->click(); // Cancel, retained
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_TRUE(host.enabledCalls.contains(true));
    Form1* first = TableBuilderInstance();
    ASSERT_TRUE(first);

    open([&](Form1& f) {
        EXPECT_EQ(&f, first) << "the same dialog, not loaded again";
        EXPECT_EQ(f.Grid1->TextMatrix(2, 2), "kept");
        // The extra row from cmdRowPlus is still there.
        EXPECT_EQ(f.Label14->text(), "3");
        EXPECT_EQ(f.Text9->text(), "Title");
        EXPECT_EQ(f.TabStrip1->currentIndex(), 1);
        EXPECT_EQ(f.Combo2->currentText(), "36");
        f.Check1->setChecked(false);
        f.Command4->click(); // Cancel, not retained
    });
    EXPECT_EQ(TableBuilderInstance(), nullptr);

    open([&](Form1& f) {
        EXPECT_EQ(f.Grid1->TextMatrix(2, 2), "");
        EXPECT_EQ(f.Label14->text(), "2");
        EXPECT_EQ(f.Text9->text(), "");
        EXPECT_EQ(f.TabStrip1->currentIndex(), 0);
        EXPECT_TRUE(f.Check1->isChecked());
        f.Check1->setChecked(false);
        f.Command3->click(); // OK, not retained
    });
    // The grid just reopened fresh, so OK writes the untouched table even though Check1 was
    // cleared.
    EXPECT_EQ(host.inserted, QStringList{kFreshTable});
    EXPECT_EQ(TableBuilderInstance(), nullptr);

    // Closing the window any other way drops the table too.
    open([&](Form1& f) {
        clickCell(f, 1, 1);
        QTest::keyClicks(f.Text1, "gone");
        f.close();
    });
    EXPECT_EQ(TableBuilderInstance(), nullptr);
    // Closing with close() inserts nothing; the count is still the single insert from the OK
    // above.
    EXPECT_EQ(host.inserted.size(), 1);
}

// Scroll values are a tenth of the grid's extent. Picture3, which holds the grid, moves by a
// scroll value times 10 / 15; for example, a value of 40000 moves it to -qRound(400000 / 15.0) =
// -26667.
TEST_F(TableBuilderTest, ScrollBarsMoveTheCanvasAndCoverWideGridsWhole)
{
    open([&](Form1& f) {
        // A single row of 400 cells, each "x", 400 columns wide.
        f.ImportCells({QStringList(400, "x")}, 400); // 400 columns of the grid's default width
        // The timer handler is called directly instead of waiting for the timer to fire.
        f.Timer2_Timer();
        const int end = f.Grid1->ColPos(400) + f.Grid1->ColWidth(400);
        EXPECT_GT(end, 327679);
        EXPECT_EQ(f.HScroll1->maximum(), end / 10);
        f.HScroll1->setValue(f.HScroll1->maximum());
        EXPECT_EQ(f.Picture3->x(), -qRound(f.HScroll1->maximum() * 10 / 15.0));
        EXPECT_GE(f.Grid1->width() + f.Picture3->x(), f.Picture2->width()) << "the grid reaches past the view";
        f.VScroll1->setValue(f.VScroll1->maximum());
        EXPECT_LT(f.Picture3->y(), 0);
        f.HScroll1->setValue(0);
        EXPECT_EQ(f.Picture3->x(), 0);
        f.Command4->click();
    });
}

// Importing cells replaces the grid content, dropping pictures and back colours, but keeps the
// retained settings such as Check2 and the caption in Text9.
TEST_F(TableBuilderTest, ImportedCellsReplaceTheGridAndKeepTheSettings)
{
    open([&](Form1& f) {
        clickCell(f, 1, 1);
        dialogs.answerOpen(picture("p.bmp"));
        f.Command2->click();
        f.Check2->click();
        clickCell(f, 2, 2);
        dialogs.answerColor(QColor(0, 0, 255));
        f.Command6->click();
        f.Text9->setText("T");
        f.Command4->click();
    });
    Form1* form = TableBuilderInstance();
    ASSERT_TRUE(form);
    dialogs.onModal = [&](QWidget* w) {
        EXPECT_EQ(w, form);
        // Three columns wide, the import last wrote (2,3), the "e" in the second row.
        EXPECT_EQ(form->Grid1->Row(), 2) << "the cell the import reached last is current";
        EXPECT_EQ(form->Grid1->Col(), 3);
        form->Command3->click();
    };
    ShowTableBuilderWithCells(host, {{"a", "b"}, {"c", "", "e"}}, 3);
    dialogs.onModal = nullptr;
    // Two data rows and three data columns, plus the fixed row and column.
    EXPECT_EQ(form->Grid1->Rows(), 3);
    EXPECT_EQ(form->Grid1->Cols(), 4);
    EXPECT_EQ(form->Label14->text(), "2");
    EXPECT_EQ(form->Label15->text(), "3");
    EXPECT_EQ(form->CellImagePaths[1].value(1), "");
    EXPECT_TRUE(form->Grid1->CellBackColorValueAt(2, 2) == std::nullopt);
    EXPECT_EQ(form->Grid1->CellAlignmentAt(2, 3), vb::flexAlignLeftTop);
    ASSERT_EQ(host.inserted.size(), 1);
    const QString& out = host.inserted[0];
    // The caption becomes a header cell spanning all three columns.
    EXPECT_TRUE(out.contains("<TH COLSPAN=\"3\">T</TH>"));
    EXPECT_EQ(out.count("<TD "), 6);
    // Check2 is still unticked from the first opening, so each of the six imported cells, now
    // without a colour, is written white.
    EXPECT_EQ(out.count(R"(BGCOLOR="#FFFFFF")"), 6);
    EXPECT_FALSE(out.contains("<IMG"));
    // The first cell of the second row keeps its text at the default size 3.
    EXPECT_TRUE(out.contains("SIZE=\"3\">\r\nc\r\n</FONT>"));
}

// Three lines give Rows() = 4 with the fixed row, but the current cell stays at (2,1), the "c".
TEST_F(TableBuilderTest, AfterAFinalLineEndTheLastWrittenLineStaysCurrent)
{
    // "a,b" CR LF "c" LF: the final line feed opens a line but does not move there.
    dialogs.onModal = [&](QWidget* w) {
        auto* f = qobject_cast<Form1*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Grid1->Rows(), 4);
        EXPECT_EQ(f->Grid1->Row(), 2);
        EXPECT_EQ(f->Grid1->Col(), 1);
        f->Command4->click();
    };
    ShowTableBuilderWithCells(host, {{"a", "b"}, {"c"}, {""}}, 2);
    dialogs.onModal = nullptr;
}

TEST_F(TableBuilderTest, TicksSetFromCodeActAsClicks)
{
    open([&](Form1& f) {
        f.Check2->setChecked(false);
        EXPECT_TRUE(f.Command6->isEnabled()) << "Back Color";
        f.Check2->setChecked(true);
        EXPECT_FALSE(f.Command6->isEnabled());
        f.Check4->setChecked(true);
        EXPECT_TRUE(f.Command1->isEnabled()) << "Text Color";
        f.Check4->setChecked(false);
        EXPECT_FALSE(f.Command1->isEnabled());
        f.Command4->click();
    });
}

// The editor holds a cell to 31000 characters. Importing a longer cell keeps it whole, typing
// cannot lengthen it, and deleting still works.
TEST_F(TableBuilderTest, ALongImportedCellStaysWholeAndTypingStopsAtTheLimit)
{
    // 5000 repeats of seven characters: 35000 in all, above the limit.
    QString longText;
    for (int i = 0; i < 5000; ++i)
        longText += "words, ";
    dialogs.onModal = [&](QWidget* w) {
        auto* f = qobject_cast<Form1*>(w);
        ASSERT_TRUE(f);
        f->show();
        clickCell(*f, 1, 1);
        EXPECT_EQ(f->Grid1->TextMatrix(1, 1), longText) << "loading a cell into the editor cuts nothing";
        QTest::keyClick(f->Text1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f->Text1, "xyz");
        EXPECT_EQ(f->Grid1->TextMatrix(1, 1), longText) << "a cell past the limit takes no more";
        QTest::keyClick(f->Text1, Qt::Key_Backspace);
        EXPECT_EQ(f->Grid1->TextMatrix(1, 1), longText.chopped(1)) << "but can be shortened";

        // A short cell takes typing up to the limit, the text after the caret kept.
        clickCell(*f, 1, 2);
        // 30994 characters plus "END" make 30997, so only 3 of the 5 keys fit.
        f->Text1->setPlainText(QString("abcdefghi ").repeated(3100).left(30994) + "END");
        QTextCursor at = f->Text1->textCursor();
        at.setPosition(10);
        f->Text1->setTextCursor(at);
        QTest::keyClicks(f->Text1, "12345");
        const QString cell = f->Grid1->TextMatrix(1, 2);
        EXPECT_EQ(cell.size(), 31000);
        EXPECT_TRUE(cell.endsWith("END"));
        // From position 10, "123" goes in and "45" is dropped; the text that was already at
        // position 10 begins with "a", so it follows.
        EXPECT_EQ(cell.mid(10, 4), "123a");
        // Hidden here because this lambda showed the form itself rather than going through open().
        f->hide();
        f->Command4->click();
    };
    ShowTableBuilderWithCells(host, {{longText, "b"}}, 2);
    dialogs.onModal = nullptr;
}

// Runs the builder through the real main window and its active document editor.
class TableBuilderFromMainWindow : public vbtest::MainWindowTest {};

TEST_F(TableBuilderFromMainWindow, TheMenuItemOpensTheOneTableBuilderAndOkInsertsAtTheCaret)
{
    // Written before load(), so the main window starts with this setting already in place.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load();
    vb::RichTextBox* editor = main->ActiveForm()->Text1;
    editor->setText("[]");
    // The caret sits between the brackets, so a table inserted at the caret leaves "[" in front of
    // it and "]" after it.
    editor->setSelStart(1);
    Form1* shown = nullptr;
    dialogs.onModal = [&](QWidget* w) {
        shown = qobject_cast<Form1*>(w);
        ASSERT_TRUE(shown);
        // Writes the cell straight into the grid, without the editor, before OK.
        shown->Grid1->setTextMatrix(1, 1, "cell");
        shown->Command3->click();
    };
    // The menu item shows the builder modally, and the hook above answers it.
    main->Dispatch("mnuTableItem");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(editor->Text().startsWith("[")) << editor->Text().toStdString();
    EXPECT_TRUE(editor->Text().contains("<!-- Begin Table -->\r\n<TABLE CELLPADDING=\"3\" CELLSPACING=\"2\">\r\n"));
    EXPECT_TRUE(editor->Text().contains("<FONT SIZE=\"3\">\r\ncell\r\n</FONT>"));
    EXPECT_TRUE(editor->Text().endsWith("<!-- End Table -->\r\n]"));

    // The toolbar's pop-ups reach the same retained dialog.
    Form1* again = nullptr;
    dialogs.onModal = [&](QWidget* w) {
        again = qobject_cast<Form1*>(w);
        again->Command4->click();
    };
    main->Dispatch("mnuTableItem");
    // Check1 is still ticked, so OK kept the form, and the second dispatch shows that same
    // instance.
    EXPECT_EQ(again, shown);
    dialogs.onModal = nullptr;
}
