/*
 * Tests the font browser, a one-column grid that lists the host's fonts, each drawn in its own
 * face. A double click types the chosen font name into the active document and closes the browser.
 * The main-window test opens it from the website panel's fourth tool button with fonts given at
 * load.
 */
#include "tools/FontBrowser.h"

#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "app/WebsitePanel.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/DialogTest.h"
#include "support/MainWindowFixture.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FontBrowserTest : public vbtest::DialogTest {};

TEST_F(FontBrowserTest, EveryFontHasARowDrawnInItsOwnFaceTheFirstIncluded)
{
    // Four fonts give five rows: the fixed header row plus one per font.
    host.fonts = {"Arial", "Courier New", "DejaVu Sans", "Times New Roman"};
    FontBrowser dlg(host);
    vb::FlexGrid& g = *dlg.Grid1;
    EXPECT_EQ(dlg.windowTitle(), "              Font Browser");
    EXPECT_EQ(dlg.Command1->text(), "E&xit");
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    ASSERT_EQ(g.Cols(), 1);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.ColWidth(0), 2200);
    EXPECT_EQ(g.TextMatrix(0, 0), ""); // the header row stays empty
    // Row r holds font r - 1, set in that font at size 14.
    for (int r = 1; r < g.Rows(); ++r) {
        g.setRow(r);
        EXPECT_EQ(g.Text(), host.fonts.at(r - 1));
        EXPECT_EQ(g.CellFontName(), host.fonts.at(r - 1));
        EXPECT_EQ(g.CellFontSizeAt(r, 0), 14);
    }
    // Opening leaves the last font's row current, which the header double-click below relies on.
    FontBrowser again(host);
    EXPECT_EQ(again.Grid1->Row(), 4); // the last font's row is current after opening
}

TEST_F(FontBrowserTest, ADoubleClickTypesTheNameIntoTheDocumentWithoutAnUndoPoint)
{
    // Selecting the X at offset 13 lets the check show that the name replaces the selection.
    host.editor->setText("pick a font: X");
    host.editor->setSelStart(13);
    host.editor->setSelLength(1);
    FontBrowser dlg(host);
    dlg.show();
    // Row 2 holds the second font, Courier New.
    dlg.Grid1->setRow(2);
    dlg.Grid1_DblClick();
    EXPECT_EQ(host.written, (QStringList{"Courier New"}));
    EXPECT_EQ(host.editor->Text(), "pick a font: Courier New");
    // The name goes in through the host's written path, not as an insert, and sets no undo point.
    EXPECT_EQ(host.undoPoints, 0);
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_FALSE(dlg.isVisible());

    // On the header row the current row's name is taken.
    FontBrowser header(host);
    header.show();
    // A double click on the header section resolves to the current row, which is the last font
    // after opening.
    emit header.Grid1->horizontalHeader()->sectionDoubleClicked(0);
    EXPECT_EQ(host.written.last(), "Times New Roman");
    EXPECT_FALSE(header.isVisible());
}

TEST_F(FontBrowserTest, WithNoDocumentADoubleClickChangesNothing)
{
    // With no open document, a double click writes nothing and the browser stays open until Exit.
    host.openDocuments = 0;
    FontBrowser dlg(host);
    dlg.show();
    dlg.Grid1_DblClick();
    EXPECT_TRUE(host.written.isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    dlg.Command1_Click();
    EXPECT_FALSE(dlg.isVisible());
}

class FontMenuTest : public vbtest::MainWindowTest {};

TEST_F(FontMenuTest, TheAaButtonListsTheInstalledFontsAndTypesOneIntoTheDocument)
{
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load(false, QString(), {"Arial", "Courier", "Verdana"});
    QStringList rows;
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<FontBrowser*>(w);
        ASSERT_TRUE(dlg);
        for (int r = 1; r < dlg->Grid1->Rows(); ++r)
            rows << dlg->Grid1->TextMatrix(r, 0);
        dlg->Grid1->setRow(1);
        dlg->Grid1_DblClick();
    };
    // The hook picks row 1, so Arial is typed into the active editor.
    main->Picture11->Command93(3)->click();
    dialogs.onModal = nullptr;
    EXPECT_EQ(rows, (QStringList{"Arial", "Courier", "Verdana"}));
    ASSERT_TRUE(main->ActiveEditor());
    EXPECT_EQ(main->ActiveEditor()->Text(), "Arial");
}

} // namespace
