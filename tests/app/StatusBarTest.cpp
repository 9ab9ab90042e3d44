#include "editor/DocumentWindow.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

using namespace vb;
using vbtest::MainWindowTest;

// The fixed labels of the status bar stay whole in a main window of ordinary size, while
// the wide message panel takes what is left.
TEST_F(MainWindowTest, StatusBarLabelsAreNotCutOff)
{
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    SaveSetting("Vx8", "Previous", "WindowState", "0");
    SaveSetting("Vx8", "Previous", "Width", "12000");
    SaveSetting("Vx8", "Previous", "Height", "9000");
    load();
    main->setPanelText(4, "The files in the web site directory.");
    main->resize(800, 600);
    QCoreApplication::processEvents();
    main->statusBar()->layout()->activate();
    int checked = 0;
    for (QLabel* label : main->statusBar()->findChildren<QLabel*>()) {
        if (label->text() != "File Size" && label->text() != "Message")
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width())
            << label->text().toStdString() << " in a bar " << main->statusBar()->width();
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}
