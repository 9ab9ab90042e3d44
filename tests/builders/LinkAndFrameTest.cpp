/*
 * Checks the link and floating-frame builders in two ways: as pure functions, and through their
 * dialogs working against a RecordingMarkupHost. The pure-function tests pass hand-built Link and
 * FloatingFrame values to LinkMarkup and FloatingFrameMarkup and compare exact strings. These pin
 * the attribute order, which empty fields are dropped, and that blanks count as filled. The dialog
 * tests build Form3 or Form20 on the host's editor selection, set widget values, and press the OK
 * or cancel handler. They then compare the insertions and main-window enable calls the host
 * recorded. A last test closes each builder without its buttons and expects a single enable call
 * of true.
 */
#include "builders/FloatingFrameDialog.h"
#include "builders/LinkDialog.h"
#include "builders/ParameterDialog.h"

#include "support/DialogTest.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// One table row: a label streamed into the failure message, the Link handed to LinkMarkup, and the
// exact anchor expected back.
struct LinkCase {
    const char* what;
    Link link;
    const char* markup;
};

// Takes l by value and switches only its page, so one filled Link can be reused across pages to
// show which fields each page reads.
Link OnPage(LinkPage page, Link l)
{
    l.page = page;
    return l;
}

// Fills only the fields the first tab exposes and leaves page at its default, which the table
// shows produces the HREF form. The defaulted arguments stay empty or false, so TARGET, TITLE and
// SELECTED are left out in the rows that skip them.
Link Linked(QString url, QString caption, QString tip = {}, QString target = {}, bool selected = false)
{
    Link l;
    l.url = url;
    l.caption = caption;
    l.toolTip = tip;
    l.target = target;
    l.selected = selected;
    return l;
}

} // namespace

TEST(LinkMarkup, EachPageWritesItsOwnAnchor)
{
    // What the link page holds never reaches the anchors of the other pages.
    Link other = Linked("ignored.htm", "ignored", "tip", "_top", true);
    // The fields of the named-reference, e-mail and newsgroup pages are filled on the same value.
    // So each OnPage row below also shows that the other two pages' fields are ignored.
    other.referenceText = "top";
    other.textDisplayed = "Top";
    other.emailAddress = "me@example.com";
    other.emailCaption = "Write";
    other.newsAddress = "comp.lang.html";
    other.newsCaption = "News";
    // The rows pin the order HREF, TARGET, TITLE, SELECTED. A field is left out only when its
    // string is empty, so a single space is written. Text and tags in a field are copied as typed.
    const LinkCase cases[] = {
        {"empty link", Link{}, "<A HREF=\"\"></A>"},
        {"page and caption", Linked("page.htm", "Next"), "<A HREF=\"page.htm\">Next</A>"},
        {"target and title", Linked("a.htm", "A", "Tip", "_blank"),
         "<A HREF=\"a.htm\" TARGET=\"_blank\" TITLE=\"Tip\">A</A>"},
        {"selected after target and title", Linked("a.htm", "A", "Tip", "_top", true),
         "<A HREF=\"a.htm\" TARGET=\"_top\" TITLE=\"Tip\" SELECTED>A</A>"},
        {"selected alone", Linked("", "", "", "", true), "<A HREF=\"\" SELECTED></A>"},
        {"blanks count as filled", Linked(" ", " ", " ", " "),
         "<A HREF=\" \" TARGET=\" \" TITLE=\" \"> </A>"},
        {"typed target, quotes and markup as typed", Linked("x\"y", "<B>b</B>", "", "main"),
         "<A HREF=\"x\"y\" TARGET=\"main\"><B>b</B></A>"},
        {"named reference", OnPage(LinkPage::NamedReference, other), "<A NAME=\"top\">Top</A>"},
        {"empty named reference", OnPage(LinkPage::NamedReference, {}), "<A NAME=\"\"></A>"},
        {"e-mail", OnPage(LinkPage::Email, other), "<A HREF=\"MAILTO:me@example.com\">Write</A>"},
        {"empty e-mail", OnPage(LinkPage::Email, {}), "<A HREF=\"MAILTO:\"></A>"},
        {"newsgroup", OnPage(LinkPage::Newsgroup, other), "<A HREF=\"NEWS:comp.lang.html\">News</A>"},
        {"empty newsgroup", OnPage(LinkPage::Newsgroup, {}), "<A HREF=\"NEWS:\"></A>"},
    };
    // One loop covers every row, so the label after << is what names the failing case.
    for (const LinkCase& c : cases)
        EXPECT_EQ(LinkMarkup(c.link), QString(c.markup)) << c.what;
}

// Empty fixture: DialogTest supplies the host and dialogs that the TEST_F bodies below use.
class LinkDialogTest : public vbtest::DialogTest {};

TEST_F(LinkDialogTest, TheSelectionBecomesEveryCaptionAndTheAnchorReplacesIt)
{
    host.editor->setText("go to the index now");
    // Start 10, length 5 selects "index" out of "go to the index now" (characters 10 to 14). The
    // dialog copies this text into each tab's caption field.
    host.editor->setSelection(10, 5);
    Form3 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Links");
    EXPECT_EQ(dlg.TabStrip1->currentIndex(), 0);
    // Text2, Text4, Text5 and Text9 each take the selection. The address, tip, reference, e-mail
    // and newsgroup fields checked next start empty.
    for (QLineEdit* caption : {dlg.Text2, dlg.Text4, dlg.Text5, dlg.Text9})
        EXPECT_EQ(caption->text(), "index");
    for (QLineEdit* other : {dlg.Text1, dlg.Text7, dlg.Text3, dlg.Text6, dlg.Text8})
        EXPECT_EQ(other->text(), "");
    EXPECT_EQ(dlg.Combo1->currentText(), "");
    EXPECT_FALSE(dlg.chkTVSelected->isChecked());

    dlg.Text1->setText("index.htm");
    dlg.Combo1->setEditText("_self");
    dlg.chkTVSelected->setChecked(true);
    // Command1_Click is OK on Form3: the anchor goes to the host's insert, which replaces the
    // selected word in the editor, and the main window is enabled again.
    dlg.Command1_Click();
    // No tip was typed, so TITLE is absent. TARGET comes from the combo's edit text and SELECTED
    // from the check box, written in that order.
    EXPECT_EQ(host.inserted, QStringList{"<A HREF=\"index.htm\" TARGET=\"_self\" SELECTED>index</A>"});
    EXPECT_EQ(host.editor->Text(), "go to the <A HREF=\"index.htm\" TARGET=\"_self\" SELECTED>index</A> now");
    EXPECT_TRUE(host.enabledCalls.contains(true));
}

// A selection over several lines and longer than a line box usually holds comes back whole.
TEST_F(LinkDialogTest, ALongSelectionOverSeveralLinesIsKeptWhole)
{
    // The CRLF puts a line break inside the selection. No address is typed, so HREF is empty and
    // any trimming or truncation of the caption would show as a mismatch.
    const QString selection = "first\r\n" + QString(40000, 'x');
    host.editor->setText(selection);
    host.editor->setSelection(0, int(host.editor->Text().size()));
    Form3 dlg(host);
    dlg.Command1_Click();
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], "<A HREF=\"\">" + selection + "</A>");
}

TEST_F(LinkDialogTest, TheTabShownAtOkDecidesTheAnchor)
{
    // In each run every tab's fields are filled the same way and only the tab current at OK
    // differs. Each row therefore shows that tab's fields alone build the anchor, with the
    // selected "word" as caption.
    const struct { int tab; const char* markup; } cases[] = {
        {0, "<A HREF=\"typed.htm\" TITLE=\"tip\">word</A>"},
        {1, "<A NAME=\"ref\">word</A>"},
        {2, "<A HREF=\"MAILTO:a@b.c\">word</A>"},
        {3, "<A HREF=\"NEWS:alt.test\">word</A>"},
    };
    for (const auto& c : cases) {
        // The host outlives each loop-local dialog and keeps appending, so its record is cleared
        // per row.
        host.inserted.clear();
        host.editor->setText("word");
        host.editor->setSelection(0, 4);
        Form3 dlg(host);
        dlg.Text1->setText("typed.htm");
        dlg.Text7->setText("tip");
        dlg.Text3->setText("ref");
        dlg.Text6->setText("a@b.c");
        dlg.Text8->setText("alt.test");
        dlg.TabStrip1->setCurrentIndex(c.tab);
        dlg.Command1_Click();
        EXPECT_EQ(host.inserted, QStringList{c.markup}) << c.tab;
    }
}

TEST_F(LinkDialogTest, CancelInsertsNothingAndEnablesTheMainWindow)
{
    Form3 dlg(host);
    dlg.Text1->setText("page.htm");
    // Command2 is cancel on Form3: the typed address is dropped, and the single enable call
    // recorded is true.
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_EQ(host.enabledCalls, QList<bool>{true});
}

TEST_F(LinkDialogTest, TheWebsitePanelPresetsTheAddressWithTheBareName)
{
    host.editor->setText("Home");
    host.editor->setSelection(0, 4);
    // onModal runs while ShowLinkDialog shows the dialog modally, so the checks see the fields as
    // the website panel preset them. The OK click inside produces the insertion checked after
    // ShowLinkDialog returns.
    dialogs.onModal = [](QWidget* w) {
        auto* dlg = qobject_cast<Form3*>(w);
        ASSERT_NE(dlg, nullptr);
        // The name arrives unchanged, space included, and lands only in the address field. The
        // caption still comes from the selection.
        EXPECT_EQ(dlg->Text1->text(), "home page.htm");
        EXPECT_EQ(dlg->Text2->text(), "Home");
        EXPECT_EQ(dlg->TabStrip1->currentIndex(), 0);
        dlg->Command1_Click();
    };
    ShowLinkDialog(host, "home page.htm");
    // modalShown records each modal dialog by object name, so one entry means one dialog was
    // opened.
    EXPECT_EQ(dialogs.modalShown, QStringList{"Form3"});
    EXPECT_EQ(host.inserted, QStringList{"<A HREF=\"home page.htm\">Home</A>"});
}

TEST(FloatingFrameMarkup, AttributesInTheirOrderBorderAndScrollingAlways)
{
    // start holds the dialog's opening values, ALIGN TOP and NAME Frame1, as the first dialog test
    // below confirms.
    FloatingFrame start;
    start.align = "TOP";
    start.name = "Frame1";
    // full copies start and then fills every other field, so its row checks the complete attribute
    // order.
    FloatingFrame full = start;
    full.src = "menu.htm";
    full.id = "nav";
    full.width = "100";
    full.height = "50";
    full.marginHeight = "2";
    full.marginWidth = "3";
    full.frameBorder = true;
    full.scrollBars = true;
    FloatingFrame blanks;
    blanks.name = " ";
    blanks.width = " ";
    // In every row FRAMEBORDER and SCROLLING are written, as 0/NO or 1/YES from the two bools.
    // Each string field appears only when non-empty, and HEIGHT comes before WIDTH.
    const struct { const char* what; FloatingFrame frame; const char* markup; } cases[] = {
        {"start values", start,
         "<IFRAME ALIGN=\"TOP\" NAME=\"Frame1\" FRAMEBORDER=\"0\" SCROLLING=\"NO\"></IFRAME>"},
        {"everything empty", FloatingFrame{}, "<IFRAME FRAMEBORDER=\"0\" SCROLLING=\"NO\"></IFRAME>"},
        {"everything filled, height before width", full,
         "<IFRAME ALIGN=\"TOP\" NAME=\"Frame1\" SRC=\"menu.htm\" ID=\"nav\" HEIGHT=\"50\" WIDTH=\"100\""
         " MARGINHEIGHT=\"2\" MARGINWIDTH=\"3\" FRAMEBORDER=\"1\" SCROLLING=\"YES\"></IFRAME>"},
        {"blanks count as filled", blanks,
         "<IFRAME NAME=\" \" WIDTH=\" \" FRAMEBORDER=\"0\" SCROLLING=\"NO\"></IFRAME>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingFrameMarkup(c.frame), QString(c.markup)) << c.what;
}

class FloatingFrameDialogTest : public vbtest::DialogTest {};

TEST_F(FloatingFrameDialogTest, StartValuesAndEditedFieldsReachTheFrame)
{
    {
        // Unlike Form3, Form20 uses Command2 for OK and Command1 for cancel. With no edits, OK
        // must emit exactly the start values.
        Form20 dlg(host);
        EXPECT_EQ(dlg.windowTitle(), "Floating Frame");
        EXPECT_EQ(dlg.Combo1->currentText(), "TOP");
        EXPECT_EQ(dlg.Text1->text(), "Frame1");
        dlg.Command2_Click();
    }
    {
        Form20 dlg(host);
        // Clearing the combo and the name removes ALIGN and NAME. Text4 feeds WIDTH, Text3 feeds
        // HEIGHT, txtID feeds ID, and Check2 turns SCROLLING to YES, as the second expected string
        // shows.
        dlg.Combo1->setEditText("");
        dlg.Text1->setText("");
        dlg.Text4->setText("100");
        dlg.Text3->setText("50");
        dlg.txtID->setText("f");
        dlg.Check2->setChecked(true);
        dlg.Command2_Click();
    }
    EXPECT_EQ(host.inserted,
              (QStringList{"<IFRAME ALIGN=\"TOP\" NAME=\"Frame1\" FRAMEBORDER=\"0\" SCROLLING=\"NO\"></IFRAME>",
                           "<IFRAME ID=\"f\" HEIGHT=\"50\" WIDTH=\"100\" FRAMEBORDER=\"0\" SCROLLING=\"YES\"></IFRAME>"}));
}

TEST_F(FloatingFrameDialogTest, FindPutsTheBareNameAndCancelKeepsTheBox)
{
    host.websiteFolder = "/site";
    Form20 dlg(host);
    // answerOpen queues the next chooser result. The dialog keeps only the file name, dropping
    // "/site/pages/", and opens the chooser in the host's website folder.
    dialogs.answerOpen(QString("/site/pages/menu.htm"));
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Text2->text(), "menu.htm");
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].folder, "/site");
    EXPECT_TRUE(host.fileAsks[0].filter.contains("*.*"));

    // A cancelled chooser (nullopt) leaves the earlier name in Text2 and raises no message box.
    dialogs.answerOpen(std::nullopt);
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Text2->text(), "menu.htm");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FloatingFrameDialogTest, CancelInsertsNothingAndEnablesTheMainWindow)
{
    Form20 dlg(host);
    dlg.Text2->setText("x.htm");
    // Command1 is cancel on Form20, so the typed source is never inserted.
    dlg.Command1_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_TRUE(host.enabledCalls.contains(true));
}

// Escape or the close box unloads these dialogs too, and their unload enables the main
// window; nothing is inserted.
TEST(BuilderUnload, ClosingAnyOtherWayEnablesTheMainWindow)
{
    // This plain TEST has no fixture, so it declares its own scripted dialogs and recording host.
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
    Form3 links(host);
    Form20 frame(host);
    Form33 parameters(host);
    for (QDialog* dlg : std::initializer_list<QDialog*>{&links, &frame, &parameters}) {
        // The record is cleared before each dialog so that each close is checked for its own
        // single true. The object name labels any failure.
        host.enabledCalls.clear();
        dlg->show();
        dlg->close();
        EXPECT_EQ(host.enabledCalls, QList<bool>{true}) << dlg->objectName().toStdString();
    }
    EXPECT_TRUE(host.inserted.isEmpty());
}
