/*
 * Tests the file properties helpers and the properties dialog built on them. The free functions
 * turn attribute flags, file names and sizes into the texts and scroll ranges the dialog shows.
 * PropertiesDialogTest builds propform over files written into a temporary folder and checks each
 * label, the picture, the play button and both scroll bars. The dialog takes its path either
 * directly or by joining the host's website folder and selected file. Message boxes and opened
 * files go to recording doubles, whose records the tests then inspect.
 */
#include "tools/FileProperties.h"
#include "tools/FilePropertiesDialog.h"

#include "app/WebsitePanel.h"
#include "app/WebsiteLists.h"
#include "editor/DocumentWindow.h"
#include "platform/Settings.h"
#include "support/Files.h"
#include "tools/WebsiteToolFixture.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "tagtree/DateTimeStamps.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A 1 by 1 GIF: Qt reads GIFs but cannot write them.
const QByteArray kTinyGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Launcher double that still records each path but answers false, as a desktop with no program for
// the file would.
class NoPlayerLauncher : public vbtest::RecordingLauncher {
public:
    bool openWithDefault(const QString& path) override
    {
        RecordingLauncher::openWithDefault(path);
        // False is the failure that the play button must turn into a message box.
        return false;
    }
};

} // namespace

// Texts come in the order Archive, Hidden, System File, each with a trailing space and joined by
// commas. Read-only adds no text of its own but still removes Normal, so read-only alone gives an
// empty string.
TEST(FileProperties, AttributesReadInTheirFixedOrder)
{
    const struct { FileAttributes a; const char* text; } cases[] = {
        {{}, "Normal "},
        {{.archive = true}, "Archive "},
        {{.hidden = true, .archive = true}, "Archive , Hidden "},
        {{.readOnly = true}, ""},
        {{.readOnly = true, .hidden = true}, "Hidden "},
        {{.system = true}, "System File "},
        {{.readOnly = true, .hidden = true, .system = true, .archive = true}, "Archive , Hidden , System File "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributesText(c.a), c.text);
}

TEST(FileProperties, KindsAreToldByName)
{
    const struct { const char* name; bool image; bool media; } cases[] = {
        {"photo.GIF", true, false},     {"logo.gif.bak", true, false}, {"a.Jpg", true, false},
        {"pic.bmp", true, false},       {"pic.png", false, false},     {"song.wav", false, true},
        {"TUNE.MID", false, true},      {"clip.avi", false, true},     {"song.wav.txt", false, false},
        {"page.htm", false, false},     {"x.gif.wav", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWebImage(c.name), c.image) << c.name;
        EXPECT_EQ(IsPlayableMedia(QString("/site/") + c.name), c.media) << c.name;
    }
    // ScrollRange is content size minus view size, never below zero: 9600 - 4935 = 4665, while a
    // content of 4935 or 15 fits its view.
    EXPECT_EQ(ScrollRange(9600, propform::kViewWidth), 9600 - 4935);
    EXPECT_EQ(ScrollRange(4935, propform::kViewWidth), 0);
    EXPECT_EQ(ScrollRange(15, propform::kViewHeight), 0);
    // Sizes print as a plain byte count; 5000000000 does not fit in 32 bits and must still print
    // whole.
    EXPECT_EQ(SizeText(0), "0 Bytes");
    EXPECT_EQ(SizeText(5000000000ll), "5000000000 Bytes");
}

// Attributes come from the platform: a leading dot means Hidden, missing write permission means
// read-only, and a device node such as /dev/null counts as a system file.
TEST(FileProperties, PlatformFactsBecomeAttributes)
{
    QTemporaryDir dir;
    const QString plain = vbtest::WriteBytes(dir.filePath("plain.htm"), "x");
    const QString dotted = vbtest::WriteBytes(dir.filePath(".hidden"), "x");
    const QString locked = vbtest::WriteBytes(dir.filePath("locked.htm"), "x");
    // Only read bits remain, so the file reads as read-only, which shows as an empty text.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(AttributesText(ReadFileAttributes(QFileInfo(plain))), "Normal ");
    EXPECT_EQ(AttributesText(ReadFileAttributes(QFileInfo(dotted))), "Hidden ");
    EXPECT_EQ(AttributesText(ReadFileAttributes(QFileInfo(locked))), "");
    EXPECT_EQ(AttributesText(ReadFileAttributes(QFileInfo("/dev/null"))), "System File ");
}

// Each test gets its own settings, scripted message boxes, recording launcher and markup host,
// plus a temporary site folder that put() fills.
class PropertiesDialogTest : public ::testing::Test {
protected:
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingLauncher launcher;
    vbtest::RecordingMarkupHost host;
    QTemporaryDir site;

    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = vbtest::WriteBytes(site.filePath(name), bytes);
        // An empty path means the write failed. The check fails the test but still returns, so the
        // caller's own checks report what follows.
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }
};

TEST_F(PropertiesDialogTest, EachKindOfFileShowsWhatFitsIt)
{
    // One row per file kind: whether the picture shows, Label9's text, whether the play button
    // shows, the size labels and the expected scroll ranges.
    const struct {
        const char* name;
        QByteArray bytes;
        bool picture;       // Image1 shown
        const char* label9; // "" when hidden
        bool play;
        const char *width, *height;
        int hRange, vRange;
    } cases[] = {
        {"wide.bmp", vbtest::ImageBytes(640, 100, "BMP"), true, "", false, "Width: 640", "Height: 100", 9600 - 4935, 0},
        {"exact.jpg", vbtest::ImageBytes(329, 161, "JPG"), true, "", false, "Width: 329", "Height: 161", 0, 0},
        {"tall.JPG", vbtest::ImageBytes(10, 400, "JPG"), true, "", false, "Width: 10", "Height: 400", 0, 6000 - 2415},
        {"photo.GIF", kTinyGif, true, "", false, "Width: 1", "Height: 1", 0, 0},
        {"shot.gif.bak", vbtest::ImageBytes(20, 30, "PNG"), true, "", false, "Width: 20", "Height: 30", 0, 0},
        {"page.htm", "<HTML></HTML>", false, "Not A Web Image", false, "", "", 0, 0},
        {"logo.png", vbtest::ImageBytes(20, 30, "PNG"), false, "Not A Web Image", false, "", "", 0, 0},
        {"song.wav", "RIFF....WAVE", false, "Not A Web Image", true, "", "", 0, 0},
        {"tune.MID", "MThd", false, "Not A Web Image", true, "", "", 0, 0},
        {"clip.avi", "RIFF....AVI ", false, "Not A Web Image", true, "", "", 0, 0},
        {"broken.jpg", "not a picture", false, "Cannot Load Picture", false, "", "", 0, 0},
    };
    // Sizes enter the ranges at fifteen units per pixel. wide.bmp gives 640 * 15 = 9600, less
    // 4935, so 4665. exact.jpg at 329 by 161 gives exactly 4935 by 2415 and so no range.
    // shot.gif.bak counts as a gif by name and its PNG bytes still load. logo.png has valid bytes
    // but is not a web image.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = put(c.name, c.bytes);
        propform dlg(host, path);
        // Loaded() is true for every row, broken.jpg included: a picture that cannot load is
        // reported in Label9, not by refusing the file.
        ASSERT_TRUE(dlg.Loaded());
        EXPECT_EQ(dlg.windowTitle(), "Properties");
        EXPECT_EQ(dlg.Frame1->title(), "File Attributes");
        EXPECT_EQ(dlg.Label1->text().split('\n'),
                  (QStringList{"File Name:", "File Size:", "File Created:", "Attributes:"}));
        EXPECT_EQ(dlg.FilePath(), path);
        EXPECT_EQ(dlg.Label4->text(), c.name);
        EXPECT_EQ(dlg.Label5->text(), QString("%1 Bytes").arg(c.bytes.size()));
        // The created line shows the last-modification time, formatted through
        // tagtree::DateTimeStamp with the default locale.
        EXPECT_EQ(dlg.Label6->text(), tagtree::DateTimeStamp(0, QFileInfo(path).lastModified(), QLocale()));
        // Freshly written files carry no attribute flags here, so every row reads Normal.
        EXPECT_EQ(dlg.lblattrib->text(), "Normal ");
        EXPECT_EQ(dlg.Image1->isVisibleTo(&dlg), c.picture);
        // An empty expected label9 means Label9 must be hidden.
        EXPECT_EQ(dlg.Label9->isVisibleTo(&dlg), *c.label9 != 0);
        if (*c.label9)
            EXPECT_EQ(dlg.Label9->text(), c.label9);
        EXPECT_EQ(dlg.cmdPlaySound->isVisibleTo(&dlg), c.play);
        EXPECT_EQ(dlg.Label7->text(), c.width);
        EXPECT_EQ(dlg.Label8->text(), c.height);
        EXPECT_EQ(dlg.HScroll1->minimum(), 0);
        EXPECT_EQ(dlg.HScroll1->maximum(), c.hRange);
        EXPECT_EQ(dlg.VScroll1->maximum(), c.vRange);
    }
    // No row, not even the broken picture, may raise a message box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PropertiesDialogTest, TheScrollBarsMoveThePicture)
{
    // At 800 by 600 pixels the picture exceeds the view both ways, so both bars get a range.
    propform dlg(host, put("big.bmp", vbtest::ImageBytes(800, 600, "BMP")));
    EXPECT_EQ(dlg.HScroll1->singleStep(), 30);
    EXPECT_EQ(dlg.HScroll1->pageStep(), 100);
    EXPECT_EQ(dlg.VScroll1->singleStep(), 30);
    EXPECT_EQ(dlg.VScroll1->pageStep(), 100);
    // Scroll values are fifteen per pixel, so 300 moves the picture 20 pixels left.
    dlg.HScroll1->setValue(300);
    EXPECT_EQ(dlg.Image1->pos(), QPoint(-20, 0));
    // The vertical maximum is 600 * 15 - 2415 = 6585, so the picture moves up 6585 / 15 = 439
    // pixels and keeps its horizontal offset.
    dlg.VScroll1->setValue(dlg.VScroll1->maximum());
    EXPECT_EQ(dlg.Image1->pos(), QPoint(-20, -(600 * 15 - 2415) / 15));
    // Returning to zero puts the left edge back at the view's origin.
    dlg.HScroll1->setValue(0);
    EXPECT_EQ(dlg.Image1->x(), 0);
}

TEST_F(PropertiesDialogTest, PlayFileHandsThePathToTheDesktopAndReportsNoPlayer)
{
    // A blank in the name checks that the path reaches the launcher unchanged.
    const QString path = put("my song.wav", "RIFF");
    {
        propform dlg(host, path);
        // With the fixture's launcher, opening succeeds, so the path is recorded and no box
        // appears.
        dlg.cmdPlaySound->click();
        EXPECT_EQ(launcher.opened, QStringList{path});
        EXPECT_TRUE(dialogs.boxes.empty());
    }
    // Once this launcher exists, the test expects a failed open to raise one OK box while the
    // dialog stays shown.
    NoPlayerLauncher noPlayer;
    propform dlg(host, path);
    dlg.show();
    // The answer is queued before the click so that the box returns at once.
    dialogs.answer(vb::MsgResult::OK);
    dlg.cmdPlaySound_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "This Windows Application is not installed on your computer");
    EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open";
    dlg.Command1->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(PropertiesDialogTest, AFileGoneSinceItWasListedIsReportedNotShown)
{
    const QString path = put("gone.htm", "x");
    // Removing the file after writing it gives a path that was valid when it was listed but is now
    // gone.
    QFile::remove(path);
    dialogs.answer(vb::MsgResult::OK);
    // ShowFileProperties checks the file first: a missing file gets only the box and no modal
    // dialog.
    ShowFileProperties(host, path);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "File Not Found");
    EXPECT_TRUE(dialogs.modalShown.isEmpty());

    const QString here = put("here.htm", "x");
    // An existing file opens the dialog modally, recorded by its object name.
    ShowFileProperties(host, here);
    EXPECT_EQ(dialogs.modalShown, QStringList{"propform"});
}

TEST_F(PropertiesDialogTest, WithoutAPathItTakesTheWebsitePanelsSelection)
{
    put("index.htm", "<HTML>");
    // With no path given, the dialog joins the host's website folder and selected file.
    host.websiteFolder = site.path();
    host.selectedFile = "index.htm";
    propform dlg(host);
    EXPECT_EQ(dlg.FilePath(), site.filePath("index.htm"));
    EXPECT_EQ(dlg.Label4->text(), "index.htm");
    // 6 Bytes is the length of <HTML>.
    EXPECT_EQ(dlg.Label5->text(), "6 Bytes");

    // In the root folder the path has one separator.
    host.websiteFolder = "/";
    host.selectedFile = "vl8-no-such-file.htm";
    dialogs.answer(vb::MsgResult::OK);
    // The joined path keeps a single slash in the root folder. The file does not exist, so
    // Loaded() is false.
    propform rooted(host);
    EXPECT_EQ(rooted.FilePath(), "/vl8-no-such-file.htm");
    EXPECT_FALSE(rooted.Loaded());
}

class PropertiesMenuTest : public vbtest::WebsiteToolTest {};

// Drives the real main window: the file must appear in the panel's list before it can be selected
// for the menu command.
TEST_F(PropertiesMenuTest, TheWebsitePanelsPropertiesItemShowsTheSelectedFile)
{
    const QString path = loadOnSite("logo.bmp", vbtest::ImageBytes(64, 32, "BMP"));
    WebsitePanel* panel = main->Picture11;
    // FileRefresh_Timer is called directly so that the list picks up the newly written file
    // without waiting for the timer.
    panel->FileRefresh_Timer();
    const auto found = panel->File2->findItems("logo.bmp", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    panel->File2->setCurrentItem(found.first());

    QStringList shown;
    // The modal hook reads the four labels and then closes the dialog through Command1_Click, as a
    // user would.
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<propform*>(w);
        ASSERT_TRUE(dlg);
        shown << dlg->Label4->text() << dlg->Label5->text() << dlg->Label7->text() << dlg->Label8->text();
        dlg->Command1_Click();
    };
    main->Dispatch("mnuPropertiesItem");
    // The hook is cleared so that later modal dialogs are not routed here.
    dialogs.onModal = nullptr;
    EXPECT_EQ(shown, (QStringList{"logo.bmp", QString("%1 Bytes").arg(QFileInfo(path).size()),
                                  "Width: 64", "Height: 32"}));
}
