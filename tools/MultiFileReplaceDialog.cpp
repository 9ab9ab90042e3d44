/*
 * A dialog that picks files from drive, folder and file lists and runs ReplaceInFiles on them in a
 * background thread. Execute starts that thread and a 50 ms timer; the timer copies the done count
 * to the progress bar and, once the thread sets m_finished, finish joins it, refreshes the file
 * list and lists any skipped files. Stop, Done and the destructor set m_stop and join the thread,
 * so it does not outlive the dialog.
 */
#include "tools/MultiFileReplaceDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/FileLists.h"
#include "tools/ToolWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kPattern = QStringLiteral("*.htm;*.html;*.txt");
const QString kSkipped = QStringLiteral("These files could not be read or written and were left as they were:");
} // namespace

Form35::Form35(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("Form35"), QStringLiteral("Multiple File Replace"));

    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new FileList(this, true);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(kPattern);
    Option1 = new QRadioButton(QStringLiteral("Search All Selected Files"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Search all HTML Files In Directory"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Label1 = new QLabel(QStringLiteral("Find:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    Label2 = new QLabel(QStringLiteral("Replace With:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    Check1 = new QCheckBox(QStringLiteral("Case Sensitive Search"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("&Execute"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Done"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Empty bar with hidden text before the first run, so the format does not show "0 of 1 files".
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setFormat(QStringLiteral("%v of %m files"));
    ProgressBar1->setTextVisible(false); // until the first run
    cmdStop = new QPushButton(QStringLiteral("&Stop"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setEnabled(false);

    Drive1->setFixedWidth(210);
    Dir1->setFixedSize(210, 130);
    File1->setFixedSize(210, 150);
    txtFind->setMinimumWidth(230);

    auto* lists = new QVBoxLayout;
    lists->addWidget(Drive1);
    lists->addWidget(Dir1);
    lists->addWidget(File1);
    auto* fields = new QVBoxLayout;
    fields->addWidget(Option1);
    fields->addWidget(Option2);
    fields->addSpacing(8);
    fields->addWidget(Label1);
    fields->addWidget(txtFind);
    fields->addWidget(Label2);
    fields->addWidget(txtReplace);
    fields->addWidget(Check1);
    fields->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    fields->addLayout(buttons);
    auto* top = new QHBoxLayout;
    top->addLayout(lists);
    top->addSpacing(8);
    top->addLayout(fields);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 1);
    progress->addWidget(cmdStop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(progress);

    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &Form35::poll);
    connect(Drive1, &DriveList::Change, this, &Form35::Drive1_Change);
    connect(Dir1, &FolderList::Change, this, &Form35::Dir1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form35::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form35::Command2_Click);
    connect(cmdStop, &QPushButton::clicked, this, &Form35::cmdStop_Click);

    FixToLayout(this);
    Form_Load();
}

Form35::~Form35()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

void Form35::Form_Load()
{
    const QString site = m_host.WebsiteFolder();
    Drive1->setDrive(site);
    Dir1->setPath(site);
    File1->setPath(site);
    Option1->setChecked(true);
}

void Form35::Drive1_Change()
{
    FollowDrive(Drive1, Dir1);
}

void Form35::Dir1_Change()
{
    FollowFolder(Dir1, File1);
}

QStringList Form35::chosenFiles() const
{
    QStringList paths;
    for (int i = 0; i < File1->ListCount(); ++i)
        if (Option2->isChecked() || File1->Selected(i))
            paths << File1->FullPath(i);
    return paths;
}

void Form35::Command1_Click()
{
    if (Running())
        return;
    const QStringList paths = chosenFiles();
    if (paths.isEmpty())
        return;
    const ReplaceOptions options{txtFind->text(), txtReplace->text(), Check1->isChecked()};
    // Reset before the thread starts, so poll does not see the previous run's m_finished and end
    // the new run at once.
    m_stop = false;
    m_done = 0;
    m_finished = false;
    ProgressBar1->setRange(0, int(paths.size()));
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setValue(0);
    m_running = true;
    setRunning(true);
    // m_worker must not be joinable here, since assigning over a joinable std::thread calls
    // std::terminate; finish and done join it first. The worker touches no widget; progress
    // reaches the dialog through m_done, written from the pool threads.
    m_worker = std::thread([this, paths, options] {
        m_result = ReplaceInFiles(paths, options, [this](int done) { m_done = done; }, &m_stop);
        m_finished = true;
    });
    m_poll->start();
}

// Done is left out of this list, so the dialog can be closed during a run; closing goes through
// done, which stops the run and joins the thread.
void Form35::setRunning(bool running)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, File1, Option1, Option2, txtFind,
                                                      txtReplace, Check1, Command1})
        w->setEnabled(!running);
    cmdStop->setEnabled(running);
}

void Form35::poll()
{
    ProgressBar1->setValue(m_done);
    if (m_finished)
        finish();
}

// The m_running guard makes a second call do nothing, so a poll after WaitUntilDone shows no
// second message.
void Form35::finish()
{
    if (!m_running)
        return;
    if (m_worker.joinable())
        m_worker.join();
    m_running = false;
    m_poll->stop();
    ProgressBar1->setValue(m_done);
    setRunning(false);
    // The files on disk changed; a run may have been stopped part way.
    File1->Refresh();
    if (!m_result.skipped.isEmpty()) {
        QStringList names;
        for (const QString& path : m_result.skipped)
            names << QFileInfo(path).fileName();
        vb::MsgBox(kSkipped + QStringLiteral("\r\n") + names.join(QStringLiteral("\r\n")));
    }
}

// finish joins the worker, so this blocks until the remaining files are done and the result has
// been shown.
void Form35::WaitUntilDone()
{
    if (m_running)
        finish();
}

void Form35::cmdStop_Click()
{
    m_stop = true;
}

void Form35::Command2_Click()
{
    done(QDialog::Accepted);
}

// Clears m_running without calling finish, so a run ended by closing the dialog brings no skipped
// list and no refresh.
void Form35::done(int result)
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    m_running = false;
    m_poll->stop();
    QDialog::done(result);
}
