/*
 * Small helpers the tool windows share: frame set-up, the drive to folder to file chain, and
 * password masking.
 */
#include "tools/ToolWindow.h"

#include "platform/Dialogs.h"
#include "platform/FileLists.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

const QString kDeviceNotReady = QStringLiteral("Device Not Ready");

} // namespace

void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption,
                     bool closeBox)
{
    window.setObjectName(designName);
    window.setWindowTitle(caption);
    // CustomizeWindowHint drops the default frame buttons, so only the title and, when closeBox is
    // set, the close button are added back; WindowType(0) adds nothing.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
}

void FollowDrive(DriveList* drive, FolderList* folders)
{
    if (!folders->setPath(drive->Drive())) {
        vb::MsgBox(kDeviceNotReady);
        // Blocks the drive list's signals while it is set back, so the rollback does not set off
        // whatever is connected to a drive change.
        const QSignalBlocker quiet(drive); // back to the drive the folder list still shows
        drive->setDrive(folders->Path());
    }
}

void FollowFolder(FolderList* folders, FileList* files)
{
    if (!files->setPath(folders->Path()))
        vb::MsgBox(kDeviceNotReady);
}

void MaskWithStars(QLineEdit* box)
{
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
}
