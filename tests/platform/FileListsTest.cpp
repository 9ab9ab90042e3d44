/*
 * Tests for the file and folder list widgets against a temporary folder. FileList lists the
 * folder's files that match its pattern and keeps the chosen files across a Refresh by file name.
 * FolderList shows the path from the root down to the current folder and its subfolders, and emits
 * Change only when the folder really changes.
 */
#include "platform/FileLists.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Folder : ::testing::Test {
    QTemporaryDir dir;
    // Creates an empty file. The ASSERT stops the calling test if the file cannot be written.
    void touch(const QString& name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static QStringList names(const FileList& list)
    {
        QStringList n;
        for (int i = 0; i < list.ListCount(); ++i)
            n << list.List(i);
        return n;
    }
};

TEST_F(Folder, APatternListsMatchingNamesInAnyCaseAndNoFolders)
{
    // The hidden file and the folder named sub.htm must not appear, even though both match the htm
    // pattern. Names sort regardless of case, so "a.htm" comes before "b.HTM".
    for (const char* n : {"b.HTM", "a.htm", "c.html", "notes.txt", "style.css", ".hidden.htm"})
        touch(n);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.htm"));
    FileList list;
    EXPECT_EQ(list.Pattern(), "*.*");
    ASSERT_TRUE(list.setPath(dir.path()));
    EXPECT_EQ(names(list), (QStringList{"a.htm", "b.HTM", "c.html", "notes.txt", "style.css"}));
    // Several patterns are separated by semicolons; css no longer matches.
    list.setPattern("*.htm;*.html;*.txt");
    EXPECT_EQ(names(list), (QStringList{"a.htm", "b.HTM", "c.html", "notes.txt"}));
    EXPECT_EQ(list.FullPath(0), dir.filePath("a.htm"));
    // A folder that does not exist is refused, and the previous path is kept.
    EXPECT_FALSE(list.setPath(dir.filePath("missing")));
    EXPECT_EQ(list.Path(), dir.path());
}

TEST_F(Folder, ARefreshKeepsEveryChosenFileStillThere)
{
    for (const char* n : {"a.htm", "b.htm", "c.htm", "d.htm"})
        touch(n);
    // The second argument makes this the list where several files can be chosen at once.
    FileList several(nullptr, true);
    ASSERT_TRUE(several.setPath(dir.path()));
    several.show();
    // Each click toggles one file, the others stay chosen.
    for (int row : {0, 2, 3, 3})
        QTest::mouseClick(several.viewport(), Qt::LeftButton, {},
                          several.visualItemRect(several.item(row)).center());
    EXPECT_TRUE(several.Selected(0));
    EXPECT_FALSE(several.Selected(1));
    EXPECT_TRUE(several.Selected(2));
    EXPECT_FALSE(several.Selected(3));
    // A right click chooses nothing where several files can be chosen.
    QTest::mouseClick(several.viewport(), Qt::RightButton, {}, several.visualItemRect(several.item(1)).center());
    EXPECT_FALSE(several.Selected(1));

    ASSERT_TRUE(QFile::remove(dir.filePath("a.htm")));
    touch("0.htm");
    // a.htm was chosen and is now gone, and the new 0.htm takes row 0. Only the surviving chosen
    // file, c.htm, stays chosen.
    ASSERT_TRUE(several.Refresh());
    EXPECT_EQ(names(several), (QStringList{"0.htm", "b.htm", "c.htm", "d.htm"}));
    QStringList chosen;
    for (int i = 0; i < several.ListCount(); ++i)
        if (several.Selected(i))
            chosen << several.List(i);
    EXPECT_EQ(chosen, QStringList{"c.htm"});

    FileList one;
    ASSERT_TRUE(one.setPath(dir.path()));
    one.show();
    // In the single-choice list a right click makes that row the current file.
    QTest::mouseClick(one.viewport(), Qt::RightButton, {}, one.visualItemRect(one.item(2)).center());
    EXPECT_EQ(one.FileName(), "c.htm"); // the pop-up's file
    EXPECT_EQ(one.ListIndex(), 2);
    touch("1.htm");
    // 1.htm sorts before c.htm, so the current file moves from index 2 to 3 and keeps its name.
    ASSERT_TRUE(one.Refresh());
    EXPECT_EQ(one.FileName(), "c.htm");
    EXPECT_EQ(one.ListIndex(), 3);
}

TEST_F(Folder, TheFolderListShowsTheWayDownAndRunsChangeOnlyWhenItMoves)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("site/pages"));
    FolderList folders;
    QSignalSpy change(&folders, &FolderList::Change);
    ASSERT_TRUE(folders.setPath(dir.filePath("site")));
    // The same folder written with a trailing slash counts as no move, so Change has fired only
    // once.
    ASSERT_TRUE(folders.setPath(dir.filePath("site/")));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(folders.Path(), dir.filePath("site"));
    // Items hold their full paths in UserRole: the root first, then the current folder, then its
    // subfolders last.
    EXPECT_EQ(folders.item(0)->data(Qt::UserRole).toString(), "/");
    EXPECT_EQ(folders.currentItem()->data(Qt::UserRole).toString(), dir.filePath("site"));
    EXPECT_EQ(folders.item(folders.count() - 1)->data(Qt::UserRole).toString(), dir.filePath("site/pages"));
    EXPECT_FALSE(folders.setPath(dir.filePath("missing")));
    EXPECT_EQ(change.count(), 1);
}

} // namespace
