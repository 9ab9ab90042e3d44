/*
 * Tests the File > New chooser. Each of its nine entries, clicked by caption and by icon, opens
 * one untitled document whose number, count and window type agree with the main window's state.
 * Cancel opens nothing, and the skeleton entries write their text with the caret placed. chooseNew
 * sets a modal hook that acts only on the chooser, dispatches mnuNewItem, then clears the hook.
 * Any other modal window the choice opens is returned from without being touched.
 */
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/PlainDocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Clicks.h"
#include "support/MainWindowFixture.h"
#include "support/OpenDocuments.h"
#include "wizards/NewWizards.h"
#include "wizards/Skeletons.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

using vbtest::MainWindowTest;

namespace {

class NewChooserTest : public MainWindowTest {
protected:
    // Only the setting is saved here and each test calls load itself, because the first test loads
    // twice with different window flags.
    void SetUp() override { vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no"); }

    // Runs File > New with the user acting on the chooser as given; a wizard that the
    // choice opens is left as if cancelled.
    void chooseNew(const std::function<void(NewWizards&)>& act)
    {
        // The hook captures act by reference, so it is cleared right after the dispatch, while act
        // is still alive.
        dialogs.onModal = [&](QWidget* w) {
            // A window that a choice opens in turn is closed untouched.
            if (auto* chooser = qobject_cast<NewWizards*>(w))
                act(*chooser);
        };
        main->Dispatch("mnuNewItem");
        dialogs.onModal = nullptr;
    }

    QStringList captions() const { return vbtest::OpenCaptions(*main); }
};

} // namespace

TEST_F(NewChooserTest, EveryChoiceOpensOneNumberedCountedWindow)
{
    // The whole sequence runs once per window kind; the TearDown at the end of each pass closes
    // the first main window before the second load.
    for (const bool useIE : {false, true}) {
        load(useIE);
        // Each choice by its caption, then by its icon.
        const struct { const char* label; const char* icon; const char* caption; } choices[] = {
            {"Label1", "Picture2", "Blank Document"}, {"Label2", "Picture3", "Quickstart Wizard"},
            {"Label3", "Picture4", "Resume Wizard"}, {"Label4", "Picture5", "Frame Builder"},
            {"Label5", "Picture6", "Slide Show Wizard"}, {"Label6", "Picture7", "Structural Tags"},
            {"Label7", "Picture8", "Table of Contents"}, {"Label8", "Picture9", "HTML Application"},
            {"Label9", "Picture10", "External Style Sheet"}};
        // load opens New 1, and each click adds one window, so after k clicks number is 1 + k;
        // nine choices times two controls end at 19.
        int number = 1;
        for (const auto& choice : choices) {
            for (const char* control : {choice.label, choice.icon}) {
                chooseNew([&](NewWizards& c) {
                    EXPECT_EQ(c.windowTitle(), "New...");
                    auto* shown = c.findChild<QLabel*>(choice.label);
                    ASSERT_TRUE(shown) << choice.label;
                    EXPECT_EQ(shown->text(), choice.caption) << choice.label;
                    vbtest::Click(c.findChild<QWidget*>(control));
                    EXPECT_FALSE(c.isVisible()) << "the chooser closes first";
                });
                ++number;
                DocumentWindow* doc = main->ActiveForm();
                ASSERT_TRUE(doc) << control;
                // Caption, NewNum, Text5 and the window count all follow number; after the third
                // click that is "New 4" and four windows.
                EXPECT_EQ(doc->Caption(), QString("New %1").arg(number)) << control;
                EXPECT_TRUE(doc->IsUntitled());
                EXPECT_EQ(main->NewNum, number);
                EXPECT_EQ(main->Text5->text(), QString::number(number));
                EXPECT_EQ(main->documentWindows().size(), number);
                // With useIE true every new document must be a Form16, otherwise a Form26.
                if (useIE)
                    EXPECT_TRUE(qobject_cast<Form16*>(doc)) << control;
                else
                    EXPECT_TRUE(qobject_cast<Form26*>(doc)) << control;
            }
        }
        TearDown();
    }
}

TEST_F(NewChooserTest, CancelOpensNothing)
{
    load(false);
    chooseNew([](NewWizards& c) {
        // The chooser's Command1 is its Cancel button, as the caption check shows.
        EXPECT_EQ(c.Command1->text(), "&Cancel");
        c.Command1->click();
    });
    // Only the window from load remains, and both the counter and Text5 stay at 1.
    EXPECT_EQ(captions(), QStringList{"New 1"});
    EXPECT_EQ(main->NewNum, 1);
    EXPECT_EQ(main->Text5->text(), "1");
}

TEST_F(NewChooserTest, SkeletonsAreWrittenWithTheCaretWhereTheirUseNeedsIt)
{
    // Three choices in turn: Label1 gives an empty page, Label6 the structural skeleton, and
    // Label4 the frame skeleton with its own caret constant.
    load(false);
    chooseNew([](NewWizards& c) { c.Label1_Click(); });
    EXPECT_EQ(main->ActiveForm()->Text1->Text(), "");

    chooseNew([](NewWizards& c) { c.Label6_Click(); });
    EXPECT_EQ(main->ActiveForm()->Text1->Text(), StructuralSkeleton());
    // Inserted like any markup: the caret stands at the start of the last tag.
    EXPECT_EQ(main->ActiveForm()->Text1->SelStart(), StructuralSkeleton().lastIndexOf("</HTML>"));

    chooseNew([](NewWizards& c) { c.Label4_Click(); });
    vb::RichTextBox* editor = main->ActiveForm()->Text1;
    EXPECT_EQ(editor->Text(), FrameSkeleton());
    EXPECT_EQ(editor->SelStart(), kFrameSkeletonCaret);
    // What is inserted there lands on the first empty line, never inside a line end, and
    // Undo goes back to the skeleton, not to an empty page.
    main->PortableColor("<FRAMESET>");
    EXPECT_EQ(editor->Text(),
              "<HTML>\r\n<HEAD>\r\n<TITLE>Title Goes Here</TITLE>\r\n</HEAD>\r\n<FRAMESET>\r\n\r\n\r\n</HTML>");
    main->ActiveForm()->HandleUndo();
    EXPECT_EQ(editor->Text(), FrameSkeleton());
    // New 1 from load plus one window for each of the three choices.
    EXPECT_EQ(captions(), QStringList({"New 1", "New 2", "New 3", "New 4"}));
}
