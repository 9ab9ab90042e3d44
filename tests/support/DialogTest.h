#pragma once
// The doubles every dialog test needs, and driving a dialog that is shown modally ('act'
// stands for the user while it is shown).
#include "editor/DialogSupport.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <functional>
#include <gtest/gtest.h>

namespace vbtest {

// Private settings, every box scripted, and what reaches the document recorded.
class DialogTest : public ::testing::Test {
protected:
    TempSettings settings;
    ScriptedDialogs dialogs;
    RecordingMarkupHost host;
};

// Runs 'show', which shows a Dialog modally, handing each Dialog shown to 'act'; a window
// of another class fails the test. How many Dialogs were shown.
template <class Dialog>
int ActWhileShown(ScriptedDialogs& dialogs, const std::function<void()>& show,
                  const std::function<void(Dialog&)>& act)
{
    int shown = 0;
    dialogs.onModal = [&](QWidget* w) {
        auto* d = qobject_cast<Dialog*>(w);
        ASSERT_TRUE(d) << w->objectName().toStdString();
        ++shown;
        act(*d);
    };
    show();
    dialogs.onModal = nullptr;
    return shown;
}

// A dialog opened as its menu command opens it (ShowDialog).
template <class Dialog>
class ModalDialogTest : public DialogTest {
protected:
    // Opens the dialog, with the user acting on it while it is shown.
    void open(const std::function<void(Dialog&)>& act)
    {
        EXPECT_GT(ActWhileShown<Dialog>(dialogs, [this] { ShowDialog<Dialog>(host); }, act), 0);
    }
};

} // namespace vbtest
