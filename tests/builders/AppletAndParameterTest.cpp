/*
 * Checks the applet and parameter builders at two levels. The markup functions AppletMarkup and
 * ParameterMarkup are fed field values directly, while Form41 and Form33 are driven through their
 * buttons, grid and text box against a recording host whose inserted list keeps each string a
 * dialog hands over. Form41 builds one applet tag from its text boxes and combo lists on OK.
 * Form33 keeps a grid of name and value rows, edited through a single text box, and turns every
 * row into a PARAM line on OK. Neither dialog inserts anything on cancel.
 */
#include "builders/AppletDialog.h"
#include "builders/ParameterDialog.h"

#include "platform/FlexGrid.h"
#include "support/Clicks.h"
#include "support/DialogTest.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(AppletMarkup, NameCodebaseAndCodeAlwaysTheRestWhenFilled)
{
    // As the expected markup shows, the field order is name, align, alt, codebase, code, width,
    // height, hspace, vspace. These are the values a freshly opened dialog holds.
    const Applet opening{"", "", "", "", "", "100", "100", "100", "100"};
    // NAME, CODEBASE and CODE are always written, even when empty. ALIGN, ALT and the four sizes
    // are left out when empty, but a lone blank counts as filled, so HEIGHT=" " appears. Quotes
    // inside a value are copied without escaping.
    const struct { const char* what; Applet applet; const char* markup; } cases[] = {
        {"design values", opening,
         "<APPLET NAME=\"\" CODEBASE=\"\" CODE=\"\" WIDTH=\"100\" HEIGHT=\"100\" HSPACE=\"100\" VSPACE=\"100\"></APPLET>"},
        {"everything empty", Applet{}, "<APPLET NAME=\"\" CODEBASE=\"\" CODE=\"\"></APPLET>"},
        {"everything filled", {"clock", "LEFT", "A clock", "classes/", "Clock.class", "200", "50", "5", "10"},
         "<APPLET NAME=\"clock\" ALIGN=\"LEFT\" ALT=\"A clock\" CODEBASE=\"classes/\" CODE=\"Clock.class\""
         " WIDTH=\"200\" HEIGHT=\"50\" HSPACE=\"5\" VSPACE=\"10\"></APPLET>"},
        {"blanks and quotes as typed", {" ", " ", "say \"hi\"", "", "", "", " ", "", ""},
         "<APPLET NAME=\" \" ALIGN=\" \" ALT=\"say \"hi\"\" CODEBASE=\"\" CODE=\"\" HEIGHT=\" \"></APPLET>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppletMarkup(c.applet), QString(c.markup)) << c.what;
}

class AppletDialogTest : public vbtest::DialogTest {};

TEST_F(AppletDialogTest, DesignValuesAndTypedFieldsReachTheTag)
{
    {
        // Confirming an untouched dialog must give the same tag as the design-values markup case.
        Form41 dlg(host);
        EXPECT_EQ(dlg.windowTitle(), "Java Applet");
        EXPECT_EQ(dlg.Combo1->currentText(), "");
        for (QComboBox* c : {dlg.Combo2, dlg.Combo3, dlg.Combo4, dlg.Combo5}) {
            EXPECT_EQ(c->currentText(), "100");
            // Each size list offers ten choices, ending in 500.
            ASSERT_EQ(c->count(), 10);
            EXPECT_EQ(c->itemText(9), "500");
        }
        dlg.Command1_Click();
    }
    {
        // This second dialog uses the same host, so its tag is appended after the first one.
        Form41 dlg(host);
        // As the expected tag shows, Text3 feeds NAME, Text1 feeds CODE and Text2 feeds CODEBASE.
        dlg.Text3->setText("n");
        dlg.Text1->setText("A.class");
        dlg.Text2->setText("lib");
        dlg.Combo1->setCurrentIndex(1);
        // Clearing the width list removes WIDTH from the tag while HEIGHT and HSPACE keep 100.
        // VSPACE takes the typed 7, and item 1 of the align list gives CENTER.
        dlg.Combo2->setEditText("");
        dlg.Combo5->setEditText("7");
        dlg.Command1_Click();
    }
    EXPECT_EQ(host.inserted,
              (QStringList{"<APPLET NAME=\"\" CODEBASE=\"\" CODE=\"\" WIDTH=\"100\" HEIGHT=\"100\" HSPACE=\"100\" VSPACE=\"100\"></APPLET>",
                           "<APPLET NAME=\"n\" ALIGN=\"CENTER\" CODEBASE=\"lib\" CODE=\"A.class\" HEIGHT=\"100\" HSPACE=\"100\" VSPACE=\"7\"></APPLET>"}));
}

TEST_F(AppletDialogTest, CancelInsertsNothing)
{
    Form41 dlg(host);
    // On this dialog Command2 cancels and Command1 is OK.
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
}

TEST(ParameterMarkup, OneLinePerRowEmptyRowsIncluded)
{
    // Every row becomes one PARAM line ending in CRLF, blank rows included. An empty list yields
    // an empty string.
    const struct { const char* what; QList<Parameter> rows; const char* markup; } cases[] = {
        {"one untouched row", {{"", ""}}, "<PARAM NAME=\"\" VALUE=\"\">\r\n"},
        {"two rows in order", {{"a", "1"}, {"b", ""}},
         "<PARAM NAME=\"a\" VALUE=\"1\">\r\n<PARAM NAME=\"b\" VALUE=\"\">\r\n"},
        {"blanks and quotes as typed", {{" ", "x\"y"}}, "<PARAM NAME=\" \" VALUE=\"x\"y\">\r\n"},
        {"no rows", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParameterMarkup(c.rows), QString(c.markup)) << c.what;
}

class ParameterDialogTest : public ::testing::Test {
protected:
    // Clicks a cell as the user does.
    static void click(Form33& dlg, int row, int col) { vbtest::ClickCell(*dlg.Grid1, row, col); }

    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
};

TEST_F(ParameterDialogTest, TheBoxEditsTheClickedCellAsTyped)
{
    // The grid starts as one row of two editable cells, with no fixed row or column.
    Form33 dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Insert Parameters");
    EXPECT_EQ(dlg.Grid1->Rows(), 1);
    EXPECT_EQ(dlg.Grid1->Cols(), 2);
    EXPECT_EQ(dlg.Grid1->FixedRows(), 0);
    EXPECT_EQ(dlg.Grid1->FixedCols(), 0);
    EXPECT_EQ(dlg.Grid1->ColWidth(0), 3000);
    EXPECT_EQ(dlg.Grid1->ColWidth(1), 1750);

    // Before any click the box writes into the first cell.
    QTest::keyClicks(dlg.Text1, "a");
    EXPECT_EQ(dlg.Grid1->TextMatrix(0, 0), "a");
    // Moving to the empty value cell empties the box, so the typed 1 lands in cell (0,1).
    click(dlg, 0, 1);
    EXPECT_EQ(dlg.Text1->text(), "");
    QTest::keyClicks(dlg.Text1, "1");
    // Plus adds row 1, and clicking its name cell sends the typed b there.
    dlg.cmdPlus_Click();
    click(dlg, 1, 0);
    QTest::keyClicks(dlg.Text1, "b");
    // Clicking a filled cell offers its text wholly selected, so typing replaces it.
    click(dlg, 0, 0);
    EXPECT_EQ(dlg.Text1->text(), "a");
    EXPECT_EQ(dlg.Text1->selectedText(), "a");
    EXPECT_EQ(dlg.Grid1->TextMatrix(0, 1), "1");
    // On this dialog Command2 is OK. It inserts both rows in grid order and re-enables the main
    // window.
    dlg.Command2_Click();
    EXPECT_EQ(host.inserted, QStringList{"<PARAM NAME=\"a\" VALUE=\"1\">\r\n<PARAM NAME=\"b\" VALUE=\"\">\r\n"});
    EXPECT_TRUE(host.enabledCalls.contains(true));
}

TEST_F(ParameterDialogTest, PlusAndMinusAddAndDropTheLastRow)
{
    Form33 dlg(host);
    dlg.cmdMinus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 1); // the last row stays
    dlg.Grid1->setTextMatrix(0, 0, "keep");
    dlg.cmdPlus_Click();
    dlg.cmdPlus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 3);
    dlg.Grid1->setTextMatrix(2, 0, "gone");
    dlg.cmdMinus_Click();
    dlg.cmdPlus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 3);
    EXPECT_EQ(dlg.Grid1->TextMatrix(2, 0), ""); // dropped with its row
    // Back at two rows, OK writes the kept row followed by the empty second row.
    dlg.cmdMinus_Click();
    dlg.Command2_Click();
    EXPECT_EQ(host.inserted, QStringList{"<PARAM NAME=\"keep\" VALUE=\"\">\r\n<PARAM NAME=\"\" VALUE=\"\">\r\n"});
}

// Dropping the row being edited leaves the box showing the cell that is current now, so
// typing on never copies the dropped text over another row.
TEST_F(ParameterDialogTest, MinusOnTheEditedRowNeverCarriesItsTextOver)
{
    Form33 dlg(host);
    dlg.Grid1->setTextMatrix(0, 0, "keep");
    dlg.cmdPlus_Click();
    click(dlg, 1, 0);
    QTest::keyClicks(dlg.Text1, "gone");
    // Minus makes (0,0) current and loads its text into the box. The later typing appends to that
    // text, which shows the text is not left selected.
    dlg.cmdMinus_Click();
    EXPECT_EQ(dlg.Text1->text(), "keep");
    EXPECT_EQ(dlg.Grid1->TextMatrix(0, 0), "keep");
    QTest::keyClicks(dlg.Text1, "!");
    EXPECT_EQ(dlg.Grid1->TextMatrix(0, 0), "keep!");
}

TEST_F(ParameterDialogTest, CancelInsertsNothingAndEnablesTheMainWindow)
{
    Form33 dlg(host);
    dlg.Grid1->setTextMatrix(0, 0, "a");
    // Command1 cancels on this dialog. The main window is enabled exactly once and nothing is
    // inserted.
    dlg.Command1_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_EQ(host.enabledCalls, QList<bool>{true});
}
