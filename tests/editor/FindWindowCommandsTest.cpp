/*
 * Drives the Find window through the main window's menu commands. One modeless Form25, owned by
 * the main window, is shared by Find and Replace, and reopening it keeps what was typed. Replace
 * All always acts on whichever document is active when its button is clicked.
 */
#include "FileCommandsFixture.h"
#include "editor/FindWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using vb::MsgResult;

TEST_F(FileCommandsTest, FindOpensOneWindowThatKeepsItsStateReplaceSwitchesItsMode)
{
    main->Dispatch("mnuFindItem");
    Form25* form = main->findWindow;
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->parentWidget(), main.get()) << "owned by the main window";
    EXPECT_FALSE(form->Check2->isChecked());
    form->Text1->setText("b");
    form->Check1->setChecked(true);

    // Replace reuses the open window, keeps its text and options, and only turns on replace mode.
    main->Dispatch("mnuReplaceItem");
    EXPECT_EQ(main->findWindow, form) << "brought forward, not made again";
    EXPECT_EQ(form->Text1->text(), "b");
    EXPECT_TRUE(form->Check1->isChecked());
    EXPECT_TRUE(form->Check2->isChecked());
    EXPECT_TRUE(form->Command1->isEnabled());

    // Find keeps replace mode.
    main->Dispatch("mnuFindItem");
    EXPECT_TRUE(form->Check2->isChecked());

    // Done closes it; the next Find starts afresh.
    form->Command3->click();
    // Closing schedules deletion; flushing deferred deletes destroys the window, so the main
    // window's pointer reads empty before the next Find builds a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->findWindow);
    main->Dispatch("mnuFindItem");
    ASSERT_TRUE(main->findWindow);
    EXPECT_EQ(main->findWindow->Text1->text(), "");
    EXPECT_FALSE(main->findWindow->Check2->isChecked());
}

TEST_F(FileCommandsTest, FindWorksOnWhicheverDocumentIsActiveAtTheClick)
{
    active()->Text1->setText("one two");
    Form25* form = main->ShowFindWindow(true);
    form->Text1->setText("o");
    form->Text2->setText("0");
    // The OK answers the message box raised by the click; replacing "o" with "0" turns "one two"
    // into "0ne tw0".
    dialogs.answer(MsgResult::OK);
    form->Command1->click();
    EXPECT_EQ(active()->Text1->Text(), "0ne tw0");
    EXPECT_FALSE(active()->Saver);
    // One Undo takes the whole Replace All back.
    active()->HandleUndo();
    EXPECT_EQ(active()->Text1->Text(), "one two");
    active()->HandleRedo();
    EXPECT_EQ(active()->Text1->Text(), "0ne tw0");

    DocumentWindow* second = openChanged("New 2", "solo");
    dialogs.answer(MsgResult::OK);
    form->Command1->click();
    EXPECT_EQ(second->Text1->Text(), "s0l0");

    // With every document closed the window says so.
    for (DocumentWindow* d : main->documentWindows())
        d->Saver = true;
    main->mnuCloseAll_Click();
    dialogs.answer(MsgResult::OK);
    form->Command2->click();
    EXPECT_EQ(dialogs.boxes.back().text, "No Documents Open");
}
