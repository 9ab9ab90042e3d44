/*
 * Tests the multi-file replace at three levels: ReplaceAllIn on one string, ReplaceInFile and
 * ReplaceInFiles on real files in a temporary folder, and the Form35 dialog driven through its
 * buttons. The dialog tests use the host's website folder as the site and the recording dialogs to
 * see message boxes. A run started by Command1_Click goes on after the click returns, so tests
 * call WaitUntilDone before reading files, or Command2_Click to stop and close. The last test
 * reaches the dialog through the main window's Edit menu item and drives it from the modal hook.
 */
#include "platform/FileLists.h"
#include "tools/MultiFileReplace.h"
#include "tools/MultiFileReplaceDialog.h"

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

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ReplaceAllIn, MatchesByCaseAsAskedAndGoesOnAfterEachInsertedText)
{
    // Each row gives the expected text and the expected count of replacements. Searching resumes
    // after each inserted text, so "aaa" with "a" to "aa" gives three replacements and six a's
    // instead of matching inside the new text again. Matches never overlap, so "aaaa" with "aa"
    // gives two.
    const struct {
        const char* text; const char* find; const char* replace; bool caseSensitive;
        const char* result; int count;
    } cases[] = {
        {"<table><Table><TABLE>", "TABLE", "DIV", false, "<DIV><DIV><DIV>", 3},
        {"<table><Table><TABLE>", "TABLE", "DIV", true, "<table><Table><DIV>", 1},
        {"aaa", "a", "aa", false, "aaaaaa", 3},          // the replacement holds the find text
        {"abab", "ab", "a", false, "aa", 2},
        {"aaaa", "aa", "b", false, "bb", 2},
        {"x <B>bold</B> y", "<B>", "", false, "x bold</B> y", 1}, // replaced by nothing
        {"nothing here", "zzz", "y", false, "nothing here", 0},
        {"text", "", "y", false, "text", 0},              // an empty find text changes nothing
        {"", "a", "b", false, "", 0},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        // The streamed text names the failing row, since the loop alone would not show which one
        // it was.
        EXPECT_EQ(ReplaceAllIn(text, {c.find, c.replace, c.caseSensitive}), c.count) << c.text << " / " << c.find;
        EXPECT_EQ(text, c.result) << c.text << " / " << c.find;
    }
    // Positions are not limited to 16 bits.
    QString big = QString(70000, 'x') + "END" + QString(70000, 'y') + "END";
    EXPECT_EQ(ReplaceAllIn(big, {"end", "fin", false}), 2);
    EXPECT_EQ(big, QString(70000, 'x') + "fin" + QString(70000, 'y') + "fin");
}

class ReplaceTree : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Writes the bytes and returns the path. An empty path marks a failed write as a non-fatal
    // failure, so the test goes on.
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = vbtest::WriteBytes(dir.filePath(name), bytes);
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }
};

TEST_F(ReplaceTree, FilesKeepTheirEncodingAndLineEndsAndUnchangedOnesAreNotTouched)
{
    // The find text is lower case with case ignored, so TABLE, Table and table all match.
    // latin.txt holds bytes that are not valid UTF-8 and bom.htm starts with a UTF-8 byte order
    // mark; both must come back byte for byte apart from the replaced word. The explicit length of
    // 14 keeps the bytes after the embedded NULs.
    const struct { const char* name; QByteArray before; QByteArray after; FileReplaceResult result; } cases[] = {
        {"crlf.htm", "<TABLE>\r\n<tr><td>table</td></tr>\r\n</Table>\r\n",
         "<GRID>\r\n<tr><td>GRID</td></tr>\r\n</GRID>\r\n", FileReplaceResult::Changed},
        {"lf.html", "<table>\n<p>\n</table>\n", "<GRID>\n<p>\n</GRID>\n", FileReplaceResult::Changed},
        {"latin.txt", "caf\xE9 table \xE9t\xE9\r\n", "caf\xE9 GRID \xE9t\xE9\r\n", FileReplaceResult::Changed},
        {"bom.htm", "\xEF\xBB\xBFTable \xC3\xA9\n", "\xEF\xBB\xBFGRID \xC3\xA9\n", FileReplaceResult::Changed},
        // No match: the bytes stay as they were, mixed line ends and all.
        {"mixed.htm", "one\r\ntwo\nthree\r", "one\r\ntwo\nthree\r", FileReplaceResult::Unchanged},
        // Not text: left alone rather than damaged.
        {"data.txt", QByteArray("table\0\0\x01\x02table", 14), QByteArray("table\0\0\x01\x02table", 14),
         FileReplaceResult::Skipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = put(c.name, c.before);
        // Taken before the call, so an Unchanged or Skipped file must show the same modification
        // time afterwards, proving it was not rewritten.
        const QDateTime stamp = QFileInfo(path).lastModified();
        EXPECT_EQ(ReplaceInFile(path, {"table", "GRID", false}), c.result);
        EXPECT_EQ(vbtest::ReadBytes(path), c.after);
        if (c.result != FileReplaceResult::Changed)
            EXPECT_EQ(QFileInfo(path).lastModified(), stamp);
    }
    // A path that does not exist and a folder with a text-file name both count as Skipped, not as
    // failures.
    EXPECT_EQ(ReplaceInFile(dir.filePath("missing.htm"), {"a", "b", false}), FileReplaceResult::Skipped);
    QDir(dir.path()).mkdir("folder.htm");
    EXPECT_EQ(ReplaceInFile(dir.filePath("folder.htm"), {"a", "b", false}), FileReplaceResult::Skipped);
}

TEST_F(ReplaceTree, ARunGoesInOrderNamesWhatItSkipsAndStopsBetweenFiles)
{
    // c.htm is written but left out of the list, so only a and b change, giving two.
    const QString a = put("a.htm", "old"), b = put("b.htm", "old"), c = put("c.htm", "old");
    const QString gone = dir.filePath("gone.htm");
    QList<int> progress;
    ReplaceRun run = ReplaceInFiles({a, gone, b}, {"old", "new", false}, [&](int done) { progress << done; });
    EXPECT_EQ(run.changed, 2);
    EXPECT_EQ(run.skipped, (QStringList{gone}));
    EXPECT_FALSE(run.stopped);
    // The callback fires once for each file in the list, the skipped one included, with the
    // running count.
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));

    // Stopped after the first file: the files in hand are finished, the rest never started.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << put(QStringLiteral("m%1.htm").arg(i, 2, 10, QLatin1Char('0')), "old");
    std::atomic<bool> stop{false};
    // The callback raises the flag after the first file, and the flag is only read between files.
    // The bound of 8 allows for files already begun when it is seen.
    run = ReplaceInFiles(many, {"old", "new", false}, [&](int) { stop = true; }, &stop);
    EXPECT_TRUE(run.stopped);
    EXPECT_GE(run.changed, 1);
    EXPECT_LE(run.changed, 8);
    int untouched = 0;
    for (const QString& m : many) {
        const QByteArray b = vbtest::ReadBytes(m);
        EXPECT_TRUE(b == "old" || b == "new");
        untouched += b == "old";
    }
    // Each changed file must be whole "new" and every other file whole "old", so with 3 changed,
    // 37 stay untouched.
    EXPECT_EQ(untouched, 40 - run.changed);
    EXPECT_EQ(vbtest::ReadBytes(many.last()), "old");
}

class ReplaceDialogTest : public vbtest::DialogTest {
protected:
    QTemporaryDir site;

    // style.css falls outside the dialog's file pattern and zeta.htm has no match, so both must
    // stay as written.
    void SetUp() override
    {
        host.websiteFolder = site.path();
        put("index.htm", "<TABLE><table>");
        put("Notes.TXT", "table");
        put("page.html", "Table");
        put("style.css", "table");
        put("zeta.htm", "no match");
    }
    void put(const QString& name, const QByteArray& bytes) { vbtest::WriteBytes(site.filePath(name), bytes); }
    QByteArray bytes(const QString& name) const { return vbtest::ReadBytes(site.filePath(name)); }
    // Each name must match exactly one list entry. The ASSERT only leaves this helper, so the
    // calling test goes on.
    static void select(Form35& dlg, const QStringList& names)
    {
        for (const QString& n : names) {
            const auto found = dlg.File1->findItems(n, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << n.toStdString();
            found.first()->setSelected(true);
        }
    }
};

TEST_F(ReplaceDialogTest, OpensOnTheWebsiteFolderWithItsTextFilesAndTheFirstOption)
{
    Form35 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Multiple File Replace");
    EXPECT_EQ(dlg.Dir1->Path(), site.path());
    EXPECT_EQ(dlg.File1->Path(), site.path());
    EXPECT_EQ(dlg.File1->Pattern(), "*.htm;*.html;*.txt");
    QStringList listed;
    for (int i = 0; i < dlg.File1->ListCount(); ++i)
        listed << dlg.File1->List(i);
    // Notes.TXT is listed despite its upper-case extension while style.css is not, and the order
    // ignores case.
    EXPECT_EQ(listed, (QStringList{"index.htm", "Notes.TXT", "page.html", "zeta.htm"}));
    EXPECT_TRUE(dlg.Option1->isChecked());
    EXPECT_FALSE(dlg.Option2->isChecked());
    EXPECT_EQ(dlg.Option1->text(), "Search All Selected Files");
    EXPECT_EQ(dlg.Option2->text(), "Search all HTML Files In Directory");
    EXPECT_EQ(dlg.Label1->text(), "Find:");
    EXPECT_EQ(dlg.Label2->text(), "Replace With:");
    EXPECT_EQ(dlg.Check1->text(), "Case Sensitive Search");
    EXPECT_FALSE(dlg.Check1->isChecked());
    EXPECT_EQ(dlg.Command1->text(), "&Execute");
    EXPECT_EQ(dlg.Command2->text(), "&Done");
}

TEST_F(ReplaceDialogTest, ExecuteRewritesTheSelectedFilesOrEveryListedOne)
{
    Form35 dlg(host);
    dlg.show();
    // Nothing selected: nothing happens.
    dlg.txtFind->setText("table");
    dlg.txtReplace->setText("DIV");
    dlg.Command1_Click();
    // With Option1 and no selection, Execute starts no run.
    EXPECT_FALSE(dlg.Running());

    select(dlg, {"index.htm", "page.html"});
    dlg.Check1->setChecked(true);
    // Case-sensitive over two selected files: only the lower-case table in index.htm matches, and
    // page.html's "Table" stays.
    dlg.Command1_Click();
    EXPECT_TRUE(dlg.Running());
    EXPECT_FALSE(dlg.Command1->isEnabled());
    EXPECT_TRUE(dlg.cmdStop->isEnabled());
    dlg.WaitUntilDone();
    EXPECT_FALSE(dlg.Running());
    EXPECT_TRUE(dlg.Command1->isEnabled());
    // The bar's maximum is the number of files in the run, and its value counts the files done.
    EXPECT_EQ(dlg.ProgressBar1->value(), 2);
    EXPECT_EQ(dlg.ProgressBar1->maximum(), 2);
    EXPECT_EQ(bytes("index.htm"), "<TABLE><DIV>");
    EXPECT_EQ(bytes("page.html"), "Table");
    EXPECT_EQ(bytes("Notes.TXT"), "table");
    EXPECT_TRUE(dialogs.boxes.empty()); // a run reports nothing unless a file had to be left

    dlg.Check1->setChecked(false);
    // Option2 covers every listed file whether selected or not; Notes.TXT is now changed, while
    // style.css is outside the list.
    dlg.Option2->setChecked(true);
    dlg.Command1_Click();
    dlg.WaitUntilDone();
    EXPECT_EQ(bytes("index.htm"), "<DIV><DIV>");
    EXPECT_EQ(bytes("page.html"), "DIV");
    EXPECT_EQ(bytes("Notes.TXT"), "DIV");
    EXPECT_EQ(bytes("style.css"), "table"); // not listed, not touched
    EXPECT_EQ(bytes("zeta.htm"), "no match");
    EXPECT_TRUE(dlg.isVisible()); // stays open for another run
}

TEST_F(ReplaceDialogTest, FilesThatCannotBeChangedAreNamedAndTheRestAreDone)
{
    // The length of 15 is five letters, four NULs, one 0x01 byte and five letters, which a plain
    // literal would cut at the first NUL.
    put("binary.txt", QByteArray("table\0\0\0\0\x01table", 15));
    Form35 dlg(host);
    dlg.Option2->setChecked(true);
    dlg.txtFind->setText("table");
    dlg.txtReplace->setText("x");
    dlg.Command1_Click();
    // The OK answer is queued before the run ends, for the message box shown when it finishes.
    dialogs.answer(vb::MsgResult::OK);
    dlg.WaitUntilDone();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text,
              "These files could not be read or written and were left as they were:\r\nbinary.txt");
    EXPECT_EQ(bytes("binary.txt"), QByteArray("table\0\0\0\0\x01table", 15));
    EXPECT_EQ(bytes("index.htm"), "<x><x>");
}

TEST_F(ReplaceDialogTest, DoneDuringARunStopsItAndCloses)
{
    // 200 files of 20000 bytes each keep the run going long enough for Done to arrive while it is
    // still working.
    for (int i = 0; i < 200; ++i)
        put(QStringLiteral("f%1.htm").arg(i, 3, 10, QLatin1Char('0')), QByteArray(20000, 'a'));
    Form35 dlg(host);
    dlg.show();
    dlg.Option2->setChecked(true);
    dlg.txtFind->setText("a");
    dlg.txtReplace->setText("b");
    dlg.Command1_Click();
    dlg.Command2_Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Running());
    // Each file was either replaced whole or not at all.
    for (int i = 0; i < 200; ++i) {
        const QByteArray b = bytes(QStringLiteral("f%1.htm").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_TRUE(b == QByteArray(20000, 'a') || b == QByteArray(20000, 'b')) << i;
    }
}

TEST_F(ReplaceDialogTest, ADriveThatIsNotReadySaysSoAndTheListsStayWhereTheyWere)
{
    Form35 dlg(host);
    vbtest::ExpectUnreadyDriveKeepsLists(dlg, dialogs, site.path());
}

// The fixture supplies the main window, the site folder and loadOnSite.
class ReplaceMenuTest : public vbtest::WebsiteToolTest {};

TEST_F(ReplaceMenuTest, TheEditMenuItemOpensItOnThePanelsFolder)
{
    loadOnSite("index.htm", "old");
    QStringList shown;
    // The hook runs while the dialog is modal: it checks the folder and first entry, replaces
    // "OLD" ignoring case, waits, then closes with Done.
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<Form35*>(w);
        ASSERT_TRUE(dlg);
        shown << dlg->File1->Path() << dlg->File1->List(0);
        dlg->Option2->setChecked(true);
        dlg->txtFind->setText("OLD");
        dlg->txtReplace->setText("new");
        dlg->Command1_Click();
        dlg->WaitUntilDone();
        dlg->Command2_Click();
    };
    EXPECT_TRUE(main->Dispatch("mnuFileReplaceItem"));
    // Cleared so that later modal windows in this fixture are not driven by this hook.
    dialogs.onModal = nullptr;
    EXPECT_EQ(shown, (QStringList{site.path(), "index.htm"}));
    EXPECT_EQ(vbtest::ReadBytes(site.filePath("index.htm")), "new");
}

} // namespace
