/*
 * Runs the upload as a step function over UploadIndex. Each cmdUpload_Click call does one of three
 * things: it waits while a transfer runs, it stops on a failed outcome of the previous file, or it
 * moves to the next selected entry of File1 and hands that file to the FtpTransfer. Each step
 * rearms TimFiler, and its tick runs the next step, so the files go out strictly one after
 * another. The input fields stay disabled from the first click until completion or failure. Every
 * way of closing passes through done, which stops the timer and cancels the transfer.
 */
#include "tools/FtpUploadDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/Secrets.h"
#include "platform/FileLists.h"
#include "tools/FtpTransfer.h"
#include "tools/ToolWindow.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kNotEntered = QStringLiteral("User Name, Password, or Server not entered.");
const QString kNoFiles = QStringLiteral("No files to upload.");
const QString kCompleted = QStringLiteral("Upload Completed");
const QString kCannotConnect = QStringLiteral("Cannot connect to host.");
const QString kErrorSending = QStringLiteral("Error sending files");
constexpr int kTickMs = 1500;
} // namespace

frmUpload::frmUpload(MarkupHost& host, QWidget* parent)
    : QDialog(parent), Inet1(std::make_unique<FtpTransfer>()), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("frmUpload"), QStringLiteral("FTP File Transfer"), false);

    File1 = new FileList(this, true);
    File1->setObjectName(QStringLiteral("File1"));
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtpassword = new QLineEdit(this);
    txtpassword->setObjectName(QStringLiteral("txtpassword"));
    MaskWithStars(txtpassword);
    txtServer = new QLineEdit(this);
    txtServer->setObjectName(QStringLiteral("txtServer"));
    txtDirectory = new QLineEdit(this);
    txtDirectory->setObjectName(QStringLiteral("txtDirectory"));
    cmdUpload = new QPushButton(QStringLiteral("Upload Selected Files"), this);
    cmdUpload->setObjectName(QStringLiteral("cmdUpload"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMinimumHeight(lblStatus->fontMetrics().height() + 8);
    cmdExit = new QPushButton(QStringLiteral("Exit Without Upload"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    TimFiler = new QTimer(this);
    TimFiler->setObjectName(QStringLiteral("TimFiler"));
    TimFiler->setInterval(kTickMs);

    // 4905 / 15 - 24 = 303 pixels wide, 150 high.
    File1->setFixedSize(4905 / 15 - 24, 150);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Name"), txtUserName);
    fields->addRow(QStringLiteral("Password"), txtpassword);
    fields->addRow(QStringLiteral("Upload Server"), txtServer);
    fields->addRow(QStringLiteral("Upload Directory"), txtDirectory);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select Files To Upload"), this));
    layout->addWidget(File1);
    layout->addLayout(fields);
    layout->addWidget(cmdUpload);
    layout->addWidget(lblStatus);
    layout->addWidget(cmdExit);

    connect(cmdUpload, &QPushButton::clicked, this, &frmUpload::cmdUpload_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmUpload::cmdExit_Click);
    connect(TimFiler, &QTimer::timeout, this, &frmUpload::TimFiler_Timer);

    FixToLayout(this);
    Form_Load();
}

frmUpload::~frmUpload() = default; // the transfer ends and its thread is joined

void frmUpload::Form_Load()
{
    File1->setPath(m_host.WebsiteFolder());
    // -1 means the first step starts from the first entry.
    UploadIndex = -1;
}

void frmUpload::setInputsEnabled(bool enabled)
{
    // The two buttons are left out. Clicking Upload during an upload just runs another step, and
    // Exit always stays available to cancel.
    for (QWidget* w : std::initializer_list<QWidget*>{File1, txtUserName, txtpassword, txtDirectory, txtServer})
        w->setEnabled(enabled);
}

void frmUpload::fail(const QString& message)
{
    // Resetting the index makes the next click start again from the first selected file.
    UploadIndex = -1;
    TimFiler->stop();
    vb::MsgBox(message);
    setInputsEnabled(true);
}

void frmUpload::cmdUpload_Click()
{
    // Disabled before the checks; each early refusal below enables the fields again.
    setInputsEnabled(false);
    if (txtUserName->text().isEmpty() || txtServer->text().isEmpty() || txtpassword->text().isEmpty()) {
        vb::MsgBox(kNotEntered);
        setInputsEnabled(true);
        return;
    }
    if (File1->ListCount() == 0) {
        vb::MsgBox(kNoFiles);
        setInputsEnabled(true);
        return;
    }
    // One request at a time: while the last file is still going out, the next tick asks
    // again, so each file starts only after the one before has ended.
    if (Inet1->StillExecuting()) {
        TimFiler->start();
        return;
    }
    // The file before has ended: it must have arrived whole before anything else is sent.
    if (const std::optional<FtpOutcome> last = Inet1->TakeOutcome(); last && UploadIndex >= 0) {
        if (last->status == FtpStatus::CannotConnect) {
            fail(kCannotConnect);
            return;
        }
        if (last->status == FtpStatus::Failed) {
            fail(kErrorSending + QStringLiteral("\r\n") + last->fileName
                 + (last->reason.isEmpty() ? QString() : QStringLiteral(": ") + last->reason));
            return;
        }
    }
    // This always advances at least once and skips unselected entries. For example, with four
    // entries of which 1 and 3 are selected, the index goes -1→1, then 1→3, then 3→4, which equals
    // ListCount and means completion.
    do
        ++UploadIndex;
    while (UploadIndex < File1->ListCount() && !File1->Selected(UploadIndex));

    if (UploadIndex >= File1->ListCount()) {
        UploadIndex = -1;
        TimFiler->stop();
        vb::MsgBox(kCompleted);
        // The last transfer has already ended, so the Cancel inside done has nothing to stop.
        done(QDialog::Accepted);
        return;
    }

    const QString name = File1->List(UploadIndex);
    if (!txtDirectory->text().isEmpty())
        txtDirectory->setText(NormalizeRemoteFolder(txtDirectory->text()));
    // Checked here, and not only in FtpUploadUrl, so that the message can name the file, with each
    // control character shown as "?".
    if (HasControlCharacters(name) || HasControlCharacters(txtDirectory->text())) {
        QString shown = name;
        for (QChar& c : shown)
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char('?');
        fail(kErrorSending + QStringLiteral("\r\n") + shown);
        return;
    }
    FtpRequest request;
    request.server = txtServer->text();
    request.userName = txtUserName->text();
    request.password = txtpassword->text();
    request.localPath = File1->FullPath(UploadIndex);
    request.remotePath = RemoteFilePath(txtDirectory->text(), name);
    request.fileName = name;
    if (!Inet1->Execute(request)) {
        --UploadIndex; // still busy: the same file at the next tick
        TimFiler->start();
        return;
    }
    lblStatus->setText(QStringLiteral("SENDING ") + name);
    // Paints the label now instead of waiting for the next pass of the event loop.
    lblStatus->repaint();
    TimFiler->start();
}

void frmUpload::TimFiler_Timer()
{
    // Stopping first makes one tick run exactly one step; the step restarts the timer when more
    // work remains.
    TimFiler->stop();
    cmdUpload_Click();
}

void frmUpload::cmdExit_Click()
{
    done(QDialog::Rejected);
}

void frmUpload::done(int result)
{
    // Exit, completion and QDialog::reject all arrive here. Cancel waits for the worker thread, so
    // the window blocks until the transfer has stopped.
    TimFiler->stop();
    Inet1->Cancel();
    QDialog::done(result);
}

void ShowFtpUpload(MarkupHost& host, const QString& server, const QString& userName)
{
    frmUpload dialog(host);
    dialog.txtUserName->setText(userName);
    // A missing keyring entry leaves the password box empty.
    dialog.txtpassword->setText(vb::secrets().read(vb::kFtpPasswordKey).value_or(QString()));
    dialog.txtServer->setText(server);
    // The dialog lives on the stack for the modal show, so its FtpTransfer is destroyed when this
    // returns.
    vb::ShowModal(&dialog);
}
