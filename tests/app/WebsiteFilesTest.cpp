/*
 * Checks the rules that decide what a website file opens as, which picture names get their size
 * probed, and how a file is renamed inside its folder. ClassifyWebsiteFile is driven by a table of
 * names, each paired with whether a document is open, and by a few direct calls that vary the
 * stored picture types. RenameWebsiteFile is exercised on real files in a temporary folder made
 * fresh for each test.
 */
#include "app/WebsiteFiles.h"
#include "platform/PictureSize.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The picture types a host would store; .wrl is among them, so a world file counts as a picture in
// the table below.
const QStringList kBuiltInTypes{".bmp", ".jpg", ".gif", ".png", ".wrl"};

// One table row: the name passed to ClassifyWebsiteFile, whether a document is open, and the kind
// it must return.
struct KindCase {
    const char* name;
    bool documentOpen;
    WebsiteFileKind expected;
};

// Lets gtest name a failing row by its file name and document state rather than by raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name << (c.documentOpen ? " with a document open" : " with none open");
}

class ClassifyTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClassifyTest, OpensEachFileByItsKind)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(ClassifyWebsiteFile(QString::fromUtf8(c.name), kBuiltInTypes, c.documentOpen),
              c.expected)
        << c.name;
}

using K = WebsiteFileKind;
// The rows fix the classifier's order: the exact name caching.htm is refused in either state,
// document types match in any case and need no open document, and notes.TXT.old is still a
// document. Pictures and sounds yield Nothing when no document is open, and a.gif.wav is a
// picture.
INSTANTIATE_TEST_SUITE_P(Names, ClassifyTest, ::testing::Values(
    KindCase{"caching.htm", true, K::CachingFile},
    KindCase{"caching.htm", false, K::CachingFile},
    KindCase{"CACHING.HTM", true, K::Document},  // the refusal respects case
    KindCase{"index.htm", false, K::Document},   // documents open without one open
    KindCase{"page.HTML", true, K::Document},
    KindCase{"notes.TXT.old", true, K::Document},
    KindCase{"style.CSS", true, K::Document},
    KindCase{"app.hta", true, K::Document},
    KindCase{"default.asp", true, K::Document},
    KindCase{"feed.xml", true, K::Document},
    KindCase{"logo.gif", true, K::Picture},
    KindCase{"logo.gif", false, K::Nothing},
    KindCase{"movie.wrl", true, K::Picture},
    KindCase{"song.mid", true, K::Sound},
    KindCase{"song.mid", false, K::Nothing},
    KindCase{"clip.WAV", true, K::Sound},
    KindCase{"a.gif.wav", true, K::Picture},     // pictures are looked for first
    KindCase{"archive.zip", true, K::Nothing},
    KindCase{"README", true, K::Nothing}));

TEST(ClassifyTypes, FollowsTheStoredPictureTypesAndSkipsEmptyOnes)
{
    // A type outside the built-in list classifies as a picture once the host stores it.
    EXPECT_EQ(ClassifyWebsiteFile("photo.tif", {".tif"}, true), WebsiteFileKind::Picture);
    // With no stored types even .gif falls through to Nothing, so picture detection rests on the
    // list alone.
    EXPECT_EQ(ClassifyWebsiteFile("logo.gif", {}, true), WebsiteFileKind::Nothing);
    // An empty entry in the list must not match every name.
    EXPECT_EQ(ClassifyWebsiteFile("archive.zip", {""}, true), WebsiteFileKind::Nothing);
}

// Only .gif, .jpg and .bmp, in any case, ask for a size probe; .png and .wrl are picture types but
// get none.
TEST(PictureSizeProbe, OnlyForGifJpgAndBmp)
{
    for (const char* yes : {"a.gif", "B.JPG", "c.bmp"})
        EXPECT_TRUE(WantsPictureSize(yes)) << yes;
    for (const char* no : {"movie.wrl", "d.png", "e.jpeg"})
        EXPECT_FALSE(WantsPictureSize(no)) << no;
}

// Writes and reads files in a temporary folder that is removed when the fixture is destroyed.
class RenameTest : public ::testing::Test {
protected:
    void write(const QString& name, const QByteArray& content)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray read(const QString& name)
    {
        QFile f(dir.filePath(name));
        // Returns a marker for an absent file so that a missing file cannot pass for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

TEST_F(RenameTest, RenamesWithinTheFolder)
{
    write("old.htm", "one");
    // The new name may contain a space.
    EXPECT_EQ(RenameWebsiteFile(dir.path(), "old.htm", "new name.htm"), RenameResult::Renamed);
    EXPECT_EQ(read("new name.htm"), "one");
    EXPECT_FALSE(QFile::exists(dir.filePath("old.htm")));
}

TEST_F(RenameTest, NeverOverwritesAnExistingFile)
{
    write("a.htm", "first");
    write("b.htm", "second");
    // NameTaken leaves the contents of both files as they were.
    EXPECT_EQ(RenameWebsiteFile(dir.path(), "a.htm", "b.htm"), RenameResult::NameTaken);
    EXPECT_EQ(read("a.htm"), "first");
    EXPECT_EQ(read("b.htm"), "second");
}

TEST_F(RenameTest, RefusesANameWithAFolder)
{
    write("a.htm", "first");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // A subfolder path, a parent reference and an absolute path are all NotAName, even though sub
    // exists.
    for (const char* name : {"sub/a.htm", "../a.htm", "/tmp/a.htm"}) {
        EXPECT_EQ(RenameWebsiteFile(dir.path(), "a.htm", name), RenameResult::NotAName) << name;
    }
    EXPECT_EQ(read("a.htm"), "first");
    EXPECT_FALSE(QFile::exists(dir.filePath("sub/a.htm")));
}

TEST_F(RenameTest, AMissingFileFails)
{
    // A missing source reports Failed, which is distinct from NameTaken and NotAName.
    EXPECT_EQ(RenameWebsiteFile(dir.path(), "gone.htm", "b.htm"), RenameResult::Failed);
}

} // namespace
