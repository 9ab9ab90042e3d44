/*
 * Checks the form builder. FormMarkup turns a FormFields record into a commented FORM skeleton,
 * and MailFormAction builds a mailto action. The Form11 dialog is shown and driven against a
 * recording host. Its mail preset button asks for an address through the scripted dialogs and
 * fills the mail-posting fields. OK inserts one skeleton and hides the dialog, while cancel hides
 * it without inserting.
 */
#include "builders/FormBuilder.h"
#include "builders/FormMarkup.h"
#include "support/DialogTest.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString skeleton(const QString& startTag)
{
    // Three CRLFs after the start tag leave two empty lines before </FORM>: the tag, a blank line,
    // a blank line, then </FORM>.
    return "<!-- Begin Form -->" + CRLF + startTag + CRLF + CRLF + CRLF + "</FORM>" + CRLF + "<!-- Form End -->" + CRLF;
}

TEST(FormMarkup, SkeletonsForEmptyFilledAndBlankFields)
{
    // Attributes come in the order NAME, ID, CLASS, TITLE, ACTION, METHOD, TARGET, ENCTYPE. Empty
    // fields are left out, but a lone blank is kept.
    EXPECT_EQ(FormMarkup({}), skeleton("<FORM>"));
    const FormFields filled{"f", "i", "c", "t", "/cgi-bin/go", "GET", "_top", "text/plain"};
    EXPECT_EQ(FormMarkup(filled),
              skeleton(R"(<FORM NAME="f" ID="i" CLASS="c" TITLE="t" ACTION="/cgi-bin/go" METHOD="GET" TARGET="_top" ENCTYPE="text/plain">)"));
    const FormFields blanks{" ", " ", " ", " ", " ", " ", " ", " "};
    EXPECT_EQ(FormMarkup(blanks),
              skeleton(R"(<FORM NAME=" " ID=" " CLASS=" " TITLE=" " ACTION=" " METHOD=" " TARGET=" " ENCTYPE=" ">)"));
}

TEST(FormMarkup, MailActionIsWrittenAsTyped)
{
    // The address is placed between the mailto: prefix and the subject without any encoding.
    EXPECT_EQ(MailFormAction("me@example.com"), "mailto:me@example.com?subject=Posted Data");
}

class FormBuilder : public vbtest::DialogTest {
protected:
    // host belongs to the base class, so it is constructed before dlg, which receives it.
    Form11 dlg{host};

    // The dialog is shown so that the visibility checks and keyboard input act on a live dialog.
    void SetUp() override { dlg.show(); }

    QString ok()
    {
        dlg.Command1_Click();
        EXPECT_EQ(host.inserted.size(), 1);
        // value(0) yields an empty string when nothing was inserted, so the test fails on the
        // comparison instead of crashing.
        return host.inserted.value(0);
    }
};

TEST_F(FormBuilder, OkWithEmptyFieldsInsertsTheBareSkeleton)
{
    EXPECT_EQ(dlg.windowTitle(), "Form Builder");
    EXPECT_EQ(dlg.Combo3->count(), 2);
    EXPECT_EQ(dlg.Combo1->itemText(3), "_top");
    EXPECT_EQ(dlg.Combo2->itemText(1), "multipart/form-data");
    EXPECT_EQ(dlg.Combo3->currentText(), "");
    EXPECT_EQ(ok(), skeleton("<FORM>"));
    EXPECT_FALSE(dlg.isVisible());
    // OK enables the main window twice, where cancel does so once.
    EXPECT_EQ(host.enabledCalls, QList<bool>({true, true}));
}

TEST_F(FormBuilder, MailPresetFillsTheMailPostingFields)
{
    dialogs.answerInput(QString("me@example.com"));
    dlg.Command3_Click();
    ASSERT_EQ(dialogs.inputPrompts, QStringList({"Enter E-mail address"}));
    EXPECT_EQ(dialogs.inputTitles, QStringList({"Veltrane 8.0"}));
    EXPECT_EQ(dialogs.inputDefaults, QStringList({""}));
    // The preset sets NAME, ACTION, METHOD and ENCTYPE and leaves every other field empty.
    EXPECT_EQ(ok(), skeleton(R"(<FORM NAME="MailForm" ACTION="mailto:me@example.com?subject=Posted Data" METHOD="POST" ENCTYPE="multipart/form-data">)"));
}

TEST_F(FormBuilder, PresetTwiceReplacesTheActionAndKeepsOtherFields)
{
    dlg.txtID->setText("f1");
    dlg.Combo1->setEditText("results");
    dialogs.answerInput(QString("a@x.org"));
    dlg.Command3_Click();
    dialogs.answerInput(QString("b@y.org"));
    dlg.Command3_Click();
    // The second address replaces the first action, and the ID and TARGET typed earlier survive.
    EXPECT_EQ(ok(), skeleton(R"(<FORM NAME="MailForm" ID="f1" ACTION="mailto:b@y.org?subject=Posted Data" METHOD="POST" TARGET="results" ENCTYPE="multipart/form-data">)"));
}

TEST_F(FormBuilder, CancelledOrEmptyMailPromptLeavesEveryField)
{
    dlg.txtName->setText("mine");
    dlg.Text1->setText("/go");
    dlg.Combo3->setEditText("GET");
    // nullopt is a cancelled prompt and an empty string is an empty answer. Neither changes NAME,
    // ACTION or METHOD.
    dialogs.answerInput(std::nullopt);
    dlg.Command3_Click();
    dialogs.answerInput(QString());
    dlg.Command3_Click();
    EXPECT_EQ(ok(), skeleton(R"(<FORM NAME="mine" ACTION="/go" METHOD="GET">)"));
}

TEST_F(FormBuilder, CancelInsertsNothingAndEnablesTheMainWindow)
{
    dlg.txtName->setText("x");
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_EQ(host.enabledCalls, QList<bool>({true}));
    EXPECT_FALSE(dlg.isVisible());
}

// What is typed into an editable list is written exactly as typed: nothing completes "GE"
// to "GET", and Enter adds nothing to the list. The dialog has no default button, so Enter
// neither inserts the form nor closes the dialog.
TEST_F(FormBuilder, TypedListTextStaysAsTyped)
{
    for (QComboBox* combo : {dlg.Combo1, dlg.Combo2, dlg.Combo3}) {
        const int items = combo->count();
        // Typing only the first two letters of the first item must not complete it, and Return
        // must not add an item.
        const QString prefix = combo->itemText(0).left(2);
        combo->setFocus();
        QTest::keyClicks(combo, prefix);
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(combo->currentText(), prefix) << combo->objectName().toStdString();
        EXPECT_EQ(combo->count(), items) << combo->objectName().toStdString();
    }
    QTest::keyClicks(dlg.txtName, "n");
    QTest::keyClick(dlg.txtName, Qt::Key_Return);
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace
