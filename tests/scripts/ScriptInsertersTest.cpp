// The script tag dialog and the in-tag script dialog.
#include "support/Printers.h" // readable Qt strings in failures
#include "editor/DialogSupport.h"
#include "scripts/InTagScriptDialog.h"
#include "scripts/ScriptTagDialog.h"
#include "scripts/ScriptTagMarkup.h"
#include "support/DialogTest.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

using vb::MsgResult;

// The tail every script tag shares after its attributes: the closing bracket, an empty commented
// body of two blank lines and the end tag.
const QString BODY = QStringLiteral(">\r\n<!--\r\n\r\n\r\n-->\r\n</SCRIPT>");

TEST(ScriptTagMarkup, AttributesOnlyWhenGivenInAFixedOrder)
{
    struct Case {
        ScriptTag tag;
        QString start;
    };
    // ScriptTag fields are language, event, object and source; each attribute appears only when
    // its field is non-empty, in the order LANGUAGE, EVENT, FOR, SRC, and a lone blank counts as
    // given.
    const Case cases[] = {
        {{}, "<SCRIPT LANGUAGE=\"Javascript\""},
        {{"Javascript", "", "", "lib.js"}, "<SCRIPT LANGUAGE=\"Javascript\" SRC=\"lib.js\""},
        {{"VBScript", "onclick", "Button1", "x.vbs"},
         "<SCRIPT LANGUAGE=\"VBScript\" EVENT=\"onclick\" FOR=\"Button1\" SRC=\"x.vbs\""},
        {{"", "", "", ""}, "<SCRIPT"},
        {{"", "", "window", ""}, "<SCRIPT FOR=\"window\""},
        {{"my lang", "onmadeup()", " ", ""}, "<SCRIPT LANGUAGE=\"my lang\" EVENT=\"onmadeup()\" FOR=\" \""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptTagMarkup(c.tag), c.start + BODY) << c.start.toStdString();
}

TEST(InTagScriptMarkup, LeadingBlankLanguageThenTheEvent)
{
    // The text starts with a blank so it can follow a tag name directly; an empty language drops
    // its attribute but keeps its blank, giving two blanks before the event.
    EXPECT_EQ(InTagScriptMarkup("Javascript", "onclick", "alert('hi')"),
              " language=\"Javascript\" onclick=\"alert('hi')\"");
    EXPECT_EQ(InTagScriptMarkup("", "onload", "go()"), "  onload=\"go()\"");
    // Quotes in the code are written as they stand.
    EXPECT_EQ(InTagScriptMarkup("VBS", "OnMyEvent", "say \"x\""), " language=\"VBS\" OnMyEvent=\"say \"x\"\"");
}

TEST(ScriptEventNames, ThirtyNineInAlphabeticalOrder)
{
    const QStringList& names = ScriptEventNames();
    EXPECT_EQ(names.size(), 39);
    EXPECT_EQ(names.first(), "onabort");
    EXPECT_EQ(names.last(), "onunload");
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(sorted, names);
    // Spot checks of names from the middle of the list.
    for (const char* name : {"onbounce", "ondatasetcomplete", "onfilterchange", "onrowexit", "onselectstart"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

template <class Dialog>
class Inserter : public vbtest::ModalDialogTest<Dialog> {
protected:
    // Types into a combo box of the shown dialog as a user does, over what it holds.
    static void typeInto(QDialog& dialog, QComboBox* box, const char* text)
    {
        // The dialog is shown, activated and focused, and pending events are processed, so the key
        // clicks reach the combo's line edit; clearing first replaces the preset text instead of
        // appending to it.
        dialog.show();
        dialog.activateWindow();
        box->setFocus();
        QApplication::processEvents();
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }
    static QStringList items(QComboBox* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
};

using ScriptTags = Inserter<Form27>;
using InTagScripts = Inserter<InScript>;

TEST_F(ScriptTags, OpensWithItsDesignedFields)
{
    open([](Form27& f) {
        EXPECT_EQ(f.windowTitle(), "Insert Script");
        // The language combo lists four entries and starts on the first; the event combo uses the
        // shared event list with nothing chosen.
        EXPECT_EQ(items(f.cboScript), QStringList({"Javascript", "JScript", "VBScript", "VBS"}));
        EXPECT_EQ(f.cboScript->currentText(), "Javascript");
        EXPECT_EQ(items(f.cboEvent), ScriptEventNames());
        EXPECT_EQ(f.cboEvent->currentText(), "");
        EXPECT_EQ(f.txtObject->text(), "");
        EXPECT_EQ(f.txtSource->text(), "");
        EXPECT_EQ(f.Command1->text(), "&OK");
        EXPECT_EQ(f.Command2->text(), "&Cancel");
        // Both combos are editable, so values outside the lists can be typed.
        EXPECT_TRUE(f.cboScript->isEditable());
        EXPECT_TRUE(f.cboEvent->isEditable());
    });
}

TEST_F(ScriptTags, OkInsertsTheElementAndGivesTheMainWindowBack)
{
    open([](Form27& f) {
        f.txtSource->setText("menu.js");
        // Fields are set in a different order from the attributes, showing that the markup order
        // does not follow the input order.
        f.cboEvent->setEditText("onmyevent");
        f.txtObject->setText("Nav");
        f.cboScript->setEditText("JScript");
        f.Command1->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0],
              "<SCRIPT LANGUAGE=\"JScript\" EVENT=\"onmyevent\" FOR=\"Nav\" SRC=\"menu.js\"" + BODY);
    // The unload enables the main window before the insertion does.
    ASSERT_GE(host.enabledCalls.size(), 2);
    EXPECT_EQ(host.enabledCalls, QList<bool>({true, true}));
}

// Typed text is written as typed: a prefix of a list entry is not completed to the entry.
TEST_F(ScriptTags, TypedLanguageAndEventAreWrittenAsTyped)
{
    open([](Form27& f) {
        typeInto(f, f.cboScript, "VB");
        typeInto(f, f.cboEvent, "onmouse");
        f.Command1->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], "<SCRIPT LANGUAGE=\"VB\" EVENT=\"onmouse\"" + BODY);
}

TEST_F(ScriptTags, CancelGivesTheMainWindowBackAndInsertsNothing)
{
    open([](Form27& f) { f.Command2->click(); });
    EXPECT_TRUE(host.inserted.isEmpty());
    // Cancel re-enables the main window once and inserts nothing.
    EXPECT_EQ(host.enabledCalls, QList<bool>({true}));
}

TEST_F(InTagScripts, OpensWithItsDesignedFields)
{
    open([](InScript& f) {
        EXPECT_EQ(f.windowTitle(), "In-tag Scripts");
        // This dialog lists VBS before VBScript, unlike the script tag dialog.
        EXPECT_EQ(items(f.cboLanguage), QStringList({"Javascript", "JScript", "VBS", "VBScript"}));
        EXPECT_EQ(f.cboLanguage->currentText(), "Javascript");
        EXPECT_EQ(items(f.cboEvent), ScriptEventNames());
        EXPECT_EQ(f.cboEvent->currentText(), "");
        EXPECT_EQ(f.txtString->text(), "");
        // Here Command2 is OK and Command1 is Cancel, the reverse of the script tag dialog.
        EXPECT_EQ(f.Command2->text(), "&OK");
        EXPECT_EQ(f.Command1->text(), "&Cancel");
    });
}

TEST_F(InTagScripts, RefusesAnEmptyEventOrCodeAndStaysOpen)
{
    open([&](InScript& f) {
        // An empty event, empty code and both empty each show the same message; an answer is
        // queued before every click because each refusal uses one.
        for (const auto& [event, code] : {std::pair("", "x()"), std::pair("onclick", ""), std::pair("", "")}) {
            f.cboEvent->setEditText(QString::fromLatin1(event));
            f.txtString->setText(QString::fromLatin1(code));
            dialogs.answer(MsgResult::OK);
            f.Command2->click();
            EXPECT_NE(f.result(), QDialog::Accepted);
            // The typed code is kept, so the user can finish it.
            EXPECT_EQ(f.txtString->text(), QString::fromLatin1(code));
        }
        ASSERT_EQ(dialogs.boxes.size(), 3u);
        for (const vbtest::ShownBox& box : dialogs.boxes) {
            EXPECT_EQ(box.text, "Please fill out both the Event box and the Code box.");
            EXPECT_EQ(box.buttons, vb::MsgButtons::OK);
            EXPECT_EQ(box.title, "Veltrane 8.0");
        }
    });
    EXPECT_TRUE(host.written.isEmpty());
    EXPECT_TRUE(host.inserted.isEmpty());
}

TEST_F(InTagScripts, WritesStraightIntoTheSelection)
{
    host.editor->setText("<BODY bgcolor=red>");
    host.editor->setSelection(5, 12); // the attribute and its blank, replaced
    open([](InScript& f) {
        // An empty language leaves two blanks before the event.
        f.cboLanguage->setEditText("");
        f.cboEvent->setEditText("onNotListed");
        f.txtString->setText("go(\"x\")");
        f.Command2->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    // The text replaces the selection through the host's write call, so the blank before the
    // selection and the one the markup starts with both remain.
    EXPECT_EQ(host.written, QStringList({"  onNotListed=\"go(\"x\")\""}));
    EXPECT_TRUE(host.inserted.isEmpty()) << "no insertion routine: no undo point, no case change";
    // This dialog does not change the main window's enabled state.
    EXPECT_TRUE(host.enabledCalls.isEmpty());
    EXPECT_EQ(host.editor->Text(), "<BODY  onNotListed=\"go(\"x\")\">");
}

TEST_F(InTagScripts, TypedLanguageAndEventAreWrittenAsTyped)
{
    open([](InScript& f) {
        typeInto(f, f.cboLanguage, "J");
        // Prefixes are written as typed, not completed to list entries such as JScript.
        typeInto(f, f.cboEvent, "onkey");
        f.txtString->setText("k()");
        f.Command2->click();
    });
    EXPECT_EQ(host.written, QStringList({" language=\"J\" onkey=\"k()\""}));
}

TEST_F(InTagScripts, CancelWritesNothing)
{
    open([](InScript& f) {
        f.cboEvent->setEditText("onclick");
        f.txtString->setText("x()");
        f.Command1->click();
    });
    EXPECT_TRUE(host.written.isEmpty());
    // Cancel neither writes anything nor shows the empty-field message.
    EXPECT_TRUE(dialogs.boxes.empty());
}

} // namespace
