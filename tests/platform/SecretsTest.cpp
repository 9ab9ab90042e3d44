// The secret store: the password left in the settings file by earlier versions, the choice
// between the desktop keyring and the run-only store, and a real Secret Service where one
// can be started.
#include "platform/SecretStoreDouble.h"
#include "platform/Secrets.h"
#include "platform/Settings.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using vbtest::SecretStoreDouble;

namespace {

bool legacyKeyStored()
{
    for (const QString& key : vb::GetSettingKeys("Veltrane8", "Direct"))
        if (key.compare("FTPPassword", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

struct LegacyCase {
    const char* name;
    const char* storedKey;   // spelling in the file; nullptr: no key
    const char* value;
    bool keyring;
    bool refuse;
    std::optional<QString> held; // already in the store before the first use
    std::optional<QString> inStore;
    bool keyLeft;
};

class LegacySecrets : public ::testing::TestWithParam<LegacyCase> {};

} // namespace

TEST_P(LegacySecrets, MoveIntoTheStoreOnlyWhenItKeepsThemForGood)
{
    const LegacyCase& c = GetParam();
    vbtest::TempSettings settings;
    vb::SaveSetting("Veltrane8", "Direct", "FilePath", "/site");
    if (c.storedKey)
        vb::SaveSetting("Veltrane8", "Direct", c.storedKey, c.value);
    SecretStoreDouble store(c.keyring);
    store.refuseWrites = c.refuse;
    if (c.held)
        (c.keyring ? store.values : store.runOnly).insert(vb::kFtpPasswordKey, *c.held);

    EXPECT_EQ(vb::secrets().read(vb::kFtpPasswordKey), c.inStore);
    EXPECT_EQ(legacyKeyStored(), c.keyLeft);
    EXPECT_EQ(vb::GetSetting("Veltrane8", "Direct", "FilePath"), "/site") << "the rest of the section stays";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacySecrets,
    ::testing::Values(
        LegacyCase{"NoOldKey", nullptr, "", true, false, std::nullopt, std::nullopt, false},
        LegacyCase{"MovedToTheKeyring", "FTPPassword", "s3cret pass", true, false, std::nullopt, QString("s3cret pass"), false},
        LegacyCase{"KeySpelledOtherwise", "ftppassword", "x=y;z", true, false, std::nullopt, QString("x=y;z"), false},
        LegacyCase{"EmptyOldKeyJustGoes", "FTPPassword", "", true, false, std::nullopt, std::nullopt, false},
        // Deleting the key would lose the password at the end of this run.
        LegacyCase{"RunOnlyStoreLeavesTheFile", "FTPPassword", "pw", false, false, std::nullopt, QString("pw"), true},
        LegacyCase{"RefusingKeyringLeavesTheFile", "FTPPassword", "pw", true, true, std::nullopt, QString("pw"), true},
        // The keyring's own password is newer than a stale copy left in the file.
        LegacyCase{"KeyringPasswordWins", "FTPPassword", "stale", true, false, QString("kept"), QString("kept"), false},
        LegacyCase{"RunOnlyPasswordWins", "FTPPassword", "stale", false, false, QString("kept"), QString("kept"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Secrets, EachStoreGetsTheOldPasswordOnItsFirstUseOnly)
{
    vbtest::TempSettings settings;
    vb::SaveSetting("Veltrane8", "Direct", "FTPPassword", "old");
    SecretStoreDouble store;
    EXPECT_EQ(vb::secrets().read(vb::kFtpPasswordKey), QString("old"));
    vb::secrets().write(vb::kFtpPasswordKey, "new");
    // An earlier version writing the file again is not picked up twice in one run.
    vb::SaveSetting("Veltrane8", "Direct", "FTPPassword", "older");
    EXPECT_EQ(vb::secrets().read(vb::kFtpPasswordKey), QString("new"));
    EXPECT_EQ(store.writes, 2);
}

TEST(Secrets, WithoutASessionBusThereIsNoKeyringAndTheReasonSaysSo)
{
    QTemporaryDir runtime;
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QString why;
    EXPECT_EQ(vb::OpenDesktopKeyring(&why), nullptr);
    EXPECT_EQ(why, "there is no session bus");

    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime.path() + "/no-bus").toUtf8());
    EXPECT_EQ(vb::OpenDesktopKeyring(&why), nullptr);
    EXPECT_EQ(why, "the session bus does not answer");

    oldBus.isNull() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS") : qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
    oldRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

TEST(Secrets, TheRunOnlyStoreKeepsWhatItIsGiven)
{
    auto store = vb::MakeSessionSecretStore();
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->read("k"), std::nullopt);
    EXPECT_TRUE(store->write("k", "v"));
    EXPECT_EQ(store->read("k"), QString("v"));
    store->remove("k");
    EXPECT_EQ(store->read("k"), std::nullopt);
}

// Starts a private session bus with an unlocked gnome-keyring in it and runs this same test
// there (marked by VL8_KEYRING_CHILD), where it talks to the keyring through the program's
// own store. Skipped, with the reason, where no such keyring can be started.
TEST(SecretServiceKeyring, RealServiceKeepsThePasswordAcrossStores)
{
    if (qEnvironmentVariableIsSet("VL8_KEYRING_CHILD")) {
        vbtest::TempSettings settings;
        vb::SaveSetting("Veltrane8", "Direct", "FTPPassword", "from the old file");
        QString why;
        std::unique_ptr<vb::SecretStore> probe = vb::OpenDesktopKeyring(&why);
        if (!probe) {
            std::cout << "NO-SERVICE: " << why.toStdString() << std::endl;
            GTEST_SKIP() << why.toStdString();
        }
        // The program's own store is the keyring, and takes the old password from the file.
        vb::SecretStore& store = vb::secrets();
        ASSERT_TRUE(store.persistent());
        EXPECT_EQ(store.read(vb::kFtpPasswordKey), QString("from the old file"));
        EXPECT_FALSE(legacyKeyStored());
        const QString password = QString::fromUtf8("p\xC3\xA4ss w=rd;\"1\"");
        ASSERT_TRUE(store.write(vb::kFtpPasswordKey, password));
        // A store opened afresh reads what the service keeps, not what this one remembers.
        std::unique_ptr<vb::SecretStore> other = vb::OpenDesktopKeyring();
        ASSERT_TRUE(other);
        EXPECT_EQ(other->read(vb::kFtpPasswordKey), password);
        other->remove(vb::kFtpPasswordKey);
        EXPECT_EQ(store.read(vb::kFtpPasswordKey), std::nullopt);
        return;
    }

    const QString runSession = QStandardPaths::findExecutable("dbus-run-session");
    const QString keyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
    if (runSession.isEmpty() || keyring.isEmpty())
        GTEST_SKIP() << "no Secret Service can be started here: dbus-run-session and "
                        "gnome-keyring-daemon are not both installed";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath("data");
    QDir(home.path()).mkpath("run");
    QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VL8_KEYRING_CHILD", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("GNOME_KEYRING_CONTROL");

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // A throwaway keyring in the temporary home: given a password on its standard input the
    // daemon creates the login keyring unlocked, so nothing prompts.
    const QString script = QStringLiteral(
        "printf 'throwaway' | \"$1\" --unlock --components=secrets >/dev/null 2>&1; "
        "exec \"$0\" --gtest_filter=SecretServiceKeyring.RealServiceKeepsThePasswordAcrossStores");
    child.start(runSession, {"--", "sh", "-c", script, QCoreApplication::applicationFilePath(), keyring});
    ASSERT_TRUE(child.waitForStarted(10000)) << "dbus-run-session did not start";
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(5000);
        FAIL() << "the keyring session did not end within a minute";
    }
    const QString output = QString::fromUtf8(child.readAll());
    const int marker = output.indexOf("NO-SERVICE: ");
    if (marker >= 0)
        GTEST_SKIP() << "no Secret Service could be started here: "
                     << output.mid(marker + 12).section('\n', 0, 0).toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
