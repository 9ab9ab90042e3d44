/*
 * Exercises the CSS dialog through ShowStyleSheetEditor in its three modes: a whole style sheet,
 * an inline element around the selection, and an attribute written inside a tag. A recording host
 * catches what is inserted, what is written directly, the fonts offered and undo points. A dialog
 * double answers colour pickers and message boxes and records what they were shown. The editor
 * keeps one StyleValues row per list row in StyleRules: selecting a row loads its values into the
 * property boxes, and edits to the boxes are stored back to the selected row. OK turns the rows or
 * boxes into markup, and both OK and Cancel clear the store.
 */
#include "scripts/StyleSheetEditor.h"

#include "support/DialogTest.h"
#include "support/InitialColors.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString N = QStringLiteral("\r\n");

// Index of the property in StylePropertyNames, which also numbers cboStyle, lblStyle and
// StyleRules columns; -1 for an unknown name.
int prop(const char* name) { return int(StylePropertyNames().indexOf(QString::fromLatin1(name))); }

class StyleSheetEditor : public ::testing::Test {
protected:
    // Answers colour dialogs and message boxes with queued replies, and records each colour
    // dialog's starting colour and each box shown.
    InitialColorDialogs dialogs;
    vbtest::RecordingMarkupHost host;

    // Opens the editor as its opener does, with the user acting on it while it is shown.
    void open(StyleSheetMode mode, const std::function<void(CSS&)>& act, bool withoutStyleTags = false)
    {
        // The count from ActWhileShown must be positive, so at least one editor was shown for act
        // to run on.
        EXPECT_GT(vbtest::ActWhileShown<CSS>(
                      dialogs, [&] { ShowStyleSheetEditor(host, mode, withoutStyleTags); }, act),
                  0);
    }

    static void type(CSS& css, const char* property, const QString& text)
    {
        // setEditText stands in for the user typing into the property's combo box.
        css.cboStyle(prop(property))->setEditText(text);
    }
    static QString box(CSS& css, const char* property) { return css.cboStyle(prop(property))->currentText(); }
    static void select(CSS& css, int row) { css.List1->setCurrentRow(row); }
    static void add(CSS& css, const QString& element)
    {
        css.txtAdd->setText(element);
        css.Command1->click();
    }
    static QStringList elements(CSS& css)
    {
        QStringList list;
        for (int i = 0; i < css.List1->count(); ++i)
            list << css.List1->item(i)->text();
        return list;
    }
    static bool allBoxesEmpty(CSS& css)
    {
        // Checks every property box across all six pages, not just the visible one.
        for (int p = 0; p < kStylePropertyCount; ++p)
            if (!css.cboStyle(p)->currentText().isEmpty())
                return false;
        return true;
    }
};

TEST_F(StyleSheetEditor, OpensInTheOpenersModeWithItsDesignedDefaults)
{
    // Each mode shows only its own panel; everything else about a fresh editor is the same.
    const struct { StyleSheetMode mode; bool full, inl, intag; } modes[] = {
        {StyleSheetMode::Full, true, false, false},
        {StyleSheetMode::Inline, false, true, false},
        {StyleSheetMode::InTag, false, false, true}};
    for (const auto& m : modes) {
        open(m.mode, [&](CSS& css) {
            EXPECT_EQ(css.windowTitle(), "Style Sheet Editor");
            EXPECT_EQ(css.objectName(), "CSS");
            EXPECT_EQ(css.picFull->isVisibleTo(&css), m.full);
            EXPECT_EQ(css.picInline->isVisibleTo(&css), m.inl);
            EXPECT_EQ(css.picInTag->isVisibleTo(&css), m.intag);
            EXPECT_EQ(elements(css), QStringList{"BODY"});
            // BODY is the one starting element, and it opens already selected, so typing at once
            // stores into it.
            EXPECT_EQ(css.List1->currentRow(), 0);
            EXPECT_TRUE(css.List1->item(0)->isSelected());
            EXPECT_TRUE(css.optWithStyle->isChecked());
            EXPECT_EQ(css.optWithStyle->text(), "Include STYLE tags");
            EXPECT_EQ(css.optWithoutStyle->toolTip(), "Use for externally linked style sheets");
            EXPECT_EQ(css.txtInline->text(), "DIV");
            EXPECT_EQ(css.cboCategory->currentIndex(), 0);
            EXPECT_EQ(css.cboCategory->count(), 6);
            EXPECT_EQ(css.cboCategory->itemText(1), "Color and Background Properties");
            // Six category pages, and only the first is visible at opening.
            for (int page = 0; page < 6; ++page)
                EXPECT_EQ(css.picStyle(page)->isVisibleTo(&css), page == 0) << page;
            EXPECT_TRUE(allBoxesEmpty(css));
            for (int p = 0; p < kStylePropertyCount; ++p) {
                EXPECT_EQ(css.lblStyle(p)->text(), StylePropertyNames().at(p));
                EXPECT_TRUE(css.cboStyle(p)->isEditable());
                // Every box sits on the page StylePropertyPage gives for it, so switching category
                // shows its boxes.
                EXPECT_EQ(css.picStyle(StylePropertyPage(p))->isAncestorOf(css.cboStyle(p)), true) << p;
            }
            // The installed fonts are the font-family suggestions.
            QStringList fonts;
            for (int i = 0; i < css.cboStyle(0)->count(); ++i)
                fonts << css.cboStyle(0)->itemText(i);
            // The font-family suggestions are exactly the host's font list, in the same order.
            EXPECT_EQ(fonts, host.fonts);
            EXPECT_EQ(css.cboStyle(prop("font-size"))->count(), 16);
            // Command2 is Cancel, so none of the three openings may reach the host.
            css.Command2->click();
        });
    }
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_TRUE(host.written.isEmpty());
}

TEST_F(StyleSheetEditor, StyleSheetKeepsValuesPerElementAcrossPages)
{
    open(StyleSheetMode::Full, [&](CSS& css) {
        type(css, "font-family", "Arial");
        // Category 1 shows page 1 and hides page 0, but the value typed on page 0 stays stored for
        // BODY.
        css.cboCategory->setCurrentIndex(1);
        EXPECT_TRUE(css.picStyle(1)->isVisibleTo(&css));
        EXPECT_FALSE(css.picStyle(0)->isVisibleTo(&css));
        // Picking a suggestion stores it like typing.
        QComboBox* colour = css.cboStyle(prop("color"));
        colour->setCurrentIndex(colour->findText("RED"));
        // setCurrentIndex alone does not emit textActivated, so the signal is sent as a user's
        // pick would send it.
        emit colour->textActivated(colour->currentText());
        add(css, "P");
        // The same name twice gives two separate rows, each with its own values.
        add(css, "P");
        EXPECT_EQ(elements(css), (QStringList{"BODY", "P", "P"}));
        EXPECT_EQ(css.List1->currentRow(), 0) << "an added element is not selected";
        EXPECT_EQ(css.txtAdd->text(), "");
        select(css, 1);
        EXPECT_TRUE(allBoxesEmpty(css)) << "a new element starts without values";
        type(css, "text-align", "center");
        css.cboCategory->setCurrentIndex(2);
        type(css, "cursor", "hand");
        // Row 2 is the second P; its colour must not leak into the first.
        select(css, 2);
        type(css, "color", "#00FF00");
        select(css, 0);
        // Going back to BODY reloads its values; the cursor typed for row 1 stays with row 1.
        EXPECT_EQ(box(css, "font-family"), "Arial");
        EXPECT_EQ(box(css, "color"), "RED");
        EXPECT_EQ(box(css, "cursor"), "");
        css.Command3->click();
        // The store is emptied by the time act sees the dialog again after OK.
        for (int r = 0; r < kStyleSheetElementLimit; ++r)
            EXPECT_EQ(css.StyleRules[r], StyleValues{}) << "OK empties the store";
    });
    ASSERT_EQ(host.inserted.size(), 1);
    // Rules follow list order, and within a rule properties follow table order, so font-family
    // comes before color. Every rule ends with a blank line, and the frame is added because
    // Include STYLE tags is checked.
    EXPECT_EQ(host.inserted[0].toStdString(),
              ("<STYLE TYPE=\"text/css\">" + N + "<!--" + N + "BODY {" + N + " font-family: Arial;" + N
               + " color: RED;" + N + "}" + N + N + "P {" + N + " text-align: center;" + N + " cursor: hand;" + N
               + "}" + N + N + "P {" + N + " color: #00FF00;" + N + "}" + N + N + "-->" + N + "</STYLE>" + N)
                  .toStdString());
    EXPECT_TRUE(host.written.isEmpty());
}

TEST_F(StyleSheetEditor, RemovingAnElementKeepsTheValuesOfTheOthers)
{
    open(StyleSheetMode::Full, [&](CSS& css) {
        add(css, "H1");
        add(css, "H2");
        // Rows 0, 1 and 2 get 10pt, 11pt and 12pt.
        for (int r = 0; r < 3; ++r) {
            select(css, r);
            type(css, "font-size", QString::number(10 + r) + "pt");
        }
        select(css, 1);
        // Removing H1 shifts H2 and its 12pt up to row 1, and BODY keeps 10pt.
        css.cmdRemoveStyle->click();
        EXPECT_EQ(elements(css), (QStringList{"BODY", "H2"}));
        EXPECT_TRUE(css.List1->selectedItems().isEmpty()) << "nothing is selected afterwards";
        EXPECT_TRUE(allBoxesEmpty(css));
        // Without a selection nothing is stored, and typing or a picked colour is undone.
        type(css, "font-size", "99pt");
        EXPECT_EQ(box(css, "font-size"), "");
        dialogs.answerColor(QColor(0x12, 0xAB, 0xEF));
        // Command10 is the color button; with no row selected, the picked colour is cleared from
        // the box as well.
        css.Command10->click();
        EXPECT_EQ(box(css, "color"), "");
        css.cmdRemoveStyle->click(); // nothing selected: nothing happens
        EXPECT_EQ(elements(css), (QStringList{"BODY", "H2"}));
        // Shifting the rows up leaves the old last row empty instead of a copy of H2.
        EXPECT_EQ(css.StyleRules[2], StyleValues{}) << "the row after the last element is empty";
        add(css, "H3");
        select(css, 2);
        // Row 2 reuses the slot emptied above, so no stale 12pt reappears.
        EXPECT_EQ(box(css, "font-size"), "") << "a tag added after a removal starts empty";
        select(css, 1);
        EXPECT_EQ(box(css, "font-size"), "12pt");
        // Without the frame the sheet is just the rules, as the expected text shows.
        css.optWithoutStyle->setChecked(true);
        css.Command3->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], "BODY {" + N + " font-size: 10pt;" + N + "}" + N + N + "H2 {" + N
                                    + " font-size: 12pt;" + N + "}" + N + N + "H3 {" + N + "}" + N + N);
}

TEST_F(StyleSheetEditor, ColourButtonsWriteHexAndStartOnTheLastPick)
{
    open(StyleSheetMode::Inline, [&](CSS& css) {
        const std::pair<QPushButton*, const char*> buttons[] = {
            {css.Command9, "background-color"}, {css.Command10, "color"}, {css.Command4, "border-bottom-color"},
            {css.Command5, "border-color"}, {css.Command6, "border-left-color"},
            {css.Command7, "border-right-color"}, {css.Command8, "border-top-color"}};
        // Each button gets a different answer: shade n gives red 0xA0 + n, green 0x0B and blue n,
        // so the first writes #A10B01.
        int shade = 1;
        for (const auto& [button, property] : buttons) {
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_TRUE(css.picStyle(StylePropertyPage(prop(property)))->isAncestorOf(button)) << property;
            dialogs.answerColor(QColor(0xA0 + shade, 0x0B, shade));
            button->click();
            // The box gets a # and six upper-case hex digits built from the picked colour.
            EXPECT_EQ(box(css, property), QString::asprintf("#%02X0B%02X", 0xA0 + shade, shade)) << property;
            ++shade;
        }
        // Cancelling the colour dialog leaves the box as it was.
        dialogs.answerColor(std::nullopt);
        css.Command10->click();
        // The cancelled pick leaves color at its earlier value from shade 2, Command10 being
        // second in the list.
        EXPECT_EQ(box(css, "color"), "#A20B02");
        css.Command2->click();
    });
    // Seven pushes plus the cancelled one make eight colour dialogs.
    ASSERT_EQ(dialogs.initials.size(), 8);
    // The first dialog starts on black. Each later one starts on the previous pick from any
    // button: the eighth starts on shade 7 from the last border button, not on the color box's own
    // value.
    EXPECT_EQ(dialogs.initials[0], QColor(Qt::black));
    EXPECT_EQ(dialogs.initials[1], QColor(0xA1, 0x0B, 1));
    EXPECT_EQ(dialogs.initials[7], QColor(0xA7, 0x0B, 7));
    EXPECT_TRUE(host.inserted.isEmpty());
}

TEST_F(StyleSheetEditor, TheElementListIsLimitedToWhatTheSheetHolds)
{
    open(StyleSheetMode::Full, [&](CSS& css) {
        // E1 to E(limit - 1) together with BODY fill every row, and no message is shown up to
        // there.
        for (int i = 1; i < kStyleSheetElementLimit; ++i)
            add(css, QString("E%1").arg(i));
        ASSERT_EQ(css.List1->count(), kStyleSheetElementLimit);
        EXPECT_TRUE(dialogs.boxes.empty());
        select(css, kStyleSheetElementLimit - 1);
        type(css, "color", "RED");

        dialogs.answer(vb::MsgResult::OK);
        // The add beyond the limit shows a single OK box and leaves the list and the selection
        // unchanged.
        add(css, "ONE-TOO-MANY");
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, "A style sheet holds at most 100 elements. Remove one before adding another.");
        EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
        EXPECT_EQ(css.List1->count(), kStyleSheetElementLimit);
        EXPECT_EQ(css.txtAdd->text(), "ONE-TOO-MANY") << "the refused name stays to be added later";
        EXPECT_EQ(css.List1->currentRow(), kStyleSheetElementLimit - 1);

        // Room again after a removal.
        select(css, 0);
        // Row 0, BODY, is removed, which frees a row; pressing add again uses the name still left
        // in the field.
        css.cmdRemoveStyle->click();
        css.Command1->click();
        EXPECT_EQ(css.List1->count(), kStyleSheetElementLimit);
        EXPECT_EQ(css.List1->item(kStyleSheetElementLimit - 1)->text(), "ONE-TOO-MANY");
        css.optWithoutStyle->setChecked(true);
        css.Command3->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    const QString& text = host.inserted[0];
    // BODY was removed, so E1 opens the sheet, and the refused name comes last with no values.
    EXPECT_TRUE(text.startsWith("E1 {" + N + "}" + N + N));
    EXPECT_TRUE(text.contains("E99 {" + N + " color: RED;" + N + "}" + N + N + "ONE-TOO-MANY {"));
    EXPECT_TRUE(text.endsWith("ONE-TOO-MANY {" + N + "}" + N + N));
}

TEST_F(StyleSheetEditor, WithoutElementsOrFrameTheInsertedTextIsEmpty)
{
    open(StyleSheetMode::Full, [&](CSS& css) {
        // BODY starts selected, so one removal empties the list.
        css.cmdRemoveStyle->click();
        EXPECT_EQ(css.List1->count(), 0);
        add(css, "");
        EXPECT_EQ(css.List1->count(), 0) << "an empty name adds nothing";
        css.optWithoutStyle->setChecked(true);
        css.Command3->click();
    });
    // No rules and no frame give an empty string, which is still inserted once.
    EXPECT_EQ(host.inserted, QStringList{""});
}

TEST_F(StyleSheetEditor, InlineWrapsTheSelectionInTheNamedElement)
{
    struct Case { QString element; QString colour; QString expected; };
    // The selection "one picked two" from 4 for 6 covers "picked". An empty colour stores nothing,
    // so the attribute is empty.
    const Case cases[] = {
        {"DIV", "", "<DIV STYLE=\"\">" + N + "picked" + N + "</DIV>"},
        {"P", "BLUE", "<P STYLE=\" color: BLUE;\">" + N + "picked" + N + "</P>"},
        {"BR", "BLUE", "<BR STYLE=\" color: BLUE;\">"},
        {"br", "", "<br STYLE=\"\">" + N + "picked" + N + "</br>"},
    };
    for (const Case& c : cases) {
        host.editor->setText("one picked two");
        host.editor->setSelStart(4);
        host.editor->setSelLength(6);
        host.inserted.clear();
        open(StyleSheetMode::Inline, [&](CSS& css) {
            css.txtInline->setText(c.element);
            css.cboCategory->setCurrentIndex(1);
            type(css, "color", c.colour);
            css.Command3->click();
            // Inline mode reads the boxes directly; the value typed into BODY's row is not kept.
            EXPECT_EQ(css.StyleRules[0], StyleValues{}) << "the boxes are read, not stored";
        });
        ASSERT_EQ(host.inserted.size(), 1);
        EXPECT_EQ(host.inserted[0].toStdString(), c.expected.toStdString()) << c.element.toStdString();
        // An element without end tag replaces the selection.
        EXPECT_EQ(host.editor->Text(), "one " + c.expected + " two");
    }
    EXPECT_TRUE(host.written.isEmpty());
}

TEST_F(StyleSheetEditor, InTagWritesTheAttributeStraightIntoTheSelection)
{
    host.editor->setText("<P>");
    // The cursor is after "<P" and before '>', which is where the attribute lands.
    host.editor->setSelStart(2);
    open(StyleSheetMode::InTag, [&](CSS& css) {
        type(css, "width", "50px");
        css.cboCategory->setCurrentIndex(5);
        type(css, "page-break-after", "always");
        css.Command3->click();
    });
    // Properties are written in table order, width before page-break-after, each with a leading
    // blank.
    EXPECT_EQ(host.written, QStringList{" STYLE=\" width: 50px; page-break-after: always;\""});
    EXPECT_TRUE(host.inserted.isEmpty()) << "no insertion routine: no undo point, no colouring";
    EXPECT_EQ(host.undoPoints, 0);
    EXPECT_EQ(host.editor->Text(), "<P STYLE=\" width: 50px; page-break-after: always;\">");

    // OK with nothing typed still writes an empty STYLE attribute.
    open(StyleSheetMode::InTag, [&](CSS& css) { css.Command3->click(); });
    EXPECT_EQ(host.written.last(), " STYLE=\"\"");
}

TEST_F(StyleSheetEditor, CancelInsertsNothingAndTheNextOpeningStartsAfresh)
{
    open(StyleSheetMode::Full, [&](CSS& css) {
        type(css, "color", "RED");
        add(css, "P");
        css.Command2->click();
        // Cancel empties the store just as OK does.
        for (int r = 0; r < kStyleSheetElementLimit; ++r)
            EXPECT_EQ(css.StyleRules[r], StyleValues{});
    });
    open(StyleSheetMode::Inline, [&](CSS& css) {
        // The next opening, even in another mode, starts again from BODY alone with empty boxes.
        EXPECT_EQ(elements(css), QStringList{"BODY"});
        EXPECT_TRUE(allBoxesEmpty(css));
        css.Command2->click();
    });
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_TRUE(host.written.isEmpty());
}

} // namespace
