#pragma once
// A second drive in the drive lists, and picking a drive as the user does.
#include "platform/FileLists.h"

#include <QString>
#include <QStringList>

namespace vbtest {

// While it lives, the drive lists list 'root' (a folder, or a path with nothing there for a
// drive that is not ready) after "/".
class ListedDrive {
public:
    explicit ListedDrive(const QString& root)
    {
        DriveList::VolumeRoots = [root] { return QStringList{"/", root}; };
    }
    ~ListedDrive() { DriveList::VolumeRoots = &DriveList::SystemVolumeRoots; }
    ListedDrive(const ListedDrive&) = delete;
    ListedDrive& operator=(const ListedDrive&) = delete;
};

// Chooses the drive in the list, as the user picks it.
inline void PickDrive(DriveList& list, const QString& root)
{
    list.setCurrentIndex(list.findData(root));
}

} // namespace vbtest
