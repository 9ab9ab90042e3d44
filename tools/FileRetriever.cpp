/*
 * Copies a file chosen in the search lists into the website folder. The lists are a drive box, a
 * folder list and a file list, with the website folder's own file list on the right. Form_Load
 * points all four lists at the website folder. After that, a drive change moves the folder list,
 * and a folder change moves the search file list. The arrow button copies the chosen file under
 * the same name, replacing any copy already there. CopyFileReplacing does the copying and reports
 * only success or failure.
 */
#include "tools/FileRetriever.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/Universal.h"
#include "platform/FileLists.h"
#include "tools/ToolWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <filesystem>

namespace {
const QString kCopied = QStringLiteral("File Copied!");
const QString kCannotCopy = QStringLiteral("Cannot Copy File!");
} // namespace

bool CopyFileReplacing(const QString& source, const QString& destination)
{
    const QFileInfo from(source);
    if (!from.isFile() || !from.isReadable())
        return false;
    const QFileInfo to(destination);
    if (to.exists()) {
        std::error_code ec;
        // Copying a file onto itself, even through another path or a link, is refused. So is any
        // case where the check itself fails.
        if (std::filesystem::equivalent(from.filesystemFilePath(), to.filesystemFilePath(), ec) || ec)
            return false;
        if (!to.isFile() || !to.isWritable())
            return false; // a folder, or a file its owner protected
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Written beside the destination and renamed over it once complete.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // Copies in 1 MiB chunks. The loop ends on an empty read, which is either the end or a read
    // error, so the error is checked after it.
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size())
            return false;
    // On any failure the QSaveFile is not committed and is discarded, leaving an existing
    // destination as it was.
    if (in.error() != QFileDevice::NoError || !out.commit())
        return false;
    // The destination's QFileInfo was taken before the copy, so this test is true only for a newly
    // made file. Only a new file takes the source's permissions, and a replaced one is left as it
    // was.
    if (!to.exists())
        QFile::setPermissions(destination, from.permissions());
    return true;
}

Form34::Form34(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("Form34"), QStringLiteral("File Retriever"));

    Label2 = new QLabel(QStringLiteral("Search"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    Command1 = new QPushButton(QStringLiteral("=>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont arrow(QStringLiteral("Times New Roman"));
    arrow.setPointSizeF(20.25);
    arrow.setBold(true);
    Command1->setFont(arrow);
    Command1->setToolTip(QStringLiteral("Copy the selected file into the website directory"));
    Label1 = new QLabel(QStringLiteral("Website Directory"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    File2 = new FileList(this);
    File2->setObjectName(QStringLiteral("File2"));
    Command2 = new QPushButton(QStringLiteral("&Done"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    // The three lists share one fixed size, so the two file lists line up across the grid.
    for (QWidget* list : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                          static_cast<QWidget*>(File2)})
        list->setFixedSize(200, 170);
    Drive1->setFixedWidth(200);

    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Dir1, 2, 0);
    grid->addWidget(File1, 3, 0);
    grid->addWidget(Command1, 3, 1, Qt::AlignCenter);
    grid->addWidget(Label1, 2, 2, Qt::AlignBottom);
    grid->addWidget(File2, 3, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Command2, 0, Qt::AlignRight);

    connect(Drive1, &DriveList::Change, this, &Form34::Drive1_Change);
    connect(Dir1, &FolderList::Change, this, &Form34::Dir1_Change);
    connect(File1, &FileList::DblClick, this, &Form34::File1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Form34::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form34::Command2_Click);

    FixToLayout(this);
    // Form_Load runs last, once every list exists and its signals are connected.
    Form_Load();
}

void Form34::Form_Load()
{
    const QString site = m_host.WebsiteFolder();
    Drive1->setDrive(site);
    Dir1->setPath(site);
    File1->setPath(site);
    // File2 is set only here, so it always shows the website folder.
    File2->setPath(site);
}

void Form34::Drive1_Change()
{
    FollowDrive(Drive1, Dir1);
}

void Form34::Dir1_Change()
{
    FollowFolder(Dir1, File1);
}

void Form34::Command1_Click()
{
    const QString name = File1->FileName();
    // Needs a current, selected file and a website folder. The copy keeps the file's name and
    // replaces a file of that name in the website folder.
    const bool copied = !name.isEmpty() && !File2->Path().isEmpty()
        && CopyFileReplacing(JoinFolderFile(File1->Path(), name), JoinFolderFile(File2->Path(), name));
    if (copied)
        File2->Refresh(); // the website list shows what it now holds
    // One message is shown either way, telling whether the file was copied.
    vb::MsgBox(copied ? kCopied : kCannotCopy);
}

void Form34::Command2_Click()
{
    close();
    // Done closes the window and re-enables the main window through the host.
    m_host.SetMainEnabled(true);
}
