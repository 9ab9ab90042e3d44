#include "platform/Universal.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct HexCase {
    long long value;
    const char* expected;
};

void PrintTo(const HexCase& c, std::ostream* os) { *os << c.value; }

class ColorToHtmlHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorToHtmlHexTest, ReversesTheBytePairs)
{
    EXPECT_EQ(ColorToHtmlHex(GetParam().value), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Values, ColorToHtmlHexTest, ::testing::Values(
    HexCase{0, "#000000"},
    HexCase{255, "#FF0000"},          // pure red
    HexCase{65280, "#00FF00"},        // pure green
    HexCase{16711680, "#0000FF"},     // pure blue
    HexCase{0x12ABEF, "#EFAB12"},
    HexCase{0x0A0B0C, "#0C0B0A"},     // leading zero restored before slicing
    HexCase{1, "#010000"},
    HexCase{0xFFFFFF, "#FFFFFF"},
    HexCase{-1, "#FFFFFF"},           // eight F digits, the first six taken
    HexCase{0x8000000F, "#000080"})); // a system colour: sliced from its leading digits

struct JoinCase {
    const char* folder;
    const char* file;
    const char* expected;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.folder << " + " << c.file; }

class JoinFolderFileTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinFolderFileTest, AddsOneSeparatorExceptAtTheRoot)
{
    const JoinCase& c = GetParam();
    EXPECT_EQ(JoinFolderFile(QString::fromUtf8(c.folder), QString::fromUtf8(c.file)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, JoinFolderFileTest, ::testing::Values(
    JoinCase{"/", "index.htm", "/index.htm"},
    JoinCase{"/home/ann/site", "index.htm", "/home/ann/site/index.htm"},
    JoinCase{"/srv", "caching.htm", "/srv/caching.htm"},
    JoinCase{"/home/ann/my site", "a b.htm", "/home/ann/my site/a b.htm"},
    JoinCase{"/abc", "x", "/abc/x"})); // three characters long, but not the root

TEST(GetWindowsDir, NamesTheFolderOfTheDesktopsPrograms)
{
    // Callers append "/" and a program name, as the accessories do.
    EXPECT_TRUE(QFile::exists(GetWindowsDir() + "/sh"));
    EXPECT_FALSE(GetWindowsDir().endsWith('/'));
}

} // namespace
