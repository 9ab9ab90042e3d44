// The builders opened as the user opens them: through the main window's menu items and the
// website panel, inserting into the active document.
#include "app/WebsitePanel.h"
#include "app/WebsiteLists.h"
#include "builders/AppletDialog.h"
#include "builders/FloatingFrameDialog.h"
#include "builders/FontDialog.h"
#include "builders/HorizontalRuleDialog.h"
#include "builders/LinkDialog.h"
#include "builders/MarqueeDialog.h"
#include "builders/ParameterDialog.h"
#include "builders/SoundDialog.h"
#include "editor/DocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Printers.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs with a loaded main window and one active document. Tests set dialogs.onModal to drive each
// modal dialog and read dialogs.modalShown for the windows that were opened.
class BuilderCommands : public vbtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // The setting is stored before load() so the main window reads it while starting. The
        // assertion below then requires an active document.
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load();
        ASSERT_NE(main->ActiveForm(), nullptr);
    }
    // There is no null check here because SetUp has already asserted that an active form exists.
    vb::RichTextBox& editor() { return *main->ActiveForm()->Text1; }

    // Puts files in a fresh website folder and selects one of them in the file list.
    void selectWebsiteFile(const QString& name)
    {
        // A failing ASSERT in this helper returns from the helper only, not from the calling test.
        ASSERT_TRUE(site.isValid());
        QFile f(QDir(site.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // The refresh handler is called directly so that the new empty file is listed before the
        // search for it.
        ASSERT_TRUE(main->Picture11->setDir(site.path()));
        main->Picture11->FileRefresh_Timer();
        // Exactly one exact-name match is required before that item is made current.
        const auto found = main->Picture11->File2->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        main->Picture11->File2->setCurrentItem(found.first());
    }

    // The folder is created afresh for each test and removed with the fixture, so tests never
    // share files.
    QTemporaryDir site;
};

template <class Dialog>
std::function<void(QWidget*)> Drive(std::function<void(Dialog&)> fill)
{
    // fill is captured by value so the callback outlives this call. qobject_cast yields null when
    // a different dialog, or none, is shown. The assertion then names what appeared and returns
    // before fill runs.
    return [fill](QWidget* w) {
        auto* dlg = qobject_cast<Dialog*>(w);
        ASSERT_NE(dlg, nullptr) << (w ? w->objectName().toStdString() : "none");
        fill(*dlg);
    };
}

} // namespace

// Each menu item opens its dialog on the active document's selection; OK replaces the
// selection with the dialog's markup.
TEST_F(BuilderCommands, EachMenuItemOpensItsDialogAndInsertsAtTheCaret)
{
    // Each case gives the menu command, the object name of the dialog it must open, the actions
    // taken inside that dialog and the markup expected in place of the selected word.
    const struct {
        const char* item;
        const char* window;
        std::function<void(QWidget*)> drive;
        QString inserted; // in place of the selected word "sel"
    } cases[] = {
        {"mnuAnchorItem", "Form3", Drive<Form3>([](Form3& d) { d.Text1->setText("a.htm"); d.Command1_Click(); }),
         "<A HREF=\"a.htm\">sel</A>"},
        {"mnuFloatingFrameItem", "Form20", Drive<Form20>([](Form20& d) { d.Command2_Click(); }),
         "<IFRAME ALIGN=\"TOP\" NAME=\"Frame1\" FRAMEBORDER=\"0\" SCROLLING=\"NO\"></IFRAME>"},
        {"mnuFontItem", "Form8", Drive<Form8>([](Form8& d) { d.Combo2->setEditText("Arial"); d.Command2_Click(); }),
         "<FONT FACE=\"Arial\">sel</FONT>"},
        {"mnuHRule", "HRule", Drive<HRule>([](HRule& d) { d.cmdOK_Click(); }),
         "<HR SIZE=\"4\" WIDTH=\"100%\">"},
        {"mnuMarqueeItem", "Form5", Drive<Form5>([](Form5& d) { d.Command1_Click(); }),
         "<!--Begin Marquee-->\r\n<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\">sel</MARQUEE>\r\n<!--End Marquee-->\r\n"},
        {"mnuBGSItem", "Form6", Drive<Form6>([](Form6& d) { d.Command1_Click(); }),
         "<BGSOUND SRC=\"\" LOOP=\"INFINITE\">"},
        {"mnuJavaItem", "Form41", Drive<Form41>([](Form41& d) { d.Text1->setText("A.class"); d.Command1_Click(); }),
         "<APPLET NAME=\"\" CODEBASE=\"\" CODE=\"A.class\" WIDTH=\"100\" HEIGHT=\"100\" HSPACE=\"100\" VSPACE=\"100\"></APPLET>"},
        {"mnuParametersItem", "Form33", Drive<Form33>([](Form33& d) { d.Text1->setText("n"); d.Command2_Click(); }),
         "<PARAM NAME=\"n\" VALUE=\"\">\r\n"},
    };
    // setSelection(1, 3) selects the three letters between the brackets, so the brackets show
    // exactly where the markup went. Tags that lack the word, such as HR or APPLET, replace it
    // outright.
    for (const auto& c : cases) {
        editor().setText("[sel]");
        editor().setSelection(1, 3);
        // modalShown is cleared for each case so the check below sees only the dialogs this
        // command opened.
        dialogs.modalShown.clear();
        dialogs.onModal = c.drive;
        // Dispatch returns true for a known menu name, and modalShown must then hold exactly one
        // window.
        EXPECT_TRUE(main->Dispatch(c.item)) << c.item;
        EXPECT_EQ(dialogs.modalShown, QStringList{c.window}) << c.item;
        // Line ends come back as the editor keeps them.
        EXPECT_EQ(editor().Text(), "[" + c.inserted + "]") << c.item;
    }
}

TEST_F(BuilderCommands, CancelLeavesTheDocumentAsItWas)
{
    const struct { const char* item; std::function<void(QWidget*)> cancel; } cases[] = {
        {"mnuAnchorItem", Drive<Form3>([](Form3& d) { d.Command2_Click(); })},
        {"mnuFloatingFrameItem", Drive<Form20>([](Form20& d) { d.Command1_Click(); })},
        {"mnuFontItem", Drive<Form8>([](Form8& d) { d.Command3_Click(); })},
        {"mnuHRule", Drive<HRule>([](HRule& d) { d.cmdCancel_Click(); })},
        {"mnuMarqueeItem", Drive<Form5>([](Form5& d) { d.Command2_Click(); })},
        {"mnuBGSItem", Drive<Form6>([](Form6& d) { d.Command2_Click(); })},
        {"mnuJavaItem", Drive<Form41>([](Form41& d) { d.Command2_Click(); })},
        {"mnuParametersItem", Drive<Form33>([](Form33& d) { d.Command1_Click(); })},
    };
    // Each cancel must leave both the text and the selection of sel untouched, so a later command
    // still acts on the same word.
    for (const auto& c : cases) {
        editor().setText("[sel]");
        editor().setSelection(1, 3);
        dialogs.onModal = c.cancel;
        main->Dispatch(c.item);
        EXPECT_EQ(editor().Text(), "[sel]") << c.item;
        EXPECT_EQ(editor().SelText(), "sel") << c.item;
    }
}

TEST_F(BuilderCommands, CreateALinkToFileOpensTheLinksDialogOnTheFile)
{
    // The file name contains a blank, and HREF carries it unchanged.
    selectWebsiteFile("next page.htm");
    editor().setText("Next");
    editor().setSelection(0, 4);
    // The dialog must open on the first tab, with the file as the target and the selected text as
    // the link text.
    dialogs.onModal = Drive<Form3>([](Form3& d) {
        EXPECT_EQ(d.Text1->text(), "next page.htm");
        EXPECT_EQ(d.Text2->text(), "Next");
        EXPECT_EQ(d.TabStrip1->currentIndex(), 0);
        d.Command1_Click();
    });
    main->Dispatch("mnuWebsiteLinkItem");
    EXPECT_EQ(dialogs.modalShown, QStringList{"Form3"});
    EXPECT_EQ(editor().Text(), "<A HREF=\"next page.htm\">Next</A>");
}

TEST_F(BuilderCommands, CreateALinkWithNoFileSelectedOnlySaysSo)
{
    // The folder is empty and no row is current, so the command finds no file.
    ASSERT_TRUE(site.isValid());
    ASSERT_TRUE(main->Picture11->setDir(site.path()));
    main->Picture11->File2->setCurrentRow(-1);
    // OK is queued for the single message box the command shows. No builder dialog may open.
    dialogs.answer(vb::MsgResult::OK);
    main->Dispatch("mnuWebsiteLinkItem");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "No File Selected");
    EXPECT_TRUE(dialogs.modalShown.isEmpty());
}

TEST_F(BuilderCommands, ASoundFileOpensTheSoundDialogOnTheFile)
{
    selectWebsiteFile("song.mid");
    // The document is empty, so the inserted tag is afterwards the whole text.
    editor().setText("");
    dialogs.onModal = Drive<Form6>([](Form6& d) {
        EXPECT_EQ(d.Text1->text(), "song.mid");
        d.Command1_Click();
    });
    // Double-clicking the selected file opens the sound dialog with the file name already in
    // Text1.
    main->Picture11->File2_DblClick();
    EXPECT_EQ(dialogs.modalShown, QStringList{"Form6"});
    EXPECT_EQ(editor().Text(), "<BGSOUND SRC=\"song.mid\" LOOP=\"INFINITE\">");
}
