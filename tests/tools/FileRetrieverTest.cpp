/*
 * Tests the file retriever: CopyFileReplacing on its own, then the Form34 dialog. The dialog
 * copies a file picked in a browsable left list into the website folder shown on the right.
 * RetrieverTest sets up a source folder and a site folder, points the host at the site, and queues
 * an OK answer before each action that shows a message box. The last test opens the dialog from
 * the website panel's first tool button.
 */
#include "platform/FileLists.h"
#include "tools/FileRetriever.h"

#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "app/WebsitePanel.h"
#include "platform/Settings.h"
#include "support/DialogTest.h"
#include "support/Files.h"
#include "tools/WebsiteToolFixture.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Folders {
    QTemporaryDir from, site;
    QString src(const QString& name) const { return from.filePath(name); }
    QString dst(const QString& name) const { return site.filePath(name); }
};

// A copy must replace the whole old content and leave no working file behind. It must refuse a
// copy onto the same file, a missing source, a folder as target and a folder as source.
TEST(CopyFileReplacing, CopiesReplacesInOneStepAndRefusesWhatWouldLoseData)
{
    Folders f;
    vbtest::WriteBytes(f.src("page.htm"), "new text");
    // The odd size checks that the tail past the whole megabytes arrives too.
    vbtest::WriteBytes(f.src("big.bin"), QByteArray(3 * 1024 * 1024 + 17, 'b'));
    // The old target is longer than the new text, so any leftover bytes would show.
    vbtest::WriteBytes(f.dst("page.htm"), "old text that was longer");

    EXPECT_TRUE(CopyFileReplacing(f.src("big.bin"), f.dst("big.bin")));
    EXPECT_EQ(vbtest::ReadBytes(f.dst("big.bin")), vbtest::ReadBytes(f.src("big.bin")));
    EXPECT_TRUE(CopyFileReplacing(f.src("page.htm"), f.dst("page.htm")));
    EXPECT_EQ(vbtest::ReadBytes(f.dst("page.htm")), "new text");
    // Nothing of the replacing step stays behind.
    EXPECT_EQ(QDir(f.site.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big.bin", "page.htm"}));

    // Onto itself, by its own path or through a second name of the same file.
    EXPECT_FALSE(CopyFileReplacing(f.dst("page.htm"), f.dst("page.htm")));
    // A hard link gives the site file a second name in the source folder, so the two paths differ
    // but are one file.
    ASSERT_EQ(::link(QFile::encodeName(f.dst("page.htm")).constData(),
                     QFile::encodeName(f.src("linked.htm")).constData()), 0);
    EXPECT_FALSE(CopyFileReplacing(f.src("linked.htm"), f.dst("page.htm")));
    // The refused copy left the file's content as it was.
    EXPECT_EQ(vbtest::ReadBytes(f.dst("page.htm")), "new text");

    EXPECT_FALSE(CopyFileReplacing(f.src("missing.htm"), f.dst("missing.htm")));
    EXPECT_FALSE(QFile::exists(f.dst("missing.htm")));
    QDir(f.site.path()).mkdir("folder.htm");
    // A folder named like a page is no file to replace.
    EXPECT_FALSE(CopyFileReplacing(f.src("page.htm"), f.dst("folder.htm")));
    EXPECT_FALSE(CopyFileReplacing(f.from.path(), f.dst("x")));
}

class RetrieverTest : public vbtest::DialogTest {
protected:
    Folders f;

    // The site already has index.htm. The source holds a picture, a different index.htm and a dot
    // file.
    void SetUp() override
    {
        vbtest::WriteBytes(f.dst("index.htm"), "site page");
        vbtest::WriteBytes(f.src("logo.gif"), "GIF89a picture");
        vbtest::WriteBytes(f.src("index.htm"), "a newer index");
        vbtest::WriteBytes(f.src(".hidden"), "not listed");
        host.websiteFolder = f.site.path();
    }

    static void pick(FileList* list, const QString& name)
    {
        // Exactly one match is required, so a duplicate or missing name fails the test instead of
        // picking the wrong row.
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.first());
    }
};

TEST_F(RetrieverTest, OpensOnTheWebsiteFolderAndCopiesFromAnywhereIntoIt)
{
    Form34 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "File Retriever");
    EXPECT_EQ(dlg.Command1->text(), "=>");
    EXPECT_EQ(dlg.Command2->text(), "&Done");
    EXPECT_EQ(dlg.Label1->text(), "Website Directory");
    EXPECT_EQ(dlg.Label2->text(), "Search");
    // All three lists and the drive list start on the website folder.
    EXPECT_EQ(dlg.Dir1->Path(), f.site.path());
    EXPECT_EQ(dlg.File1->Path(), f.site.path());
    EXPECT_EQ(dlg.File2->Path(), f.site.path());
    EXPECT_EQ(dlg.Drive1->Drive(), DriveList::driveOf(f.site.path()));

    // The folder list leads the left file list elsewhere; the right one stays on the site.
    ASSERT_TRUE(dlg.Dir1->setPath(f.from.path()));
    EXPECT_EQ(dlg.File1->Path(), f.from.path());
    EXPECT_EQ(dlg.File1->count(), 2); // hidden files are not listed
    EXPECT_EQ(dlg.File2->Path(), f.site.path());

    pick(dlg.File1, "logo.gif");
    dialogs.answer(vb::MsgResult::OK);
    dlg.Command1_Click();
    pick(dlg.File1, "index.htm"); // replaces the site's own without asking
    dialogs.answer(vb::MsgResult::OK);
    // A double click copies just as the arrow button does; each copy needs its own queued answer.
    dlg.File1_DblClick();
    // With nothing selected, the arrow button reports that it cannot copy.
    dlg.File1->clearSelection();
    dialogs.answer(vb::MsgResult::OK);
    dlg.Command1_Click();
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[0].text, "File Copied!");
    EXPECT_EQ(dialogs.boxes[1].text, "File Copied!");
    EXPECT_EQ(dialogs.boxes[2].text, "Cannot Copy File!");
    EXPECT_EQ(dialogs.boxes[2].title, "Veltrane 8.0");
    EXPECT_EQ(vbtest::ReadBytes(f.dst("logo.gif")), "GIF89a picture");
    EXPECT_EQ(vbtest::ReadBytes(f.dst("index.htm")), "a newer index");
    // The right list refreshes after copying, so it now shows logo.gif beside index.htm.
    EXPECT_EQ(dlg.File2->count(), 2); // the website list shows the copy

    // A website file picked on the left would be copied onto itself.
    ASSERT_TRUE(dlg.Dir1->setPath(f.site.path()));
    pick(dlg.File1, "index.htm");
    dialogs.answer(vb::MsgResult::OK);
    dlg.Command1_Click();
    EXPECT_EQ(dialogs.boxes.back().text, "Cannot Copy File!");
    EXPECT_EQ(vbtest::ReadBytes(f.dst("index.htm")), "a newer index");

    dlg.show();
    dlg.Command2_Click();
    EXPECT_FALSE(dlg.isVisible());
    // Done re-enables the host exactly once.
    EXPECT_EQ(host.enabledCalls, (QList<bool>{true}));
}

TEST_F(RetrieverTest, ADriveThatIsNotReadySaysSoAndEveryListStaysWhereItWas)
{
    Form34 dlg(host);
    // The shared helper checks the unready-drive message and the left-hand lists; the right list
    // is checked here as well.
    vbtest::ExpectUnreadyDriveKeepsLists(dlg, dialogs, f.site.path());
    EXPECT_EQ(dlg.File2->Path(), f.site.path());
}

class RetrieverMenuTest : public vbtest::WebsiteToolTest {};

TEST_F(RetrieverMenuTest, TheFirstWebsiteToolButtonOpensItOnThePanelsFolder)
{
    loadOnSite("index.htm", "x");
    QStringList shown;
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<Form34*>(w);
        ASSERT_TRUE(dlg);
        shown << dlg->File1->Path() << dlg->File2->Path() << dlg->File2->List(0);
        dlg->Command2_Click();
    };
    // Command93(0) is the panel's first tool button. The hook records the three paths and closes
    // through Done.
    main->Picture11->Command93(0)->click();
    dialogs.onModal = nullptr;
    EXPECT_EQ(shown, (QStringList{site.path(), site.path(), "index.htm"}));
}

} // namespace
