/*
 * Checks the markup that FormInputMarkup builds from a FormInput for every control kind, and the
 * Form23 dialog that fills a FormInput and inserts its markup into the host. The parameterised
 * cases run each kind with all fields filled, all empty and all one blank. Together they show that
 * an empty field drops its attribute, while a blank writes the attribute with a single space. The
 * dialog tests pick a kind through its radio button and type into the boxes that kind's panel
 * shows. They then press OK, read the one string the recording host received, and check how the
 * dialog enables the main window.
 */
#include "builders/FormInputDialog.h"
#include "builders/FormInputMarkup.h"
#include "platform/FlexGrid.h"
#include "support/Clicks.h"
#include "support/DialogTest.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Line break the markup uses after each SELECT and OPTION line, after a radio button, and inside
// textarea text.
const QString CRLF = QStringLiteral("\r\n");

// Filled puts a distinct word in every field; Empty uses the empty string; Blanks uses one space,
// which still counts as given.
enum class Fields { Filled, Empty, Blanks };

// Every field of a kind filled with its own word, every field empty, or every field one blank.
FormInput fieldsOf(FormInputKind kind, Fields state)
{
    FormInput in;
    in.kind = kind;
    // Filled returns early with every field set, so each kind's expected markup shows only the
    // fields that kind reads out of the full set.
    if (state == Fields::Filled) {
        in.name = "nm"; in.id = "id1"; in.cls = "cl"; in.title = "tt";
        in.checkboxValue = "cv"; in.checked = true; in.hiddenValue = "hv";
        in.imageAlign = "MIDDLE"; in.imageSource = "pic.gif";
        in.listSize = "3"; in.multiple = true; in.options = {{"One", "1"}, {"Two", "2"}};
        in.radioText = "Yes"; in.radioValue = "y"; in.buttonLabel = "Go";
        in.width = "20"; in.maxLength = "8"; in.fieldValue = "val";
        // The textarea text carries a CRLF so the filled textbox case shows that the break passes
        // through unchanged.
        in.cols = "40"; in.rows = "5"; in.areaText = "a" + CRLF + "b";
        return in;
    }
    // Empty and Blanks never set checked or multiple, so those keep FormInput's defaults; the
    // expected markup for these states has neither CHECKED nor MULTIPLE.
    const QString v = state == Fields::Blanks ? " " : "";
    in.name = in.id = in.cls = in.title = v;
    in.checkboxValue = in.hiddenValue = in.imageAlign = in.imageSource = in.listSize = v;
    // A single option whose text and value are both v, so a listbox still writes one OPTION line
    // in the Empty and Blanks states.
    in.options = {{v, v}};
    in.radioText = in.radioValue = in.buttonLabel = in.width = in.maxLength = in.fieldValue = v;
    in.cols = in.rows = in.areaText = v;
    return in;
}

// One row of the table: a printable name, the kind and field state fed to fieldsOf, and the exact
// markup expected back.
struct MarkupCase {
    const char* name;
    FormInputKind kind;
    Fields state;
    QString markup;
};

// Lets googletest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

// The identity attributes in the order every kind writes them, right after the tag or TYPE and
// before the kind's own attributes.
const QString kId = R"( NAME="nm" ID="id1" CLASS="cl" TITLE="tt")";
const QString kBlankId = R"( NAME=" " ID=" " CLASS=" " TITLE=" ")";

class FormInputMarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(FormInputMarkupCases, WritesTheControlExactly)
{
    // Compares the whole string, so attribute order, spacing and every CRLF must match.
    EXPECT_EQ(FormInputMarkup(fieldsOf(GetParam().kind, GetParam().state)), GetParam().markup);
}

using K = FormInputKind;
using F = Fields;

// Reset and Submit take their VALUE from the button label, and Password and Text share width, max
// length and value, so the filled cases for each pair differ only in TYPE.
INSTANTIATE_TEST_SUITE_P(
    KindsAndFieldStates, FormInputMarkupCases,
    ::testing::Values(
        MarkupCase{"button_filled", K::Button, F::Filled, "<BUTTON" + kId + ">Go</BUTTON>"},
        MarkupCase{"button_empty", K::Button, F::Empty, "<BUTTON></BUTTON>"},
        MarkupCase{"button_blanks", K::Button, F::Blanks, "<BUTTON" + kBlankId + "> </BUTTON>"},
        MarkupCase{"checkbox_filled", K::Checkbox, F::Filled,
                   R"(<INPUT TYPE="CHECKBOX")" + kId + R"( VALUE="cv" CHECKED>)"},
        MarkupCase{"checkbox_empty", K::Checkbox, F::Empty, R"(<INPUT TYPE="CHECKBOX">)"},
        MarkupCase{"checkbox_blanks", K::Checkbox, F::Blanks,
                   R"(<INPUT TYPE="CHECKBOX")" + kBlankId + R"( VALUE=" ">)"},
        MarkupCase{"hidden_filled", K::Hidden, F::Filled, R"(<INPUT TYPE="HIDDEN")" + kId + R"( VALUE="hv">)"},
        MarkupCase{"hidden_empty", K::Hidden, F::Empty, R"(<INPUT TYPE="HIDDEN">)"},
        MarkupCase{"hidden_blanks", K::Hidden, F::Blanks, R"(<INPUT TYPE="HIDDEN")" + kBlankId + R"( VALUE=" ">)"},
        MarkupCase{"image_filled", K::Image, F::Filled,
                   R"(<INPUT TYPE="IMAGE")" + kId + R"( ALIGN="MIDDLE" SRC="pic.gif">)"},
        MarkupCase{"image_empty", K::Image, F::Empty, R"(<INPUT TYPE="IMAGE">)"},
        MarkupCase{"image_blanks", K::Image, F::Blanks,
                   R"(<INPUT TYPE="IMAGE")" + kBlankId + R"( ALIGN=" " SRC=" ">)"},
        MarkupCase{"listbox_filled", K::Listbox, F::Filled,
                   "<SELECT" + kId + R"( SIZE="3" MULTIPLE>)" + CRLF + R"(<OPTION VALUE="1">One)" + CRLF +
                       R"(<OPTION VALUE="2">Two)" + CRLF + "</SELECT>" + CRLF},
        MarkupCase{"listbox_empty", K::Listbox, F::Empty,
                   "<SELECT>" + CRLF + R"(<OPTION VALUE="">)" + CRLF + "</SELECT>" + CRLF},
        MarkupCase{"listbox_blanks", K::Listbox, F::Blanks,
                   "<SELECT" + kBlankId + R"( SIZE=" ">)" + CRLF + R"(<OPTION VALUE=" "> )" + CRLF + "</SELECT>" +
                       CRLF},
        MarkupCase{"password_filled", K::Password, F::Filled,
                   R"(<INPUT TYPE="PASSWORD")" + kId + R"( SIZE="20" MAXLENGTH="8" VALUE="val">)"},
        MarkupCase{"password_empty", K::Password, F::Empty, R"(<INPUT TYPE="PASSWORD">)"},
        MarkupCase{"password_blanks", K::Password, F::Blanks,
                   R"(<INPUT TYPE="PASSWORD")" + kBlankId + R"( SIZE=" " MAXLENGTH=" " VALUE=" ">)"},
        MarkupCase{"radio_filled", K::Radio, F::Filled, R"(<INPUT TYPE="RADIO")" + kId + R"( VALUE="y">Yes)" + CRLF},
        MarkupCase{"radio_empty", K::Radio, F::Empty, R"(<INPUT TYPE="RADIO">)" + CRLF},
        MarkupCase{"radio_blanks", K::Radio, F::Blanks,
                   R"(<INPUT TYPE="RADIO")" + kBlankId + R"( VALUE=" "> )" + CRLF},
        MarkupCase{"reset_filled", K::Reset, F::Filled, R"(<INPUT TYPE="RESET")" + kId + R"( VALUE="Go">)"},
        MarkupCase{"reset_empty", K::Reset, F::Empty, R"(<INPUT TYPE="RESET">)"},
        MarkupCase{"reset_blanks", K::Reset, F::Blanks, R"(<INPUT TYPE="RESET")" + kBlankId + R"( VALUE=" ">)"},
        MarkupCase{"submit_filled", K::Submit, F::Filled, R"(<INPUT TYPE="SUBMIT")" + kId + R"( VALUE="Go">)"},
        MarkupCase{"submit_empty", K::Submit, F::Empty, R"(<INPUT TYPE="SUBMIT">)"},
        MarkupCase{"submit_blanks", K::Submit, F::Blanks, R"(<INPUT TYPE="SUBMIT")" + kBlankId + R"( VALUE=" ">)"},
        MarkupCase{"text_filled", K::Text, F::Filled,
                   R"(<INPUT TYPE="TEXT")" + kId + R"( SIZE="20" MAXLENGTH="8" VALUE="val">)"},
        MarkupCase{"text_empty", K::Text, F::Empty, R"(<INPUT TYPE="TEXT">)"},
        MarkupCase{"text_blanks", K::Text, F::Blanks,
                   R"(<INPUT TYPE="TEXT")" + kBlankId + R"( SIZE=" " MAXLENGTH=" " VALUE=" ">)"},
        MarkupCase{"textbox_filled", K::Textbox, F::Filled,
                   "<TEXTAREA" + kId + R"( COLS="40" ROWS="5">a)" + CRLF + "b</TEXTAREA>"},
        MarkupCase{"textbox_empty", K::Textbox, F::Empty, "<TEXTAREA></TEXTAREA>"},
        MarkupCase{"textbox_blanks", K::Textbox, F::Blanks,
                   "<TEXTAREA" + kBlankId + R"( COLS=" " ROWS=" "> </TEXTAREA>)"}));

// Neither quotes nor angle brackets are escaped: a quote inside NAME closes the attribute early in
// the output.
TEST(FormInputMarkup, QuotesAndMarkupInFieldsAreWrittenUnchanged)
{
    FormInput in;
    in.kind = FormInputKind::Hidden;
    in.name = "a\"b";
    in.hiddenValue = "<x>";
    EXPECT_EQ(FormInputMarkup(in), R"(<INPUT TYPE="HIDDEN" NAME="a"b" VALUE="<x>">)");
}

// Each test gets a freshly shown dialog bound to the fixture's recording host; host.inserted and
// host.enabledCalls hold what the dialog sent.
class FormInputDialog : public vbtest::DialogTest {
protected:
    Form23 dlg{host};

    void SetUp() override { dlg.show(); }

    // Presses OK and returns the single inserted string; value(0) yields an empty string when
    // nothing was inserted, so a failed count does not also crash the test.
    QString ok()
    {
        dlg.Command1_Click();
        EXPECT_EQ(host.inserted.size(), 1);
        return host.inserted.value(0);
    }
    // The eight per-kind property panels; Picture10 is not among them because it stays visible for
    // every kind.
    QList<QFrame*> propertyPanels() const
    {
        return {dlg.Picture1, dlg.Picture2, dlg.Picture3, dlg.Picture4,
                dlg.Picture5, dlg.Picture6, dlg.Picture8, dlg.Picture9};
    }
};

// Button is the kind chosen on opening, so OK with no input writes an empty BUTTON element and
// hides the dialog.
TEST_F(FormInputDialog, OkRightAfterOpeningInsertsAnEmptyButton)
{
    EXPECT_EQ(dlg.windowTitle(), "Form Input");
    EXPECT_TRUE(dlg.Option11->isChecked());
    EXPECT_EQ(ok(), "<BUTTON></BUTTON>");
    EXPECT_FALSE(dlg.isVisible());
    // The unload enables the main window before the text goes in.
    EXPECT_EQ(host.enabledCalls, QList<bool>({true, true}));
}

// Several kinds share a panel: Picture6 serves Reset, Submit and Button, and Picture8 serves
// Password and Text.
TEST_F(FormInputDialog, EachKindShowsOnlyItsPanel)
{
    // Each option with the panel it should reveal and its caption, where the ampersand marks the
    // mnemonic letter; Button is the one caption without one.
    const struct { QRadioButton* option; QFrame* panel; const char* caption; } kinds[] = {
        {dlg.Option1, dlg.Picture1, "&Checkbox"},   {dlg.Option2, dlg.Picture2, "&Hidden"},
        {dlg.Option3, dlg.Picture3, "&Image"},      {dlg.Option10, dlg.Picture4, "&Listbox"},
        {dlg.Option4, dlg.Picture8, "&Password"},   {dlg.Option5, dlg.Picture5, "&Radio"},
        {dlg.Option6, dlg.Picture6, "R&eset"},      {dlg.Option7, dlg.Picture6, "&Submit"},
        {dlg.Option8, dlg.Picture8, "&Text"},       {dlg.Option9, dlg.Picture9, "Textbo&x"},
        {dlg.Option11, dlg.Picture6, "Button"},
    };
    // Picture6 is already showing before any choice because Button is checked on opening.
    EXPECT_TRUE(dlg.Picture6->isVisible());
    for (const auto& k : kinds) {
        k.option->setChecked(true);
        EXPECT_EQ(k.option->text(), k.caption);
        // Every panel but the chosen one must be hidden; the message names the kind and the panel
        // object that disagreed.
        for (QFrame* p : propertyPanels())
            EXPECT_EQ(p->isVisible(), p == k.panel) << k.caption << " " << p->objectName().toStdString();
        EXPECT_TRUE(dlg.Picture10->isVisible());
    }
}

// Choosing Password switches the shared value box to password echo; the typed text still reaches
// the markup unmasked.
TEST_F(FormInputDialog, PasswordValueIsMaskedOnlyWhilePasswordIsChosen)
{
    dlg.Option4->setChecked(true);
    EXPECT_EQ(dlg.Text21->echoMode(), QLineEdit::Password);
    dlg.Text21->setText("s3cret");
    EXPECT_EQ(ok(), R"(<INPUT TYPE="PASSWORD" VALUE="s3cret">)");
}

// Text21 holds the value for both Password and Text, and Text19 the size, so what was typed under
// Password carries over when Text is chosen.
TEST_F(FormInputDialog, TextKindShowsTheSharedValueInTheClear)
{
    dlg.Option4->setChecked(true);
    dlg.Text19->setText("10");
    dlg.Text21->setText("v");
    dlg.Option8->setChecked(true);
    EXPECT_EQ(dlg.Text21->echoMode(), QLineEdit::Normal);
    // Going through Button and back must not leave the box masked either.
    dlg.Option11->setChecked(true);
    EXPECT_EQ(dlg.Text21->echoMode(), QLineEdit::Normal);
    dlg.Option8->setChecked(true);
    // The max length box was left empty, so MAXLENGTH is omitted while SIZE and VALUE come from
    // the carried-over boxes.
    EXPECT_EQ(ok(), R"(<INPUT TYPE="TEXT" SIZE="10" VALUE="v">)");
}

// Text15 is one label box used by Submit, Reset and Button, so a label typed under Submit survives
// both later choices.
TEST_F(FormInputDialog, ButtonLabelIsSharedBySubmitResetAndButton)
{
    dlg.Option7->setChecked(true);
    dlg.Text15->setText("Send");
    dlg.Option6->setChecked(true);
    // read() builds the FormInput from the boxes without closing the dialog, so the check can
    // continue with another kind.
    EXPECT_EQ(FormInputMarkup(dlg.read()), R"(<INPUT TYPE="RESET" VALUE="Send">)");
    dlg.Option11->setChecked(true);
    EXPECT_EQ(ok(), "<BUTTON>Send</BUTTON>");
}

// A listbox left alone has one option row with two columns, and its size combo starts at 1, so
// SIZE="1" is written.
TEST_F(FormInputDialog, UntouchedListboxWritesItsDefaultSizeAndOneEmptyOption)
{
    dlg.Option10->setChecked(true);
    EXPECT_EQ(dlg.Grid1->Rows(), 1);
    EXPECT_EQ(dlg.Grid1->Cols(), 2);
    // Column 0 holds the option text and column 1 its value, as the markup in the next test shows.
    EXPECT_EQ(dlg.Grid1->ColWidth(0), 2500);
    EXPECT_EQ(dlg.Grid1->ColWidth(1), 1270);
    EXPECT_EQ(ok(), R"(<SELECT SIZE="1">)" + CRLF + R"(<OPTION VALUE="">)" + CRLF + "</SELECT>" + CRLF);
}

TEST_F(FormInputDialog, OptionGridIsEditedThroughItsEditorBox)
{
    // txtChange is the editor for the grid's current cell: text typed there lands in that cell,
    // and clicking another cell loads that cell's text.
    dlg.Option10->setChecked(true);
    dlg.txtChange->setText("Red"); // before any click: row 0, column 0
    // Adds a second row, so Blue can go into row 1.
    dlg.cmdListPlus_Click();
    // Moving to the still empty value cell of row 0 shows an empty editor, and the typed r becomes
    // Red's value.
    vbtest::ClickCell(*dlg.Grid1, 0, 1);
    EXPECT_EQ(dlg.txtChange->text(), "");
    dlg.txtChange->setText("r");
    vbtest::ClickCell(*dlg.Grid1, 1, 0);
    dlg.txtChange->setText("Blue");
    vbtest::ClickCell(*dlg.Grid1, 0, 0);
    EXPECT_EQ(dlg.txtChange->text(), "Red");
    // Returning to a filled cell selects its whole text, so typing next would replace it.
    EXPECT_EQ(dlg.txtChange->selectedText(), "Red");
    // Clearing the size combo drops SIZE, and the checked box adds MULTIPLE after the identity
    // attributes.
    dlg.cboListSize->setEditText("");
    dlg.chkMultiple->setChecked(true);
    dlg.txtName->setText("colour");
    // Row order gives option order; Blue's value cell was never typed into, so its VALUE is empty.
    EXPECT_EQ(ok(), R"(<SELECT NAME="colour" MULTIPLE>)" + CRLF + R"(<OPTION VALUE="r">Red)" + CRLF +
                        R"(<OPTION VALUE="">Blue)" + CRLF + "</SELECT>" + CRLF);
}

// Minus removes the last row but never the only one: with one row it does nothing, and 1 + 2 - 1
// leaves two.
TEST_F(FormInputDialog, MinusKeepsTheLastOptionRow)
{
    dlg.cmdListMinus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 1);
    dlg.cmdListPlus_Click();
    dlg.cmdListPlus_Click();
    dlg.cmdListMinus_Click();
    EXPECT_EQ(dlg.Grid1->Rows(), 2);
}

// The plain text editor stores a bare line feed, and the markup writes it as CRLF.
TEST_F(FormInputDialog, TextboxValueKeepsItsLineBreaks)
{
    dlg.Option9->setChecked(true);
    dlg.Text23->setText("30");
    dlg.Text26->setPlainText("line one\nline two");
    EXPECT_EQ(ok(), R"(<TEXTAREA COLS="30">line one)" + CRLF + "line two</TEXTAREA>");
}

// The alignment combo is editable: a value not among its items is written exactly as typed, in its
// lower case.
TEST_F(FormInputDialog, ImageAlignmentTypedOutsideTheListIsWrittenAsTyped)
{
    dlg.Option3->setChecked(true);
    dlg.Combo1->setEditText("absmiddle");
    dlg.Text6->setText("go.gif");
    EXPECT_EQ(ok(), R"(<INPUT TYPE="IMAGE" ALIGN="absmiddle" SRC="go.gif">)");
}

// Checked with no checkbox value writes CHECKED without VALUE, while a one-space name is still
// written.
TEST_F(FormInputDialog, CheckedBoxWithEmptyValue)
{
    dlg.Option1->setChecked(true);
    dlg.Check1->setChecked(true);
    dlg.txtName->setText(" ");
    EXPECT_EQ(ok(), R"(<INPUT TYPE="CHECKBOX" NAME=" " CHECKED>)");
}

// The dialog has no default button: Enter in a field neither inserts nor closes.
TEST_F(FormInputDialog, EnterInAFieldClosesNothing)
{
    // Types a character first so the field holds input, then presses Return; nothing may be
    // inserted and the dialog must stay open.
    for (QLineEdit* box : {dlg.txtName, dlg.Text15}) {
        QTest::keyClicks(box, "x");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(host.inserted.isEmpty()) << box->objectName().toStdString();
        EXPECT_TRUE(dlg.isVisible()) << box->objectName().toStdString();
    }
}

// Cancel enables the main window once and inserts nothing, even with a label typed.
TEST_F(FormInputDialog, CancelAndCloseInsertNothingAndEnableTheMainWindow)
{
    dlg.Text15->setText("x");
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_EQ(host.enabledCalls, QList<bool>({true}));
    EXPECT_FALSE(dlg.isVisible());

    // A second host keeps this dialog's records apart from the fixture dialog's calls above.
    vbtest::RecordingMarkupHost other;
    Form23 closed(other);
    closed.show();
    closed.reject(); // Escape or the window's close button
    EXPECT_TRUE(other.inserted.isEmpty());
    EXPECT_EQ(other.enabledCalls, QList<bool>({true}));
}

} // namespace
