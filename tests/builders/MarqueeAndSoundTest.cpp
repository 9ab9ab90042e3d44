/*
 * Tests the marquee and sound builders. MarqueeMarkup and SoundMarkup are checked as pure
 * functions on hand-built Marquee and Sound values. Form5 and Form6 are driven through their
 * fields, colour buttons and file choosers against a RecordingMarkupHost. Their fixtures use
 * InitialColorDialogs, which scripts the colour and open dialogs and keeps the colour each colour
 * dialog opened with in initials. A last test shows the link, marquee and sound dialogs and
 * compares each tab bar's width with its size hint.
 */
#include "builders/LinkDialog.h"
#include "builders/MarqueeDialog.h"
#include "builders/SoundDialog.h"

#include "support/InitialColors.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Every marquee is wrapped in these two comment lines, with CRLF breaks.
const QString kBegin = "<!--Begin Marquee-->\r\n";
const QString kEnd = "\r\n<!--End Marquee-->\r\n";

// Holds the behavior and direction the dialog opens with, SCROLL and LEFT, plus the message. All
// other fields stay empty and are left out of the markup.
Marquee Opening(QString message = {})
{
    Marquee m;
    m.behavior = "SCROLL";
    m.direction = "LEFT";
    m.message = message;
    return m;
}

} // namespace

TEST(MarqueeMarkup, CommentLinesFontWrapperAndAttributeOrder)
{
    // bare clears behavior and direction too, which gives an attribute-free MARQUEE tag.
    Marquee bare;
    Marquee face = Opening("Hi");
    face.fontFace = "Arial";
    Marquee colourSize = Opening("Hi");
    colourSize.fontColor = "#FF0000";
    colourSize.fontSize = "3";
    Marquee full = Opening("<B>News</B>");
    full.fontFace = "Arial";
    full.fontColor = "RED";
    full.fontSize = "5";
    full.align = "TOP";
    full.bgColor = "#00FF00";
    full.height = "20";
    full.hspace = "1";
    full.loop = "INFINITE";
    full.scrollAmount = "5";
    full.scrollDelay = "100";
    full.vspace = "2";
    full.width = "300";
    full.transparency = "50";
    Marquee blank = Opening(" ");
    blank.fontSize = " ";
    // Any of face, colour or size opens a FONT wrapper, followed by CRLF before MARQUEE, with
    // attributes in the order FACE, COLOR, SIZE. MARQUEE attributes run alphabetically from ALIGN
    // to WIDTH, with TRANSPARENCY last. Empty values are dropped, but a single space is kept.
    const struct { const char* what; Marquee marquee; QString markup; } cases[] = {
        {"opening values, a message", Opening("Hello"),
         kBegin + "<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\">Hello</MARQUEE>" + kEnd},
        {"opening values, empty message", Opening(),
         kBegin + "<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\"></MARQUEE>" + kEnd},
        {"behavior and direction cleared", bare, kBegin + "<MARQUEE></MARQUEE>" + kEnd},
        {"font name alone opens the wrapper", face,
         kBegin + "<FONT FACE=\"Arial\">\r\n<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\">Hi</MARQUEE></FONT>" + kEnd},
        {"colour and size without a name", colourSize,
         kBegin + "<FONT COLOR=\"#FF0000\" SIZE=\"3\">\r\n<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\">Hi</MARQUEE></FONT>" + kEnd},
        {"everything, in order", full,
         kBegin + "<FONT FACE=\"Arial\" COLOR=\"RED\" SIZE=\"5\">\r\n<MARQUEE ALIGN=\"TOP\" BEHAVIOR=\"SCROLL\""
                  " BGCOLOR=\"#00FF00\" DIRECTION=\"LEFT\" HEIGHT=\"20\" HSPACE=\"1\" LOOP=\"INFINITE\""
                  " SCROLLAMOUNT=\"5\" SCROLLDELAY=\"100\" VSPACE=\"2\" WIDTH=\"300\" TRANSPARENCY=\"50\">"
                  "<B>News</B></MARQUEE></FONT>" + kEnd},
        {"blanks count as filled", blank,
         kBegin + "<FONT SIZE=\" \">\r\n<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\"> </MARQUEE></FONT>" + kEnd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarqueeMarkup(c.marquee), c.markup) << c.what;
}

// Uses the colour-recording dialogs instead of DialogTest's fixture, so tests can check the colour
// each colour dialog opened with.
class MarqueeDialogTest : public ::testing::Test {
protected:
    InitialColorDialogs dialogs;
    vbtest::RecordingMarkupHost host;
};

TEST_F(MarqueeDialogTest, TheSelectionBecomesTheMessageAndTheMarqueeReplacesIt)
{
    host.fonts = {"Arial", "Verdana"};
    host.editor->setText("x <I>news</I> y");
    // Start 2, length 11 selects "<I>news</I>" out of "x <I>news</I> y". The tags are included,
    // and the message field shows it unchanged.
    host.editor->setSelection(2, 11);
    Form5 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Marquees");
    EXPECT_EQ(dlg.Text1->text(), "<I>news</I>");
    // The font combo lists the host's fonts but starts blank, so no FONT wrapper is written unless
    // a face is chosen.
    EXPECT_EQ(dlg.cboFontFace->count(), 2);
    EXPECT_EQ(dlg.cboFontFace->currentText(), "");
    EXPECT_EQ(dlg.Combo2->currentText(), "SCROLL");
    EXPECT_EQ(dlg.Combo4->currentText(), "LEFT");
    EXPECT_EQ(dlg.cboTVTrans->count(), 11);
    EXPECT_EQ(dlg.Combo7->itemText(14), "10000");
    EXPECT_EQ(dlg.TabStrip1->currentWidget(), dlg.Picture1);

    // Values on tabs not shown still count.
    dlg.TabStrip1->setCurrentIndex(2);
    // Text8 becomes WIDTH and Combo5 becomes LOOP. Both fall into their alphabetical places after
    // DIRECTION.
    dlg.Text8->setText("200");
    dlg.TabStrip1->setCurrentIndex(1);
    dlg.Combo5->setEditText("3");
    dlg.Command1_Click();
    const QString expected = kBegin + "<MARQUEE BEHAVIOR=\"SCROLL\" DIRECTION=\"LEFT\" LOOP=\"3\" WIDTH=\"200\"><I>news</I></MARQUEE>" + kEnd;
    EXPECT_EQ(host.inserted, QStringList{expected});
    // Only the selection is replaced; the surrounding "x " and " y" stay.
    EXPECT_EQ(host.editor->Text(), "x " + expected + " y");
}

TEST_F(MarqueeDialogTest, BothColourButtonsShareOneRememberedColour)
{
    Form5 dlg(host);
    dialogs.answerColor(QColor(255, 0, 0));
    // Command4 fills Combo8 and Command3 fills Combo3, but both open at the last picked colour.
    // That gives the initials black, then red, then blue, and the cancelled third pick leaves both
    // fields as they were.
    dlg.Command4_Click();
    dialogs.answerColor(QColor(0, 0, 255));
    dlg.Command3_Click();
    dialogs.answerColor(std::nullopt);
    dlg.Command4_Click();
    EXPECT_EQ(dlg.Combo8->currentText(), "#FF0000");
    EXPECT_EQ(dlg.Combo3->currentText(), "#0000FF");
    EXPECT_EQ(dialogs.initials,
              (QList<QColor>{QColor(Qt::black), QColor(255, 0, 0), QColor(0, 0, 255)}));
}

TEST_F(MarqueeDialogTest, CancelInsertsNothing)
{
    host.editor->setText("keep");
    host.editor->setSelection(0, 4);
    Form5 dlg(host);
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_EQ(host.editor->Text(), "keep");
}

TEST(SoundMarkup, EachTabWritesItsOwnElement)
{
    // Each element reads only its page's fields. BGSOUND takes source, EMBED takes embedSource,
    // and AUDIOSCOPE ignores both. In these rows BGSOUND writes SRC even when it is empty, and
    // EMBED writes AUTOSTART and HIDDEN as TRUE or FALSE from the two bools. AUDIOSCOPE writes
    // only filled attributes, in the order ALIGN, BORDER, WIDTH, HEIGHT, LEFTCOLOR, RIGHTCOLOR.
    Sound bg;
    // INFINITE is the loop value the dialog opens with, as Combo1 shows in the dialog test.
    bg.loop = "INFINITE";
    Sound bgFull = bg;
    bgFull.source = "song.mid";
    bgFull.loop = "";
    Sound embed;
    embed.page = SoundPage::Embedded;
    embed.source = "ignored.wav";
    Sound embedFull = embed;
    embedFull.embedSource = "a.wav";
    embedFull.autoStart = true;
    embedFull.controlsHidden = true;
    Sound scope;
    scope.page = SoundPage::AudioScope;
    scope.source = "ignored.wav";
    Sound heightOnly = scope;
    heightOnly.height = "40";
    Sound scopeFull = scope;
    scopeFull.align = "left";
    scopeFull.border = "2";
    scopeFull.width = "100";
    scopeFull.height = "40";
    scopeFull.leftColor = "#FF0000";
    scopeFull.rightColor = "BLUE";
    const struct { const char* what; Sound sound; const char* markup; } cases[] = {
        {"BGSOUND as opened", bg, "<BGSOUND SRC=\"\" LOOP=\"INFINITE\">"},
        {"BGSOUND, loop cleared", bgFull, "<BGSOUND SRC=\"song.mid\">"},
        {"EMBED as opened", embed, "<EMBED SRC=\"\" AUTOSTART=\"FALSE\" HIDDEN=\"FALSE\">"},
        {"EMBED ticked", embedFull, "<EMBED SRC=\"a.wav\" AUTOSTART=\"TRUE\" HIDDEN=\"TRUE\">"},
        {"AUDIOSCOPE as opened", scope, "<AUDIOSCOPE></AUDIOSCOPE>"},
        {"AUDIOSCOPE height alone", heightOnly, "<AUDIOSCOPE HEIGHT=\"40\"></AUDIOSCOPE>"},
        {"AUDIOSCOPE everything", scopeFull,
         "<AUDIOSCOPE ALIGN=\"left\" BORDER=\"2\" WIDTH=\"100\" HEIGHT=\"40\" LEFTCOLOR=\"#FF0000\""
         " RIGHTCOLOR=\"BLUE\"></AUDIOSCOPE>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundMarkup(c.sound), QString(c.markup)) << c.what;
}

class SoundDialogTest : public ::testing::Test {
protected:
    InitialColorDialogs dialogs;
    vbtest::RecordingMarkupHost host;
};

TEST_F(SoundDialogTest, OpensOnBgsoundAndOnlyTheShownTabCounts)
{
    // Fields on all three tabs are filled in every run. The EMBED row shows Text1 is ignored
    // there, and the AUDIOSCOPE row shows it takes only the width from txtTVWidth.
    const struct { int tab; const char* markup; } cases[] = {
        {0, "<BGSOUND SRC=\"typed.wav\" LOOP=\"INFINITE\">"},
        {1, "<EMBED SRC=\"\" AUTOSTART=\"TRUE\" HIDDEN=\"FALSE\">"},
        {2, "<AUDIOSCOPE WIDTH=\"90\"></AUDIOSCOPE>"},
    };
    for (const auto& c : cases) {
        host.inserted.clear();
        Form6 dlg(host);
        EXPECT_EQ(dlg.windowTitle(), "Background Sounds");
        EXPECT_EQ(dlg.TabStrip1->currentIndex(), 0);
        // The leading spaces in the tab captions are part of the expected text.
        EXPECT_EQ(dlg.TabStrip1->tabText(0), "    BGSOUND");
        EXPECT_EQ(dlg.TabStrip1->tabText(1), "      EMBED");
        EXPECT_EQ(dlg.Combo1->currentText(), "INFINITE");
        dlg.Text1->setText("typed.wav");
        dlg.chkEMStart->setChecked(true);
        dlg.txtTVWidth->setText("90");
        dlg.TabStrip1->setCurrentIndex(c.tab);
        dlg.Command1_Click();
        EXPECT_EQ(host.inserted, QStringList{c.markup}) << c.tab;
    }
}

TEST_F(SoundDialogTest, FindOffersSoundFilesAndPutsTheBareName)
{
    host.websiteFolder = "/site";
    Form6 dlg(host);
    // Each pick is reduced to its file name, keeping its case: "song.MID" stays upper-case. The
    // cancelled third pick leaves txtEMSource at "a.wav", yet it still counts among the three
    // fileAsks.
    dialogs.answerOpen(QString("/site/media/song.MID"));
    dlg.Command3_Click();
    dialogs.answerOpen(QString("/site/a.wav"));
    dlg.Command4_Click();
    dialogs.answerOpen(std::nullopt);
    dlg.Command4_Click();
    EXPECT_EQ(dlg.Text1->text(), "song.MID");
    EXPECT_EQ(dlg.txtEMSource->text(), "a.wav");
    ASSERT_EQ(host.fileAsks.size(), 3);
    EXPECT_EQ(host.fileAsks[0].filter, "Sound Files (*.AU;*.MID;*.RMI;*.WAV)|*.AU;*.MID;*.RMI;*.WAV");
    EXPECT_EQ(dialogs.openRequests[0].folder, "/site");
}

TEST_F(SoundDialogTest, ColourButtonsWriteHexAndCancelKeepsTheField)
{
    Form6 dlg(host);
    dialogs.answerColor(QColor(0, 128, 255));
    // 0, 128 and 255 become 00, 80 and FF, so the left field shows "#0080FF". The cancelled right
    // pick leaves the typed "LIME".
    dlg.Command5_Click();
    dlg.cboTVRight->setEditText("LIME");
    dialogs.answerColor(std::nullopt);
    dlg.Command6_Click();
    EXPECT_EQ(dlg.cboTVLeft->currentText(), "#0080FF");
    EXPECT_EQ(dlg.cboTVRight->currentText(), "LIME");
}

TEST_F(SoundDialogTest, TheWebsitePanelFillsTheBgsoundSourceOnly)
{
    dialogs.onModal = [](QWidget* w) {
        auto* dlg = qobject_cast<Form6*>(w);
        ASSERT_NE(dlg, nullptr);
        // The website panel's name fills only the BGSOUND source. Switching to EMBED before OK
        // therefore writes an empty SRC.
        EXPECT_EQ(dlg->Text1->text(), "song.mid");
        EXPECT_EQ(dlg->txtEMSource->text(), "");
        dlg->TabStrip1->setCurrentIndex(1);
        dlg->Command1_Click();
    };
    ShowSoundDialog(host, "song.mid");
    EXPECT_EQ(dialogs.modalShown, QStringList{"Form6"});
    EXPECT_EQ(host.inserted, QStringList{"<EMBED SRC=\"\" AUTOSTART=\"FALSE\" HIDDEN=\"FALSE\">"});
}

TEST_F(SoundDialogTest, CancelInsertsNothing)
{
    Form6 dlg(host);
    dlg.Text1->setText("a.wav");
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
}

// The tabbed dialogs are wide enough for all their tabs: none hides behind scroll arrows.
TEST(TabbedBuilders, EveryTabIsInSight)
{
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
    Form3 links(host);
    Form5 marquees(host);
    Form6 sounds(host);
    // Each window is shown first so its tab bar has been laid out before the bar's width is
    // compared with its size hint.
    for (QTabWidget* tabs : {links.TabStrip1, marquees.TabStrip1, sounds.TabStrip1}) {
        tabs->window()->show();
        QTabBar* bar = tabs->tabBar();
        EXPECT_GE(bar->width(), bar->sizeHint().width()) << tabs->window()->windowTitle().toStdString();
    }
}
