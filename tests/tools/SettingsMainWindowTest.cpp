// The Settings dialog opened through the real main window: what OK and a purge apply to
// the main window, its custom bar and reference tree, and the active document.
#include "tools/SettingsDialog.h"

#include "app/ButtonStrip.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewDocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/SecretStoreDouble.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "tagtree/TreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Each test here calls load() itself and then drives the Settings dialog with runSettings, so the
// dialog always runs against a fully built main window with an active document.
class SettingsThroughMainWindow : public vbtest::MainWindowTest {
protected:
    vbtest::SecretStoreDouble keyring;

    // Runs before any test calls load(), so the main window starts without its start screen, the
    // same setting that loadOnSite writes in the website fixture.
    void SetUp() override { vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no"); }

    // Opens the dialog by its menu item and lets 'act' work it.
    void runSettings(const std::function<void(Form21&)>& act)
    {
        // Counts how often the modal hook fires; the check after Dispatch requires exactly one
        // modal, the Settings dialog.
        int shown = 0;
        dialogs.onModal = [&](QWidget* w) {
            auto* d = qobject_cast<Form21*>(w);
            // ASSERT_TRUE inside the lambda only returns from the lambda, so 'act' is skipped for
            // any other modal, and the message names the widget that appeared instead.
            ASSERT_TRUE(d) << w->objectName().toStdString();
            ++shown;
            act(*d);
        };
        // The dialog is modal, so the hook and 'act' run to completion inside this call, before
        // Dispatch returns.
        main->Dispatch("mnuSettingsItem");
        // Cleared so a later modal in the test body cannot reach a hook whose captured 'shown' and
        // 'act' no longer exist.
        dialogs.onModal = nullptr;
        EXPECT_EQ(shown, 1);
    }

    // The active document's text box; it needs load() to have opened a document first.
    vb::RichTextBox* editor() const { return main->ActiveForm()->Text1; }

    // Moves the selection as a side effect, so tests read SelStart before calling this; when
    // SelFontSize has no value, -1 comes back, which no expected size matches.
    static double fontSizeOf(vb::RichTextBox* box, int start, int length)
    {
        box->setSelection(start, length);
        return box->SelFontSize().value_or(-1);
    }
};

// Every page is edited and then a single OK click applies it all. Colours come back as red +
// green*256 + blue*65536: red gives 255, blue gives 16711680, and Color5 is never touched and
// keeps 32768.
TEST_F(SettingsThroughMainWindow, OkAppliesEverythingAtOnce)
{
    load(false, QString(), {"Arial", "Courier"});
    editor()->setText("<TABLE><TR><TD>cell</TD></TR></TABLE>");
    // The caret is set before the dialog opens; the check further down expects OK to put it back
    // at 7.
    editor()->setSelStart(7);

    runSettings([&](Form21& d) {
        d.Text1->setText("/usr/bin/browse");
        d.Combo1->setEditText("12");
        d.Combo2->setCurrentText("Courier");
        d.txtRate->setText("7.9");
        // The colour answer is queued before the click, because the colour picker opens during
        // cmdColor_Click.
        dialogs.answerColor(QColor(255, 0, 0));
        d.cmdColor_Click(0); // Tables
        dialogs.answerColor(QColor(0, 0, 255));
        d.cmdColor_Click(4); // ASP
        // Removes row 0 until the list is empty, so after Command9 the image types are exactly
        // {".svg"}.
        while (d.List1->count() > 0) {
            d.List1->setCurrentRow(0);
            d.Command10_Click();
        }
        d.Text2->setText(".svg");
        d.Command9_Click();
        // With cell (0,0) picked, Command11 applies Text3 and Text4: tab 2 then reads "Sig", tab 3
        // keeps "Custom2", and the tree gains "<BLINK>" under "Custom List".
        d.Grid1->setRow(0);
        d.Grid1->setCol(0);
        d.Grid1_Click();
        d.Text3->setPlainText("Sig");
        d.Text4->setText("<BLINK>");
        d.Command11_Click();
        d.Command2->click();
    });

    EXPECT_EQ(main->BrowserName, "/usr/bin/browse");
    EXPECT_EQ(main->Color1, 255);
    EXPECT_EQ(main->Color6, 16711680);
    EXPECT_EQ(main->Color5, 32768);
    EXPECT_EQ(main->RefreshRate, 7) << "the whole seconds of 7.9";
    EXPECT_EQ(main->Fonter, "12");
    EXPECT_EQ(main->FonterName, "Courier");
    EXPECT_EQ(main->ImageTypes(), QStringList{".svg"});
    EXPECT_EQ(main->TabStrip2->tabCaption(2), "Sig");
    EXPECT_EQ(main->TabStrip2->tabCaption(3), "Custom2");
    EXPECT_EQ(main->TabStrip2->SelectedItem(), 0);

    auto* tree = qobject_cast<tagtree::TreeView*>(main->TreeView1);
    ASSERT_TRUE(tree);
    // NodeText(Count()) reads the last node, so node indexes run from 1 to Count().
    EXPECT_EQ(tree->NodeText(tree->Count()), "<BLINK>");
    EXPECT_EQ(tree->NodeText(tree->ParentIndex(tree->Count())), "Custom List");

    EXPECT_EQ(editor()->SelStart(), 7) << "the caret goes back";
    EXPECT_EQ(fontSizeOf(editor(), 0, editor()->Length()), 12);
    EXPECT_EQ(editor()->SelFontName(), QString("Courier"));
    // The main window's own RichTextBox1 is selected one past its end and must take the new size
    // as well.
    EXPECT_EQ(fontSizeOf(main->RichTextBox1, 0, main->RichTextBox1->Length() + 1), 12);
    // Recoloured with the new table colour.
    editor()->setSelection(1, 5);
    EXPECT_EQ(editor()->SelColor(), QColor(255, 0, 0));
}

// "10.0" is stored as the number "10", while Fonter keeps the typed text and the editor shows size
// 10.
TEST_F(SettingsThroughMainWindow, TheFontSizeIsKeptAsTypedWhileTheStoreHoldsItsNumber)
{
    load();
    editor()->setText("<P>x</P>");
    runSettings([](Form21& d) {
        d.Combo1->setEditText("10.0");
        d.Command2->click();
    });
    EXPECT_EQ(vb::GetSetting("Veltrane8", "Settings", "Fontsize"), "10");
    EXPECT_EQ(main->Fonter, "10.0");
    EXPECT_EQ(fontSizeOf(editor(), 0, editor()->Length()), 10);
}

TEST_F(SettingsThroughMainWindow, ThePreviewIntervalOfTheActiveWindowFollowsTheRate)
{
    load(true);
    auto* preview = qobject_cast<Form16*>(main->ActiveForm());
    ASSERT_TRUE(preview);
    // Each rate reopens the dialog; only whole seconds count, so "7.9" gives 7000 ms, matching
    // RefreshRate 7 in the first test.
    for (const auto& [rate, ms] : {std::pair{"7.9", 7000}, {"30", 30000}, {"1", 1000}}) {
        runSettings([&](Form21& d) {
            d.txtRate->setText(rate);
            d.Command2->click();
        });
        EXPECT_EQ(preview->Timer2->interval(), ms) << rate;
    }
}

TEST_F(SettingsThroughMainWindow, TheCustomBarsCustomizeTabOpensItAndIsResetAfter)
{
    load();
    // Command3 is Cancel here. The custom bar's tab 1 then opens the same dialog a second time,
    // and after that cancel the bar goes back to tab 0.
    runSettings([](Form21& d) { d.Command3->click(); });
    int shown = 0;
    dialogs.onModal = [&](QWidget* w) {
        ++shown;
        EXPECT_EQ(w->objectName(), "Form21");
        qobject_cast<Form21*>(w)->Command3->click();
    };
    main->TabStrip2->clickTab(1);
    dialogs.onModal = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(main->TabStrip2->SelectedItem(), 0);
    EXPECT_TRUE(vb::GetSettingKeys("Veltrane8", "Settings").isEmpty()) << "Cancel writes nothing";
}

// Browser and font size are preloaded into the store. After the purge, BrowserName becomes "None"
// and both text boxes drop to 8.5 with the caret at 0. Color1 and Fonter keep their loaded values,
// and the Settings section is left with no keys.
TEST_F(SettingsThroughMainWindow, PurgeResetsTheBrowserAndFontSizeAndKeepsTheRest)
{
    vb::SaveSetting("Veltrane8", "Settings", "Browser", "/usr/bin/browse");
    vb::SaveSetting("Veltrane8", "Settings", "Fontsize", "14");
    vb::SaveSetting("Veltrane8", "Colors", "Tables", "255");
    load();
    editor()->setText("<P>x</P>");
    editor()->setSelStart(4);
    ASSERT_EQ(main->BrowserName, "/usr/bin/browse");

    runSettings([&](Form21& d) {
        d.Check1->setChecked(true);
        // Queued before the click, because the restart message box shows during OK.
        dialogs.answer(vb::MsgResult::OK);
        d.Command2->click();
    });
    EXPECT_EQ(dialogs.boxes.back().text, "Please Restart Program");
    EXPECT_EQ(main->BrowserName, "None");
    EXPECT_EQ(main->Color1, 255) << "until the restart";
    EXPECT_EQ(main->Fonter, "14");
    EXPECT_EQ(editor()->SelStart(), 0);
    EXPECT_EQ(fontSizeOf(editor(), 0, editor()->Length()), 8.5);
    EXPECT_EQ(fontSizeOf(main->RichTextBox1, 0, main->RichTextBox1->Length() + 1), 8.5);
    EXPECT_TRUE(vb::GetSettingKeys("Veltrane8", "Settings").isEmpty());
}

TEST_F(SettingsThroughMainWindow, ColourCodingOffLeavesTheDocumentBlack)
{
    load();
    editor()->setText("<TABLE><TR><TD>cell</TD></TR></TABLE>");
    // Colours the table first, so the ASSERT_NE proves that the black found later comes from
    // switching colour coding off.
    main->Smartcolor();
    editor()->setSelection(1, 5);
    ASSERT_NE(editor()->SelColor(), QColor(Qt::black));
    runSettings([](Form21& d) {
        d.chkOnOff->setChecked(true);
        d.Command2->click();
    });
    editor()->setSelection(0, editor()->Length());
    EXPECT_EQ(editor()->SelColor(), QColor(Qt::black));
    EXPECT_EQ(vb::GetSetting("Veltrane8", "Colors", "OnOff"), "1");
}

} // namespace
