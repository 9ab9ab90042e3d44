/*
 * Tests closing, both when the main window shuts down and when a single document window is asked
 * to close. It checks the save questions and their answers, the open-document count shown in
 * Text5, and the settings kept for the next start. The fixture loads the main window after writing
 * a startup setting. The scripted dialogs hold queued answers that the questions use up in order,
 * and they record each message box and save request. openChanged adds an untitled document with
 * text and raises the count by one; openCaptions lists the windows not yet closed.
 */
#include "app/MDIform1.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace vb;
using vbtest::MainWindowTest;

namespace {
class ShutdownTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Written before load(), so the main window reads it while it starts.
        SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load();
    }
    DocumentWindow* openChanged(const QString& caption, const QString& text)
    {
        DocumentWindow* d = main->NewDocumentWindow();
        d->setCaption(caption);
        // Keeps the count shown in Text5 in step with the added window, because the close tests
        // check that number.
        main->setOpenDocumentCount(main->OpenDocumentCount() + 1);
        d->Text1->setText(text);
        return d;
    }
    QStringList openCaptions() const
    {
        QStringList c;
        // Closed windows can remain in documentWindows(), hence the IsClosed filter.
        for (auto* d : main->documentWindows())
            if (!d->IsClosed())
                c << d->Caption();
        return c;
    }
};
} // namespace

namespace {
// Global because a Qt message handler is a plain function pointer and cannot capture state.
QStringList g_warnings;
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Debug and info output is allowed; warnings and more severe messages are recorded.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}
} // namespace

// Closing the documents at exit writes nothing to the error output.
TEST_F(ShutdownTest, ClosingEveryWindowLogsNothing)
{
    openChanged("New 2", "second");
    openChanged("New 3", "third");
    for (auto* d : main->documentWindows())
        d->Saver = true;
    g_warnings.clear();
    // The previous handler is restored right after the call, so later output is not captured here.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const bool ended = main->MDIForm_QueryUnload();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(ended);
    EXPECT_EQ(g_warnings, QStringList());
    // Every window was closed, so the count is back to 0.
    EXPECT_EQ(main->Text5->text(), "0");
}

TEST_F(ShutdownTest, CancelInTheSecondQuestionStopsAndWritesNothing)
{
    main->ActiveForm()->Text1->setText("first");
    openChanged("New 2", "second");
    openChanged("New 3", "third");
    dialogs.answer(MsgResult::No);     // New 3: closed unsaved
    dialogs.answer(MsgResult::Cancel); // New 2: stops the shut-down
    EXPECT_FALSE(main->MDIForm_QueryUnload());
    EXPECT_TRUE(main->Canceler);
    // Cancel stops at New 2, so New 1 is never asked, and both New 1 and New 2 stay open.
    EXPECT_EQ(openCaptions(), (QStringList{"New 1", "New 2"}));
    // Three windows were open and one was closed, which leaves 2.
    EXPECT_EQ(main->Text5->text(), "2");
    // A cancelled shutdown writes no layout, so the lookup falls back to the default "unset".
    EXPECT_EQ(GetSetting("Vx8", "Previous", "WindowState", "unset"), "unset");
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "Do you want to save your document");
    EXPECT_EQ(dialogs.boxes[0].title, "You have not saved your file");
    EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::YesNoCancel);
}

TEST_F(ShutdownTest, EveryWindowIsAskedAndTheLayoutWrittenAtTheEnd)
{
    QTemporaryDir dir;
    main->ActiveForm()->Text1->setText("x");
    // Hiding this bar must be stored as "False" below, and it must come back hidden and unticked
    // after the reload.
    main->setBarVisible(main->Picture14, "mnuColorBarItem", false);
    main->RecentFiles[0] = "/a.htm";
    // An empty recent-file slot is still written, as an empty value.
    main->RecentFiles[1] = "";
    main->Picture11->setFilePath(dir.path());
    // One queued answer, for the only changed document.
    dialogs.answer(MsgResult::No);
    EXPECT_TRUE(main->MDIForm_QueryUnload());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(main->Text5->text(), "0");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Picture14"), "False");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Picture1"), "True");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Picture11"), "True");
    EXPECT_EQ(GetSetting("Vx8", "Previous", "WindowState"), "2");
    EXPECT_FALSE(GetSetting("Vx8", "Previous", "Width").isEmpty());
    EXPECT_EQ(GetSetting("Vx8", "RecentFiles", "0"), "/a.htm");
    EXPECT_EQ(GetSetting("Vx8", "RecentFiles", "1"), "");
    EXPECT_EQ(GetSetting("Veltrane8", "Direct", "FilePath"), dir.path());

    // The next start restores what was written.
    main.reset();
    load();
    EXPECT_TRUE(main->Picture14->isHidden());
    EXPECT_FALSE(main->menuItem("mnuColorBarItem")->isChecked());
    EXPECT_EQ(main->RecentFiles[0], "/a.htm");
    EXPECT_EQ(main->WebsiteFolder(), dir.path());
}

TEST_F(ShutdownTest, NoDocumentOpenWritesAtOnce)
{
    // The unchanged first document closes without a question, bringing the count to 0.
    main->ActiveForm()->parentWidget()->close(); // unchanged: closes silently
    EXPECT_EQ(main->Text5->text(), "0");
    EXPECT_TRUE(main->MDIForm_QueryUnload());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(GetSetting("Vx8", "Previous", "Picture1"), "True");
}

TEST_F(ShutdownTest, ClosePromptCases)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/page.htm";
    // Makes sure nothing exists at the path before the save.
    QFile::remove(path);

    // Untitled and empty: no question.
    DocumentWindow* empty = main->NewDocumentWindow();
    empty->setCaption("New 2");
    main->setOpenDocumentCount(2);
    empty->Text1->setText("");
    // Form_QueryUnload returns true when the window may close.
    EXPECT_TRUE(empty->Form_QueryUnload());
    EXPECT_TRUE(dialogs.boxes.empty());
    // The count goes from 2 to 1 as the window closes.
    EXPECT_EQ(main->Text5->text(), "1");

    // Yes on an untitled document: saved under the name typed, as typed.
    DocumentWindow* doc = main->ActiveForm();
    doc->Text1->setText("<P>kept</P>");
    dialogs.answer(MsgResult::Yes);
    // The typed name has no extension and is saved exactly as given; the file is read back under
    // that name below.
    dialogs.answerSave(dir.path() + "/noext");
    EXPECT_TRUE(doc->Form_QueryUnload());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].filter, "HTML Files (*.htm)");
    EXPECT_EQ(dialogs.saveRequests[0].folder, main->WebsiteFolder());
    QFile saved(dir.path() + "/noext");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "<P>kept</P>");
    EXPECT_EQ(main->Text5->text(), "0");

    // Yes, then Cancel in the save dialog: stays open, unsaved, Canceler set.
    DocumentWindow* other = main->NewDocumentWindow();
    other->setCaption("New 3");
    // Only this window is counted, so staying open must leave the count at 1.
    main->setOpenDocumentCount(1);
    other->Text1->setText("text");
    main->Canceler = false;
    dialogs.answer(MsgResult::Yes);
    // nullopt plays the part of cancelling the save dialog.
    dialogs.answerSave(std::nullopt);
    EXPECT_FALSE(other->Form_QueryUnload());
    EXPECT_TRUE(main->Canceler);
    EXPECT_FALSE(other->Saver);
    EXPECT_EQ(main->Text5->text(), "1");
}

TEST_F(ShutdownTest, AFailedSaveInTheQuestionSaysWhyAndKeepsTheText)
{
    QTemporaryDir dir;
    DocumentWindow* doc = main->ActiveForm();
    // The folders in this path do not exist, so writing the file fails.
    doc->setFilePath(dir.path() + "/missing/folder/page.htm");
    doc->Text1->setText("precious");
    main->Canceler = false;
    dialogs.answer(MsgResult::Yes);
    // OK acknowledges the error box, which is the second of the two boxes.
    dialogs.answer(MsgResult::OK);
    EXPECT_FALSE(doc->Form_QueryUnload());
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    // The message names the full path and then a reason after the colon.
    EXPECT_TRUE(dialogs.boxes[1].text.startsWith("Cannot save " + dir.path() + "/missing/folder/page.htm: "));
    EXPECT_TRUE(main->Canceler);
    EXPECT_EQ(doc->Text1->Text(), "precious");
    EXPECT_FALSE(doc->Saver);
    EXPECT_EQ(main->Text5->text(), "1");
}
