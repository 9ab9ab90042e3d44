/*
 * Tests the preview helpers. PreviewPage appends a scroll script to a document. PreviewScrollValue
 * picks the offset to restore from what the pane reported. PreviewCachePath names the cache file
 * inside a website folder, and WritePreviewCache writes it. The cache tests work in a
 * QTemporaryDir and read the file back byte for byte.
 */
#include "editor/PreviewPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantList>
#include "support/Files.h"

#include <gtest/gtest.h>

namespace {

// The script expected after every previewed document. After 5 ms it calls ScrollStart, which
// scrolls the window to vertical offset n.
QString Tail(int n)
{
    return QStringLiteral("<SCRIPT language=\"Javascript\">\r\n"
                          "setTimeout('ScrollStart()',5)\r\n"
                          "function ScrollStart() {\r\n"
                          "window.scrollTo(0,%1)\r\n"
                          "}</SCRIPT>\r\n")
        .arg(n);
}


} // namespace

TEST(PreviewPage, DocumentFollowedByScrollScript)
{
    struct Case {
        QString document;
        int scroll;
        QString expected;
    };
    // The page is the document, one CRLF, then Tail. For example, "<P>long</P>" with 1234 gives
    // "<P>long</P>\r\n" followed by the script scrolling to 1234. A null document still gets the
    // CRLF.
    const Case cases[] = {
        {"<HTML>\r\n<BODY>Hi</BODY>\r\n</HTML>", 0,
         "<HTML>\r\n<BODY>Hi</BODY>\r\n</HTML>\r\n" + Tail(0)},
        {"<P>long</P>", 1234, "<P>long</P>\r\n" + Tail(1234)},
        // The document is taken as it is: trailing line ends and markup are not touched.
        {"<P>x</P>\r\n\r\n", 7, "<P>x</P>\r\n\r\n\r\n" + Tail(7)},
        {QString(), 15, "\r\n" + Tail(15)},
        {"caf\u00e9 <I>\u00e0</I>", 32767, "caf\u00e9 <I>\u00e0</I>\r\n" + Tail(32767)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewPage(c.document, c.scroll), c.expected) << c.document.toStdString();
}

// shown is a two-item list of the pane's title and scroll offset. The manual's exact title forces
// 0, while a lowercase title or one with a trailing blank keeps the offset, so the comparison is
// exact. A missing title keeps the offset. A null offset, no list at all, or a blank pane gives 0.
TEST(PreviewPage, ScrollValueFromWhatThePaneShowed)
{
    struct Case {
        const char* name;
        QVariant shown;
        int expected;
    };
    const Case cases[] = {
        {"document scrolled", QVariantList{QStringLiteral("My page"), 420}, 420},
        {"fractional offset", QVariantList{QStringLiteral(""), 99.0}, 99},
        {"manual starts at the top", QVariantList{QStringLiteral("Veltrane 8.0 Manual"), 880}, 0},
        {"title compared with case", QVariantList{QStringLiteral("veltrane 8.0 manual"), 880},
         880},
        {"title with a blank more", QVariantList{QStringLiteral("Veltrane 8.0 Manual "), 5}, 5},
        {"unreadable title keeps the offset", QVariantList{QVariant(), 300}, 300},
        {"no body", QVariantList{QStringLiteral("x"), QVariant::fromValue(nullptr)}, 0},
        {"nothing readable", QVariant(), 0},
        {"blank pane", QVariantList{QStringLiteral(""), 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewScrollValue(c.shown), c.expected) << c.name;
}

TEST(PreviewPage, CachePathInTheWebsiteFolder)
{
    // The path is the folder plus "/caching.htm". The root folder gets no doubled slash, and a
    // space in the folder name is kept.
    EXPECT_EQ(PreviewCachePath("/"), "/caching.htm");
    EXPECT_EQ(PreviewCachePath("/home/ann/site"), "/home/ann/site/caching.htm");
    EXPECT_EQ(PreviewCachePath("/home/ann/my site"), "/home/ann/my site/caching.htm");
}

TEST(PreviewPage, CacheWriteReplacesOldPageExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("caching.htm");
    // A shorter page written after a longer one must leave no trailing bytes of the old one. The
    // file holds the UTF-8 encoding of the text.
    ASSERT_TRUE(WritePreviewCache(path, "a much longer first page\r\n"));
    ASSERT_TRUE(WritePreviewCache(path, "<P>\u00e9</P>\r\n"));
    EXPECT_EQ(vbtest::ReadBytes(path), QByteArray("<P>\xc3\xa9</P>\r\n"));
}

// caching.htm is made a symbolic link to another file. Writing must replace the link with a
// regular file and leave the link's target unchanged.
TEST(PreviewPage, CacheWriteReplacesAPlantedLinkInsteadOfFollowingIt)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath("important.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    const QString path = dir.filePath("caching.htm");
    ASSERT_TRUE(QFile::link(victim, path));
    ASSERT_TRUE(WritePreviewCache(path, "<P>page</P>"));
    EXPECT_EQ(vbtest::ReadBytes(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(vbtest::ReadBytes(path), QByteArray("<P>page</P>"));

    // A link to nowhere is replaced too, and creates nothing where it pointed.
    const QString nowhere = dir.filePath("created-by-link.htm");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(nowhere, path));
    // The dangling link points at a file that does not exist. Writing must neither create that
    // file nor fail.
    ASSERT_TRUE(WritePreviewCache(path, "x"));
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(vbtest::ReadBytes(path), QByteArray("x"));
}

TEST(PreviewPage, CacheWriteIntoMissingFolderFails)
{
    QTemporaryDir dir;
    QString error;
    // The parent folder does not exist, so the write returns false and fills the optional error
    // string.
    EXPECT_FALSE(WritePreviewCache(dir.filePath("gone/caching.htm"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}
