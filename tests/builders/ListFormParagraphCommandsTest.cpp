// Each builder opens from its menu item in the real main window and inserts into the active
// document.
#include "app/MDIform1.h"
#include "builders/FormBuilder.h"
#include "builders/FormInputDialog.h"
#include "builders/ListBuilder.h"
#include "builders/ParagraphBuilder.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QPushButton>

namespace {

// Empty fixture: MainWindowTest supplies main, dialogs and load().
class ListFormParagraphCommands : public vbtest::MainWindowTest {};

TEST_F(ListFormParagraphCommands, MenuItemsOpenTheBuildersModallyAndOkInserts)
{
    // ShowStart is written before load(), the point where the main window is built and would read
    // it.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load();
    // The OK button is found by its designer name, as every control of these windows is.
    const struct { const char* item; const char* window; const char* inserted; } commands[] = {
        {"mnuListBuilderItem", "Form9", "<!-- Begin List -->\r\n<OL START=1 TYPE=1>\r\n<LI>\r\n</OL>\r\n<!-- End List -->\r\n"},
        {"mnuFormInputItem", "Form23", "<BUTTON></BUTTON>"},
        {"mnuFormWItem", "Form11", "<!-- Begin Form -->\r\n<FORM>\r\n\r\n\r\n</FORM>\r\n<!-- Form End -->\r\n"},
        {"mnuParagraphItem", "Form10", "<!-- Begin Paragraph -->\r\n<P>\r\n"},
    };
    for (const auto& c : commands) {
        // Re-read and cleared on each pass, so startsWith sees only this command's insertion.
        vb::RichTextBox* editor = main->ActiveForm()->Text1;
        editor->setText(QString());
        // Captures c by reference: the lambda checks that the modal window has no parent and
        // clicks its OK button. onModal is reset after dispatch so it never runs against a later
        // or ended loop variable.
        dialogs.onModal = [&](QWidget* w) {
            ASSERT_TRUE(w);
            EXPECT_EQ(w->objectName(), c.window);
            EXPECT_EQ(w->parentWidget(), nullptr);
            auto* okButton = w->findChild<QPushButton*>("Command1");
            ASSERT_TRUE(okButton);
            EXPECT_EQ(okButton->text(), "&OK");
            okButton->click();
        };
        // ASSERT stops the loop if Dispatch reports that this menu item name was not handled.
        ASSERT_TRUE(main->Dispatch(c.item)) << c.item;
        dialogs.onModal = nullptr;
        EXPECT_EQ(dialogs.modalShown.last(), c.window);
        EXPECT_TRUE(editor->Text().startsWith(QString::fromLatin1(c.inserted))) << c.item << ": "
                                                                             << editor->Text().toStdString();
    }
}

} // namespace
