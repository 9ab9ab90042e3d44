/*
 * Drives a WebsitePanel through a fake host and recorded hand-offs, checking how its drive, folder
 * and file lists follow one another, how the timed refresh updates the file list, and what each
 * double-click, key, popup item and tool button does. FakeHost reports whether a document is open
 * and which picture types exist, and logs opened documents and hints. HandoffRecorder swaps the
 * global hand-off table for lambdas that log one line per call. ScriptedDialogs replays queued
 * answers to message boxes and input prompts and records what was shown, so each test queues its
 * answers before it triggers the action.
 */
#include "app/WebsitePanel.h"

#include "app/WebsiteHandoffs.h"
#include "app/WebsiteLists.h"
#include "platform/Settings.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/RecordingMarkupHost.h"

namespace {

// Tests flip docOpen and the types list to steer the panel; opened and hints collect what the
// panel sends back.
class FakeHost : public WebsiteHost {
public:
    bool documentOpen() const override { return docOpen; }
    QStringList pictureTypes() const override { return types; }
    void openDocument(const QString& path) override { opened << path; }
    void setHint(const QString& text) override { hints << text; }
    void treeMouseMove() override { hints << "(tree)"; }
    MarkupHost& markupHost() override { return markup; }

    bool docOpen = true;
    QStringList types{".bmp", ".jpg", ".gif", ".png", ".wrl"};
    QStringList opened, hints;
    vbtest::RecordingMarkupHost markup;
};

// Records every hand-off as one line of text.
class HandoffRecorder {
public:
    HandoffRecorder()
    {
        WebsiteHandoffs& h = websiteHandoffs();
        // The size is logged only when the panel supplies one, e.g. "graphics logo.gif 40x25"; a
        // name without a probed size logs just "graphics movie.wrl".
        h.graphicsDialog = [this](MarkupHost&, const QString& n, std::optional<QSize> s) {
            calls << (s ? QStringLiteral("graphics %1 %2x%3").arg(n).arg(s->width()).arg(s->height())
                        : QStringLiteral("graphics %1").arg(n));
        };
        h.soundDialog = [this](MarkupHost&, const QString& n) { calls << "sound " + n; };
        h.linkDialog = [this](MarkupHost&, const QString& n) { calls << "link " + n; };
        h.propertiesDialog = [this](MarkupHost&, const QString& p) { calls << "properties " + p; };
        h.fileRetriever = [this](MarkupHost&) { calls << "retriever"; };
        h.thumbnailBrowser = [this](MarkupHost&) { calls << "thumbnails"; };
        h.ftpUpload = [this](MarkupHost&, const QString& s, const QString& u) { calls << "ftp " + s + " " + u; };
        h.fontBrowser = [this](MarkupHost&) { calls << "fonts"; };
    }
    // Restores the defaults so that no later test calls lambdas that capture a destroyed recorder.
    ~HandoffRecorder() { websiteHandoffs() = DefaultWebsiteHandoffs(); }
    QStringList calls;
};

// Members are built in declaration order and destroyed in reverse, so the panel goes before the
// recorder restores the hand-offs and before the dialogs and settings doubles are torn down.
class WebsitePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.isValid());
        panel.setHost(&host);
        ASSERT_TRUE(panel.setDir(site.path()));
    }
    // VolumeRoots is shared static state that the drive tests replace with a lambda; restoring it
    // keeps fake volumes out of the next test.
    void TearDown() override { DriveList::VolumeRoots = &DriveList::SystemVolumeRoots; }

    void touch(const QString& name, const QByteArray& content = "x")
    {
        QFile f(QDir(site.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < panel.File2->count(); ++i)
            names << panel.File2->item(i)->text();
        return names;
    }

    // Refreshes first so that a file just written is listed, then requires exactly one row with
    // that name before making it current.
    void select(const QString& name)
    {
        panel.FileRefresh_Timer();
        const auto found = panel.File2->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        panel.File2->setCurrentItem(found.first());
    }

    QString path(const QString& name) const { return QDir(site.path()).filePath(name); }

    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    HandoffRecorder handoffs;
    QTemporaryDir site;
    FakeHost host;
    WebsitePanel panel;
};

TEST_F(WebsitePanelTest, TheListsFollowEachOther)
{
    ASSERT_TRUE(QDir(site.path()).mkdir("pages"));
    const QString pages = path("pages");
    QFile f(pages + "/inner.htm");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // The file list starts in the folder given in SetUp.
    EXPECT_EQ(panel.FilePath(), site.path());
    ASSERT_TRUE(panel.setDir(pages));
    EXPECT_EQ(panel.Dir(), pages);
    EXPECT_EQ(panel.FilePath(), pages); // the folder list moves the file list
    EXPECT_EQ(listed(), QStringList{"inner.htm"});
    EXPECT_EQ(panel.Drive(), DriveList::driveOf(pages));

    // A folder that does not exist leaves every list where it was.
    EXPECT_FALSE(panel.setDir(site.path() + "/missing"));
    EXPECT_FALSE(panel.setFilePath(site.path() + "/missing"));
    EXPECT_EQ(panel.Dir(), pages);
    EXPECT_EQ(panel.FilePath(), pages);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(WebsitePanelTest, ADriveChangeReturnsToTheFolderLastShownThere)
{
    // Two volumes: the system's root and one mounted at <site>/usb.
    ASSERT_TRUE(QDir(site.path()).mkpath("usb/photos"));
    const QString usb = path("usb");
    // Fakes two volume roots; reloadVolumes is needed for the drive list to pick up the new set.
    DriveList::VolumeRoots = [usb] { return QStringList{"/", usb}; };
    panel.Drive1->reloadVolumes();
    ASSERT_TRUE(panel.setDir(site.path()));
    EXPECT_EQ(panel.Drive(), "/");

    ASSERT_TRUE(panel.setDrive(usb));
    EXPECT_EQ(panel.Drive(), usb);
    // A drive not shown before opens at its own root.
    EXPECT_EQ(panel.Dir(), usb); // a drive not shown before opens at its root
    EXPECT_EQ(panel.FilePath(), usb);
    ASSERT_TRUE(panel.setDir(usb + "/photos"));
    EXPECT_EQ(panel.Drive(), usb); // the folder stays on its drive

    ASSERT_TRUE(panel.setDrive("/"));
    EXPECT_EQ(panel.Dir(), site.path()); // back where the root drive was left
    EXPECT_EQ(panel.FilePath(), site.path());
    // Picking the entry in the combo, as a user would, takes the same path as setDrive and returns
    // to usb/photos, the folder last shown on that drive.
    panel.Drive1->setCurrentIndex(panel.Drive1->findData(usb)); // as the user picks it
    EXPECT_EQ(panel.Dir(), usb + "/photos");
    // A folder outside the usb volume moves the drive list back to "/".
    ASSERT_TRUE(panel.setDir(site.path())); // climbing above the volume's root
    EXPECT_EQ(panel.Drive(), "/");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(WebsitePanelTest, ADriveThatIsNotReadySaysSoAndTheDriveListGoesBack)
{
    const QString gone = path("cdrom"); // listed, but nothing there
    DriveList::VolumeRoots = [gone] { return QStringList{"/", gone}; };
    panel.Drive1->reloadVolumes();
    // The OK is queued for the "Device Not Ready" box, after which the drive, folder and file
    // lists all stay at their earlier values.
    dialogs.answer(vb::MsgResult::OK);
    panel.Drive1->setCurrentIndex(panel.Drive1->findData(gone)); // as the user picks it
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Device Not Ready");
    EXPECT_EQ(panel.Drive(), "/");
    EXPECT_EQ(panel.Dir(), site.path());
    EXPECT_EQ(panel.FilePath(), site.path());
}

TEST_F(WebsitePanelTest, RefreshShowsNewAndRemovedFilesButNotHiddenOnes)
{
    touch("a.htm");
    panel.FileRefresh_Timer();
    EXPECT_EQ(listed(), QStringList{"a.htm"});
    touch("b.gif");
    // Dot-files are written but must not be listed.
    touch(".hidden");
    select("a.htm");
    panel.FileRefresh_Timer();
    EXPECT_EQ(listed(), (QStringList{"a.htm", "b.gif"}));
    EXPECT_EQ(panel.File2->FileName(), "a.htm"); // the selection survives a refresh
    ASSERT_TRUE(QFile::remove(path("a.htm")));
    panel.FileRefresh_Timer();
    EXPECT_EQ(listed(), QStringList{"b.gif"});
    // Once the selected file is gone, no row is current.
    EXPECT_EQ(panel.File2->ListIndex(), -1);
}

TEST_F(WebsitePanelTest, WorkInTheFileListPausesTheRefreshUntilTheLongTimerTicks)
{
    // The refresh timer ticks every 2 s; FileRefresh2 is the 20 s pause timer.
    EXPECT_TRUE(panel.FileRefresh->isActive());
    EXPECT_EQ(panel.FileRefresh->interval(), 2000);
    EXPECT_EQ(panel.FileRefresh2->interval(), 20000);

    struct Action { const char* what; std::function<void(WebsitePanel&)> run; };
    // Each action stops the short refresh and starts the long timer; its tick restarts the short
    // refresh and stops itself.
    const std::vector<Action> pausing = {
        {"left click", [](WebsitePanel& p) { p.File2_MouseDown(1); }},
        {"key", [](WebsitePanel& p) { p.File2_KeyDown('A'); }},
        {"double-click", [](WebsitePanel& p) { p.File2_DblClick(); }},
    };
    for (const Action& a : pausing) {
        // Resumes the refresh first so that each action starts from the running state.
        panel.FileRefresh2_Timer(); // running again
        ASSERT_TRUE(panel.FileRefresh->isActive());
        a.run(panel);
        EXPECT_FALSE(panel.FileRefresh->isActive()) << a.what;
        EXPECT_TRUE(panel.FileRefresh2->isActive()) << a.what;
        panel.FileRefresh2_Timer();
        EXPECT_TRUE(panel.FileRefresh->isActive()) << a.what;
        EXPECT_FALSE(panel.FileRefresh2->isActive()) << a.what;
    }
}

TEST_F(WebsitePanelTest, DoubleClickOpensEachFileByItsKind)
{
    QImage picture(40, 25, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A 40 by 25 image saved as GIF, or as BMP if no GIF writer is present; either way the probed
    // size is 40x25.
    ASSERT_TRUE(picture.save(path("logo.gif"), "GIF") || picture.save(path("logo.gif"), "BMP"));
    for (const char* n : {"page.HTML", "movie.wrl", "song.mid", "archive.zip", "caching.htm"})
        touch(n);

    struct Case { const char* name; bool docOpen; QStringList opened, calls, boxes; };
    // Rows give the expected documents opened, hand-off lines and box texts; movie.wrl is a
    // picture but gets no size probe, and caching.htm shows a refusal box.
    const std::vector<Case> cases = {
        {"page.HTML", false, {path("page.HTML")}, {}, {}},
        {"logo.gif", true, {}, {"graphics logo.gif 40x25"}, {}},
        {"logo.gif", false, {}, {}, {}},
        {"movie.wrl", true, {}, {"graphics movie.wrl"}, {}},
        {"song.mid", true, {}, {"sound song.mid"}, {}},
        {"song.mid", false, {}, {}, {}},
        {"archive.zip", true, {}, {}, {}},
        {"caching.htm", true, {}, {}, {"Cannot Load Caching File"}},
    };
    for (const Case& c : cases) {
        host.opened.clear();
        handoffs.calls.clear();
        dialogs.boxes.clear();
        host.docOpen = c.docOpen;
        // An OK is queued only for a case that shows a box, so an unexpected box finds no answer
        // left.
        if (!c.boxes.isEmpty())
            dialogs.answer(vb::MsgResult::OK);
        select(c.name);
        panel.File2_DblClick();
        EXPECT_EQ(host.opened, c.opened) << c.name;
        EXPECT_EQ(handoffs.calls, c.calls) << c.name;
        QStringList shown;
        for (const auto& b : dialogs.boxes)
            shown << b.text;
        EXPECT_EQ(shown, c.boxes) << c.name;
    }
}

TEST_F(WebsitePanelTest, EnterInTheFileListOpensLikeADoubleClick)
{
    touch("index.htm");
    select("index.htm");
    // 13 is the Enter key code.
    panel.File2_KeyDown(13);
    EXPECT_EQ(host.opened, QStringList{path("index.htm")});
}

TEST_F(WebsitePanelTest, PopupItemsNeedASelectedFile)
{
    touch("a.htm");
    panel.FileRefresh_Timer();
    // Clears the selection, after which each of the four items must show "No File Selected" and do
    // nothing else.
    panel.File2->setCurrentRow(-1);
    for (auto item : {&WebsitePanel::mnuWebsiteLinkItem_Click, &WebsitePanel::mnuWebsiteRenameItem_Click,
                      &WebsitePanel::mnuWebsiteDeleteItem_Click, &WebsitePanel::mnuPropertiesItem_Click}) {
        dialogs.answer(vb::MsgResult::OK);
        (panel.*item)();
    }
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    for (const auto& b : dialogs.boxes) {
        EXPECT_EQ(b.text, "No File Selected");
        EXPECT_EQ(b.title, "Veltrane 8.0");
    }
    EXPECT_TRUE(handoffs.calls.isEmpty());
    EXPECT_TRUE(dialogs.inputPrompts.isEmpty());
}

TEST_F(WebsitePanelTest, LinkAndPropertiesGetTheNameAndThePath)
{
    touch("about us.htm");
    select("about us.htm");
    panel.mnuWebsiteLinkItem_Click();
    panel.mnuPropertiesItem_Click();
    // The link dialog gets the bare name, the properties dialog the full path.
    EXPECT_EQ(handoffs.calls, (QStringList{"link about us.htm", "properties " + path("about us.htm")}));
}

TEST_F(WebsitePanelTest, RenameAsksForTheNewNameAndNeverOverwrites)
{
    struct Case {
        // With a null answer the prompt is cancelled; an empty answer also renames nothing and
        // shows no box.
        const char* answer; // nullptr: cancelled
        const char* message;
        QStringList files;
        bool sourceGone = false; // the selected file disappears before the answer
    };
    // A name in use, a name with a folder and a vanished source each show one box; only "c.htm"
    // with the source present renames. After a failed rename the list is not read again, so a.htm
    // is still listed.
    const std::vector<Case> cases = {
        {nullptr, nullptr, {"a.htm", "b.htm"}},
        {"", nullptr, {"a.htm", "b.htm"}},
        {"b.htm", "That Name Is Being Used", {"a.htm", "b.htm"}},
        {"sub/c.htm", "A file name cannot contain \"/\". Enter the new name only, without a folder.", {"a.htm", "b.htm"}},
        {"c.htm", nullptr, {"b.htm", "c.htm"}},
        // A failed rename ends before the list is read again.
        {"c.htm", "Cannot Rename File", {"a.htm", "b.htm"}, true},
    };
    for (const Case& c : cases) {
        // Empties the folder so each case starts from just a.htm and b.htm.
        for (const QString& f : QDir(site.path()).entryList(QDir::Files))
            QFile::remove(path(f));
        touch("a.htm", "A");
        touch("b.htm", "B");
        select("a.htm");
        if (c.sourceGone)
            ASSERT_TRUE(QFile::remove(path("a.htm")));
        dialogs.boxes.clear();
        dialogs.inputPrompts.clear();
        dialogs.inputTitles.clear();
        dialogs.inputDefaults.clear();
        dialogs.answerInput(c.answer ? std::optional<QString>(c.answer) : std::nullopt);
        if (c.message)
            dialogs.answer(vb::MsgResult::OK);
        panel.mnuWebsiteRenameItem_Click();
        EXPECT_EQ(dialogs.inputPrompts, QStringList{"Enter the File's New Name"});
        EXPECT_EQ(dialogs.inputTitles, QStringList{"Renaming The File"});
        EXPECT_EQ(dialogs.inputDefaults, QStringList{"a.htm"});
        // A case with a message shows exactly one box, and a case without one shows none.
        ASSERT_EQ(dialogs.boxes.size(), c.message ? 1u : 0u) << (c.answer ? c.answer : "(cancel)");
        if (c.message)
            EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(listed(), c.files) << (c.answer ? c.answer : "(cancel)");
        QFile b(path("b.htm"));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        // b.htm must keep its content in every case, so no rename overwrote it.
        EXPECT_EQ(b.readAll(), "B");
    }
}

TEST_F(WebsitePanelTest, DeleteAsksProceedAndRemovesOnlyOnYes)
{
    touch("old.htm");
    select("old.htm");
    dialogs.answer(vb::MsgResult::No);
    panel.mnuWebsiteDeleteItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The leading spaces are part of the text the panel shows.
    EXPECT_EQ(dialogs.boxes[0].text, "                 Proceed?");
    EXPECT_EQ(dialogs.boxes[0].title, "Delete File");
    EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::YesNo);
    EXPECT_TRUE(QFile::exists(path("old.htm")));

    dialogs.answer(vb::MsgResult::Yes);
    panel.mnuWebsiteDeleteItem_Click();
    EXPECT_FALSE(QFile::exists(path("old.htm")));
    EXPECT_TRUE(listed().isEmpty());
    // The second box is the second confirmation; a successful delete adds no further box.
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

TEST_F(WebsitePanelTest, DeleteThatFailsSaysSo)
{
    touch("old.htm");
    select("old.htm");
    ASSERT_TRUE(QFile::remove(path("old.htm"))); // gone before the answer
    // Yes answers the confirmation and OK answers the error box that follows it.
    dialogs.answer(vb::MsgResult::Yes);
    dialogs.answer(vb::MsgResult::OK);
    panel.mnuWebsiteDeleteItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "Cannot Delete File");
}

TEST_F(WebsitePanelTest, ToolButtonsHandOffAndFtpNeverTouchesThePassword)
{
    vb::SaveSetting("Veltrane8", "Direct", "FTPURL", "ftp.example.org");
    vb::SaveSetting("Veltrane8", "Direct", "FTPUserName", "ann");
    // Buttons 0 to 3, in order, reach the retriever, thumbnails, FTP and fonts hand-offs; FTP
    // receives the stored address and user name.
    for (int i = 0; i < 4; ++i)
        panel.Command93_Click(i);
    EXPECT_EQ(handoffs.calls,
              (QStringList{"retriever", "thumbnails", "ftp ftp.example.org ann", "fonts"}));
    // The password setting is still unset after the FTP button.
    EXPECT_EQ(vb::GetSetting("Veltrane8", "Direct", "FTPPassword", "<none>"), "<none>");
}

TEST_F(WebsitePanelTest, ButtonsCarryTheirToolTips)
{
    // Each button's tool tip must match exactly, the double space in the color-coding tip
    // included.
    const struct { QToolButton* button; const char* tip; } cases[] = {
        {panel.Command44(0), "Creates a New HTML Document"},
        {panel.Command44(1), "Opens an existing file"},
        {panel.Command44(2), "Saves the Current HTML Document"},
        {panel.Command44(3), "Saves the Current HTML Document With a Choice of a New Name"},
        {panel.Command44(4), "Prints the Current HTML Document"},
        {panel.Command44(5), "Previews The HTML Document In An External Browser"},
        {panel.Command44(6), "Closes the Current Document"},
        {panel.Command44(7), "Personal Scheduler"},
        {panel.Command44(8), "Color-Codes  HTML Syntax"},
        {panel.Command93(0), "Retrieves Files From Other Directories"},
        {panel.Command93(1), "Thumbnail Viewer"},
        {panel.Command93(2), "FTP File Transfer"},
        {panel.Command93(3), "Font Browser"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.button->toolTip(), c.tip) << c.button->objectName().toStdString();
    // The font browser button shows "Aa" as its text.
    EXPECT_EQ(panel.Command93(3)->text(), "Aa");
}

} // namespace
