/*
 * Shows a small frameless start-up window and runs start-up in two timed steps. About 500 ms after
 * construction, Timer1_Timer gathers the font names into List6 and writes the desktop entry if
 * that is not yet recorded, then starts Timer2. About 100 ms later, Timer2_Timer hides the window,
 * warns when settings cannot be saved, and asks the browser question if no answer is stored. It
 * then creates and loads the main window with List6's fonts and closes the splash. The application
 * quits when the main window is destroyed.
 */
#include "app/SplashWindow.h"

#include "app/DesktopEntry.h"
#include "app/MDIform1.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace vb;

QStringList FontFamilyNames(const QStringList& families)
{
    // Families offered by several foundries come as "Name [foundry]"; markup and pages know
    // only the plain name, so list each plain name once.
    QStringList names;
    // Example: "Sans [A]", "Sans [B]" and "Mono" give "Sans" and "Mono", keeping first-occurrence
    // order. The test bracket > 0 leaves a name that starts with " [" untouched.
    for (QString f : families) {
        const qsizetype bracket = f.indexOf(" [");
        if (bracket > 0 && f.endsWith(']'))
            f.truncate(bracket);
        if (!names.contains(f))
            names << f;
    }
    return names;
}

// A captureless lambda converts to this plain function pointer, which tests can reassign before
// PrepareStartup runs.
QStringList (*Start::SystemFonts)() = [] { return FontFamilyNames(QFontDatabase::families()); };

Start::Start(const QString& commandLine, const QString& programPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_commandLine(commandLine),
      m_programPath(programPath)
{
    setObjectName("Start");
    // Integer division gives a fixed window of 347 by 219 pixels.
    setFixedSize(5205 / 15, 3285 / 15);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel("Veltrane 8.0", this);
    QFont f = title->font();
    f.setPointSize(18);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* thanks = new QLabel("Thank you for coding with us.", this);
    thanks->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addWidget(thanks);
    layout->addStretch();

    List6 = new QListWidget(this);
    List6->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer1->start();
}

void Start::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        // Centres the window on the primary screen whenever its size changes. A 347 by 219 window
        // on a 1920 by 1080 screen at 0,0 moves to 786,430.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void Start::Timer1_Timer()
{
    PrepareStartup();
    // Stopped once the work is done, so this timer acts only once.
    Timer1->stop();
}

void Start::PrepareStartup()
{
    const QStringList system = SystemFonts();
    const int n = int(system.size());
    const int c = int(Val(GetSetting("Vx8", "Fonts", "Number", "-1")));
    // The stored names are used, in stored order, only when the stored count equals the system's
    // count. Any other count, including the default -1, takes the system list as it is.
    if (n != c) {
        List6->addItems(system);
    } else {
        for (int i = 0; i < c; ++i)
            List6->addItem(GetSetting("Vx8", "Fonts", QString::number(i)));
    }

    if (GetSetting("Vx8", "Extras", "RegAdded", "False") == "False") {
        // Only recorded once the entry is really written, so a failure is retried next start.
        if (WriteDesktopEntry(m_programPath))
            SaveSetting("Vx8", "Extras", "RegAdded", "True");
    }
    Timer2->start();
}

void Start::Timer2_Timer()
{
    hide();
    Timer2->stop();
    // Said once, before any question: answers and changes cannot be kept this time.
    QString why;
    if (!SettingsWritable(&why))
        MsgBox("Settings cannot be saved: " + why
                   + "\n\nAnswers, settings, the window layout and the recent files will be lost when "
                     "the program ends, and the start-up questions will be asked again.",
               MsgButtons::OK, MsgIcon::Exclamation);
    QString v = GetSetting("Vx8", "Extras", "UseIE");
    if (v != "Yes" && v != "No") {
        // Asked while there is no valid answer stored (empty, or written by someone else).
        const MsgResult r = MsgBox("Is Internet Explorer 5.0 or higher installed on your system?",
                                   MsgButtons::YesNo, MsgIcon::None, "Important");
        v = (r == MsgResult::Yes) ? "Yes" : "No";
        SaveSetting("Vx8", "Extras", "UseIE", v);
    }
    QStringList fonts;
    for (int i = 0; i < List6->count(); ++i)
        fonts << List6->item(i)->text();
    m_main = new MDIform1(v == "Yes", m_commandLine);
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before MDIForm_Load, so the application quits whenever the main window is
    // destroyed.
    connect(m_main, &QObject::destroyed, qApp, &QCoreApplication::quit);
    m_main->MDIForm_Load(fonts);
    close();
}
