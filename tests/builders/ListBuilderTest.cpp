/*
 * Tests the list builder in two layers. ListMarkup and ListTypeValue are checked as pure functions
 * on hand-built ListFields. Form9 is driven through its grid, item editor, kind options and colour
 * button, and the inserted text is compared with exact strings. The fixture shows the dialog in
 * SetUp, and its helpers click grid cells and type into Text1, which writes into whichever cells
 * the last click or drag selected, or into row 1 before any click. Colours come from the scripted
 * colour dialog, queued with answerColor before the colour button is pressed.
 */
#include "builders/ListBuilder.h"
#include "builders/ListMarkup.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"
#include "support/Clicks.h"
#include "support/DialogTest.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every break in generated lists is CRLF, and each list is wrapped in the two comment lines kBegin
// and kEnd. Expectations are assembled from these pieces.
const QString CRLF = QStringLiteral("\r\n");
const QString kBegin = "<!-- Begin List -->" + CRLF;
const QString kEnd = CRLF + "<!-- End List -->" + CRLF;

// Colours default to the string "#000000". def and defColor fill the second column, which only
// definition lists use.
ListItem item(const QString& text, const QString& color = "#000000", const QString& def = QString(),
              const QString& defColor = "#000000")
{
    return ListItem{text, color, def, defColor};
}

// list is brace-initialised as kind, items, whether item colours are written, start number and
// numbering type, as the expected outputs bear out.
struct MarkupCase {
    const char* name;
    ListFields list;
    QString markup;
};

// gtest prints parameters through this overload, so a failing case shows its name instead of a
// byte dump.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class ListMarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(ListMarkupCases, WritesTheListExactly)
{
    EXPECT_EQ(ListMarkup(GetParam().list), GetParam().markup);
}

// The cases show several rules. START is left out only when empty and is otherwise copied
// untrimmed: " 5 " gives "START= 5  TYPE=A". Only ordered lists carry TYPE, and item text is
// copied unescaped. Every definition row gets a DD line, even when empty. With the colour flag
// set, every row is wrapped in FONT, and without it, set colours are ignored.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ListMarkupCases,
    ::testing::Values(
        MarkupCase{"ordered_defaults", {ListKind::Ordered, {item("")}, false, "1", "1"},
                   kBegin + "<OL START=1 TYPE=1>" + CRLF + "<LI>" + CRLF + "</OL>" + kEnd},
        MarkupCase{"ordered_without_start", {ListKind::Ordered, {item("a"), item("b")}, false, "", "i"},
                   kBegin + "<OL TYPE=i>" + CRLF + "<LI>a" + CRLF + "<LI>b" + CRLF + "</OL>" + kEnd},
        MarkupCase{"ordered_start_as_typed", {ListKind::Ordered, {item("x")}, false, " 5 ", "A"},
                   kBegin + "<OL START= 5  TYPE=A>" + CRLF + "<LI>x" + CRLF + "</OL>" + kEnd},
        MarkupCase{"unordered_keeps_markup_and_empty_rows",
                   {ListKind::Unordered, {item("<B>one</B>"), item(""), item("a \"q\"")}, false, "1", "1"},
                   kBegin + "<UL>" + CRLF + "<LI><B>one</B>" + CRLF + "<LI>" + CRLF + "<LI>a \"q\"" + CRLF +
                       "</UL>" + kEnd},
        MarkupCase{"itemized", {ListKind::Itemized, {item("m")}, false, "1", "1"},
                   kBegin + "<MENU>" + CRLF + "<LI>m" + CRLF + "</MENU>" + kEnd},
        MarkupCase{"directory", {ListKind::Directory, {item("d1"), item("d2")}, false, "1", "1"},
                   kBegin + "<DIR>" + CRLF + "<LI>d1" + CRLF + "<LI>d2" + CRLF + "</DIR>" + kEnd},
        MarkupCase{"definition_with_empty_definitions",
                   {ListKind::Definition, {item("t1"), item("t2")}, false, "1", "1"},
                   kBegin + "<DL>" + CRLF + "<DT>t1" + CRLF + "<DD>" + CRLF + "<DT>t2" + CRLF + "<DD>" + CRLF +
                       "</DL>" + kEnd},
        MarkupCase{"definition_coloured",
                   {ListKind::Definition, {item("term", "#000080", "means", "#000000")}, true, "1", "1"},
                   kBegin + "<DL>" + CRLF + "<FONT COLOR=#000080><DT>term</FONT>" + CRLF +
                       "<FONT COLOR=#000000><DD>means</FONT>" + CRLF + "</DL>" + kEnd},
        MarkupCase{"coloured_items_all_wrapped",
                   {ListKind::Ordered, {item("a"), item("b", "#FF0000")}, true, "1", "1"},
                   kBegin + "<OL START=1 TYPE=1>" + CRLF + "<FONT COLOR=#000000><LI>a</FONT>" + CRLF +
                       "<FONT COLOR=#FF0000><LI>b</FONT>" + CRLF + "</OL>" + kEnd},
        MarkupCase{"colours_unused_until_picked",
                   {ListKind::Unordered, {item("a", "#FF0000")}, false, "1", "1"},
                   kBegin + "<UL>" + CRLF + "<LI>a" + CRLF + "</UL>" + kEnd}));

// Lookup goes by exact caption: the lower-case "regular numbers" maps to an empty type rather than
// "1".
TEST(ListTypeValue, MapsEachNumberingStyleExactly)
{
    const struct { const char* style; const char* type; } styles[] = {
        {"Regular Numbers", "1"},      {"Large Letters", "A"},       {"Small Letters", "a"},
        {"Large Roman Numerals", "I"}, {"Small Roman Numerals", "i"}, {"regular numbers", ""},
    };
    for (const auto& s : styles)
        EXPECT_EQ(ListTypeValue(s.style), QString(s.type)) << s.style;
}

class ListBuilder : public vbtest::DialogTest {
protected:
    // Built with the fixture's host, which the base class constructs first. SetUp shows it so that
    // isVisible checks on the dialog and Picture1 are meaningful.
    Form9 dlg{host};

    void SetUp() override { dlg.show(); }

    // Presses OK and expects exactly one insertion. value(0) returns an empty QString rather than
    // failing when nothing was inserted.
    QString ok()
    {
        dlg.Command1_Click();
        EXPECT_EQ(host.inserted.size(), 1);
        return host.inserted.value(0);
    }
    // A click on a cell, then typing into the item editor.
    void typeInto(int row, int col, const QString& text)
    {
        vbtest::ClickCell(*dlg.Grid1, row, col);
        dlg.Text1->setText(text);
    }
    void addRows(int n)
    {
        // Each cmdPlus click appends one grid row. The grid opens with two rows: row 0 stays empty
        // and the first item is row 1.
        for (int i = 0; i < n; ++i)
            dlg.cmdPlus_Click();
    }
};

TEST_F(ListBuilder, OpensWithTheDefaultsAndInsertsTheWorkedExample)
{
    EXPECT_EQ(dlg.windowTitle(), "The List Builder");
    EXPECT_TRUE(dlg.Option2->isChecked());
    EXPECT_TRUE(dlg.Picture1->isVisible());
    EXPECT_EQ(dlg.Label4->text(), "Regular Numbers");
    EXPECT_EQ(dlg.Label5->text(), "No Colors Set");
    EXPECT_EQ(dlg.Text3->text(), "1");
    EXPECT_EQ(dlg.Grid1->Rows(), 2);
    EXPECT_EQ(dlg.Grid1->Cols(), 1);
    // The single column is 3860 wide. In a definition list it splits into 1310 + 2550 = 3860.
    EXPECT_EQ(dlg.Grid1->ColWidth(0), 3860);
    QStringList captions;
    for (int i = 1; i <= 5; ++i) {
        // Buttons are looked up by their designer names Option1 to Option5, so a missing one shows
        // as an empty caption instead of a crash.
        const auto* option = dlg.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(i));
        captions << (option ? option->text() : QString());
    }
    EXPECT_EQ(captions, QStringList({"Definition List", "Ordered List", "UnOrdered List", "Itemized List",
                                     "Directory List"}));
    QStringList styles;
    for (int i = 0; i < dlg.List1->count(); ++i)
        styles << dlg.List1->item(i)->text();
    EXPECT_EQ(styles, QStringList({"Large Letters", "Small Letters", "Large Roman Numerals",
                                   "Small Roman Numerals", "Regular Numbers"}));

    // Untouched, the dialog yields an ordered list with START=1 TYPE=1 and one empty item, and OK
    // hides the dialog.
    EXPECT_EQ(ok(), kBegin + "<OL START=1 TYPE=1>" + CRLF + "<LI>" + CRLF + "</OL>" + kEnd);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(ListBuilder, TypingBeforeAnyClickFillsTheFirstItem)
{
    dlg.Text1->setText("first");
    // Before any click the editor is bound to item row 1, never to row 0.
    EXPECT_EQ(dlg.Grid1->TextMatrix(1, 0), "first");
    EXPECT_EQ(dlg.Grid1->TextMatrix(0, 0), "");
}

TEST_F(ListBuilder, ClickLoadsTheCellAndSelectsItsText)
{
    addRows(1);
    dlg.Grid1->setTextMatrix(2, 0, "second");
    // The click loads the cell into Text1 with its text selected and sets the cell to left-top
    // alignment. Later typing goes to row 2 only.
    vbtest::ClickCell(*dlg.Grid1, 2, 0);
    EXPECT_EQ(dlg.Text1->text(), "second");
    EXPECT_EQ(dlg.Text1->selectedText(), "second");
    EXPECT_EQ(dlg.Grid1->CellAlignment(), vb::flexAlignLeftTop);
    dlg.Text1->setText("2nd");
    EXPECT_EQ(dlg.Grid1->TextMatrix(2, 0), "2nd");
    EXPECT_EQ(dlg.Grid1->TextMatrix(1, 0), "");
}

TEST_F(ListBuilder, TypingAfterADragFillsEverySelectedCell)
{
    addRows(3);
    // The drag selects rows 1 to 3, so both typing and the colour pick reach all three. Row 4 was
    // added but lies outside the drag, so it keeps empty text and colour 0.
    vbtest::DragCells(*dlg.Grid1, 1, 0, 3, 0);
    dlg.Text1->setText("same");
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(dlg.Grid1->TextMatrix(r, 0), "same") << r;
    EXPECT_EQ(dlg.Grid1->TextMatrix(4, 0), "");

    dialogs.answerColor(QColor(0, 128, 0));
    dlg.Command3_Click();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(dlg.Grid1->CellForeColorAt(r, 0), vb::RGB(0, 128, 0)) << r;
    EXPECT_EQ(dlg.Grid1->CellForeColorAt(4, 0), 0);
}

TEST_F(ListBuilder, OneColourPickedWrapsEveryItem)
{
    // Option3 is the unordered list, so the output has neither START nor TYPE.
    dlg.Option3->setChecked(true);
    addRows(2);
    typeInto(1, 0, "a");
    typeInto(2, 0, "b");
    typeInto(3, 0, "c");
    // The click on row 2 means only "b" turns red. Any picked colour sets UseItemColors, though,
    // so "a" and "c" are still wrapped, in black.
    vbtest::ClickCell(*dlg.Grid1, 2, 0);
    dialogs.answerColor(QColor(255, 0, 0));
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Label5->text(), "Using Selected Colors");
    EXPECT_TRUE(dlg.UseItemColors);
    EXPECT_EQ(dlg.Text1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(ok(), kBegin + "<UL>" + CRLF + "<FONT COLOR=#000000><LI>a</FONT>" + CRLF +
                        "<FONT COLOR=#FF0000><LI>b</FONT>" + CRLF + "<FONT COLOR=#000000><LI>c</FONT>" + CRLF +
                        "</UL>" + kEnd);
}

TEST_F(ListBuilder, CancelledColourDialogChangesNothing)
{
    typeInto(1, 0, "a");
    // nullopt stands for a cancelled colour dialog. The label, the flag and the output stay as if
    // the button had never been pressed.
    dialogs.answerColor(std::nullopt);
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Label5->text(), "No Colors Set");
    EXPECT_FALSE(dlg.UseItemColors);
    EXPECT_EQ(ok(), kBegin + "<OL START=1 TYPE=1>" + CRLF + "<LI>a" + CRLF + "</OL>" + kEnd);
}

TEST_F(ListBuilder, ColourWithoutAnyClickColoursTheFirstItem)
{
    addRows(1);
    dialogs.answerColor(QColor(0, 0, 255));
    // With no click the colour goes to row 1 only; the added row 2 keeps colour 0.
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Grid1->CellForeColorAt(1, 0), vb::RGB(0, 0, 255));
    EXPECT_EQ(dlg.Grid1->CellForeColorAt(2, 0), 0);
}

TEST_F(ListBuilder, MinusKeepsOneItemAndDropsTheLastRowsText)
{
    // Minus never drops below the one item row. Removing row 2 also discards its text, so the row
    // added back is empty.
    dlg.cmdMinus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 2);
    addRows(1);
    dlg.Grid1->setTextMatrix(2, 0, "lost");
    dlg.cmdMinus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 2);
    addRows(1);
    EXPECT_EQ(dlg.Grid1->TextMatrix(2, 0), "");
}

TEST_F(ListBuilder, KindsShapeTheGridAndThePanel)
{
    // Only the definition list has two columns, and only the ordered list shows Picture1. Option2
    // comes last so the loop ends on the opening kind.
    const struct { QRadioButton* option; int cols; bool panel; } kinds[] = {
        {dlg.Option1, 2, false}, {dlg.Option3, 1, false}, {dlg.Option4, 1, false},
        {dlg.Option5, 1, false}, {dlg.Option2, 1, true},
    };
    for (const auto& k : kinds) {
        k.option->setChecked(true);
        EXPECT_EQ(dlg.Grid1->Cols(), k.cols) << k.option->text().toStdString();
        EXPECT_EQ(dlg.Picture1->isVisible(), k.panel) << k.option->text().toStdString();
    }
    dlg.Option1->setChecked(true);
    EXPECT_EQ(dlg.Grid1->ColWidth(0), 1310);
    EXPECT_EQ(dlg.Grid1->ColWidth(1), 2550);
}

TEST_F(ListBuilder, DefinitionListFromTheGridAndBackToOneColumn)
{
    dlg.Option1->setChecked(true);
    addRows(1);
    typeInto(1, 0, "HTML");
    typeInto(1, 1, "markup");
    typeInto(2, 0, "CSS");
    // Leaving the definition list drops the definitions; coming back gives empty ones.
    dlg.Option3->setChecked(true);
    dlg.Option1->setChecked(true);
    EXPECT_EQ(dlg.Grid1->TextMatrix(1, 1), "");
    typeInto(1, 1, "markup");
    // Row 2 never got a definition, so it still gets an empty DD line.
    EXPECT_EQ(ok(), kBegin + "<DL>" + CRLF + "<DT>HTML" + CRLF + "<DD>markup" + CRLF + "<DT>CSS" + CRLF + "<DD>" +
                        CRLF + "</DL>" + kEnd);
}

TEST_F(ListBuilder, SmallRomanNumeralsWithoutStartingNumber)
{
    // Row 3 of List1 is "Small Roman Numerals", which maps to TYPE=i. Clearing Text3 removes
    // START.
    dlg.List1->setCurrentRow(3);
    EXPECT_EQ(dlg.Label4->text(), "Small Roman Numerals");
    dlg.Text3->clear();
    typeInto(1, 0, "one");
    EXPECT_EQ(ok(), kBegin + "<OL TYPE=i>" + CRLF + "<LI>one" + CRLF + "</OL>" + kEnd);
}

// The dialog has no default button: Enter in the item editor neither inserts the list nor
// closes the dialog.
TEST_F(ListBuilder, EnterInTheItemEditorClosesNothing)
{
    // These are real key events, so the text change reaches grid row 1 just as setText does in the
    // other tests.
    QTest::keyClicks(dlg.Text1, "one");
    QTest::keyClick(dlg.Text1, Qt::Key_Return);
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Grid1->TextMatrix(1, 0), "one");
}

TEST_F(ListBuilder, CancelInsertsNothing)
{
    typeInto(1, 0, "x");
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    // Cancel hides the dialog as OK does, but records no insertion.
    EXPECT_FALSE(dlg.isVisible());
}

} // namespace
