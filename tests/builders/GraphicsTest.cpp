/*
 * Tests the IMG markup that GraphicsMarkup builds from a GraphicsImage, the PictureSize reader,
 * and the Form4 Graphics dialog that fills a GraphicsImage from its two tabs and inserts the
 * result. The dialog tests run against scripted open, colour and modal dialogs plus a recording
 * host, so a picker answer is set before the button that asks for it. Pictures are written into a
 * temporary folder and measured from their content. The last tests open the dialog through the
 * main window's menu and through the website panel, which hands over a file name and, for some
 * formats, the measured size.
 */
#include "builders/GraphicsDialog.h"
#include "builders/GraphicsMarkup.h"

#include "app/WebsiteLists.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "platform/PictureSize.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/Pictures.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// --- the markup ---

TEST(GraphicsMarkup, AttributesInTheirOrder)
{
    // The attributes come out in a fixed order, whatever order the fields are set in: the media
    // attribute, HEIGHT, WIDTH, HSPACE, VSPACE, BORDER, ALIGN, ALT, TRANSPARENCY, USEMAP, ISMAP,
    // then STYLE.
    GraphicsImage g;
    g.url = "banner.gif";
    g.height = "31";
    g.width = "88";
    g.border = "0";
    g.alt = "Our banner";
    // A filter name becomes a STYLE attribute; this one ignores strength and colour.
    g.filter = "Flip Horizontal";
    EXPECT_EQ(GraphicsMarkup(g), "<IMG SRC=\"banner.gif\" HEIGHT=\"31\" WIDTH=\"88\" BORDER=\"0\" ALT=\"Our banner\" "
                                 "STYLE=\"filter:FlipH()\">");

    GraphicsImage all;
    // The media type names the source attribute itself, so DYNSRC replaces SRC.
    all.mediaType = "DYNSRC";
    all.url = "clip.avi";
    all.height = "1";
    all.width = "2";
    all.hspace = "3";
    all.vspace = "4";
    all.border = "5";
    all.align = "TEXTTOP";
    all.alt = " ";
    all.transparency = "40";
    all.imageMap = true;
    all.mapName = "#nav";
    EXPECT_EQ(GraphicsMarkup(all), "<IMG DYNSRC=\"clip.avi\" HEIGHT=\"1\" WIDTH=\"2\" HSPACE=\"3\" VSPACE=\"4\" "
                                   "BORDER=\"5\" ALIGN=\"TEXTTOP\" ALT=\" \" TRANSPARENCY=\"40\" USEMAP=\"#nav\" ISMAP>");

    // A default image still writes its source attribute with an empty value; it is the one
    // attribute never dropped.
    EXPECT_EQ(GraphicsMarkup(GraphicsImage()), "<IMG SRC=\"\">");
    GraphicsImage map;
    map.imageMap = true;
    // With the map flag on, USEMAP is written even when empty, followed by ISMAP.
    EXPECT_EQ(GraphicsMarkup(map), "<IMG SRC=\"\" USEMAP=\"\" ISMAP>");
    GraphicsImage typed;
    typed.mediaType = "LOWSRC";
    typed.url = "a<b\"c";
    // The URL goes in unescaped, so its quote ends the attribute early in the output.
    EXPECT_EQ(GraphicsMarkup(typed), "<IMG LOWSRC=\"a<b\"c\">");
}

TEST(GraphicsMarkup, EachFilter)
{
    // Only some filters read the extra fields: Alpha puts strength into Opacity, Blur into
    // strength, Wave into freq with a fixed strength of 25, and Mask reads only the colour.
    const struct { const char* filter; const char* strength; const char* color; const char* style; } cases[] = {
        {"Alpha Filter", "50", "", "filter:Alpha(Opacity=50)"},
        {"Alpha Filter", "", "", "filter:Alpha(Opacity=)"},
        {"Blur Filter", "7", "", "filter:Blur(add=0, direction=90, strength=7)"},
        {"Flip Horizontal", "9", "#FF0000", "filter:FlipH()"},
        {"Flip Vertical", "", "", "filter:FlipV()"},
        {"Grayscale Filter", "", "", "filter:Gray()"},
        {"Invert Filter", "", "", "filter:Invert()"},
        {"Mask Filter", "", "", "filter:Mask(color=)"},
        {"Mask Filter", "3", "#FF0000", "filter:Mask(color=#FF0000)"},
        {"Wave Filter", "3", "", "filter:Wave(Add=0, freq=3, light=50, phase=0, strength=25)"},
        {"XRay Filter", "", "", "filter:Xray()"},
    };
    for (const auto& c : cases) {
        GraphicsImage g;
        g.url = "p.gif";
        g.filter = c.filter;
        g.strength = c.strength;
        g.filterColor = c.color;
        EXPECT_EQ(GraphicsMarkup(g), QString("<IMG SRC=\"p.gif\" STYLE=\"%1\">").arg(c.style)) << c.filter;
    }
    // The table lists Alpha and Mask twice, so its eleven rows cover the nine filter names.
    EXPECT_EQ(GraphicsFilterNames().size(), 9);
}

// --- measuring ---

TEST(PictureSize, MeasuresEveryFormatFromItsFile)
{
    // Each file is written in its real format and read back; the upper-case GIF extension shows
    // the name's case does not matter.
    QTemporaryDir dir;
    const struct { const char* name; const char* format; int w, h; } pictures[] = {
        {"a.gif", "gif", 88, 31}, {"b.jpg", "jpg", 640, 480}, {"c.bmp", "bmp", 33, 7},
        {"d.png", "png", 12, 345}, {"e.GIF", "gif", 1, 1},
    };
    for (const auto& p : pictures) {
        const QString path = dir.filePath(p.name);
        ASSERT_TRUE(vbtest::WritePicture(path, p.w, p.h, p.format)) << p.name;
        EXPECT_EQ(PictureSize(path), QSize(p.w, p.h)) << p.name;
    }
    // A missing file and a text file named as a JPEG both give no size, rather than a zero size.
    EXPECT_EQ(PictureSize(dir.filePath("missing.gif")), std::nullopt);
    ASSERT_FALSE(vbtest::WriteBytes(dir.filePath("text.jpg"), "not a picture").isEmpty());
    EXPECT_EQ(PictureSize(dir.filePath("text.jpg")), std::nullopt);
}

// --- the dialog ---

class GraphicsDialogTest : public ::testing::Test {
protected:
    // Writes a picture of the given size and format into the temporary folder and returns its
    // path; a failed write is reported but the path is still returned.
    QString picture(const char* name, int w, int h, const char* format)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(vbtest::WritePicture(path, w, h, format)) << name;
        return path;
    }

    // Each test gets its own settings store, scripted picker answers and recording host, so
    // settings and inserts never leak between tests.
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
    QTemporaryDir dir;
};

TEST_F(GraphicsDialogTest, OpensEmptyWithItsChoices)
{
    Form4 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Graphics");
    EXPECT_EQ(dlg.TabStrip1->tabText(0), "URL and Positioning");
    EXPECT_EQ(dlg.TabStrip1->tabText(1), "Microsoft Gradient Filters");
    // The first tab's panel shows on opening and the filter tab's panel is hidden.
    EXPECT_FALSE(dlg.Picture1->isHidden());
    EXPECT_TRUE(dlg.Picture2->isHidden());
    EXPECT_EQ(dlg.Combo2->currentText(), "SRC");
    const auto items = [](QComboBox* c) {
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    };
    EXPECT_EQ(items(dlg.Combo2), QStringList({"DYNSRC", "SRC", "VRML"}));
    EXPECT_EQ(items(dlg.Combo3), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"}));
    EXPECT_EQ(items(dlg.Combo1), QStringList({"ABSBOTTOM", "ABSMIDDLE", "BASELINE", "BOTTOM", "LEFT", "MIDDLE",
                                              "RIGHT", "TEXTTOP", "TOP"}));
    EXPECT_EQ(items(dlg.cboTVTrans),
              QStringList({"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    EXPECT_EQ(items(dlg.Combo4), GraphicsFilterNames());
    // Every combo except the media type starts blank, so OK on a fresh dialog writes only the
    // empty SRC.
    for (QComboBox* c : {dlg.Combo3, dlg.Combo1, dlg.cboTVTrans, dlg.Combo4})
        EXPECT_EQ(c->currentText(), "") << c->objectName().toStdString();
    // The filter combo is not editable, so only the listed filter names can be chosen.
    EXPECT_FALSE(dlg.Combo4->isEditable());
    // The image map box starts disabled with a grey background until its check box is ticked.
    EXPECT_FALSE(dlg.Text8->isEnabled());
    EXPECT_EQ(dlg.Text8->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // Label12 is the filter colour swatch; it starts black before any colour is picked.
    EXPECT_EQ(dlg.Label12->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(dlg.Command4->text(), "Find");
    EXPECT_EQ(dlg.Command3->text(), "Set");

    dlg.Command1_Click();
    EXPECT_EQ(host.inserted, QStringList{"<IMG SRC=\"\">"});
}

TEST_F(GraphicsDialogTest, OkBuildsFromEveryBoxOnBothTabs)
{
    // Text3 is the width box and Text2 the height box, so 88 and 31 come out as WIDTH and HEIGHT.
    Form4 dlg(host);
    dlg.Combo2->setCurrentText("DYNSRC");
    dlg.Text1->setText("clip.avi");
    dlg.Text3->setText("88");
    dlg.Text2->setText("31");
    // Text4 feeds HSPACE; two spaces are written as typed, not trimmed away.
    dlg.Text4->setText("  ");
    dlg.Combo3->setCurrentText("0");
    dlg.Combo1->setCurrentIndex(dlg.Combo1->findText("RIGHT"));
    dlg.Text7->setText("A clip");
    dlg.cboTVTrans->setCurrentText("30");
    dlg.TabStrip1->setCurrentIndex(1);
    EXPECT_TRUE(dlg.Picture1->isHidden());
    EXPECT_FALSE(dlg.Picture2->isHidden());
    // The filter and its strength sit on the second tab.
    dlg.Combo4->setCurrentIndex(dlg.Combo4->findText("Blur Filter"));
    dlg.Text6->setText("4");
    dlg.TabStrip1->setCurrentIndex(0); // a filter counts while its tab is hidden
    dlg.Command1_Click();
    EXPECT_EQ(host.inserted, QStringList{"<IMG DYNSRC=\"clip.avi\" HEIGHT=\"31\" WIDTH=\"88\" HSPACE=\"  \" "
                                         "BORDER=\"0\" ALIGN=\"RIGHT\" ALT=\"A clip\" TRANSPARENCY=\"30\" "
                                         "STYLE=\"filter:Blur(add=0, direction=90, strength=4)\">"});
}

TEST_F(GraphicsDialogTest, ImageMapBoxFollowsItsCheckBox)
{
    Form4 dlg(host);
    // Ticking the box enables the map name box and turns its background white.
    dlg.Check1->setChecked(true);
    EXPECT_TRUE(dlg.Text8->isEnabled());
    EXPECT_EQ(dlg.Text8->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    dlg.Text8->setText("#map1");
    // Unticking disables the box but keeps its text; OK then writes neither USEMAP nor ISMAP.
    dlg.Check1->setChecked(false);
    EXPECT_FALSE(dlg.Text8->isEnabled());
    EXPECT_EQ(dlg.Text8->text(), "#map1");
    dlg.Command1_Click();
    EXPECT_EQ(host.inserted, QStringList{"<IMG SRC=\"\">"});

    // A new dialog on the same host starts with an empty map name, so ticking alone gives
    // USEMAP="" and ISMAP as the second insert.
    Form4 again(host);
    again.Check1->setChecked(true);
    again.Command1_Click();
    EXPECT_EQ(host.inserted.last(), "<IMG SRC=\"\" USEMAP=\"\" ISMAP>");
}

TEST_F(GraphicsDialogTest, MaskColourFromThePicker)
{
    Form4 dlg(host);
    dlg.Combo4->setCurrentIndex(dlg.Combo4->findText("Mask Filter"));
    // Set opens the colour picker; the answer is stored as upper-case #RRGGBB in FilterColor and
    // painted on the swatch.
    dialogs.answerColor(QColor(255, 0, 0));
    dlg.Command3_Click();
    EXPECT_EQ(dlg.FilterColor, "#FF0000");
    EXPECT_EQ(dlg.Label12->palette().color(QPalette::Window), QColor(255, 0, 0));
    dialogs.answerColor(std::nullopt); // cancelled: the earlier colour stays
    dlg.Command3_Click();
    EXPECT_EQ(dlg.FilterColor, "#FF0000");
    dlg.Command1_Click();
    // Mask reads only the stored colour, so the style carries the colour kept from the first pick.
    EXPECT_EQ(host.inserted, QStringList{"<IMG SRC=\"\" STYLE=\"filter:Mask(color=#FF0000)\">"});
}

// Find puts the bare name in the URL box and, for GIF, JPG and BMP names, the size.
TEST_F(GraphicsDialogTest, FindFillsTheNameAndMeasuresThePicture)
{
    // Each case sets the width and height boxes to 5 and 6 first; sizes that come back unchanged
    // show that the file was not measured.
    const struct { QString path; const char* width; const char* height; } cases[] = {
        {picture("logo.gif", 88, 31, "gif"), "88", "31"},
        {picture("Photo.Gif", 20, 10, "gif"), "20", "10"},
        {picture("shot.JPG", 640, 480, "jpg"), "640", "480"},
        {picture("icon.bmp", 16, 15, "bmp"), "16", "15"},
        {picture("wide.jpeg", 100, 50, "jpg"), "5", "6"}, // PEG: not measured
        {picture("pic.png", 100, 50, "png"), "5", "6"},
    };
    for (const auto& c : cases) {
        Form4 dlg(host);
        dlg.Text3->setText("5");
        dlg.Text2->setText("6");
        dialogs.answerOpen(c.path);
        dlg.Command4_Click();
        EXPECT_EQ(dlg.Text1->text(), QFileInfo(c.path).fileName());
        EXPECT_EQ(dlg.Text3->text(), c.width) << c.path.toStdString();
        EXPECT_EQ(dlg.Text2->text(), c.height) << c.path.toStdString();
    }
    // Find asks the host for a file filter of all files and opens the picker in the host's website
    // folder.
    ASSERT_FALSE(host.fileAsks.isEmpty());
    EXPECT_EQ(host.fileAsks.last().filter, "All Files|*.*");
    EXPECT_EQ(dialogs.openRequests.back().folder, host.websiteFolder);
    // Measuring never shows a message box, even for the formats it skips.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GraphicsDialogTest, FindKeepsTheSizesOfAnUnreadablePictureAndOnCancel)
{
    // The file starts like a GIF but holds no picture data, so its size cannot be read.
    const QString broken = dir.filePath("broken.gif");
    ASSERT_FALSE(vbtest::WriteBytes(broken, "GIF89a but not really").isEmpty());
    Form4 dlg(host);
    dlg.Text1->setText("before.gif");
    dlg.Text3->setText("5");
    dlg.Text2->setText("6");
    // A cancelled picker leaves the name box as it was.
    dialogs.answerOpen(std::nullopt);
    dlg.Command4_Click();
    EXPECT_EQ(dlg.Text1->text(), "before.gif");
    dialogs.answerOpen(broken);
    dlg.Command4_Click();
    // A picked file whose size cannot be read still fills the name box, keeps the old sizes and
    // shows no message.
    EXPECT_EQ(dlg.Text1->text(), "broken.gif");
    EXPECT_EQ(dlg.Text3->text(), "5");
    EXPECT_EQ(dlg.Text2->text(), "6");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GraphicsDialogTest, HandOffPresetsNameAndSize)
{
    QStringList seen;
    // ShowGraphicsDialog shows Form4 modally, so the scripted handler reads the preset boxes and
    // presses OK in its place.
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<Form4*>(w);
        ASSERT_NE(dlg, nullptr);
        seen << dlg->Text1->text() + " " + dlg->Text3->text() + " " + dlg->Text2->text();
        dlg->Command1_Click();
    };
    ShowGraphicsDialog(host, "logo.gif", QSize(88, 31));
    // With no size, the width and height boxes stay empty, which is why the second line ends in
    // two spaces and its IMG has no sizes.
    ShowGraphicsDialog(host, "movie.wrl", std::nullopt);
    EXPECT_EQ(seen, QStringList({"logo.gif 88 31", "movie.wrl  "}));
    EXPECT_EQ(host.inserted, QStringList({"<IMG SRC=\"logo.gif\" HEIGHT=\"31\" WIDTH=\"88\">",
                                          "<IMG SRC=\"movie.wrl\">"}));

    // Cancel from the modal handler adds nothing to the two inserts already recorded.
    dialogs.onModal = [](QWidget* w) { qobject_cast<Form4*>(w)->Command2_Click(); };
    ShowGraphicsDialog(host, "x.gif", QSize(1, 1));
    EXPECT_EQ(host.inserted.size(), 2); // Cancel inserts nothing
}

// --- through the main window ---

class GraphicsMainWindowTest : public vbtest::MainWindowTest {
protected:
    // Stores ShowStart as no before loading the main window, then returns the loaded window.
    MDIform1& start()
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        return load();
    }
};

TEST_F(GraphicsMainWindowTest, TheMenuItemInsertsIntoTheDocument)
{
    MDIform1& w = start();
    // The menu opens a fresh dialog whose name box is empty; the handler fills it and presses OK.
    dialogs.onModal = [](QWidget* window) {
        auto* dlg = qobject_cast<Form4*>(window);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Text1->text(), "");
        dlg->Text1->setText("a.gif");
        dlg->Command1_Click();
    };
    // Dispatch runs a menu action by its object name; the insert lands in the active document's
    // text box.
    ASSERT_TRUE(w.Dispatch("mnuImageItem"));
    EXPECT_EQ(dialogs.modalShown.last(), "Form4");
    EXPECT_EQ(w.ActiveForm()->Text1->Text(), "<IMG SRC=\"a.gif\">");
}

// A picture double-clicked in the website panel opens the dialog with its name and, for GIF,
// JPG and BMP files, its measured size.
TEST_F(GraphicsMainWindowTest, TheWebsitePanelHandsOverPicturesWithTheirSizes)
{
    MDIform1& w = start();
    QTemporaryDir site;
    ASSERT_TRUE(vbtest::WritePicture(QDir(site.path()).filePath("logo.gif"), 88, 31, "gif"));
    ASSERT_TRUE(vbtest::WritePicture(QDir(site.path()).filePath("photo.jpg"), 1024, 768, "jpg"));
    ASSERT_TRUE(vbtest::WritePicture(QDir(site.path()).filePath("shot.png"), 50, 40, "png"));
    ASSERT_FALSE(vbtest::WriteBytes(QDir(site.path()).filePath("world.wrl"), "#VRML V2.0 utf8\n").isEmpty());
    // Points the website panel's file list at the temporary site folder.
    ASSERT_TRUE(w.Picture11->setDir(site.path()));

    QStringList seen;
    dialogs.onModal = [&](QWidget* window) {
        auto* dlg = qobject_cast<Form4*>(window);
        ASSERT_NE(dlg, nullptr);
        seen << dlg->Text1->text() + "|" + dlg->Text3->text() + "|" + dlg->Text2->text();
        dlg->Command1_Click();
    };
    for (const QString name : {"logo.gif", "photo.jpg", "shot.png", "world.wrl"}) {
        // The refresh timer's handler is run before each search so the file list shows the
        // folder's current files.
        w.Picture11->FileRefresh_Timer();
        const auto found = w.Picture11->File2->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w.Picture11->File2->setCurrentItem(found.first());
        w.Picture11->File2_DblClick();
    }
    // The GIF and JPEG come with measured sizes; the PNG and the VRML file get empty sizes.
    EXPECT_EQ(seen, QStringList({"logo.gif|88|31", "photo.jpg|1024|768", "shot.png||", "world.wrl||"}));
    // All four inserts go into the same document, back to back with nothing between them.
    EXPECT_EQ(w.ActiveForm()->Text1->Text(),
              "<IMG SRC=\"logo.gif\" HEIGHT=\"31\" WIDTH=\"88\"><IMG SRC=\"photo.jpg\" HEIGHT=\"768\" "
              "WIDTH=\"1024\"><IMG SRC=\"shot.png\"><IMG SRC=\"world.wrl\">");
}
