// The frame builder through the real main window: its menu item and pop-up items, the New
// chooser's frame page, and the main window disabled while a frame wizard is open.
#include "wizards/FrameBuilder.h"
#include "wizards/FrameWizard.h"
#include "wizards/NewWizards.h"
#include "wizards/Skeletons.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

// The two-column frameset the builder is expected to insert: CRLF line ends, empty sources, the
// names Col1Row1 and Col2Row1, and every flag off.
const QString kTwoColumns = "<FRAMESET COLS=\"50%,50%\">\r\n"
                            "<FRAME SRC=\"\" NAME=\"Col1Row1\" FRAMEBORDER=\"0\" SCROLLING=\"NO\" NORESIZE>\r\n"
                            "<FRAME SRC=\"\" NAME=\"Col2Row1\" FRAMEBORDER=\"0\" SCROLLING=\"NO\" NORESIZE>\r\n"
                            "</FRAMESET>\r\n";

class FrameBuilderThroughMainWindow : public vbtest::MainWindowTest {
protected:
    void SetUp() override { vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no"); }

    // Drives the Frame Builder to two columns; 'finish' false cancels the wizard instead.
    std::function<void(QWidget*)> twoColumns(bool finish = true)
    {
        // One driver for both modal steps: the first step (FormWizard) picks columns, then
        // FormWizard2 takes a count of 2. Any other dialog is ignored.
        return [this, finish](QWidget* w) {
            if (auto* first = qobject_cast<FormWizard*>(w)) {
                // The main window must still be enabled on the first step; only the column wizard
                // disables it.
                EXPECT_TRUE(main->isEnabled());
                first->optColumns->setChecked(true);
                first->Command2->click();
            } else if (auto* wizard = qobject_cast<FormWizard2*>(w)) {
                // Recorded here because the disabled state can only be seen while the wizard is
                // open. The tests check it after Dispatch returns.
                wasDisabled = !main->isEnabled();
                wizard->Text1->setText("2");
                // The first Command1 click takes the count (Next). The second is Finish, while
                // Command2 cancels.
                wizard->Command1->click();
                (finish ? wizard->Command1 : wizard->Command2)->click();
            }
        };
    }
    // Stays false unless FormWizard2 was shown with the main window disabled.
    bool wasDisabled = false;
};

TEST_F(FrameBuilderThroughMainWindow, TheMenuItemInsertsAtTheCaretWhileTheMainWindowWaits)
{
    load();
    DocumentWindow* doc = main->ActiveForm();
    doc->Text1->setText("<HTML></HTML>");
    // Caret at 6 is just after "<HTML>", so the frameset must land between the two tags.
    doc->Text1->setSelStart(6);
    dialogs.onModal = twoColumns();
    main->Dispatch("mnuFrameBuilderItem");
    dialogs.onModal = nullptr;
    // modalShown holds the object names of the modal dialogs, in the order they were shown.
    EXPECT_EQ(dialogs.modalShown, QStringList({"FormWizard", "FormWizard2"}));
    EXPECT_TRUE(wasDisabled);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(doc->Text1->Text(), "<HTML>" + kTwoColumns + "</HTML>");
}

TEST_F(FrameBuilderThroughMainWindow, CancelLeavesTheDocumentAndEnablesTheMainWindow)
{
    load();
    main->ActiveForm()->Text1->setText("keep");
    dialogs.onModal = twoColumns(false);
    main->Dispatch("mnuFrameBuilderItem");
    dialogs.onModal = nullptr;
    EXPECT_TRUE(wasDisabled);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->ActiveForm()->Text1->Text(), "keep");
}

TEST_F(FrameBuilderThroughMainWindow, TheDocumentHasTheFocusBackHoweverTheWizardCloses)
{
    // Disabling the main window takes the focus from the document; without it handed back,
    // typing after the wizard reaches nothing.
    load();
    vb::RichTextBox* editor = main->ActiveForm()->Text1;
    editor->setText("keep");
    for (const char* how : {"Escape", "close box", "Cancel", "Finish"}) {
        // Focus is put back on the editor each pass, so every way of closing starts from the same
        // state.
        editor->setFocus();
        // True only if the main window is already enabled at the moment the wizard is hidden, not
        // just at some later point.
        bool enabledWhenHidden = false;
        dialogs.onModal = [&](QWidget* w) {
            if (auto* first = qobject_cast<FormWizard*>(w)) {
                first->optColumns->setChecked(true);
                first->Command2->click();
            } else if (auto* wizard = qobject_cast<FormWizard2*>(w)) {
                wizard->Text1->setText("2");
                wizard->Command1->click();
                // A failed ASSERT leaves the lambda before closing. enabledWhenHidden then stays
                // false, and the check after Dispatch reports which way was being tried.
                ASSERT_FALSE(main->isEnabled());
                ASSERT_NE(main->focusWidget(), editor) << "the disabled window keeps no focus";
                if (how == std::string("Escape")) {
                    QTest::keyClick(wizard, Qt::Key_Escape);
                } else if (how == std::string("close box")) {
                    wizard->show(); // the close box reaches only a window on the screen
                    wizard->close();
                } else {
                    (how == std::string("Cancel") ? wizard->Command2 : wizard->Command1)->click();
                }
                enabledWhenHidden = wizard->isHidden() && main->isEnabled();
            }
        };
        main->Dispatch("mnuFrameBuilderItem");
        dialogs.onModal = nullptr;
        EXPECT_TRUE(enabledWhenHidden) << how;
        // Focus has to come back to the editor after each of the four ways of closing, not only
        // after Finish.
        EXPECT_EQ(main->focusWidget(), editor) << how;
    }
    // Over the four passes only Finish writes, so exactly one copy of the frameset is present.
    EXPECT_EQ(editor->Text().count(kTwoColumns), 1) << "only Finish inserted";
    EXPECT_TRUE(editor->Text().contains("keep"));
}

TEST_F(FrameBuilderThroughMainWindow, ThePopUpItemsOpenIt)
{
    load();
    // No onModal hook is set, so each pop-up item is expected to record just the first step.
    main->popFramesItem_Click(0);
    main->popNonCodingToolsItem_Click(2);
    EXPECT_EQ(dialogs.modalShown, QStringList({"FormWizard", "FormWizard"}));
}

TEST_F(FrameBuilderThroughMainWindow, TheNewChoosersFramePageGetsItsFramesetOnTheEmptyLine)
{
    load();
    // The chooser picks its frame page with Label4_Click. Every later modal dialog goes to a fresh
    // two-column driver, which still writes wasDisabled on the fixture.
    dialogs.onModal = [this](QWidget* w) {
        if (auto* chooser = qobject_cast<NewWizards*>(w))
            chooser->Label4_Click();
        else
            twoColumns()(w);
    };
    main->Dispatch("mnuNewItem");
    dialogs.onModal = nullptr;
    vb::RichTextBox* editor = main->ActiveForm()->Text1;
    EXPECT_EQ(main->ActiveForm()->Caption(), "New 2");
    // The new window starts as the frame skeleton, and the frameset fills its empty line after
    // HEAD, before the blank lines and the closing tag.
    EXPECT_EQ(editor->Text(), "<HTML>\r\n<HEAD>\r\n<TITLE>Title Goes Here</TITLE>\r\n</HEAD>\r\n" + kTwoColumns +
                                  "\r\n\r\n\r\n</HTML>");
    EXPECT_TRUE(main->isEnabled());
    // One Undo removes the whole insertion and leaves exactly the skeleton, so the wizard's text
    // is one undo step.
    main->ActiveForm()->HandleUndo();
    EXPECT_EQ(editor->Text(), FrameSkeleton()) << "Undo goes back to the skeleton";
}

} // namespace
