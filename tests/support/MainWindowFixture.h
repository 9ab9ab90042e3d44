#pragma once
// Builds a loaded main window against a fresh settings store, with scripted dialogs.
#include "app/MDIform1.h"
#include "support/TestDoubles.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace vbtest {

class MainWindowTest : public ::testing::Test {
protected:
    TempSettings settings;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<MDIform1> main;

    // Loads the main window as start-up does. Tips are shown only while ShowStart says so;
    // tests that want no tips store "no" first.
    MDIform1& load(bool useIE = false, const QString& commandLine = QString(),
                   const QStringList& fonts = {"Arial", "Courier"})
    {
        main = std::make_unique<MDIform1>(useIE, commandLine);
        main->MDIForm_Load(fonts);
        return *main;
    }

    void TearDown() override
    {
        if (main) {
            // Close without questions: the test has looked at what it wanted.
            for (auto* d : main->documentWindows())
                d->Saver = true;
            main.reset();
        }
    }
};

} // namespace vbtest
