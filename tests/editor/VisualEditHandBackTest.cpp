/*
 * Drives the visual editing window, VisualEdit, from a main-window fixture. The page is handed
 * over through caching.htm in a temporary site folder and handed back when the window closes.
 * dialogs.onModal runs the editing steps when the window is shown modally, and dialogs.answer
 * queues replies to message boxes in order. The tests cover Yes and No on the save question, undo
 * after a hand-back, frameset refusal, and the non-modal menu path, where the page goes to
 * whichever document is active at closing. They also cover exiting while the window is open.
 */
#include "support/Files.h"
#include "VisualEditTestSupport.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/WysiwygEditor.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "platform/VbColor.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vtest;

namespace {


// Paired with a caret at 7 in SetUp, so the No case can check that text and caret are left alone.
const QString kPage = QStringLiteral("<HTML><BODY>\r\n<P ID=t>Hello world</P>\r\n</BODY></HTML>");
// The same page with "Hello" made bold, as the editor hands it back.
const QString kBoldPage = QStringLiteral(
    "<html><head></head><body>\r\n<p id=\"t\"><b>Hello</b> world</p>\r\n</body></html>");

class VisualEditHandBackTest : public vbtest::MainWindowTest {
protected:
    // Points Picture11 at the temporary folder so the hand-over file is written there. It then
    // fills the active document with kPage, puts the caret at 7 and sets Saver, so a hand-back
    // shows up as Saver turning false.
    void SetUp() override
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(true);
        ASSERT_TRUE(main->Picture11->setFilePath(site.path()));
        doc = main->ActiveForm();
        ASSERT_NE(doc, nullptr);
        doc->Text1->setText(kPage);
        doc->Text1->setSelStart(7);
        doc->Saver = true;
    }
    // Deletes a VisualEdit window that a test left open before the base fixture tears the main
    // window down.
    void TearDown() override
    {
        if (VisualEdit* w = VisualEditWindow()) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w;
        }
        MainWindowTest::TearDown();
    }

    QString cachePath() const { return site.filePath("caching.htm"); }

    // Drives the window shown modally: loads the hand-over file, makes "Hello" bold when
    // asked, and closes it.
    void editThenClose(bool makeBold)
    {
        dialogs.onModal = [this, makeBold](QWidget* window) {
            auto* w = qobject_cast<VisualEdit*>(window);
            ASSERT_NE(w, nullptr);
            pageAtOpen = vbtest::ReadUtf8(cachePath());
            w->Timer1_Timer();
            ASSERT_TRUE(WaitForLoad(*w));
            if (makeBold) {
                Select(*w, "t", 0, 5);
                w->texttool[0]->click();
            }
            w->close();
        };
    }

    QTemporaryDir site;
    DocumentWindow* doc = nullptr;
    QString pageAtOpen;
};

// Yes gives one Yes/No box. The document gets the edited page and Saver turns false. The hand-over
// file holds the same page, the window is gone and the main window is enabled again.
TEST_F(VisualEditHandBackTest, YesPutsTheEditedPageIntoTheDocument)
{
    editThenClose(true);
    dialogs.answer(vb::MsgResult::Yes);
    ShowVisualEditModal(*main);

    ASSERT_EQ(dialogs.modalShown, QStringList({"VisualEdit"}));
    EXPECT_EQ(pageAtOpen, kPage);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Save changes to document");
    EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.boxes[0].icon, vb::MsgIcon::None);
    EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
    EXPECT_EQ(doc->Text1->Text().toStdString(), kBoldPage.toStdString());
    EXPECT_FALSE(doc->Saver);
    // The hand-over file holds what went back.
    EXPECT_EQ(vbtest::ReadUtf8(cachePath()).toStdString(), kBoldPage.toStdString());
    EXPECT_EQ(VisualEditWindow(), nullptr);
    EXPECT_TRUE(main->isEnabled());
}

// Position 1 of the returned page carries the colour FromVbColor(32768), and one HandleUndo
// restores kPage.
TEST_F(VisualEditHandBackTest, UndoAfterTheHandBackBringsTheOldTextBack)
{
    editThenClose(true);
    dialogs.answer(vb::MsgResult::Yes);
    ShowVisualEditModal(*main);
    ASSERT_EQ(doc->Text1->Text().toStdString(), kBoldPage.toStdString());
    // The returned page is coloured like any other text put into an editor.
    doc->Text1->setSelStart(1);
    EXPECT_EQ(doc->Text1->SelColor(), vb::FromVbColor(32768)) << "tag colour";
    doc->HandleUndo();
    EXPECT_EQ(doc->Text1->Text().toStdString(), kPage.toStdString());
}

// TabStrip1_Click(3) on the document window is the same modal path, and the window still opens on
// kPage.
TEST_F(VisualEditHandBackTest, TheDocumentWindowsButtonOpensItModally)
{
    auto* form = qobject_cast<Form16*>(doc);
    ASSERT_NE(form, nullptr);
    editThenClose(false);
    dialogs.answer(vb::MsgResult::No);
    form->TabStrip1_Click(3);
    EXPECT_EQ(dialogs.modalShown, QStringList({"VisualEdit"}));
    EXPECT_EQ(pageAtOpen, kPage);
}

// No leaves text, caret and Saver exactly as SetUp set them.
TEST_F(VisualEditHandBackTest, NoLeavesTheDocumentAlone)
{
    editThenClose(true);
    dialogs.answer(vb::MsgResult::No);
    ShowVisualEditModal(*main);

    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Save changes to document");
    EXPECT_EQ(doc->Text1->Text(), kPage);
    EXPECT_EQ(doc->Text1->SelStart(), 7);
    EXPECT_TRUE(doc->Saver);
    EXPECT_EQ(VisualEditWindow(), nullptr);
}

// Both the upper- and lower-case framesets are refused, by the menu item and by the modal path
// alike. Each gets one OK box, and no window opens. The hand-over file is never written.
TEST_F(VisualEditHandBackTest, FramesetDocumentsAreRefused)
{
    const QString framesets[] = {"<HTML><FRAMESET COLS=\"50%,*\"></FRAMESET></HTML>",
                                 "<html><frameset rows=2></html>"};
    for (const QString& text : framesets) {
        SCOPED_TRACE(text.toStdString());
        doc->Text1->setText(text);
        for (const bool fromMenu : {false, true}) {
            dialogs.boxes.clear();
            dialogs.answer(vb::MsgResult::OK);
            if (fromMenu)
                main->Dispatch("mnuVisualItem");
            else
                ShowVisualEditModal(*main);
            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].text, "Cannot load Frameset documents");
            EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
            EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
            EXPECT_TRUE(dialogs.modalShown.isEmpty());
            EXPECT_EQ(VisualEditWindow(), nullptr);
            EXPECT_FALSE(QFile::exists(cachePath()));
        }
    }
}

// From the menu the window is not modal. Choosing the item again brings the same window forward
// and rewrites the hand-over file with the current document's text, yet the window keeps its own
// edits. Closing with Yes sends the bold page to the newly active document, not to the one it was
// opened from.
TEST_F(VisualEditHandBackTest, FromTheMenuThePageGoesToTheDocumentActiveAtClosing)
{
    main->Dispatch("mnuVisualItem");
    VisualEdit* w = VisualEditWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialogs.modalShown.isEmpty());
    EXPECT_TRUE(w->isVisible());
    w->Timer1_Timer();
    ASSERT_TRUE(WaitForLoad(*w));
    Select(*w, "t", 0, 5);
    w->texttool[0]->click();

    // Choosing the item again brings the same window forward with its edits.
    doc->Text1->setText(QStringLiteral("<P>other</P>"));
    main->Dispatch("mnuVisualItem");
    EXPECT_EQ(VisualEditWindow(), w);
    EXPECT_EQ(vbtest::ReadUtf8(cachePath()), "<P>other</P>");
    // The document window's button cannot show the open window modally; it does nothing.
    ShowVisualEditModal(*main);
    EXPECT_TRUE(dialogs.modalShown.isEmpty());
    EXPECT_EQ(VisualEditWindow(), w);

    DocumentWindow* other = main->NewDocumentWindow();
    ASSERT_EQ(main->ActiveForm(), other);
    dialogs.answer(vb::MsgResult::Yes);
    w->close();
    EXPECT_EQ(other->Text1->Text().toStdString(), kBoldPage.toStdString());
    EXPECT_EQ(doc->Text1->Text(), "<P>other</P>");
}

// Saver is set on every document before they are all closed, so the two boxes counted come from
// closing the window. They are the save question, then "No Documents Open".
TEST_F(VisualEditHandBackTest, YesWithNoDocumentOpenTellsTheUser)
{
    main->Dispatch("mnuVisualItem");
    VisualEdit* w = VisualEditWindow();
    ASSERT_NE(w, nullptr);
    w->Timer1_Timer();
    ASSERT_TRUE(WaitForLoad(*w));
    for (auto* d : main->documentWindows())
        d->Saver = true;
    main->mdiArea->closeAllSubWindows();
    ASSERT_EQ(main->ActiveForm(), nullptr);

    dialogs.answer(vb::MsgResult::Yes);
    dialogs.answer(vb::MsgResult::OK);
    w->close();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "No Documents Open");
    EXPECT_EQ(VisualEditWindow(), nullptr);
}

// The combo is filled from the main window's font list, with nothing selected.
TEST_F(VisualEditHandBackTest, FontNamesComeFromTheMainWindowsList)
{
    main->Dispatch("mnuVisualItem");
    VisualEdit* w = VisualEditWindow();
    ASSERT_NE(w, nullptr);
    QStringList names;
    for (int i = 0; i < w->FontNameCombo->count(); ++i)
        names << w->FontNameCombo->itemText(i);
    EXPECT_EQ(names, QStringList({"Arial", "Courier"}));
    EXPECT_EQ(w->FontNameCombo->currentIndex(), -1);
}

} // namespace

// QueryUnload first hands the page back after Yes, then asks the document's own save question.
// Cancel on that question makes it return false, but the window is already gone and the document
// already holds the bold page.
TEST_F(VisualEditHandBackTest, ExitingWhileOpenFromTheMenuHandsThePageBackBeforeTheSaveQuestion)
{
    main->Dispatch("mnuVisualItem");
    VisualEdit* w = VisualEditWindow();
    ASSERT_NE(w, nullptr);
    w->Timer1_Timer();
    ASSERT_TRUE(WaitForLoad(*w));
    Select(*w, "t", 0, 5);
    w->texttool[0]->click();

    dialogs.answer(vb::MsgResult::Yes);    // Save changes to document
    dialogs.answer(vb::MsgResult::Cancel); // the document's own save question
    EXPECT_FALSE(main->MDIForm_QueryUnload());
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "Save changes to document");
    EXPECT_EQ(dialogs.boxes[1].text, "Do you want to save your document");
    EXPECT_EQ(VisualEditWindow(), nullptr);
    EXPECT_EQ(doc->Text1->Text().toStdString(), kBoldPage.toStdString());
}
