/*
 * Tests the thumbnail helpers and the thumbnail browser. The size and text functions are checked
 * directly: a picture shrinks in steps of 1.1 until it fits. Folder listing and ReadThumbnail are
 * checked against real files in temporary folders. Form32 is then run against a host whose website
 * folder holds good, damaged and non-picture files. It lays out one column per listed file when it
 * is built and decodes the pictures afterwards, so tests call WaitUntilLoaded before reading
 * pictures. Insert closes the browser first and only then opens the Graphics dialog (Form4), which
 * does the insertion.
 */
#include "platform/FileLists.h"
#include "tools/ThumbnailBrowser.h"
#include "tools/Thumbnails.h"

#include "app/MDIform1.h"
#include "app/WebsitePanel.h"
#include "builders/GraphicsDialog.h"
#include "editor/DocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/DialogTest.h"
#include "support/Files.h"
#include "tools/WebsiteToolFixture.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(Thumbnails, PicturesShrinkByElevenTenthsUntilTheyFitAndNeverGrow)
{
    // 'steps' counts the divisions by 1.1. For 4000x1000 it takes 8, since 4000/1.1^8 ≈ 1866 fits
    // while 1.1^7 leaves ≈2053. A side of exactly 2000 already fits, and 2001 needs one step. For
    // 30000x15000 it takes 29, since 1.1^28 still leaves ≈2080.
    const struct { double w, h; int steps; } cases[] = {
        {4000, 1000, 8}, {1500, 1800, 0}, {2000, 2000, 0}, {2001, 15, 1}, {15, 2001, 1}, {30000, 15000, 29},
    };
    for (const auto& c : cases) {
        const QSizeF t = ThumbnailTwips(QSizeF(c.w, c.h));
        const double factor = std::pow(1.1, c.steps);
        EXPECT_NEAR(t.width(), c.w / factor, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(t.height(), c.h / factor, 1e-6) << c.w << "x" << c.h;
    }
    EXPECT_NEAR(ThumbnailTwips(QSizeF(4000, 1000)).width(), 1866.1, 0.1);
    EXPECT_NEAR(ThumbnailTwips(QSizeF(4000, 1000)).height(), 466.5, 0.1);
    // Pixels are whole numbers: 640x480 comes out as 127 by 95, a small picture is returned
    // unchanged, and a 20000 by 1 strip ends as 128 by 1.
    EXPECT_EQ(ThumbnailPixels(QSize(640, 480)), QSize(127, 95));
    EXPECT_EQ(ThumbnailPixels(QSize(100, 120)), QSize(100, 120));
    EXPECT_EQ(ThumbnailPixels(QSize(20000, 1)), QSize(128, 1));
    EXPECT_EQ(ThumbnailSizesText(53217, QSize(640, 480)), "53217 bytes\r\n640 by 480 pixels");
}

TEST(Thumbnails, OnlyNamesHoldingAPictureEndingAreListed)
{
    QTemporaryDir dir;
    for (const char* name : {"photo.JPG", "image.gif.bak", "a.bmp", "photo.jpeg", "logo.png", "notes.txt",
                             "jpg", ".hidden.gif"})
        vbtest::WriteBytes(dir.filePath(name), "x");
    // Endings match in any case and anywhere after a dot, so "image.gif.bak" is listed. ".jpeg",
    // ".png", the bare "jpg" and the name starting with a dot are not listed.
    EXPECT_EQ(ListFolderFiles(dir.path(), kThumbnailPattern),
              (QStringList{"a.bmp", "image.gif.bak", "photo.JPG"}));
}

TEST(Thumbnails, DamagedAndOversizedPicturesAreNotDecoded)
{
    QTemporaryDir dir;
    const QString ok = vbtest::WriteBytes(dir.filePath("ok.jpg"), vbtest::ImageBytes(3000, 1500, "JPG"));
    const QString junk = vbtest::WriteBytes(dir.filePath("junk.gif"), "GIF89a but nothing after");
    // A header that claims 40,000 by 40,000 pixels: refused before anything is allocated.
    QByteArray huge = vbtest::GifBytes(2, 2);
    // Bytes 6 to 9 of a GIF are its screen width and height, little-endian; both are overwritten
    // to make the claim above.
    huge[6] = huge[8] = char(0x40);
    huge[7] = huge[9] = char(0x9C);
    const QString big = vbtest::WriteBytes(dir.filePath("huge.gif"), huge);
    const std::optional<Thumbnail> t = ReadThumbnail(ok);
    ASSERT_TRUE(t);
    // 'pixels' keeps the picture's real size, while 'image' is the shrunk thumbnail.
    EXPECT_EQ(t->pixels, QSize(3000, 1500));
    EXPECT_EQ(t->image.size(), ThumbnailPixels(QSize(3000, 1500)));
    EXPECT_EQ(t->bytes, QFileInfo(ok).size());
    EXPECT_FALSE(ReadThumbnail(junk));
    EXPECT_FALSE(ReadThumbnail(big));
    EXPECT_FALSE(ReadThumbnail(dir.filePath("missing.jpg")));
}

class BrowserTest : public vbtest::DialogTest {
protected:
    QTemporaryDir site;

    // The folder lists four pictures in the order a, b, c, d. The damaged b.gif still takes column
    // 1, and page.htm is never listed.
    void SetUp() override
    {
        host.websiteFolder = site.path();
        put("a.bmp", vbtest::ImageBytes(200, 100, "BMP"));
        put("b.gif", "GIF89a damaged");
        put("c.JPG", vbtest::ImageBytes(3000, 1500, "JPG"));
        put("d.gif.old", vbtest::GifBytes(40, 30));
        put("page.htm", "<HTML>");
    }

    void put(const QString& name, const QByteArray& bytes) { vbtest::WriteBytes(site.filePath(name), bytes); }
    qint64 size(const QString& name) const { return QFileInfo(site.filePath(name)).size(); }
};

TEST_F(BrowserTest, EachPictureGetsAColumnWithThumbnailNameAndSizes)
{
    Form32 dlg(host);
    dlg.WaitUntilLoaded();
    vb::FlexGrid& g = *dlg.Grid1;
    EXPECT_EQ(dlg.windowTitle(), "Thumbnail Browser");
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.FixedCols(), 0);
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.Cols(), 4);
    // Row 0 holds the picture, row 1 the name and row 2 the sizes text.
    EXPECT_EQ(g.RowHeight(0), 2000);
    EXPECT_EQ(g.RowHeight(1), 300);
    EXPECT_EQ(g.RowHeight(2), 475);
    const struct { const char* name; QSize pixels; } filled[] = {
        {"a.bmp", {200, 100}}, {"c.JPG", {3000, 1500}}, {"d.gif.old", {40, 30}},
    };
    const int columns[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        const int c = columns[i];
        SCOPED_TRACE(filled[i].name);
        EXPECT_EQ(g.ColWidth(c), 2000);
        EXPECT_EQ(g.TextMatrix(1, c), filled[i].name);
        EXPECT_EQ(g.TextMatrix(2, c), ThumbnailSizesText(size(filled[i].name), filled[i].pixels));
        EXPECT_EQ(g.CellPictureAt(0, c).size(), ThumbnailPixels(filled[i].pixels));
        EXPECT_EQ(g.CellPictureAlignmentAt(0, c), vb::flexAlignCenterTop);
        EXPECT_EQ(g.CellAlignmentAt(1, c), vb::flexAlignCenterTop);
        EXPECT_EQ(g.CellAlignmentAt(2, c), vb::flexAlignCenterTop);
    }
    // The damaged picture leaves its column empty; the ones after it are filled.
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    EXPECT_TRUE(g.CellPictureAt(0, 1).isNull());
    EXPECT_EQ(g.Col(), 3); // the last file's column is current
    // Insert is enabled because at least one picture decoded.
    EXPECT_TRUE(dlg.Command1->isEnabled());
    EXPECT_FALSE(dlg.lblNone->isVisibleTo(&dlg));
}

TEST_F(BrowserTest, InsertHandsTheClickedNameToTheGraphicsDialogOnceTheBrowserIsGone)
{
    // The damaged picture's column has no name: the Graphics dialog opens with its box empty.
    const struct { int column; const char* name; } cases[] = {{0, "a.bmp"}, {1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Cleared for each case, so the checks below see only this run's modals and enable calls.
        dialogs.modalShown.clear();
        host.enabledCalls.clear();
        QStringList seen;
        QPointer<Form32> browserSeen;
        bool browserGone = false;
        dialogs.onModal = [&](QWidget* w) {
            if (auto* browser = qobject_cast<Form32*>(w)) {
                browserSeen = browser;
                browser->WaitUntilLoaded();
                browser->Grid1->setCol(c.column);
                browser->Grid1_DblClick();
                return;
            }
            auto* graphics = qobject_cast<Form4*>(w);
            ASSERT_TRUE(graphics);
            // The QPointer is already null once Form4 shows, which proves the browser was
            // destroyed before the Graphics dialog opened.
            browserGone = browserSeen.isNull();
            seen << graphics->Text1->text() << graphics->Text3->text() << graphics->Text2->text();
            // Command2 closes the Graphics dialog without inserting anything, so host.inserted
            // stays empty until the final run.
            graphics->Command2_Click();
        };
        ShowThumbnailBrowser(host);
        dialogs.onModal = nullptr;
        EXPECT_EQ(dialogs.modalShown, (QStringList{"Form32", "Form4"}));
        EXPECT_TRUE(browserGone);
        EXPECT_EQ(seen, (QStringList{c.name, "", ""}));
        ASSERT_FALSE(host.enabledCalls.isEmpty());
        EXPECT_EQ(host.enabledCalls.first(), true); // the browser's closing enabled the main window
    }
    // OK in the Graphics dialog inserts the picture by its bare name.
    dialogs.onModal = [&](QWidget* w) {
        // Command1 inserts whatever is in the current column; Form4's OK then produces the
        // bare-name IMG tag.
        if (auto* browser = qobject_cast<Form32*>(w)) {
            browser->WaitUntilLoaded();
            browser->Grid1->setCol(0);
            browser->Command1_Click();
        } else if (auto* graphics = qobject_cast<Form4*>(w)) {
            graphics->Command1_Click();
        }
    };
    ShowThumbnailBrowser(host);
    dialogs.onModal = nullptr;
    EXPECT_EQ(host.inserted, (QStringList{"<IMG SRC=\"a.bmp\">"}));
}

TEST_F(BrowserTest, WithoutADocumentInsertOnlySaysSo)
{
    // With no open document, Insert and double-click each show one box and leave the browser open
    // with nothing chosen. Each box needs its own queued answer.
    host.openDocuments = 0;
    Form32 dlg(host);
    dlg.WaitUntilLoaded();
    dlg.show();
    dialogs.answer(vb::MsgResult::OK);
    dlg.Command1_Click();
    dialogs.answer(vb::MsgResult::OK);
    dlg.Grid1_DblClick();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "No Document Open");
    EXPECT_EQ(dialogs.boxes[1].text, "No Document Open");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.Chosen());
    dlg.Command2_Click();
    EXPECT_FALSE(dlg.isVisible());
    // Cancel re-enables the main window exactly once.
    EXPECT_EQ(host.enabledCalls, (QList<bool>{true}));
    EXPECT_FALSE(dlg.Chosen());
}

TEST_F(BrowserTest, InsertIsDisabledWhileThereIsNoPicture)
{
    QTemporaryDir none;
    vbtest::WriteBytes(none.filePath("page.htm"), "x");
    vbtest::WriteBytes(none.filePath("broken.jpg"), "not a picture");
    host.websiteFolder = none.path();
    Form32 dlg(host);
    dlg.WaitUntilLoaded();
    // The broken picture still gets a column, but with no decoded picture Insert stays disabled.
    EXPECT_EQ(dlg.Grid1->Cols(), 1);
    EXPECT_FALSE(dlg.Command1->isEnabled());

    QTemporaryDir empty;
    host.websiteFolder = empty.path();
    Form32 nothing(host);
    // No WaitUntilLoaded is needed here, since the columns exist as soon as the dialog is built,
    // as the 64-column check below also relies on.
    EXPECT_EQ(nothing.Grid1->Cols(), 0);
    EXPECT_FALSE(nothing.Command1->isEnabled());
    EXPECT_TRUE(nothing.lblNone->isVisibleTo(&nothing));
    nothing.Command1_Click(); // nothing to hand over, nothing shown
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(BrowserTest, ClosingWhilePicturesAreStillDecodedStopsTheWork)
{
    const QByteArray picture = vbtest::ImageBytes(2000, 1500, "JPG");
    // Together with the four pictures from SetUp, these 60 copies give 64 columns. Each dialog is
    // destroyed at once, three times over, so the test passes only if teardown stops the decoding
    // without hanging or crashing.
    for (int i = 0; i < 60; ++i)
        put(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), picture);
    for (int i = 0; i < 3; ++i) {
        Form32 dlg(host);
        EXPECT_EQ(dlg.Grid1->Cols(), 64);
    } // gone while the workers were busy
}

class ThumbnailMenuTest : public vbtest::WebsiteToolTest {};

TEST_F(ThumbnailMenuTest, TheThumbnailButtonLeadsToAnImageInTheActiveDocument)
{
    // The site holds one picture, so the browser's current column is that picture when Insert is
    // clicked.
    loadOnSite("logo.gif", vbtest::GifBytes(88, 31));
    dialogs.onModal = [&](QWidget* w) {
        if (auto* browser = qobject_cast<Form32*>(w)) {
            browser->WaitUntilLoaded();
            browser->Command1_Click();
        } else if (auto* graphics = qobject_cast<Form4*>(w)) {
            graphics->Command1_Click();
        }
    };
    // Command93(1) on the website panel opens the browser, and the chain of two modals ends with
    // the tag in the active editor.
    main->Picture11->Command93(1)->click();
    dialogs.onModal = nullptr;
    EXPECT_EQ(dialogs.modalShown, (QStringList{"Form32", "Form4"}));
    ASSERT_TRUE(main->ActiveEditor());
    EXPECT_EQ(main->ActiveEditor()->Text(), "<IMG SRC=\"logo.gif\">");
}

} // namespace
