// The script dialogs reached through the main window's menu items and pop-ups, as the user
// does, inserting into a real document.
#include "support/Printers.h" // readable Qt strings in failures
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/UndoHistory.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "scripts/InTagScriptDialog.h"
#include "scripts/PremadeScriptMarkup.h"
#include "scripts/PremadeScriptsDialog.h"
#include "scripts/ScriptTagDialog.h"
#include "scripts/SearchFormDialog.h"
#include "scripts/SearchFormMarkup.h"
#include "scripts/ServerPageDialog.h"
#include "support/MainWindowFixture.h"
#include "support/DialogTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

class ScriptCommands : public vbtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // Saved before load, so the main window reads it when it starts.
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(false);
    }

    // Runs the command; the window it shows is handed to 'act' while it is shown.
    template <class Dialog>
    void run(const std::function<bool()>& command, const std::function<void(Dialog&)>& act)
    {
        // ActWhileShown runs the command, hands each dialog of the given type to act while it is
        // shown and returns how many it saw; exactly one must appear, and the command must report
        // success.
        EXPECT_EQ(vbtest::ActWhileShown<Dialog>(dialogs, [&] { EXPECT_TRUE(command()); }, act), 1);
    }
    template <class Dialog>
    void run(const char* item, const std::function<void(Dialog&)>& act)
    {
        // Menu items are reached by name through the main window's dispatcher, as a menu click
        // would be.
        run<Dialog>([&] { return main->Dispatch(item); }, act);
    }

    vb::RichTextBox* editor() { return main->ActiveForm()->Text1; }
    // The undo history may be absent, so it is checked before it is asked.
    bool canUndo() { return main->ActiveForm()->Undo && main->ActiveForm()->Undo->canUndo(); }
};

TEST_F(ScriptCommands, PremadeScriptsInsertThroughTheInsertionRoutine)
{
    run<Form28>("mnuPrescriptsItem", [](Form28& f) {
        // The row is found by name, so the test does not depend on catalogue order.
        f.List1->setCurrentRow(f.List1->row(f.List1->findItems("Autoscroll", Qt::MatchExactly).value(0)));
        f.List1_DblClick();
    });
    EXPECT_EQ(editor()->Text(), PremadeScript(ScriptCatalogue::JavaScript, "Autoscroll"));
    EXPECT_TRUE(canUndo());

    // With lower-case markup on, the element names are lower-cased, the script is not.
    editor()->setText(QString());
    // The setting is saved between the two runs, so only the second insertion sees it.
    vb::SaveSetting("Veltrane8", "Settings", "LowerCase", "True");
    // Pop-up entry 2 opens the same dialog; index 5 is the sixth tab, the status bar page.
    run<Form28>([&] { main->popScriptingTools_Click(2); return true; }, [](Form28& f) {
        f.TabStrip1->setCurrentIndex(5);
        f.txtMessage->setText("Hi");
        f.cmdScrollOK->click();
    });
    // The status bar markup begins with a line end, and the message is padded with six blanks.
    EXPECT_TRUE(editor()->Text().startsWith("\r\n<script language=\"Javascript\">\r\n<!--\r\nTheMessage = \"Hi      \""))
        << editor()->Text().toStdString();
}

TEST_F(ScriptCommands, ScriptTagsAreUndoableAndGiveTheMainWindowBack)
{
    run<Form27>("mnuScriptsItem", [](Form27& f) { f.Command1->click(); });
    // With nothing given but the default language, the tag holds only LANGUAGE and an empty
    // commented body.
    EXPECT_EQ(editor()->Text(), "<SCRIPT LANGUAGE=\"Javascript\">\r\n<!--\r\n\r\n\r\n-->\r\n</SCRIPT>");
    EXPECT_TRUE(canUndo());
    EXPECT_TRUE(main->isEnabled());
    // Pop-up entry 0 opens the script tag dialog; cancelling it also leaves the main window
    // enabled.
    run<Form27>([&] { main->popScriptingTools_Click(0); return true; }, [](Form27& f) { f.Command2->click(); });
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ScriptCommands, InTagScriptWritesWithoutAnUndoPoint)
{
    editor()->setText("<A>");
    // The caret sits before the closing bracket, so the written attributes land inside the tag.
    editor()->setSelStart(2);
    // No undo point exists yet, so any later one would come from the dialog.
    ASSERT_FALSE(canUndo());
    run<InScript>("mnuIntagItem", [](InScript& f) {
        f.cboEvent->setCurrentText("onclick");
        f.txtString->setText("go()");
        f.Command2->click();
    });
    EXPECT_EQ(editor()->Text(), "<A language=\"Javascript\" onclick=\"go()\">");
    EXPECT_FALSE(canUndo());
    run<InScript>([&] { main->popScriptingTools_Click(1); return true; }, [](InScript& f) { f.Command1->click(); });
}

TEST_F(ScriptCommands, ServerPagesAndSearchesInsertIntoTheDocument)
{
    // Each server page tag goes in at the caret after the previous one, so the two end up side by
    // side.
    run<ASP>("mnuASPItem", [](ASP& a) {
        a.Combo1->setCurrentText("REMOTE_ADDR");
        a.Command1->click();
    });
    run<ASP>([&] { main->popScriptingTools_Click(6); return true; }, [](ASP& a) {
        a.Combo2->setCurrentText("If");
        a.Command2->click();
    });
    EXPECT_EQ(editor()->Text(), "<%= Request.ServerVariables(\"REMOTE_ADDR\") %><%= If %>");

    editor()->setText(QString());
    run<Form38>("mnuSearchEnginesItem", [](Form38& f) {
        // Row 1 of the search list is picked; the expected markup comes from the same generator
        // with that entry's name.
        f.List1->setCurrentRow(1);
        f.Command2->click();
    });
    EXPECT_EQ(editor()->Text(), SearchFormMarkup("Excite"));
    // Forms pop-up entry 2 opens the same dialog, which Command1 then closes.
    run<Form38>([&] { main->popFormsItem_Click(2); return true; }, [](Form38& f) { f.Command1->click(); });
}

} // namespace
