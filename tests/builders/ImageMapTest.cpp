/*
 * Tests the image map markup helpers and the Form30 Image Map Builder dialog. Clicks on the shown
 * picture collect pending points in List2; Add Hotspot turns three or more of them into an AREA
 * line in List1; OK wraps the picture, map name and those lines in the map markup and inserts it.
 * A picture opens through a scripted picker, and scroll bars move the picture inside a fixed view,
 * so points are taken in picture coordinates. The fixture also delivers clicks where the window
 * system would, to the child widget under the point.
 */
#include "builders/ImageMapBuilder.h"
#include "builders/ImageMapMarkup.h"

#include "editor/DialogSupport.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/Pictures.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// --- the markup ---

TEST(ImageMapMarkup, PictureMapAndAreas)
{
    // The map is always framed by comment lines and ends every line with CRLF; USEMAP is # plus
    // the name, and BORDER=0 has no quotes.
    EXPECT_EQ(ImageMapMarkup(ImageMap()), "<!-- Begin Image Map -->\r\n<IMG SRC=\"\" USEMAP=\"#\" BORDER=0>\r\n"
                                          "<MAP NAME=\"\">\r\n</MAP>\r\n<!-- End Image Map -->\r\n");
    ImageMap map;
    map.picture = "site.gif";
    map.mapName = "nav";
    // Each stored area string goes into the MAP on its own line, unchanged.
    map.areas = QStringList{"<AREA SHAPE=\"POLY\" COORDS=\"1, 2, 3, 4, 5, 6\">", "<AREA X>"};
    EXPECT_EQ(ImageMapMarkup(map), "<!-- Begin Image Map -->\r\n<IMG SRC=\"site.gif\" USEMAP=\"#nav\" BORDER=0>\r\n"
                                   "<MAP NAME=\"nav\">\r\n<AREA SHAPE=\"POLY\" COORDS=\"1, 2, 3, 4, 5, 6\">\r\n"
                                   "<AREA X>\r\n</MAP>\r\n<!-- End Image Map -->\r\n");
}

TEST(ImageMapMarkup, AreasAndPoints)
{
    // Each point entry is x, then y, each followed by a comma and a space, so entries join
    // directly into a coordinate list.
    const QStringList points = {ImageMapPointEntry(10, 20), ImageMapPointEntry(30, 20), ImageMapPointEntry(20, 40)};
    EXPECT_EQ(points[0], "10, 20, ");
    // The area joins the entries and drops the final comma and space; HREF, written with spaces
    // around the equals sign, appears when the URL is not empty, and TITLE when the title is not
    // empty.
    const struct { const char* url; const char* title; const char* area; } cases[] = {
        {"a.htm", "", "<AREA SHAPE=\"POLY\" COORDS=\"10, 20, 30, 20, 20, 40\" HREF = \"a.htm\">"},
        {"", "", "<AREA SHAPE=\"POLY\" COORDS=\"10, 20, 30, 20, 20, 40\">"},
        {"", "Home", "<AREA SHAPE=\"POLY\" COORDS=\"10, 20, 30, 20, 20, 40\" TITLE=\"Home\">"},
        {" ", "a \"b\"", "<AREA SHAPE=\"POLY\" COORDS=\"10, 20, 30, 20, 20, 40\" HREF = \" \" TITLE=\"a \"b\"\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageMapAreaMarkup(points, c.url, c.title), c.area);

    // A fractional coordinate is formatted by GeneralNumber, so the expected text is built from it
    // rather than written out.
    EXPECT_EQ(ImageMapPointEntry(0, 7.5), QString("0, ") + GeneralNumber(7.5) + ", ");
    EXPECT_EQ(ImageMapEntryPoint("12, 34, "), QPoint(12, 34));
    // Reading an entry back keeps the first two numbers and drops their fractions, so 12.9 and 3.2
    // give 12 and 3; text with no numbers gives no point.
    EXPECT_EQ(ImageMapEntryPoint("12.9, 3.2, "), QPoint(12, 3));
    EXPECT_EQ(ImageMapEntryPoint("nothing"), std::nullopt);
}

// --- the dialog ---

class ImageMapTest : public ::testing::Test {
protected:
    // Every picture is written into the temporary folder, so a folder that could not be created
    // stops the test at once.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString picture(const char* name, int w, int h, const char* format = "bmp")
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(vbtest::WritePicture(path, w, h, format)) << name;
        return path;
    }
    // Scripts the picker's answer and then runs the open menu item, in that order, so the menu
    // finds the answer waiting.
    void open(Form30& dlg, const QString& path)
    {
        dialogs.answerOpen(path);
        dlg.mnuOpen_Click();
    }
    // A mouse press where the view shows it, delivered to the widget under that point, as
    // the window system does.
    void clickView(Form30& dlg, QPoint inView, Qt::MouseButton button = Qt::LeftButton)
    {
        // The point is given in the view's coordinates; it must land on the picture widget, or the
        // click would reach the view instead.
        QWidget* target = dlg.Picture1->childAt(inView);
        ASSERT_EQ(target, dlg.Picture2) << inView.x() << "," << inView.y();
        // Converts the point to the picture's own coordinates before clicking, so a scrolled
        // picture receives the spot under the cursor.
        vbtest::ClickAt(target, target->mapFrom(dlg.Picture1, QPointF(inView)), button);
    }
    QStringList items(QListWidget* list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
    QTemporaryDir dir;
};

TEST_F(ImageMapTest, OpensEmpty)
{
    Form30 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Image Map Builder");
    EXPECT_EQ(dlg.mnuOpen->text(), "Open Web Image");
    EXPECT_TRUE(dlg.Picture2->isHidden());
    EXPECT_EQ(dlg.Command4->text(), "Clea&r Coordinates");
    EXPECT_EQ(dlg.Command4->toolTip(), "Clears the current hotspot information");
    EXPECT_EQ(dlg.Command3->text(), "&Add Hotspot");
    EXPECT_EQ(dlg.Command3->toolTip(), "Adds Hotspot to list");
    EXPECT_EQ(dlg.List1->toolTip(), "Lists all the created hotspots");
    EXPECT_EQ(dlg.HScroll2->singleStep(), 10);
    EXPECT_EQ(dlg.HScroll2->pageStep(), 30);
    // The view size is given in fifteenths: 6255 / 15 and 1935 / 15 give 417 by 129 pixels.
    EXPECT_EQ(dlg.Picture1->size(), QSize(6255 / 15, 1935 / 15));

    // OK with nothing done writes the empty map.
    dlg.Command1_Click();
    EXPECT_EQ(host.inserted, QStringList{"<!-- Begin Image Map -->\r\n<IMG SRC=\"\" USEMAP=\"#\" BORDER=0>\r\n"
                                         "<MAP NAME=\"\">\r\n</MAP>\r\n<!-- End Image Map -->\r\n"});
}

// Clicks on the picture make hotspots; OK inserts the picture with its map.
TEST_F(ImageMapTest, ClickedHotspotsBecomeTheMap)
{
    Form30 dlg(host);
    dlg.Text2->setText("nav");
    open(dlg, picture("site.bmp", 300, 100));
    ASSERT_FALSE(host.fileAsks.isEmpty());
    // The open picker offers picture files and bitmap files.
    EXPECT_EQ(host.fileAsks.last().filter,
              "Picture Files (*.BMP;*.GIF;*.JPG)|*.BMP;*.GIF;*.JPG| Bitmap Files (*.BMP)|*.BMP");
    EXPECT_FALSE(dlg.Picture2->isHidden());
    // The picture widget takes the loaded picture's own size and is shown.
    EXPECT_EQ(dlg.Picture2->size(), QSize(300, 100));

    clickView(dlg, {10, 20});
    clickView(dlg, {30, 20}, Qt::RightButton); // any button adds a point
    EXPECT_EQ(items(dlg.List2), QStringList({"10, 20, ", "30, 20, "}));
    // The mark count is the drawn points plus the lines that join consecutive points.
    EXPECT_EQ(dlg.Picture2->markCount(), 3); // two points and the line between them

    // Two points are not a hotspot: the message, and the points stay.
    dialogs.answer(vb::MsgResult::OK);
    dlg.Command3_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "There must a least be three coordinates");
    EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
    EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
    // The message leaves both pending points in place, so one more click makes a hotspot.
    EXPECT_EQ(dlg.List2->count(), 2);

    clickView(dlg, {20, 40});
    dlg.txtURL->setText("a.htm");
    dlg.Command3_Click();
    EXPECT_EQ(items(dlg.List1), QStringList{"<AREA SHAPE=\"POLY\" COORDS=\"10, 20, 30, 20, 20, 40\" HREF = \"a.htm\">"});
    // Adding a hotspot clears the pending points, the URL box and the drawn marks.
    EXPECT_EQ(dlg.List2->count(), 0);
    EXPECT_EQ(dlg.txtURL->text(), "");
    EXPECT_EQ(dlg.Picture2->markCount(), 0);

    for (QPoint p : {QPoint(100, 10), QPoint(150, 10), QPoint(150, 60), QPoint(100, 60)})
        clickView(dlg, p);
    dlg.txtPop->setText("Products");
    dlg.Command3_Click();
    // Points still pending when OK is pressed do not reach the map.
    clickView(dlg, {5, 5}); // a point never added is not written

    dlg.Command1_Click();
    EXPECT_EQ(host.inserted,
              QStringList{"<!-- Begin Image Map -->\r\n<IMG SRC=\"site.bmp\" USEMAP=\"#nav\" BORDER=0>\r\n"
                          "<MAP NAME=\"nav\">\r\n"
                          "<AREA SHAPE=\"POLY\" COORDS=\"10, 20, 30, 20, 20, 40\" HREF = \"a.htm\">\r\n"
                          "<AREA SHAPE=\"POLY\" COORDS=\"100, 10, 150, 10, 150, 60, 100, 60\" TITLE=\"Products\">\r\n"
                          "</MAP>\r\n<!-- End Image Map -->\r\n"});
}

TEST_F(ImageMapTest, ClearCoordinatesKeepsTheBoxesAndHotspots)
{
    Form30 dlg(host);
    open(dlg, picture("p.bmp", 200, 100));
    for (QPoint p : {QPoint(1, 1), QPoint(50, 1), QPoint(50, 50)})
        clickView(dlg, p);
    dlg.Command3_Click();
    clickView(dlg, {9, 9});
    clickView(dlg, {19, 9});
    dlg.txtURL->setText("u.htm");
    dlg.txtPop->setText("t");
    // Clear Coordinates drops only the pending points and their marks; the URL, title and finished
    // hotspots remain.
    dlg.Command4_Click();
    EXPECT_EQ(dlg.List2->count(), 0);
    EXPECT_EQ(dlg.Picture2->markCount(), 0);
    EXPECT_EQ(dlg.txtURL->text(), "u.htm");
    EXPECT_EQ(dlg.txtPop->text(), "t");
    EXPECT_EQ(dlg.List1->count(), 1);
}

// Points are measured on the picture: after scrolling, the same spot of the picture gives
// the same entry.
TEST_F(ImageMapTest, ScrollingMovesThePictureNotItsPoints)
{
    Form30 dlg(host);
    open(dlg, picture("big.bmp", 600, 300));
    // The range is the picture's overhang times 15 per pixel: (600 - 417) * 15 gives 2745, and
    // (300 - 129) * 15 gives 2565.
    EXPECT_EQ(dlg.HScroll2->maximum(), (600 - 417) * 15);
    EXPECT_EQ(dlg.VScroll2->maximum(), (300 - 129) * 15);
    clickView(dlg, {150, 50});
    // At 15 units per pixel, 1500 moves the picture 100 pixels left and 450 moves it 30 pixels up.
    dlg.HScroll2->setValue(1500); // 100 pixels
    dlg.VScroll2->setValue(450);  // 30 pixels
    EXPECT_EQ(dlg.Picture2->pos(), QPoint(-100, -30));
    clickView(dlg, {50, 20});
    // The view point (50, 20) plus the offset (100, 30) is picture point (150, 50), the same entry
    // as the first click.
    EXPECT_EQ(items(dlg.List2), QStringList({"150, 50, ", "150, 50, "}));

    // Another picture starts at its corner, with no points or hotspots; the map name stays.
    dlg.Text2->setText("keep");
    clickView(dlg, {1, 1});
    clickView(dlg, {2, 2});
    dlg.Command3_Click();
    dlg.txtURL->setText("x");
    // Opening another picture resets both scroll bars, clears both lists and the URL, and keeps
    // the map name.
    open(dlg, picture("small.bmp", 100, 50));
    EXPECT_EQ(dlg.HScroll2->value(), 0);
    EXPECT_EQ(dlg.Picture2->pos(), QPoint(0, 0));
    // A picture smaller than the view has nothing to scroll, so both ranges are zero.
    EXPECT_EQ(dlg.HScroll2->maximum(), 0);
    EXPECT_EQ(dlg.VScroll2->maximum(), 0);
    EXPECT_EQ(dlg.List1->count(), 0);
    EXPECT_EQ(dlg.List2->count(), 0);
    EXPECT_EQ(dlg.txtURL->text(), "");
    EXPECT_EQ(dlg.Text2->text(), "keep");
}

TEST_F(ImageMapTest, ScrollRangesAtTheEdges)
{
    Form30 dlg(host);
    // A picture exactly the view's size has no overhang, so both ranges are zero.
    open(dlg, picture("exact.bmp", 417, 129));
    EXPECT_EQ(dlg.HScroll2->maximum(), 0);
    EXPECT_EQ(dlg.VScroll2->maximum(), 0);

    // Wider than the 16-bit range reaches: coarser steps, and the far edge still shows.
    open(dlg, picture("panorama.bmp", 417 + 3000, 129 + 10));
    EXPECT_LE(dlg.HScroll2->maximum(), 32767);
    EXPECT_EQ(dlg.horizontalUnit(), 2);
    EXPECT_EQ(dlg.VScroll2->maximum(), 150);
    dlg.HScroll2->setValue(dlg.HScroll2->maximum());
    // At the maximum, the picture's right edge meets the view: shifted 3000 pixels, view x 416 is
    // picture x 3416.
    EXPECT_EQ(dlg.Picture2->x(), -3000);
    clickView(dlg, {416, 0});
    EXPECT_EQ(items(dlg.List2), QStringList{"3416, 0, "});
}

// An unreadable picture is reported, and the one shown, its name and its hotspots stay.
TEST_F(ImageMapTest, AnUnreadablePictureChangesNothing)
{
    Form30 dlg(host);
    dlg.Text2->setText("m");
    open(dlg, picture("good.bmp", 200, 100));
    for (QPoint p : {QPoint(1, 1), QPoint(50, 1), QPoint(50, 50)})
        clickView(dlg, p);
    dlg.Command3_Click();
    // Leaves one pending point so the test can show that pending points survive a failed open too.
    clickView(dlg, {3, 3});

    const QString bad = dir.filePath("bad.jpg");
    ASSERT_FALSE(vbtest::WriteBytes(bad, "this is no picture").isEmpty());
    dialogs.answer(vb::MsgResult::OK);
    open(dlg, bad);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The message names the failing path on a second line after the fixed text.
    EXPECT_EQ(dialogs.boxes[0].text, "Cannot Load Picture\n" + bad);
    EXPECT_EQ(dlg.PictureName, "good.bmp");
    EXPECT_EQ(dlg.List1->count(), 1);
    EXPECT_EQ(dlg.List2->count(), 1);
    EXPECT_EQ(dlg.Picture2->size(), QSize(200, 100));

    dialogs.answerOpen(std::nullopt); // a cancelled picker changes nothing either
    dlg.mnuOpen_Click();
    EXPECT_EQ(dlg.PictureName, "good.bmp");

    dlg.Command1_Click();
    ASSERT_EQ(host.inserted.size(), 1);
    // OK still writes the first picture's name with the kept map name.
    EXPECT_TRUE(host.inserted[0].contains("<IMG SRC=\"good.bmp\" USEMAP=\"#m\" BORDER=0>"));
}

TEST_F(ImageMapTest, CancelInsertsNothing)
{
    Form30 dlg(host);
    dlg.Text2->setText("m");
    // Cancel inserts nothing even with a map name typed.
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
}

class ImageMapMainWindowTest : public vbtest::MainWindowTest {};

TEST_F(ImageMapMainWindowTest, TheMenuItemInsertsIntoTheDocument)
{
    // Stores ShowStart as no before loading the main window.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    MDIform1& w = load();
    dialogs.onModal = [](QWidget* window) {
        auto* dlg = qobject_cast<Form30*>(window);
        ASSERT_NE(dlg, nullptr);
        dlg->Text2->setText("map1");
        dlg->Command1_Click();
    };
    // The menu action opens Form30 modally; the handler names the map and presses OK, so the empty
    // map with that name lands in the active document.
    ASSERT_TRUE(w.Dispatch("mnuImageMapItem"));
    EXPECT_EQ(dialogs.modalShown.last(), "Form30");
    EXPECT_EQ(w.ActiveForm()->Text1->Text(),
              "<!-- Begin Image Map -->\r\n<IMG SRC=\"\" USEMAP=\"#map1\" BORDER=0>\r\n<MAP NAME=\"map1\">\r\n"
              "</MAP>\r\n<!-- End Image Map -->\r\n");
}
