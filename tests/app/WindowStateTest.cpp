#include "editor/DocumentWindow.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QCoreApplication>
#include <QEvent>

using namespace vb;
using vbtest::MainWindowTest;

namespace {
class WindowStateTest : public MainWindowTest {
protected:
    void SetUp() override { SaveSetting("Veltrane8", "Startup", "ShowStart", "no"); }
};
} // namespace

// The first web view makes the main window's native window anew; the window manager maps
// the new one in the normal state. The stored state must come back all the same, or the
// next shut-down stores the normal state in its place.
TEST_F(WindowStateTest, StoredStateSurvivesANewNativeWindow)
{
    struct Case { const char* stored; bool maximized; };
    for (const Case c : {Case{"2", true}, Case{"0", false}}) {
        SaveSetting("Vx8", "Previous", "WindowState", c.stored);
        load(true);
        ASSERT_EQ(main->isMaximized(), c.maximized) << c.stored;
        QEvent changed(QEvent::WinIdChange);
        QCoreApplication::sendEvent(main.get(), &changed);
        main->setWindowState(Qt::WindowNoState); // what the window manager reports
        QCoreApplication::processEvents();
        EXPECT_EQ(main->isMaximized(), c.maximized) << c.stored;
        main->MDIForm_QueryUnload();
        EXPECT_EQ(GetSetting("Vx8", "Previous", "WindowState"), QString(c.stored));
        main.reset();
    }
}
