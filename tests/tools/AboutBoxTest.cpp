/*
 * Checks the system report both as text built from a SystemFacts value and as facts read from
 * kernel-style files, then checks the About window that shows it. SystemReport turns facts into
 * ten CRLF-separated lines. ReadSystemFacts fills facts from a proc-style directory, or from the
 * real one when called without an argument. Form31 shows that report next to fixed captions.
 * LocaleScope fixes the default QLocale for the length of a test, and the window tests share
 * recording doubles through a fixture.
 */
#include "tools/AboutBox.h"
#include "tools/SystemReport.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "platform/Universal.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "support/TextLines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Sets the user's number format for the life of the object.
class LocaleScope {
public:
    // m_old is built before this body runs, so it holds the default locale that was in force
    // beforehand; the destructor puts it back even when an expectation fails partway through.
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(m_old); }
private:
    QLocale m_old;
};

// Fixed facts for the formatting tests: an uptime of 9000 seconds gives 9000 / 3600 = 2.50 hours,
// and an availableVirtual of zero must still print as 0 Megabytes.
SystemFacts SampleFacts()
{
    SystemFacts f;
    f.processorType = "Example CPU";
    f.processors = 8;
    f.programFolder = "/opt/veltrane";
    f.systemFolder = "/usr/bin";
    f.totalPhysical = 536870912ull;     // 512 MB
    f.availablePhysical = 535592960ull; // 510.78125 MB
    f.totalVirtual = 6ull << 30;        // above 4 GB: no 32-bit wrap
    f.availableVirtual = 0;
    f.uptimeSeconds = 2.5 * 3600;
    return f;
}

} // namespace

TEST(SystemReport, TenLinesInTheirOrder)
{
    // The C locale has a decimal point and no digit grouping, so the expected strings do not
    // depend on the machine's own settings.
    LocaleScope c(QLocale::c());
    EXPECT_EQ(vbtest::CrlfLines(SystemReport(SampleFacts())),
              (QStringList{"--About Your System--",
                           "Processor Type:  Example CPU",
                           "# Of Processors: 8",
                           "Program Directory: /opt/veltrane",
                           "System Directory: /usr/bin",
                           "Total Physical Memory: 512 Megabytes",
                           "Physical Memory Available: 510.78125 Megabytes",
                           "Total Virtual Memory: 6144 Megabytes",
                           "Virtual Memory Available: 0 Megabytes",
                           "System has been running for: 2.50 Hours"}));
}

TEST(SystemReport, UptimeIsHoursWithTwoDecimalsInTheUsersFormat)
{
    // Each case shows seconds / 3600 with two decimals. 1818 s is 0.505 hours and is expected as
    // 0.51. Sixty days is 1440 hours, grouped as 1,440.00 in US English, and adding 900 s (0.25 h)
    // gives 1.440,25 in German.
    const struct { double seconds; QLocale locale; const char* hours; } cases[] = {
        {72 * 3600.0, QLocale::c(), "72.00"},
        {0, QLocale::c(), "0.00"},
        {1800 + 18, QLocale::c(), "0.51"},
        // Past the 49.7 days a 32-bit millisecond counter holds: no restart at zero.
        {60 * 86400.0, QLocale(QLocale::English, QLocale::UnitedStates), "1,440.00"},
        {60 * 86400.0 + 900, QLocale(QLocale::German, QLocale::Germany), "1.440,25"},
    };
    for (const auto& c : cases) {
        // The scope is declared inside the loop, so each case's locale is restored before the next
        // case sets its own.
        LocaleScope scope(c.locale);
        SystemFacts f = SampleFacts();
        f.uptimeSeconds = c.seconds;
        EXPECT_EQ(vbtest::CrlfLines(SystemReport(f)).last(),
                  QString("System has been running for: %1 Hours").arg(c.hours));
    }
    // Megabytes take the user's decimal sign too.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // Index 6 is the available physical memory line, so 535592960 / 1048576 = 510.78125 takes a
    // comma under the German default set just above.
    EXPECT_EQ(vbtest::CrlfLines(SystemReport(SampleFacts())).at(6), "Physical Memory Available: 510,78125 Megabytes");
}

TEST(SystemReport, FactsAreReadFromTheKernelFiles)
{
    QTemporaryDir proc;
    vbtest::WriteBytes(proc.filePath("cpuinfo"),
                       "processor\t: 0\nvendor_id\t: Acme\nmodel name\t: Acme Turbo 9000\n\n"
                       "processor\t: 1\nvendor_id\t: Acme\nmodel name\t: Acme Turbo 9000\n\n"
                       "processor\t: 2\nmodel name\t: Acme Turbo 9000\n");
    // In kB, MemTotal 16777216 is 16 GiB and MemAvailable 8388608 is 8 GiB. Adding SwapTotal's 2
    // GiB gives 18 GiB of virtual memory, and MemAvailable plus SwapFree's 1 GiB gives 9 GiB
    // available. MemFree is not expected to count while MemAvailable is present.
    vbtest::WriteBytes(proc.filePath("meminfo"),
                       "MemTotal:       16777216 kB\nMemFree:         1048576 kB\n"
                       "MemAvailable:    8388608 kB\nSwapTotal:       2097152 kB\n"
                       "SwapFree:        1048576 kB\n");
    // Only the first field, 9000.50, is expected in uptimeSeconds.
    vbtest::WriteBytes(proc.filePath("uptime"), "9000.50 31000.25\n");
    const SystemFacts f = ReadSystemFacts(proc.path());
    EXPECT_EQ(f.processorType, "Acme Turbo 9000");
    EXPECT_EQ(f.processors, 3);
    EXPECT_EQ(f.totalPhysical, 16ull << 30);
    EXPECT_EQ(f.availablePhysical, 8ull << 30);
    EXPECT_EQ(f.totalVirtual, 18ull << 30);
    EXPECT_EQ(f.availableVirtual, 9ull << 30);
    EXPECT_DOUBLE_EQ(f.uptimeSeconds, 9000.5);
    EXPECT_EQ(f.programFolder, QCoreApplication::applicationDirPath());
    EXPECT_EQ(f.systemFolder, GetWindowsDir());

    // Without MemAvailable (old kernels) the free memory counts; no model name (many ARM
    // kernels) gives the architecture.
    vbtest::WriteBytes(proc.filePath("meminfo"), "MemTotal: 2048 kB\nMemFree: 1024 kB\n");
    // Both files are rewritten in the same directory. The 1024 kB of MemFree becomes 1024 * 1024
    // bytes available, total virtual is MemTotal alone because there is no swap line, and a single
    // processor line gives one processor.
    vbtest::WriteBytes(proc.filePath("cpuinfo"), "processor\t: 0\nBogoMIPS\t: 48.00\n");
    const SystemFacts g = ReadSystemFacts(proc.path());
    EXPECT_EQ(g.availablePhysical, 1024ull * 1024);
    EXPECT_EQ(g.totalVirtual, 2048ull * 1024);
    EXPECT_EQ(g.processorType, QSysInfo::currentCpuArchitecture());
    EXPECT_EQ(g.processors, 1);
}

TEST(SystemReport, NothingReadableGivesZerosNotACrash)
{
    QTemporaryDir empty;
    // With no files at all, memory and uptime stay zero and the processor count falls back to
    // QThread::idealThreadCount.
    const SystemFacts f = ReadSystemFacts(empty.path());
    EXPECT_EQ(f.totalPhysical, 0u);
    EXPECT_EQ(f.uptimeSeconds, 0);
    EXPECT_EQ(f.processors, QThread::idealThreadCount());
    LocaleScope c(QLocale::c());
    EXPECT_EQ(vbtest::CrlfLines(SystemReport(f)).at(5), "Total Physical Memory: 0 Megabytes");
}

// The report on this machine agrees with what the kernel says, read here independently.
TEST(SystemReport, ThisMachinesReportMatchesProc)
{
    LocaleScope c(QLocale::c());
    const QString meminfo = vbtest::ReadUtf8("/proc/meminfo");
    const QString cpuinfo = vbtest::ReadUtf8("/proc/cpuinfo");
    // A leading "<unreadable>" is how vbtest::ReadUtf8 reports a failed read, so that prefix skips
    // the test where there is no proc directory.
    if (meminfo.startsWith("<unreadable>") || cpuinfo.startsWith("<unreadable>"))
        GTEST_SKIP() << "no /proc here";
    // Returns the kB figure for a meminfo key found at a line start, or 0 when the key is absent;
    // a missing SwapTotal therefore leaves total virtual equal to MemTotal.
    const auto kB = [&](const char* key) {
        const auto m = QRegularExpression(QString("^%1:\\s+(\\d+) kB").arg(key),
                                          QRegularExpression::MultilineOption).match(meminfo);
        return m.hasMatch() ? m.captured(1).toULongLong() : 0ull;
    };
    // Uptime is read just before and just after the report is built, so the reported hours must
    // fall between the two readings; the 0.005 slack below covers rounding to two decimals.
    const double hoursBefore = vbtest::ReadUtf8("/proc/uptime").section(' ', 0, 0).toDouble() / 3600;
    const QStringList lines = vbtest::CrlfLines(SystemReport(ReadSystemFacts()));
    const double hoursAfter = vbtest::ReadUtf8("/proc/uptime").section(' ', 0, 0).toDouble() / 3600;

    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[2], QString("# Of Processors: %1").arg(cpuinfo.count(QRegularExpression("(^|\\n)processor\\s*:"))));
    // 'g' with 15 significant digits prints whole numbers with no fraction and keeps fractions
    // such as .78125, which is the report's megabyte format in the C locale.
    EXPECT_EQ(lines[5], QString("Total Physical Memory: %1 Megabytes")
                            .arg(QString::number(kB("MemTotal") / 1024.0, 'g', 15)));
    EXPECT_EQ(lines[7], QString("Total Virtual Memory: %1 Megabytes")
                            .arg(QString::number((kB("MemTotal") + kB("SwapTotal")) / 1024.0, 'g', 15)));
    // Available memory moves between readings, so only its range is checked: above zero and no
    // more than the total.
    const auto available = QRegularExpression("^Physical Memory Available: ([0-9.]+) Megabytes$").match(lines[6]);
    ASSERT_TRUE(available.hasMatch()) << lines[6].toStdString();
    EXPECT_GT(available.captured(1).toDouble(), 0);
    EXPECT_LE(available.captured(1).toDouble(), kB("MemTotal") / 1024.0);
    const auto up = QRegularExpression("^System has been running for: ([0-9]+\\.[0-9]{2}) Hours$").match(lines[9]);
    ASSERT_TRUE(up.hasMatch()) << lines[9].toStdString();
    EXPECT_GE(up.captured(1).toDouble(), hoursBefore - 0.005);
    EXPECT_LE(up.captured(1).toDouble(), hoursAfter + 0.005);
}

// ---- The window ----

class AboutBoxTest : public ::testing::Test {
protected:
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingLauncher launcher;
    vbtest::RecordingMarkupHost host;
};

TEST_F(AboutBoxTest, ShowsTheProgramTheDisclaimerAndThisComputer)
{
    Form31 about(host);
    EXPECT_EQ(about.windowTitle(), "About...");
    EXPECT_EQ(about.Label1->text(), "Veltrane 8.0");
    EXPECT_EQ(about.Label3->text(), "HTML Authoring System");
    EXPECT_EQ(about.Label4->text(), "ActiveX and VBScript are trademarks of Microsoft");
    EXPECT_EQ(about.Command1->text(), "&OK");
    EXPECT_TRUE(about.Text1->Text().startsWith("DISCLAIMER OF WARRANTY:"));
    EXPECT_TRUE(about.Text1->Text().contains("VELTRANE 8.0"));
    EXPECT_EQ(about.Text1->Text(), about.Text1->Text().toUpper());
    EXPECT_TRUE(about.Text1->isReadOnly());
    EXPECT_TRUE(about.Text2->isReadOnly());

    // The report's steady lines match a fresh reading; memory and uptime move.
    const QStringList shown = vbtest::CrlfLines(about.Text2->Text());
    const QStringList fresh = vbtest::CrlfLines(SystemReport(ReadSystemFacts()));
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.mid(0, 6), fresh.mid(0, 6));
    EXPECT_EQ(shown[7], fresh[7]);
    EXPECT_TRUE(shown[9].startsWith("System has been running for: "));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AboutBoxTest, TheLinkOpensTheMakersPageAndOKCloses)
{
    Form31 about(host);
    about.show();
    // Only a release at the label's centre is sent, and the address is expected to open on that
    // event alone.
    const QPointF at(about.Label5->width() / 2.0, about.Label5->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, about.Label5->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(about.Label5, &release);
    EXPECT_EQ(launcher.opened, QStringList{Form31::MakerAddress()});
    EXPECT_EQ(about.Label5->text(), Form31::MakerAddress());
    // OK hides the box, and nothing is inserted into the document through host.
    about.Command1->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}

class AboutMenuTest : public vbtest::MainWindowTest {};

TEST_F(AboutMenuTest, HelpAboutShowsTheBox)
{
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load();
    QString report;
    // The hook runs when the menu command shows its modal window: it keeps the report text and
    // closes the box through its OK handler. A failed ASSERT here only returns from the lambda.
    dialogs.onModal = [&](QWidget* w) {
        auto* about = qobject_cast<Form31*>(w);
        ASSERT_TRUE(about);
        report = about->Text2->Text();
        about->Command1_Click();
    };
    EXPECT_TRUE(main->Dispatch("mnuAboutItem"));
    // The hook is cleared after dispatch because it captures the local report by reference.
    dialogs.onModal = nullptr;
    EXPECT_TRUE(report.startsWith("--About Your System--\r\n"));
}
