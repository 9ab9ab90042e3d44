// The main window's stored Top, Left, Width and Height are its outer rectangle, frame
// included: applied so at start-up in the normal state and written so at shut-down.
#include "app/MDIform1.h"
#include "app/WindowPlacement.h"
#include "platform/Settings.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace vb;

// Rectangles in failure messages as x, y, width by height.
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ", " << r.y() << ", " << r.width() << " by " << r.height();
}

TEST(WindowPlacement, StoredValuesOutsideTheScreenFallBackToTheDefaults)
{
    struct Case {
        const char* name;
        const char *top, *left, *width, *height;
        QRect expected;
        QRect on = QRect(0, 0, 1280, 1024);
    };
    const QRect defaults(3, 3, 40, 27); // 50, 50, 600 and 400 twips
    const Case cases[] = {
        {"as stored", "1500", "3000", "9000", "6000", QRect(200, 100, 600, 400)},
        {"the defaults", "50", "50", "600", "400", defaults},
        {"no numbers", "x", "", "nan", "inf", defaults},
        {"huge", "1e30", "99999999", "1e300", "-5", defaults},
        {"beyond the right and bottom", "15345", "18450", "9000", "6000", QRect(3, 3, 600, 400)},
        {"above and left of the screen", "-15", "-1500", "9000", "6000", QRect(3, 3, 600, 400)},
        {"larger than the screen", "0", "0", "19215", "15375", QRect(0, 0, 40, 27)},
        {"as large as the screen", "0", "0", "19200", "15360", QRect(0, 0, 1280, 1024)},
        {"on a screen left of the first", "150", "-15000", "9000", "6000", QRect(-1000, 10, 600, 400),
         QRect(-1280, 0, 2560, 1024)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredOuterRect(c.top, c.left, c.width, c.height, c.on), c.expected) << c.name;
}

namespace {

// Set in the copy of this test program that runs under the X server.
constexpr const char* kUnderX = "VL8_PLACEMENT_DISPLAY";

// Lets events run until the condition holds or the time is up.
template <typename Condition>
bool waitFor(Condition done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// Waits until the window manager has framed the window, then until its frame covers the
// rectangle (or the time is up).
void waitForFrame(QWidget& window, const QRect& outer)
{
    waitFor([&] { return window.frameGeometry() != window.geometry(); }, 5000);
    waitFor([&] { return window.frameGeometry() == outer; }, 5000);
}

// Runs inside the X server with its window manager: the stored rectangle is the frame's,
// both ways, and restarting from it does not grow the window.
void placeUnderTheWindowManager()
{
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingLauncher launcher;

    // Wait until the window manager frames windows.
    {
        QWidget probe;
        probe.resize(200, 100);
        probe.show();
        ASSERT_TRUE(waitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 10000))
            << "the window manager put no frame around a window";
    }

    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    SaveSetting("Vx8", "Previous", "WindowState", "0");
    SaveSetting("Vx8", "Previous", "Top", "1500");
    SaveSetting("Vx8", "Previous", "Left", "3000");
    SaveSetting("Vx8", "Previous", "Width", "12000");
    SaveSetting("Vx8", "Previous", "Height", "9000");
    const QRect stored(200, 100, 800, 600);
    for (int start = 1; start <= 2; ++start) {
        auto main = std::make_unique<MDIform1>(false);
        main->MDIForm_Load({"Arial"});
        waitForFrame(*main, stored);
        const QRect frame = main->frameGeometry();
        const QRect inside = main->geometry();
        EXPECT_EQ(frame, stored) << "start " << start;
        EXPECT_LT(inside.height(), frame.height()) << "the frame has a caption";
        EXPECT_TRUE(frame.contains(inside));
        ASSERT_TRUE(main->MDIForm_QueryUnload());
        EXPECT_EQ(GetSetting("Vx8", "Previous", "Top"), "1500") << "start " << start;
        EXPECT_EQ(GetSetting("Vx8", "Previous", "Left"), "3000");
        EXPECT_EQ(GetSetting("Vx8", "Previous", "Width"), "12000");
        EXPECT_EQ(GetSetting("Vx8", "Previous", "Height"), "9000");
        EXPECT_EQ(GetSetting("Vx8", "Previous", "WindowState"), "0");
    }

    // Moved and resized by the user: the new outer rectangle is stored.
    auto main = std::make_unique<MDIform1>(false);
    main->MDIForm_Load({"Arial"});
    waitForFrame(*main, stored);
    const QSize border = main->frameGeometry().size() - main->geometry().size();
    main->move(300, 150);
    main->resize(QSize(700, 500) - border);
    waitForFrame(*main, QRect(300, 150, 700, 500));
    ASSERT_TRUE(main->MDIForm_QueryUnload());
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Top"), "2250");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Left"), "4500");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Width"), "10500");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Height"), "7500");
}

// A private X server (Xvfb) with a window manager (openbox), ended with the test.
class XSession {
public:
    ~XSession()
    {
        for (QProcess* p : {&m_wm, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    // Empty on success, else why no X server runs.
    QString startServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return "Xvfb is not installed";
        // The server picks a free display and writes its number to the descriptor given.
        m_server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000))
            return "Xvfb did not start: " + m_server.errorString();
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains('\n') && t.elapsed() < 10000 && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(200);
            out += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok)
            return "Xvfb gave no display within 10 s: " + QString::fromLocal8Bit(m_server.readAllStandardError());
        m_display = ":" + QString::number(number);
        return QString();
    }

    // Empty on success, else why the window manager does not run.
    QString startWindowManager(const QString& configHome)
    {
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (openbox.isEmpty())
            return "openbox is not installed (./dev installs it)";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("XDG_CONFIG_HOME", configHome);
        env.remove("WAYLAND_DISPLAY");
        m_wm.setProcessEnvironment(env);
        m_wm.setProcessChannelMode(QProcess::MergedChannels);
        m_wm.start(openbox, {"--sm-disable"});
        if (!m_wm.waitForStarted(5000))
            return "openbox did not start: " + m_wm.errorString();
        return QString();
    }

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QProcess m_wm;
    QString m_display;
};

} // namespace

TEST(WindowPlacement, OuterFrameRoundTripsUnderAWindowManager)
{
    if (qEnvironmentVariableIsSet(kUnderX)) {
        placeUnderTheWindowManager();
        return;
    }
    QTemporaryDir home;
    XSession x;
    const QString noServer = x.startServer();
    if (!noServer.isEmpty())
        GTEST_SKIP() << "no X server can start here: " << noServer.toStdString();
    const QString noManager = x.startWindowManager(home.path());
    ASSERT_TRUE(noManager.isEmpty()) << noManager.toStdString();

    // The same test again, in a copy of this program shown on that server.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kUnderX, x.display());
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    env.remove("XAUTHORITY");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString self = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name())
                         + "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + self});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(60000);
    if (!ended)
        child.kill();
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_TRUE(ended) << "the window did not settle within 60 s\n" << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
