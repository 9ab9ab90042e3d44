#pragma once
// What the tools' windows share: a fixed border without minimise or maximise
// buttons; FixToLayout (editor/DialogSupport.h) then fixes the window to its layout's size,
// centred, with no default button, so Enter in a box does not run one.
#include <QString>

class DriveList;
class FileList;
class FolderList;
class QDialog;
class QLineEdit;

// Names the window and sets its caption and frame; without closeBox the frame has no close
// button either, and the window closes through its own buttons.
void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption,
                     bool closeBox = true);

// The drive, folder and file lists of a website tool, chained as the user expects: a drive
// picked shows its folders, a folder picked its files. A drive or folder that cannot be read
// says "Device Not Ready"; the drive list then goes back to the drive the folder list still
// shows.
void FollowDrive(DriveList* drive, FolderList* folders);
void FollowFolder(FolderList* folders, FileList* files);

// A password box: what is typed shows as "*", one for each character.
void MaskWithStars(QLineEdit* box);
