/*
 * Tests QuickStartMarkup, which turns a QuickStartPage into a page header and frame, and Form7,
 * the dialog that fills that struct. The markup tests compare against Page, which builds the
 * expected frame around optional head lines and a body tag. Case tables show which fields produce
 * which lines. The dialog tests check the defaults, tab pages, fields shown and enabled by their
 * check boxes, colour and file picks, and what OK and Cancel give to the recording host. The last
 * test runs Tools > Quickstart through the main window and expects the header at the caret.
 */
#include "wizards/QuickStartDialog.h"
#include "wizards/QuickStartMarkup.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/DialogTest.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Unlike entry 0 of QuickStartDocTypes, this has no trailing space; the default page writes this
// form, while choosing entry 0 adds the space before "\r\n".
const QString kHtml40 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">";

// The text around the optional lines: head lines go between the title and "</HEAD>".
QString Page(const QString& head, const QString& body = "<BODY>", const QString& docType = kHtml40,
             const QString& title = "Home")
{
    // The body tag is followed by two empty lines before "</BODY>". Page("") with the defaults
    // gives exactly the string expected for Titled() below.
    return docType + "\r\n<HTML>\r\n<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n" + head + "</HEAD>\r\n" + body
         + "\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
}

// A default page whose only change is a title matching Page's default title.
QuickStartPage Titled()
{
    QuickStartPage p;
    p.title = "Home";
    return p;
}

} // namespace

TEST(QuickStartMarkup, DefaultsWriteThePlainPageFrame)
{
    EXPECT_EQ(QuickStartMarkup(Titled()),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n"
              "</HEAD>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n");
    // An empty title and an empty document type still give their lines.
    QuickStartPage p;
    p.docType = "";
    EXPECT_EQ(QuickStartMarkup(p), Page("", "<BODY>", "", ""));
}

TEST(QuickStartMarkup, EveryFieldInItsPlace)
{
    QuickStartPage p = Titled();
    p.docType = QuickStartDocTypes().at(0);
    p.leftMargin = "10";
    p.topMargin = "0";
    p.linkedStyleSheet = true;
    p.styleSheet = "site.css";
    p.textColor = "BLACK";
    p.linkColor = "#0000FF";
    p.visitedLinkColor = "purple";
    p.activeLinkColor = "RED";
    p.backgroundColor = "WHITE";
    p.backgroundImage = "bg.gif";
    p.watermark = true;
    p.keywords = "a, b";
    p.refreshSeconds = "5";
    p.refreshGoto = true;
    p.refreshUrl = "next.htm";
    p.transition = true;
    p.transitionIndex = 24;
    p.tvCredits = "credits.htm";
    p.tvInstructions = "help.htm";
    p.tvLogo = "logo.gif";
    EXPECT_EQ(QuickStartMarkup(p),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"> \r\n<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n"
              "<META HTTP-EQUIV=\"Keywords\" CONTENT=\"a, b\">\r\n"
              "<META http-equiv=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=24)\">\r\n"
              "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5 ;URL=next.htm\">\r\n"
              "<LINK REL=\"STYLESHEET\" HREF=\"site.css\">\r\n"
              "</HEAD>\r\n"
              "<BODY LEFTMARGIN=\"10\" TOPMARGIN=\"0\" TEXT=\"BLACK\" LINK=\"#0000FF\" VLINK=\"purple\" ALINK=\"RED\" "
              "BGCOLOR=\"WHITE\" BACKGROUND=\"bg.gif\" INSTRUCTIONS=\"help.htm\" CREDITS=\"credits.htm\" "
              "LOGO=\"logo.gif\" BGPROPERTIES=\"FIXED\">\r\n"
              "\r\n\r\n</BODY>\r\n</HTML>\r\n");
}

TEST(QuickStartMarkup, OptionalHeadLinesFollowTheirFields)
{
    // Each case starts from Titled() and changes only the fields listed, so head and body show
    // that field's effect alone.
    const struct { std::function<void(QuickStartPage&)> set; QString head; QString body; } cases[] = {
        {[](QuickStartPage& p) { p.refreshSeconds = ""; }, "", "<BODY>"},
        {[](QuickStartPage& p) { p.refreshSeconds = "00"; }, "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"00\">\r\n", "<BODY>"},
        {[](QuickStartPage& p) { p.refreshSeconds = " 0"; }, "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\" 0\">\r\n", "<BODY>"},
        // The address needs a written refresh time, the tick and an address.
        {[](QuickStartPage& p) { p.refreshGoto = true; p.refreshUrl = "a.htm"; }, "", "<BODY>"},
        {[](QuickStartPage& p) { p.refreshSeconds = "3"; p.refreshGoto = true; },
         "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"3\">\r\n", "<BODY>"},
        {[](QuickStartPage& p) { p.refreshSeconds = "3"; p.refreshUrl = "a.htm"; },
         "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"3\">\r\n", "<BODY>"},
        {[](QuickStartPage& p) { p.linkedStyleSheet = true; }, "<LINK REL=\"STYLESHEET\" HREF=\"\">\r\n", "<BODY>"},
        {[](QuickStartPage& p) { p.styleSheet = "x.css"; }, "", "<BODY>"},
        {[](QuickStartPage& p) { p.transition = true; },
         "<META http-equiv=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=1)\">\r\n", "<BODY>"},
        {[](QuickStartPage& p) { p.transitionIndex = 0; }, "", "<BODY>"},
        // The watermark counts only with a background image.
        {[](QuickStartPage& p) { p.watermark = true; }, "", "<BODY>"},
        // Quotes pass unescaped.
        {[](QuickStartPage& p) { p.leftMargin = "1\" X=\"2"; }, "", "<BODY LEFTMARGIN=\"1\" X=\"2\">"},
        {[](QuickStartPage& p) { p.keywords = " "; }, "<META HTTP-EQUIV=\"Keywords\" CONTENT=\" \">\r\n", "<BODY>"},
    };
    // Counts cases only for the failure message.
    int i = 0;
    for (const auto& c : cases) {
        QuickStartPage p = Titled();
        c.set(p);
        EXPECT_EQ(QuickStartMarkup(p), Page(c.head, c.body)) << "case " << i;
        ++i;
    }
}

TEST(QuickStartMarkup, ListsHoldTheirEntriesExactly)
{
    // The entries are compared exactly, including the trailing space of the first and the double
    // spaces of the last three.
    EXPECT_EQ(QuickStartDocTypes(),
              QStringList({"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"> ",
                           "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
                           "<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">",
                           "<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">",
                           "<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">"}));
    const QStringList& t = QuickStartTransitions();
    // Some transition names carry trailing blanks, which the exact checks keep.
    ASSERT_EQ(t.size(), 25);
    EXPECT_EQ(t.at(0), "Blend in");
    EXPECT_EQ(t.at(1), "Box in ");
    EXPECT_EQ(t.at(4), "Circle out  ");
    EXPECT_EQ(t.at(14), "Split vertical in  ");
    EXPECT_EQ(t.at(15), "Split vertical out");
    EXPECT_EQ(t.at(24), "Random");
}

// ---- The dialog ----

namespace {
class QuickStartDialogTest : public vbtest::DialogTest {};
} // namespace

// The dialog's defaults line up with the markup's: Combo7 holds the HTML 4.0 type without the
// trailing space of list entry 0, and Combo12 starts at index 1, the Transition=1 default. Each of
// the four tabs has its own picOption page.
TEST_F(QuickStartDialogTest, OpensWithItsDefaults)
{
    Form7 dlg(host);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), " QuickStart");
    ASSERT_EQ(dlg.TabStrip1->count(), 4);
    EXPECT_EQ(dlg.TabStrip1->tabText(0), "Title and Margins");
    EXPECT_EQ(dlg.TabStrip1->tabText(1), "Colors and Graphics");
    EXPECT_EQ(dlg.TabStrip1->tabText(2), "META Information");
    EXPECT_EQ(dlg.TabStrip1->tabText(3), "WebTV");
    EXPECT_TRUE(dlg.picOption[0]->isVisible());
    EXPECT_EQ(dlg.Combo7->currentText(), kHtml40);
    EXPECT_EQ(dlg.Combo7->count(), 5);
    EXPECT_EQ(dlg.Combo12->currentIndex(), 1);
    EXPECT_EQ(dlg.Combo12->count(), 25);
    EXPECT_EQ(dlg.txtSeconds->text(), "0");
    EXPECT_TRUE(dlg.txtStyleSheet->isHidden());
    EXPECT_TRUE(dlg.cmdStyleSheet->isHidden());
    EXPECT_TRUE(dlg.txtNewURL->isHidden());
    EXPECT_TRUE(dlg.Combo12->isHidden());
    EXPECT_FALSE(dlg.Check1->isEnabled());
    EXPECT_EQ(dlg.Combo1->count(), 16);
    EXPECT_EQ(dlg.Combo1->currentText(), "");
    EXPECT_EQ(dlg.Command1->text(), "&OK");
    EXPECT_EQ(dlg.Command2->text(), "&Cancel");

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dlg.picOption[i]->objectName(), QStringLiteral("picOption(%1)").arg(i));

    // Switching the tab shows only that tab's page.
    dlg.TabStrip1->setCurrentIndex(2);
    EXPECT_TRUE(dlg.picOption[2]->isVisible());
    EXPECT_FALSE(dlg.picOption[0]->isVisible());
    // The refresh caption is one label; the seconds box stands in its gap of blanks.
    auto* refresh = qobject_cast<QLabel*>(dlg.txtSeconds->parentWidget());
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->text(), "Refresh Document After:              Seconds");
    EXPECT_TRUE(dlg.txtSeconds->isVisible());
    const QFontMetrics fm(refresh->font());
    EXPECT_GE(dlg.txtSeconds->x(), fm.horizontalAdvance("Refresh Document After:"));
    EXPECT_LE(dlg.txtSeconds->geometry().right(), fm.horizontalAdvance("Refresh Document After:              "));

    // OK untouched: the plain frame with an empty title.
    dlg.Command1->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(host.inserted, QStringList{Page("", "<BODY>", kHtml40, "")});
}

// The style sheet tick shows its box and find button, Check2 shows the address box, and Check3
// shows the transition list. Check1 is enabled only while Text4 holds a background image; clearing
// Text4 disables it but keeps its tick. Since the image is then empty, the page gets no
// BGPROPERTIES, and transition index 0 is written as 0.
TEST_F(QuickStartDialogTest, CheckBoxesShowTheirFieldsAndTheWatermarkNeedsAPicture)
{
    Form7 dlg(host);
    dlg.show();
    dlg.chkStyleSheet->click();
    EXPECT_FALSE(dlg.txtStyleSheet->isHidden());
    EXPECT_FALSE(dlg.cmdStyleSheet->isHidden());
    dlg.chkStyleSheet->click();
    EXPECT_TRUE(dlg.txtStyleSheet->isHidden());

    dlg.Check2->click();
    EXPECT_FALSE(dlg.txtNewURL->isHidden());
    dlg.Check2->click();
    EXPECT_TRUE(dlg.txtNewURL->isHidden());
    dlg.Check3->click();
    EXPECT_FALSE(dlg.Combo12->isHidden());

    dlg.Text4->setText("bg.gif");
    EXPECT_TRUE(dlg.Check1->isEnabled());
    dlg.Check1->click();
    EXPECT_TRUE(dlg.page().watermark);
    dlg.Text4->clear();
    EXPECT_FALSE(dlg.Check1->isEnabled());
    EXPECT_TRUE(dlg.Check1->isChecked()) << "the tick stays";
    dlg.Text1->setText("Home");
    dlg.Combo12->setCurrentIndex(0);
    dlg.Command1->click();
    EXPECT_EQ(host.inserted, QStringList{Page(
        "<META http-equiv=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=0)\">\r\n")});
}

// A colour pick writes uppercase hex into its combo and paints its sample; Picture1 is read with
// true, the other samples with false. A cancelled pick leaves Combo2 empty and Label10 blue.
TEST_F(QuickStartDialogTest, ColourPicksFillTheBoxAndThePreview)
{
    Form7 dlg(host);
    dialogs.answerColor(QColor(0x12, 0x34, 0x56));
    dlg.Command3->click();
    EXPECT_EQ(dlg.Combo1->currentText(), "#123456");
    EXPECT_EQ(Form7::sampleColor(dlg.Label9, false), QColor(0x12, 0x34, 0x56));
    dialogs.answerColor(std::nullopt);
    dlg.Command4->click();
    EXPECT_EQ(dlg.Combo2->currentText(), "");
    EXPECT_EQ(Form7::sampleColor(dlg.Label10, false), QColor(0, 0, 255));
    dialogs.answerColor(QColor(255, 255, 0));
    dlg.Command6->click();
    EXPECT_EQ(dlg.Combo4->currentText(), "#FFFF00");
    EXPECT_EQ(Form7::sampleColor(dlg.Picture1, true), QColor(255, 255, 0));

    // A name picked from the list colours the sample; typed text, any case, does not.
    dlg.Combo3->setCurrentIndex(dlg.Combo3->findText("TEAL"));
    dlg.Combo3_Click();
    EXPECT_EQ(Form7::sampleColor(dlg.Label11, false), QColor(0, 128, 128));
    dlg.Combo5->setEditText("red");
    dlg.Combo5_Click();
    EXPECT_EQ(Form7::sampleColor(dlg.Label13, false), QColor(0, 0, 255));
    EXPECT_EQ(dlg.page().activeLinkColor, "red");
}

TEST_F(QuickStartDialogTest, FindButtonsPutTheBareFileNameInTheirBoxes)
{
    Form7 dlg(host);
    // Each find button, its box and the open filter it must ask for.
    const struct { QPushButton* button; QLineEdit* box; const char* filter; } finds[] = {
        {dlg.cmdStyleSheet, dlg.txtStyleSheet, "Style Sheet Files (*.CSS)|*.CSS"},
        {dlg.Command9, dlg.Text4, "All Files (*.*)|*.*"},
        {dlg.Command8, dlg.txtTVCredits, "HTML Documents (*.htm;*.html)|*.htm;*.html"},
        {dlg.Command10, dlg.txtTVInstruct, "HTML Documents (*.htm;*.html)|*.htm;*.html"},
        {dlg.Command11, dlg.txtTVLogo, "All Files (*.*)|*.*"},
    };
    for (const auto& f : finds) {
        // Cleared each round so the size check counts only this button's request.
        host.fileAsks.clear();
        dialogs.answerOpen("/home/me/site/sub/file.x");
        f.button->click();
        EXPECT_EQ(f.box->text(), "file.x") << f.filter;
        ASSERT_EQ(host.fileAsks.size(), 1);
        EXPECT_EQ(host.fileAsks.at(0).filter, f.filter);
        EXPECT_FALSE(host.fileAsks.at(0).save);
        dialogs.answerOpen(std::nullopt);
        f.button->click();
        // A cancelled request leaves the box holding the earlier file name.
        EXPECT_EQ(f.box->text(), "file.x") << "a cancel changes nothing";
    }
}

TEST_F(QuickStartDialogTest, CancelWritesNothing)
{
    Form7 dlg(host);
    dlg.show();
    dlg.Text1->setText("Home");
    dlg.Command2->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}

using QuickStartCommandTest = vbtest::MainWindowTest;

// Tools > Quickstart writes the header at the caret of the active document.
TEST_F(QuickStartCommandTest, ToolsMenuWritesTheHeaderAtTheCaret)
{
    // The setting is saved before load, as in the other main window tests.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load(false);
    vb::RichTextBox* editor = main->ActiveForm()->Text1;
    editor->setText("<!-- x -->");
    editor->setSelStart(0);
    // The hook calls Command1_Click on the modal Form7 directly, after giving it a title.
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<Form7*>(w);
        ASSERT_TRUE(dlg);
        dlg->Text1->setText("Home");
        dlg->Command1_Click();
    };
    main->Dispatch("mnuQuickstartItem");
    // Form7 must be the only modal window shown.
    EXPECT_EQ(dialogs.modalShown, QStringList{"Form7"});
    // The caret was at 0, so the existing comment ends up after the header; Page("") uses the
    // title "Home".
    EXPECT_EQ(editor->Text(), Page("") + "<!-- x -->");
}
