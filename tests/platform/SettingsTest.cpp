#include "platform/Settings.h"
#include "support/TestDoubles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vb;

TEST(Settings, DefaultsWhenAbsentAndValuesKeptExactly)
{
    vbtest::TempSettings temp;
    EXPECT_EQ(GetSetting("Vx8", "Extras", "UseIE"), QString());
    EXPECT_EQ(GetSetting("Vx8", "Extras", "RegAdded", "False"), "False");
    SaveSetting("Vx8", "Extras", "UseIE", "Yes");
    SaveSetting("Veltrane8", "Custom", "10", "<B>a, b</B>\r\n=x");
    EXPECT_EQ(GetSetting("Vx8", "Extras", "UseIE"), "Yes");
    EXPECT_EQ(GetSetting("Veltrane8", "Custom", "10"), "<B>a, b</B>\r\n=x");
    EXPECT_TRUE(QFile::exists(temp.folder() + "/veltrane/Vx8.conf"));
    EXPECT_TRUE(QFile::exists(temp.folder() + "/veltrane/Veltrane8.conf"));
}

TEST(Settings, SectionsAndKeysMatchWithoutCase)
{
    vbtest::TempSettings temp;
    SaveSetting("Veltrane8", "Settings", "LowerCase", "True");
    EXPECT_EQ(GetSetting("Veltrane8", "settings", "lowercase"), "True");
    SaveSetting("Veltrane8", "SETTINGS", "LOWERCASE", "False");
    EXPECT_EQ(GetSetting("Veltrane8", "Settings", "LowerCase"), "False");
    // A value is compared exactly by callers; the store must not change its case.
    SaveSetting("Veltrane8", "Startup", "ShowStart", "YES");
    EXPECT_EQ(GetSetting("Veltrane8", "Startup", "ShowStart", "yes"), "YES");
}

TEST(Settings, DeleteKeySectionAndApplication)
{
    vbtest::TempSettings temp;
    SaveSetting("Veltrane8", "Graphics", "Count", "2");
    SaveSetting("Veltrane8", "Graphics", "0", ".png");
    SaveSetting("Veltrane8", "Colors", "Tables", "1");
    SaveSetting("Vx8", "Previous", "Top", "5");
    SaveSetting("Veltrane8", "General", "x", "1");
    DeleteSetting("Veltrane8", "graphics", "COUNT");
    EXPECT_EQ(GetSetting("Veltrane8", "Graphics", "Count", "-1"), "-1");
    EXPECT_EQ(GetSetting("Veltrane8", "Graphics", "0"), ".png");
    DeleteSetting("Veltrane8", "Graphics");
    EXPECT_EQ(GetSetting("Veltrane8", "Graphics", "0", "none"), "none");
    EXPECT_EQ(GetSetting("Veltrane8", "General", "x"), "1");
    DeleteSetting("Veltrane8");
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "Tables", "d"), "d");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Top"), "5");
}

TEST(Settings, ValTakesTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {{"7", 7}, {" 8.5", 8.5}, {"-1", -1}, {"12abc", 12}, {"abc", 0},
                          {"", 0}, {"1e3", 1000}, {"1e", 1}, {".5", 0.5}, {"+3", 3}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

// A settings folder that is a file (or cannot be written) is reported with its path.
TEST(Settings, AStoreThatCannotBeWrittenIsReported)
{
    vbtest::TempSettings temp;
    QString why;
    EXPECT_TRUE(vb::SettingsWritable(&why)) << why.toStdString();
    QDir(vb::SettingsFolder()).removeRecursively();
    QFile file(vb::SettingsFolder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(vb::SettingsWritable(&why));
    EXPECT_EQ(why, "\"" + vb::SettingsFolder() + "\" is a file, not a folder.");
    QFile::remove(vb::SettingsFolder());
}

// Settings are read at each use: a file changed by something else (another copy of the
// program, the user's editor) is seen at the next read, even when its size stays the same
// and it is changed within the same second; a file removed gives the defaults again.
TEST(Settings, AFileChangedOnDiskIsReadAgain)
{
    vbtest::TempSettings temp;
    SaveSetting("Veltrane8", "Colors", "ForeColor", "255");
    ASSERT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "255");
    const QString path = SettingsFile("Veltrane8");
    auto writeFile = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    writeFile("[Colors]\nForeColor=128\nOnOff=True\n");
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "128");
    EXPECT_EQ(GetSetting("Veltrane8", "colors", "onoff", "False"), "True");
    writeFile("[Colors]\nForeColor=129\nOnOff=True\n"); // same size, at once
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "129");
    EXPECT_EQ(GetSettingKeys("Veltrane8", "Colors"), (QStringList{"ForeColor", "OnOff"}));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "0");
    EXPECT_TRUE(GetSettingKeys("Veltrane8", "Colors").isEmpty());
    SaveSetting("Veltrane8", "Colors", "ForeColor", "7");
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "7");
}

// A file whose time lies in the future (copied with its times kept) is read, and a later
// change to it is still seen.
TEST(Settings, AFileDatedInTheFutureIsReadAndItsChangesSeen)
{
    vbtest::TempSettings temp;
    SaveSetting("Veltrane8", "Colors", "ForeColor", "255");
    const QString path = SettingsFile("Veltrane8");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Colors]\nForeColor=128\n");
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "128");
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "128");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Colors]\nForeColor=129\n");
    }
    EXPECT_EQ(GetSetting("Veltrane8", "Colors", "ForeColor", "0"), "129");
}
