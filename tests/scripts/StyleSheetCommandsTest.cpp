// The style sheet editor reached through the main window's commands, as the user does.
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/UndoHistory.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "scripts/StyleSheetEditor.h"
#include "support/MainWindowFixture.h"
#include "support/DialogTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// CR LF, the line ending the inserted style markup uses.
const QString N = QStringLiteral("\r\n");

class StyleSheetCommands : public vbtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // Written before load(false), so the setting is already stored when the main window loads.
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(false);
    }

    void run(const char* item, const std::function<void(CSS&)>& act)
    {
        // Dispatches the named menu command, expects it to be handled, and expects exactly one
        // style sheet editor to be shown while act runs.
        EXPECT_EQ(vbtest::ActWhileShown<CSS>(dialogs, [&] { EXPECT_TRUE(main->Dispatch(item)); }, act), 1) << item;
    }

    vb::RichTextBox* editor() { return main->ActiveForm()->Text1; }
    // False when the document has no undo history at all.
    bool canUndo() { return main->ActiveForm()->Undo && main->ActiveForm()->Undo->canUndo(); }
};

TEST_F(StyleSheetCommands, EachMenuItemOpensItsModeAndInsertsIntoTheDocument)
{
    run("mnuStyleItem", [](CSS& css) {
        EXPECT_TRUE(css.picFull->isVisibleTo(&css));
        EXPECT_FALSE(css.picInline->isVisibleTo(&css));
        EXPECT_FALSE(css.picInTag->isVisibleTo(&css));
        EXPECT_TRUE(css.optWithStyle->isChecked());
        // The main window's font list is offered for font-family.
        EXPECT_EQ(css.cboStyle(0)->itemText(0), "Arial");
        // Typed into the font-family box of the default BODY element, then OK inserts the framed
        // sheet.
        css.cboStyle(0)->setEditText("Courier");
        css.Command3->click();
    });
    EXPECT_EQ(editor()->Text(), "<STYLE TYPE=\"text/css\">" + N + "<!--" + N + "BODY {" + N
                                    + " font-family: Courier;" + N + "}" + N + N + "-->" + N + "</STYLE>" + N);
    // Only insertion through the editor's insertion routine leaves an undo point.
    EXPECT_TRUE(canUndo()) << "inserted through the insertion routine";

    editor()->setText("x hello y");
    // The selection covers "hello", which inline mode wraps in the DIV with CR LF on both sides.
    editor()->setSelection(2, 5);
    run("mnuInlineItem", [](CSS& css) {
        EXPECT_TRUE(css.picInline->isVisibleTo(&css));
        EXPECT_FALSE(css.picFull->isVisibleTo(&css));
        css.cboStyle(StylePropertyNames().indexOf("font-style"))->setEditText("italic");
        css.Command3->click();
    });
    EXPECT_EQ(editor()->Text(), "x <DIV STYLE=\" font-style: italic;\">" + N + "hello" + N + "</DIV> y");
}

TEST_F(StyleSheetCommands, InTagWritesWithoutAnUndoPoint)
{
    // The cursor sits just before the '>', where the attribute goes.
    editor()->setText("<TD>");
    editor()->setSelStart(3);
    ASSERT_FALSE(canUndo());
    run("inStyleItem", [](CSS& css) {
        EXPECT_TRUE(css.picInTag->isVisibleTo(&css));
        EXPECT_FALSE(css.picFull->isVisibleTo(&css));
        EXPECT_FALSE(css.picInline->isVisibleTo(&css));
        css.cboStyle(StylePropertyNames().indexOf("vertical-align"))->setEditText("top");
        css.Command3->click();
    });
    EXPECT_EQ(editor()->Text(), "<TD STYLE=\" vertical-align: top;\">");
    // The in-tag write bypasses the insertion routine, so the history stays empty.
    EXPECT_FALSE(canUndo());
}

} // namespace
