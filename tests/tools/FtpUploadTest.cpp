/*
 * Tests the FTP upload: first the free functions that normalise the folder box and build the
 * remote path and the ftp address, then the frmUpload dialog against a loopback FTP server. The
 * dialog checks its inputs, disables them and uploads the selected files one after another on its
 * timer, tracking its place in UploadIndex. It ends with either a completion box that closes it or
 * an error box that leaves it open, with its inputs enabled and the index back at -1. Tests drive
 * the event loop themselves until a message box appears. The last test fills the dialog from
 * settings and a secret store double.
 */
#include "platform/FileLists.h"
#include "tools/FtpTransfer.h"
#include "tools/FtpUploadDialog.h"

#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "app/WebsitePanel.h"
#include "platform/Secrets.h"
#include "platform/Settings.h"
#include "support/DialogTest.h"
#include "support/Files.h"
#include "tools/WebsiteToolFixture.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "tools/LoopbackFtpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A folder gets one leading and one trailing slash, an empty box stays empty and a lone slash
// stays as it is. The file name then follows a further slash, so a non-empty folder gives a double
// slash.
TEST(FtpPaths, TheFolderBoxIsNormalisedOnceAndTheNameFollowsASlash)
{
    const struct { const char* typed; const char* folder; const char* remote; } cases[] = {
        {"pub", "/pub/", "/pub//page.htm"},
        {"/pub", "/pub/", "/pub//page.htm"},
        {"pub/", "/pub/", "/pub//page.htm"},
        {"/pub/", "/pub/", "/pub//page.htm"},
        {"/", "/", "//page.htm"},
        {"", "", "/page.htm"},
        {"a b/c", "/a b/c/", "/a b/c//page.htm"},
    };
    for (const auto& c : cases) {
        const QString folder = NormalizeRemoteFolder(c.typed);
        EXPECT_EQ(folder, c.folder) << c.typed;
        EXPECT_EQ(NormalizeRemoteFolder(folder), folder) << "a second normalisation changes nothing";
        EXPECT_EQ(RemoteFilePath(folder, "page.htm"), c.remote) << c.typed;
    }
}

// Addresses trim blanks, drop an ftp scheme in any case and a trailing slash, keep a port and a
// bracketed IPv6 host, and percent-encode each path segment. The leading slash of the remote path
// becomes %2F while later slashes stay, so a double slash keeps an empty segment.
TEST(FtpPaths, AddressesEncodeEverySegmentAndRefuseWhatIsNoServer)
{
    const struct { const char* server; const char* remote; const char* url; } cases[] = {
        {"ftp.example.org", "/page.htm", "ftp://ftp.example.org/%2Fpage.htm"},
        {"  ftp.example.org  ", "/pub//page.htm", "ftp://ftp.example.org/%2Fpub//page.htm"},
        {"ftp://ftp.example.org/", "//page.htm", "ftp://ftp.example.org/%2F/page.htm"},
        {"FTP://127.0.0.1:2121", "/my page.htm", "ftp://127.0.0.1:2121/%2Fmy%20page.htm"},
        {"[::1]:21", "/a%b#c?.htm", "ftp://[::1]:21/%2Fa%25b%23c%3F.htm"},
        {"ftp.example.org", "/caf\xc3\xa9.htm", "ftp://ftp.example.org/%2Fcaf%C3%A9.htm"},
        {"ftp.example.org", "/../up.htm", "ftp://ftp.example.org/%2F../up.htm"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> url = FtpUploadUrl(QString::fromUtf8(c.server), QString::fromUtf8(c.remote));
        ASSERT_TRUE(url) << c.server << " " << c.remote;
        EXPECT_EQ(*url, c.url);
    }
    // No address is given for a server that is empty, names another scheme, or carries user info,
    // a path, a query or a blank. The same goes for any control character in the server or the
    // path.
    const struct { const char* server; const char* remote; } refused[] = {
        {"", "/page.htm"},
        {"http://example.org", "/page.htm"},
        {"ann:pw@example.org", "/page.htm"},
        {"ftp://ann@example.org", "/page.htm"},
        {"example.org/pub", "/page.htm"},
        {"example.org?x", "/page.htm"},
        {"exa mple.org", "/page.htm"},
        {"example.org\r\nQUIT", "/page.htm"},
        {"example.org", "/page\r\nDELE x.htm"},
        {"example.org", "/tab\there.htm"},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(FtpUploadUrl(r.server, r.remote)) << r.server << " " << r.remote;
}

// A port on which nothing listens.
int ClosedPort()
{
    // Listening on port 0 lets the system choose a free port; closing it straight away leaves a
    // port number with no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

class UploadTest : public vbtest::DialogTest {
protected:
    QTemporaryDir site;
    // Each open() replaces the previous dialog.
    std::unique_ptr<frmUpload> dlg;

    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = vbtest::WriteBytes(site.filePath(name), bytes);
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }

    frmUpload& open(const QString& server, const QString& user = "ann",
                    const QString& password = "s3cret pass")
    {
        // The website folder is set before construction so that File1 lists the site.
        host.websiteFolder = site.path();
        dlg = std::make_unique<frmUpload>(host);
        dlg->txtServer->setText(server);
        dlg->txtUserName->setText(user);
        dlg->txtpassword->setText(password);
        dlg->TimFiler->setInterval(15); // the rhythm, quicker
        dlg->show();
        return *dlg;
    }

    void select(const QStringList& names)
    {
        for (const QString& n : names) {
            const auto found = dlg->File1->findItems(n, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << n.toStdString();
            found.first()->setSelected(true);
        }
    }

    // Runs the upload until a message box has been shown; the status texts seen on the way.
    QStringList runUntilBox(int seconds = 30)
    {
        QStringList statuses;
        // Counting boxes from here means a box from an earlier run does not end the wait.
        const size_t before = dialogs.boxes.size();
        // The OK is queued before the click so that the box returns without blocking.
        dialogs.answer(vb::MsgResult::OK);
        dlg->cmdUpload_Click();
        QDeadlineTimer deadline(seconds * 1000);
        while (dialogs.boxes.size() == before && !deadline.hasExpired()) {
            // Only changes of status are recorded, so a text held across many polls appears once.
            if (statuses.isEmpty() || statuses.last() != dlg->lblStatus->text())
                statuses << dlg->lblStatus->text();
            // The upload advances on timer and socket events, so the loop must process events for
            // it to make progress.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        EXPECT_GT(dialogs.boxes.size(), before) << "no message within " << seconds << " s";
        return statuses;
    }

    QString lastBox() const { return dialogs.boxes.empty() ? QString() : dialogs.boxes.back().text; }

    // All five inputs are disabled while sending, so this tells whether the dialog is back at
    // rest.
    bool inputsEnabled() const
    {
        return dlg->File1->isEnabled() && dlg->txtUserName->isEnabled() && dlg->txtpassword->isEnabled()
               && dlg->txtServer->isEnabled() && dlg->txtDirectory->isEnabled();
    }
};

TEST_F(UploadTest, MissingAnswersAndAnEmptyFolderStopBeforeAnythingIsSent)
{
    put("page.htm", "x");
    const struct { const char* server; const char* user; const char* password; } cases[] = {
        {"", "ann", "pw"}, {"127.0.0.1", "", "pw"}, {"127.0.0.1", "ann", ""},
    };
    // An empty server, user or password each stop the upload before the timer starts, leaving
    // UploadIndex at -1.
    for (const auto& c : cases) {
        open(c.server, c.user, c.password);
        select({"page.htm"});
        runUntilBox(1);
        EXPECT_EQ(lastBox(), "User Name, Password, or Server not entered.");
        EXPECT_TRUE(inputsEnabled());
        EXPECT_EQ(dlg->UploadIndex, -1);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(dlg->TimFiler->isActive());
    }
    // A site folder with no files is reported before any connection is made.
    QTemporaryDir empty;
    host.websiteFolder = empty.path();
    frmUpload none(host);
    none.txtServer->setText("127.0.0.1");
    none.txtUserName->setText("ann");
    none.txtpassword->setText("pw");
    dialogs.answer(vb::MsgResult::OK);
    none.cmdUpload_Click();
    EXPECT_EQ(lastBox(), "No files to upload.");
    EXPECT_TRUE(none.txtServer->isEnabled());
}

TEST_F(UploadTest, WithNothingSelectedTheUploadCompletesAtOnceAndCloses)
{
    put("page.htm", "x");
    // Nothing listens on this port, so a completed upload shows that with no selection no
    // connection is attempted.
    open(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
    runUntilBox(1);
    EXPECT_EQ(lastBox(), "Upload Completed");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->UploadIndex, -1);
}

TEST_F(UploadTest, SelectedFilesArriveWholeInListOrderUnderTheNormalisedFolder)
{
    vbtest::LoopbackFtpServer server({.folders = {"pub"}});
    ASSERT_TRUE(server.ok());
    // Each byte is i * 7 + i / 251 truncated to a char, a pattern that varies along the file, so a
    // shifted or repeated block would not compare equal.
    QByteArray big(300000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + i / 251);
    put("a page.htm", "<HTML>blanks in the name</HTML>\r\n");
    put("b.bin", big);
    put("c.htm", "");
    put("skipped.htm", "not selected");
    open(server.address());
    // The files are selected in the order c, a, b, but the checks below expect list order a, b, c.
    select({"c.htm", "a page.htm", "b.bin"});
    dlg->txtDirectory->setText("pub");
    const QStringList statuses = runUntilBox();
    EXPECT_EQ(lastBox(), "Upload Completed");
    // The folder box is rewritten in its normalised form.
    EXPECT_EQ(dlg->txtDirectory->text(), "/pub/");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(server.bytes("pub/a page.htm"), "<HTML>blanks in the name</HTML>\r\n");
    EXPECT_EQ(server.bytes("pub/b.bin"), big);
    EXPECT_EQ(server.bytes("pub/c.htm"), "");
    // <missing> is what the loopback server reports for a file it never received.
    EXPECT_EQ(server.bytes("pub/skipped.htm"), "<missing>");
    // One after the other, in the list's order, each announced while it went out.
    QStringList sending = statuses.filter("SENDING ");
    // A status can come back after others, so the remaining repeats are dropped before comparing
    // order.
    sending.removeDuplicates();
    EXPECT_EQ(sending, (QStringList{"SENDING a page.htm", "SENDING b.bin", "SENDING c.htm"}));
    const QByteArray log = server.log();
    const qsizetype a = log.indexOf("a page.htm"), b = log.indexOf("b.bin"), c = log.indexOf("c.htm");
    EXPECT_TRUE(a >= 0 && a < b && b < c) << log.toStdString();
    // The password went to the server only.
    for (const auto& box : dialogs.boxes)
        EXPECT_FALSE(box.text.contains("s3cret"));
}

TEST_F(UploadTest, AnEmptyFolderBoxSendsToTheRoot)
{
    vbtest::LoopbackFtpServer server;
    ASSERT_TRUE(server.ok());
    put("index.htm", "root page");
    open(server.address());
    select({"index.htm"});
    runUntilBox();
    EXPECT_EQ(lastBox(), "Upload Completed");
    // An empty folder box stays empty and the file lands at the root.
    EXPECT_EQ(dlg->txtDirectory->text(), "");
    EXPECT_EQ(server.bytes("index.htm"), "root page");
}

TEST_F(UploadTest, RefusalsAndABrokenConnectionAreReportedWithTheFileNeverAsCompleted)
{
    const struct {
        const char* what;
        vbtest::FtpServerOptions options;
        const char* password;
        const char* folder;
        const char* failedFile;
    } cases[] = {
        {"wrong password", {}, "wrong", "", "a.htm"},
        {"refused folder", {.lockedFolders = {"locked"}}, "s3cret pass", "locked", "a.htm"},
        {"missing folder", {}, "s3cret pass", "no/such/folder", "a.htm"},
        {"dropped mid-file", {.dropAfterBytes = 65536}, "s3cret pass", "", "big.bin"},
    };
    // Each case fails at a different point: at login, on entering a locked folder or a missing
    // folder, or when the server drops after 64 KiB of the 8 MiB file. The first three fail on
    // a.htm. The drop fails on big.bin, so a.htm went through first.
    put("a.htm", "first");
    put("big.bin", QByteArray(8 * 1024 * 1024, 'x'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vbtest::LoopbackFtpServer server(c.options);
        ASSERT_TRUE(server.ok());
        open(server.address(), "ann", c.password);
        select({"a.htm", "big.bin"});
        dlg->txtDirectory->setText(c.folder);
        runUntilBox();
        const QString box = lastBox();
        // The box names the failed file right after the fixed heading.
        EXPECT_TRUE(box.startsWith(QStringLiteral("Error sending files\r\n") + c.failedFile)) << box.toStdString();
        EXPECT_FALSE(box.contains("Upload Completed"));
        EXPECT_FALSE(box.contains("s3cret"));
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(inputsEnabled());
        EXPECT_EQ(dlg->UploadIndex, -1);
        EXPECT_FALSE(dlg->TimFiler->isActive());
    }
}

TEST_F(UploadTest, AnUnreachableServerIsReportedAndTheNextTryStartsWithTheFirstFile)
{
    put("one.htm", "1");
    put("two.htm", "2");
    open(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
    select({"one.htm", "two.htm"});
    runUntilBox();
    // The failure resets UploadIndex, so the later try sends one.htm again rather than resuming.
    EXPECT_EQ(lastBox(), "Cannot connect to host.");
    EXPECT_TRUE(inputsEnabled());
    EXPECT_EQ(dlg->UploadIndex, -1);

    // A server box that names no server at all is no server either.
    dlg->txtServer->setText("http://example.org/");
    runUntilBox();
    EXPECT_EQ(lastBox(), "Cannot connect to host.");

    vbtest::LoopbackFtpServer server;
    ASSERT_TRUE(server.ok());
    dlg->txtServer->setText(server.address());
    // The same dialog succeeds once a real server is given, sending both files from the start.
    runUntilBox();
    EXPECT_EQ(lastBox(), "Upload Completed");
    EXPECT_EQ(server.bytes("one.htm"), "1");
    EXPECT_EQ(server.bytes("two.htm"), "2");
}

TEST_F(UploadTest, AServerOfferingTlsIsSpokenToInTlsWithItsCertificateChecked)
{
    vbtest::LoopbackFtpServer server({.tls = true}); // refuses anything but TLS
    ASSERT_TRUE(server.ok());
    put("secret.htm", "over TLS");
    open(server.address());
    select({"secret.htm"});
    runUntilBox();
    // A certificate nobody vouches for ends the upload; it never falls back to plain FTP.
    EXPECT_TRUE(lastBox().startsWith("Error sending files\r\nsecret.htm")) << lastBox().toStdString();
    EXPECT_EQ(server.bytes("secret.htm"), "<missing>");

    // Trusting the server's own certificate as the CA lets the same upload succeed over TLS.
    dlg->Inet1->CaFile = server.certificate();
    runUntilBox();
    EXPECT_EQ(lastBox(), "Upload Completed");
    EXPECT_EQ(server.bytes("secret.htm"), "over TLS");
}

TEST_F(UploadTest, ExitDuringATransferEndsItAndCloses)
{
    vbtest::LoopbackFtpServer server;
    ASSERT_TRUE(server.ok());
    // 64 MiB keeps the transfer running when Exit is pressed.
    put("big.bin", QByteArray(64 * 1024 * 1024, 'y'));
    open(server.address());
    select({"big.bin"});
    dlg->cmdUpload_Click();
    // cmdUpload_Click sets the status and disables the inputs before it returns.
    EXPECT_EQ(dlg->lblStatus->text(), "SENDING big.bin");
    EXPECT_FALSE(dlg->txtServer->isEnabled());
    dlg->cmdExit_Click();
    EXPECT_FALSE(dlg->isVisible());
    // Exit stops the transfer and closes the dialog without any message box.
    EXPECT_FALSE(dlg->Inet1->StillExecuting());
    EXPECT_TRUE(dialogs.boxes.empty());
}

// In-memory secret store that reports itself as persistent, so the dialog reads the password from
// it.
class SecretDouble : public vb::SecretStore {
public:
    QHash<QString, QString> values;
    bool persistent() const override { return true; }
    std::optional<QString> read(const QString& key) override
    {
        return values.contains(key) ? std::optional<QString>(values.value(key)) : std::nullopt;
    }
    bool write(const QString& key, const QString& value) override
    {
        values.insert(key, value);
        return true;
    }
    void remove(const QString& key) override { values.remove(key); }
};

class FtpMenuTest : public vbtest::WebsiteToolTest {};

TEST_F(FtpMenuTest, TheMenuItemOpensTheUploadWithTheStoredAccountAndTheKeyringPassword)
{
    SecretDouble keyring;
    // The keyring holds the password under kFtpPasswordKey; the plain-text setting written below
    // is stale and must not be shown.
    keyring.values.insert(vb::kFtpPasswordKey, "from the keyring");
    vb::setSecretStore(&keyring);
    vb::SaveSetting("Veltrane8", "Direct", "FTPURL", "ftp.example.org");
    vb::SaveSetting("Veltrane8", "Direct", "FTPUserName", "ann");
    vb::SaveSetting("Veltrane8", "Direct", "FTPPassword", "stale plain text");
    loadOnSite("index.htm", "x");

    QStringList shown;
    dialogs.onModal = [&](QWidget* w) {
        auto* up = qobject_cast<frmUpload*>(w);
        ASSERT_TRUE(up);
        shown << up->windowTitle() << up->txtServer->text() << up->txtUserName->text()
              << up->txtpassword->text() << up->txtDirectory->text() << up->File1->List(0);
        EXPECT_EQ(up->txtpassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(up->txtpassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                       up->txtpassword), '*');
        EXPECT_FALSE(up->windowFlags() & Qt::WindowCloseButtonHint); // no control box
        up->cmdExit_Click();
    };
    // Both the menu item and panel button 2 open the dialog, and each must show the same six
    // values.
    main->Dispatch("mnuFTPItem");
    main->Picture11->Command93_Click(2);
    dialogs.onModal = nullptr;
    vb::setSecretStore(nullptr);
    const QStringList once{"FTP File Transfer", "ftp.example.org", "ann", "from the keyring", "", "index.htm"};
    EXPECT_EQ(shown, once + once);
}

} // namespace
