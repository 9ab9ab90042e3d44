#pragma once
// What the website tools' tests share: the main window opened on a website folder, and the
// drive list's answer to a drive that is not ready.
#include "app/MDIform1.h"
#include "app/WebsitePanel.h"
#include "platform/FileLists.h"
#include "platform/Settings.h"
#include "support/Drives.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/TestDoubles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vbtest {

class WebsiteToolTest : public MainWindowTest {
protected:
    QTemporaryDir site;

    // Loads the main window without tips, writes one file into the site folder and shows
    // that folder in the website panel; returns the file's path.
    QString loadOnSite(const QString& name, const QByteArray& bytes)
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load();
        const QString path = WriteBytes(site.filePath(name), bytes);
        EXPECT_TRUE(main->Picture11->setDir(site.path()));
        return path;
    }
};

// Picks a listed drive with nothing behind it in a tool window showing 'folder': the window
// says "Device Not Ready" once, and its drive, folder and file lists stay where they were.
template <class Window>
void ExpectUnreadyDriveKeepsLists(Window& window, ScriptedDialogs& dialogs, const QString& folder)
{
    const QString gone = folder + "/cdrom"; // listed, but nothing there
    const ListedDrive cdrom(gone);
    window.Drive1->reloadVolumes();
    dialogs.answer(vb::MsgResult::OK);
    PickDrive(*window.Drive1, gone);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Device Not Ready");
    EXPECT_EQ(window.Drive1->Drive(), "/");
    EXPECT_EQ(window.Dir1->Path(), folder);
    EXPECT_EQ(window.File1->Path(), folder);
}

} // namespace vbtest
