/*
 * Checks the font and horizontal rule builders. FontMarkup and HorizontalRuleMarkup are given
 * plain field values, while Form8 and HRule are driven against a recording host whose editor holds
 * a selection that OK replaces. Both dialogs have a colour button that opens a colour dialog. Here
 * InitialColorDialogs answers it and records the colour each opening starts on. A chosen colour is
 * written into the colour field as upper-case hex, a cancelled one leaves the field as it is, and
 * cancelling the builder inserts nothing.
 */
#include "builders/FontDialog.h"
#include "builders/HorizontalRuleDialog.h"

#include "support/InitialColors.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The arguments follow FontWrapper's field order. selection defaults to a word so most cases show
// wrapped text.
FontWrapper Font(QString primary, QString secondary, QString size = {}, QString color = {},
                 QString effect = {}, QString trans = {}, QString selection = "word")
{
    return {primary, secondary, size, color, effect, trans, selection};
}

} // namespace

TEST(FontMarkup, FacesSizeColourAndWebTvAttributes)
{
    // FACE joins the two faces with a comma and no blank, or uses whichever one is set. SIZE,
    // COLOR, EFFECT and TRANSPARENCY follow in that order, each only when non-empty. Values keep
    // their blanks and case, and the selection is wrapped unchanged, markup and line breaks
    // included.
    const struct { const char* what; FontWrapper font; const char* markup; } cases[] = {
        {"nothing chosen", Font("", "", {}, {}, {}, {}, ""), "<FONT></FONT>"},
        {"nothing chosen, a word selected", Font("", ""), "<FONT>word</FONT>"},
        {"primary face alone", Font("Arial", ""), "<FONT FACE=\"Arial\">word</FONT>"},
        {"secondary face alone", Font("", "Courier"), "<FONT FACE=\"Courier\">word</FONT>"},
        {"both faces, no blank after the comma", Font("Arial", "Times New Roman"),
         "<FONT FACE=\"Arial,Times New Roman\">word</FONT>"},
        {"size and colour", Font("", "", "3", "RED"), "<FONT SIZE=\"3\" COLOR=\"RED\">word</FONT>"},
        {"everything, in order", Font("Arial", "Courier", "7", "#FF0000", "emboss", "50"),
         "<FONT FACE=\"Arial,Courier\" SIZE=\"7\" COLOR=\"#FF0000\" EFFECT=\"emboss\" TRANSPARENCY=\"50\">word</FONT>"},
        {"blanks and lower case as typed", Font(" ", "", "", "red", " "),
         "<FONT FACE=\" \" COLOR=\"red\" EFFECT=\" \">word</FONT>"},
        {"the selection's markup stays", Font("", "", "2", {}, {}, {}, "<B>x</B>\r\ny"),
         "<FONT SIZE=\"2\"><B>x</B>\r\ny</FONT>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontMarkup(c.font), QString(c.markup)) << c.what;
}

class FontDialogTest : public ::testing::Test {
protected:
    InitialColorDialogs dialogs;
    vbtest::RecordingMarkupHost host;
};

TEST_F(FontDialogTest, StartsEmptyWithTheInstalledFontsAndWrapsTheSelection)
{
    // The two face lists are filled from host.fonts, in the given order.
    host.fonts = {"Arial", "Verdana"};
    host.editor->setText("a big word");
    // This selects big, the three letters after a and the blank.
    host.editor->setSelection(2, 3);
    Form8 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Font Wizard");
    for (QComboBox* c : {dlg.Combo1, dlg.Combo3, dlg.Combo2, dlg.Combo4, dlg.cboTVEffect, dlg.cboTVTrans})
        EXPECT_EQ(c->currentText(), "") << c->objectName().toStdString();
    EXPECT_FALSE(dlg.Combo1->isEditable());
    // The size list cannot be typed into and has seven entries. The colour list holds sixteen
    // named colours, starting with AQUA.
    EXPECT_EQ(dlg.Combo1->count(), 7);
    EXPECT_EQ(dlg.Combo3->itemText(0), "AQUA");
    EXPECT_EQ(dlg.Combo3->count(), 16);
    for (QComboBox* c : {dlg.Combo2, dlg.Combo4}) {
        ASSERT_EQ(c->count(), 2);
        EXPECT_EQ(c->itemText(1), "Verdana");
    }

    // Index 2 of the size list gives SIZE="3" in the tag below.
    dlg.Combo1->setCurrentIndex(2);
    dlg.Combo3->setEditText("RED");
    dlg.Combo4->setEditText("Verdana");
    // Command2 is OK: the markup is recorded and also replaces the selection in the editor.
    dlg.Command2_Click();
    EXPECT_EQ(host.inserted, QStringList{"<FONT FACE=\"Verdana\" SIZE=\"3\" COLOR=\"RED\">big</FONT>"});
    EXPECT_EQ(host.editor->Text(), "a <FONT FACE=\"Verdana\" SIZE=\"3\" COLOR=\"RED\">big</FONT> word");
}

// "Choose" writes the colour red first, opens on the last colour chosen (black at first), and
// a cancelled dialog leaves typed text alone.
TEST_F(FontDialogTest, ChooseWritesHexAndRemembersTheColour)
{
    Form8 dlg(host);
    dialogs.answerColor(QColor(0x12, 0x34, 0x56));
    dlg.Command1_Click();
    EXPECT_EQ(dlg.Combo3->currentText(), "#123456");
    dlg.Combo3->setEditText("navy");
    // Answering nullopt acts as a cancelled colour dialog.
    dialogs.answerColor(std::nullopt);
    dlg.Command1_Click();
    EXPECT_EQ(dlg.Combo3->currentText(), "navy");
    // The second opening starts on the colour chosen first, not on the navy typed since then.
    EXPECT_EQ(dialogs.initials, (QList<QColor>{QColor(Qt::black), QColor(0x12, 0x34, 0x56)}));
}

TEST_F(FontDialogTest, CancelInsertsNothing)
{
    host.editor->setText("keep");
    host.editor->setSelection(0, 4);
    Form8 dlg(host);
    dlg.Combo3->setEditText("RED");
    // Command3 cancels on this dialog, so the typed colour is discarded.
    dlg.Command3_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_EQ(host.editor->Text(), "keep");
}

TEST(HorizontalRuleMarkup, AttributesThenFlagsInOrder)
{
    // The fields are colour, size, width, no-shade and raised. COLOR, SIZE and WIDTH appear only
    // when non-empty, followed by NOSHADE and INVERTBORDER when their flags are set; raised is
    // written as INVERTBORDER.
    const struct { const char* what; HorizontalRule rule; const char* markup; } cases[] = {
        {"start values", {"", "4", "100%"}, "<HR SIZE=\"4\" WIDTH=\"100%\">"},
        {"everything cleared", {}, "<HR>"},
        {"colour picked", {"#FF0000", "4", "100%"}, "<HR COLOR=\"#FF0000\" SIZE=\"4\" WIDTH=\"100%\">"},
        {"both flags after WIDTH", {"", "", "50%", true, true}, "<HR WIDTH=\"50%\" NOSHADE INVERTBORDER>"},
        {"raised alone", {"", "", "", false, true}, "<HR INVERTBORDER>"},
        {"leading blank and lower case kept", {"navy", " 3", ""}, "<HR COLOR=\"navy\" SIZE=\" 3\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HorizontalRuleMarkup(c.rule), QString(c.markup)) << c.what;
}

class HRuleDialogTest : public ::testing::Test {
protected:
    InitialColorDialogs dialogs;
    vbtest::RecordingMarkupHost host;
};

TEST_F(HRuleDialogTest, StartValuesReplaceTheSelection)
{
    host.editor->setText("a-b");
    // This selects the dash, which the rule replaces.
    host.editor->setSelection(1, 1);
    HRule dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Horizontal Rule");
    EXPECT_EQ(dlg.cboColor->currentText(), "");
    EXPECT_EQ(dlg.cboHeight->currentText(), "4");
    EXPECT_EQ(dlg.cboWidth->currentText(), "100%");
    EXPECT_EQ(dlg.cboWidth->count(), 10);
    dlg.cmdOK_Click();
    EXPECT_EQ(host.editor->Text(), "a<HR SIZE=\"4\" WIDTH=\"100%\">b");
}

TEST_F(HRuleDialogTest, SetColorWritesHexAndCancelKeepsTheField)
{
    HRule dlg(host);
    dialogs.answerColor(QColor(255, 0, 0));
    dlg.Command2_Click();
    // Red is written as upper-case hex with a leading #.
    EXPECT_EQ(dlg.cboColor->currentText(), "#FF0000");
    dialogs.answerColor(std::nullopt);
    dlg.Command2_Click();
    EXPECT_EQ(dlg.cboColor->currentText(), "#FF0000");
    dlg.chkNoshade->setChecked(true);
    dlg.chkTVRaised->setChecked(true);
    // Clearing the height drops SIZE, while WIDTH keeps its start value.
    dlg.cboHeight->setEditText("");
    dlg.cmdOK_Click();
    EXPECT_EQ(host.inserted, QStringList{"<HR COLOR=\"#FF0000\" WIDTH=\"100%\" NOSHADE INVERTBORDER>"});
}

TEST_F(HRuleDialogTest, CancelInsertsNothing)
{
    HRule dlg(host);
    dlg.cmdCancel_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
}
