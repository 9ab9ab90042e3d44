// The New chooser's "External Style Sheet": a new document and the style sheet editor on it,
// writing rules without the STYLE frame.
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "scripts/StyleSheetEditor.h"
#include "support/MainWindowFixture.h"
#include "support/OpenDocuments.h"
#include "wizards/NewWizards.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

const QString N = QStringLiteral("\r\n");

class NewStyleSheet : public vbtest::MainWindowTest {
protected:
    void SetUp() override
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(false);
    }

    // File > New, "External Style Sheet", then the user acts on the editor.
    void choose(const std::function<void(CSS&)>& act)
    {
        QStringList shown;
        dialogs.onModal = [&](QWidget* w) {
            shown << w->objectName();
            if (auto* chooser = qobject_cast<NewWizards*>(w)) {
                chooser->Label9_Click();
                return;
            }
            auto* css = qobject_cast<CSS*>(w);
            ASSERT_TRUE(css);
            // By now the new, empty document is the active one.
            EXPECT_EQ(main->ActiveForm()->Caption(), QString("New %1").arg(main->NewNum));
            act(*css);
        };
        main->Dispatch("mnuNewItem");
        dialogs.onModal = nullptr;
        EXPECT_EQ(shown, (QStringList{"NewWizards", "CSS"}));
    }
};

TEST_F(NewStyleSheet, WritesTheRulesAloneIntoTheNewDocument)
{
    choose([](CSS& css) {
        EXPECT_TRUE(css.picFull->isVisibleTo(&css));
        EXPECT_FALSE(css.picInline->isVisibleTo(&css));
        EXPECT_FALSE(css.picInTag->isVisibleTo(&css));
        EXPECT_TRUE(css.optWithoutStyle->isChecked());
        EXPECT_FALSE(css.optWithStyle->isChecked());
        css.cboStyle(StylePropertyNames().indexOf("color"))->setEditText("NAVY");
        css.txtAdd->setText("A:hover");
        css.Command1->click();
        css.Command3->click();
    });
    EXPECT_EQ(vbtest::OpenCaptions(*main), (QStringList{"New 1", "New 2"}));
    EXPECT_EQ(main->ActiveForm()->Caption(), "New 2");
    EXPECT_EQ(main->ActiveForm()->Text1->Text(),
              "BODY {" + N + " color: NAVY;" + N + "}" + N + N + "A:hover {" + N + "}" + N + N);
    EXPECT_EQ(main->Text5->text(), "2");
}

TEST_F(NewStyleSheet, CancelLeavesTheNewDocumentEmpty)
{
    choose([](CSS& css) { css.Command2->click(); });
    EXPECT_EQ(vbtest::OpenCaptions(*main), (QStringList{"New 1", "New 2"}));
    EXPECT_EQ(main->ActiveForm()->Text1->Text(), "");
}

} // namespace
