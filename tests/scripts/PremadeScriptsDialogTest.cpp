/*
 * Drives the premade scripts dialog through its widgets and handler methods inside the modal test
 * fixture. The fixture hands each open dialog to a lambda and records what the dialog inserts,
 * which files it asks for and which message boxes it shows. The first page lists the JavaScript
 * and VBScript catalogues, and double-clicking a name closes the dialog and inserts that script.
 * Each further tab holds a form whose OK button builds markup and inserts it. Tests that need a
 * file or colour choice queue the answer on the dialog double before the click, because the
 * handler takes it when it asks. Most expected markup comes from the same generator functions the
 * dialog calls, so these tests check the wiring rather than the text.
 */
#include "support/Printers.h" // readable Qt strings in failures
#include "scripts/PremadeScriptsDialog.h"

#include "editor/DialogSupport.h"
#include "platform/FlexGrid.h"
#include "scripts/PremadeScriptMarkup.h"
#include "scripts/ScriptGeneratorMarkup.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/DialogTest.h"
#include "support/Pictures.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

using vb::MsgResult;

class PremadeScripts : public vbtest::ModalDialogTest<Form28> {
protected:
    // True once the dialog has been accepted; a dialog still open, or rejected by Cancel, reads
    // false, which is how tests tell that a refused OK kept it open.
    static bool closed(Form28& f) { return f.result() == QDialog::Accepted; }
    // Positions count from 1 as the tabs read left to right, while the tab strip counts from 0, so
    // tab(f, 6) selects index 5, the scrolling status bar page.
    static void tab(Form28& f, int position) { f.TabStrip1->setCurrentIndex(position - 1); }
    // Collects the item texts of a list in row order, so a whole list compares in one assertion.
    static QStringList items(QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};

TEST_F(PremadeScripts, OpensOnTheCatalogueWithEveryPageAtItsDefaults)
{
    open([](Form28& f) {
        EXPECT_EQ(f.windowTitle(), "Premade Scripts");
        QStringList tabs;
        for (int i = 0; i < f.TabStrip1->count(); ++i)
            tabs << f.TabStrip1->tabText(i);
        EXPECT_EQ(tabs, QStringList({"Premade Scripts", "Popup Image", "Random Background Color IVB Script)",
                                     "Random Text (VB Script)", "Linkbox", "Scrolling Status Bar Message",
                                     "Image Rollover", "Changing Background"}));
        EXPECT_EQ(f.TabStrip1->currentIndex(), 0);
        // Only the catalogue page is visible to the dialog at first; the streamed object name
        // tells which page failed.
        for (QWidget* page : {f.Picture1, f.Picture2, f.Picture3, f.Picture4, f.Picture5, f.Picture6, f.Picture7,
                              f.Picture8})
            EXPECT_EQ(page->isVisibleTo(&f), page == f.Picture1) << page->objectName().toStdString();
        EXPECT_EQ(items(f.List1), PremadeScriptNames(ScriptCatalogue::JavaScript));
        EXPECT_EQ(items(f.List2), PremadeScriptNames(ScriptCatalogue::VBScript));
        EXPECT_EQ(f.List1->currentRow(), -1);
        EXPECT_EQ(f.List2->currentRow(), -1);
        EXPECT_EQ(f.Command6->text(), "&Cancel");

        // The popup page starts with an id and a begin width of 2, so only the image and end width
        // are still needed before OK.
        EXPECT_EQ(f.popupTxtID->text(), "Popup1");
        EXPECT_EQ(f.popupTxtImage->text(), "");
        EXPECT_EQ(f.popupTxtBegin->text(), "2");
        EXPECT_EQ(f.popupTxtEnd->text(), "");
        EXPECT_EQ(f.BCList1->count(), 0);
        // The random text grid starts with two rows in one column and no fixed row or column; the
        // link box grid has one row of two columns, listing and address.
        EXPECT_EQ(f.TextGrid1->Rows(), 2);
        EXPECT_EQ(f.TextGrid1->Cols(), 1);
        EXPECT_EQ(f.TextGrid1->FixedRows(), 0);
        EXPECT_EQ(f.TextGrid1->FixedCols(), 0);
        EXPECT_EQ(f.TextGrid1->ColWidth(0), 3495);
        EXPECT_EQ(f.LBText1->text(), "LinkBox");
        EXPECT_EQ(f.LBGrid1->Rows(), 1);
        EXPECT_EQ(f.LBGrid1->Cols(), 2);
        EXPECT_EQ(f.LBGrid1->FixedRows(), 0);
        EXPECT_EQ(f.LBGrid1->ColWidth(0), 2750);
        EXPECT_EQ(f.LBGrid1->ColWidth(1), 2750);
        EXPECT_EQ(f.txtMessage->text(), "");
        EXPECT_EQ(f.txtMainImage->text(), "");
        EXPECT_EQ(f.txtRollImage->text(), "");
        // The changing background page fades from black to white in 20 steps unless the user
        // changes it.
        EXPECT_EQ(f.SwatchColour(f.lblCBColor1), QColor(Qt::black));
        EXPECT_EQ(f.SwatchColour(f.lblCBColor2), QColor(Qt::white));
        EXPECT_EQ(f.txtCBSteps->text(), "20");
    });
}

TEST_F(PremadeScripts, EachTabShowsItsPageAndKeepsWhatWasTyped)
{
    open([](Form28& f) {
        // Positions are visited out of order and end on the first tab, so a page left visible
        // after its tab is left would show up; the pairs also show that tab 2 uses Picture7 and
        // tab 8 Picture8.
        const std::pair<int, QWidget*> pages[] = {{2, f.Picture7}, {3, f.Picture2}, {4, f.Picture3},
                                                  {5, f.Picture4}, {6, f.Picture5}, {7, f.Picture6},
                                                  {8, f.Picture8}, {1, f.Picture1}};
        for (const auto& [position, shown] : pages) {
            tab(f, position);
            for (int p = 1; p <= 8; ++p)
                EXPECT_EQ(f.PageOfTab(p)->isVisibleTo(&f), p == position) << position << " " << p;
            EXPECT_TRUE(shown->isVisibleTo(&f)) << position;
        }
        // Switching away and back must not reset a page's boxes.
        tab(f, 6);
        f.txtMessage->setText("kept");
        tab(f, 2);
        tab(f, 6);
        EXPECT_EQ(f.txtMessage->text(), "kept");
    });
}

TEST_F(PremadeScripts, DoubleClickingASnippetClosesAndInsertsIt)
{
    open([](Form28& f) {
        f.show();
        // value(0) gives a null item when the name is missing, which the ASSERT turns into a
        // failure instead of a null dereference.
        QListWidgetItem* item = f.List1->findItems("Frame Buster", Qt::MatchExactly).value(0);
        ASSERT_TRUE(item);
        // A real double-click on the item, rather than a direct handler call, also checks that the
        // signal reaches the handler.
        ASSERT_TRUE(vbtest::DoubleClickItem(f.List1, item));
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], PremadeScript(ScriptCatalogue::JavaScript, "Frame Buster"));
    EXPECT_TRUE(host.inserted[0].endsWith("-->\r\n</SCRIPT>"));

    // The VBScript list gives its own texts for a name both lists hold.
    open([](Form28& f) {
        f.List2->setCurrentRow(0);
        f.List2_DblClick();
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 2);
    // host.inserted keeps every insertion across both openings, so the VBScript text is at index
    // 1.
    EXPECT_TRUE(host.inserted[1].contains("You are using ")) << host.inserted[1].toStdString();
}

TEST_F(PremadeScripts, CancelInsertsNothing)
{
    open([](Form28& f) {
        // A selection and typed text are set up first, so Cancel has something it could have
        // inserted.
        f.List1->setCurrentRow(0);
        tab(f, 6);
        f.txtMessage->setText("never");
        f.Command6->click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
    });
    EXPECT_TRUE(host.inserted.isEmpty());
}

// ---- Popup image ------------------------------------------------------------------------

class PopupImagePage : public PremadeScripts {
protected:
    // Holds the pictures written for one test and is removed with the fixture.
    QTemporaryDir site;
    // Writes a picture of the given pixel width into the temporary directory and returns its full
    // path; a failed write is reported, but the path is still returned.
    QString picture(const char* name, const char* format, int width)
    {
        const QString path = site.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(vbtest::WritePicture(path, width, 7, format)) << name;
        return path;
    }
};

TEST_F(PopupImagePage, FindPutsTheNameAndThePicturesWidth)
{
    // One picture per format, each paired with its pixel width as the expected end width.
    const std::pair<QString, QString> pictures[] = {{picture("a.gif", "gif", 37), "37"},
                                                    {picture("b.jpg", "JPG", 120), "120"},
                                                    {picture("c.bmp", "BMP", 5), "5"}};
    open([&](Form28& f) {
        tab(f, 2);
        // The begin width is changed first to show that Find touches only the image and end boxes.
        f.popupTxtBegin->setText("4");
        for (const auto& [path, width] : pictures) {
            dialogs.answerOpen(path);
            f.Command5->click();
            // Only the bare file name goes into the image box, not the directory.
            EXPECT_EQ(f.popupTxtImage->text(), QFileInfo(path).fileName());
            EXPECT_EQ(f.popupTxtEnd->text(), width) << path.toStdString();
            EXPECT_EQ(f.popupTxtBegin->text(), "4");
        }
        // The first ask records the image filter and that it was an open dialog, not a save.
        ASSERT_FALSE(host.fileAsks.isEmpty());
        EXPECT_EQ(host.fileAsks[0].filter, "Image Files (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp");
        EXPECT_FALSE(host.fileAsks[0].save);
    });
}

TEST_F(PopupImagePage, FindEndsQuietlyOnCancelOrAFileThatIsNoPicture)
{
    const QString good = picture("good.gif", "gif", 64);
    // A file with a picture's extension whose bytes are text, so reading it as a picture fails.
    const QString bad = vbtest::WriteBytes(site.filePath("notes.gif"), "not a picture at all");
    ASSERT_FALSE(bad.isEmpty());
    open([&](Form28& f) {
        dialogs.answerOpen(good);
        f.Command5_Click();
        dialogs.answerOpen(bad);
        // An unreadable picture still sets the name but keeps the end width from the good picture.
        f.Command5_Click();
        EXPECT_EQ(f.popupTxtImage->text(), "notes.gif");
        EXPECT_EQ(f.popupTxtEnd->text(), "64") << "the width already set stays";
        // nullopt answers as if the file dialog were cancelled, and neither box changes.
        dialogs.answerOpen(std::nullopt);
        f.Command5_Click();
        EXPECT_EQ(f.popupTxtImage->text(), "notes.gif");
        // A path to a file that does not exist leaves the width as it was.
        dialogs.answerOpen(site.filePath("gone.gif"));
        f.Command5_Click();
        EXPECT_EQ(f.popupTxtEnd->text(), "64");
        EXPECT_FALSE(closed(f));
    });
    EXPECT_TRUE(host.inserted.isEmpty());
    // None of these failures shows a message box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PopupImagePage, OkNeedsEveryBoxFilled)
{
    open([&](Form28& f) {
        tab(f, 2);
        f.popupTxtImage->setText("pic.gif");
        // The answer is queued before the click because the incomplete-box message is shown inside
        // the handler.
        dialogs.answer(MsgResult::OK);
        f.Command1->click(); // no ending width
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, "Please make sure all text boxes have a value.");
        EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
        EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
        EXPECT_FALSE(closed(f));
        EXPECT_EQ(f.popupTxtImage->text(), "pic.gif");

        // With the end width filled and the id changed OK passes; the begin width keeps its
        // default 2, which appears in the inserted markup.
        f.popupTxtEnd->setText("90");
        f.popupTxtID->setText("Grow");
        f.Command1->click();
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], PopupImageMarkup({"Grow", "pic.gif", "2", "90"}));
}

// ---- Random background colour -----------------------------------------------------------

TEST_F(PremadeScripts, RandomColourListAddsRemovesAndWrites)
{
    open([&](Form28& f) {
        tab(f, 3);
        // Each Add click takes one queued colour answer; the nullopt answer adds nothing, while a
        // repeated colour is added again.
        dialogs.answerColor(QColor(255, 0, 0));
        f.BCCommand1->click();
        dialogs.answerColor(std::nullopt);
        f.BCCommand1->click();
        dialogs.answerColor(QColor(0x12, 0xAB, 0x0F));
        f.BCCommand1->click();
        dialogs.answerColor(QColor(255, 0, 0));
        f.BCCommand1->click();
        // Colours are listed as upper-case #RRGGBB hex, so (0x12, 0xAB, 0x0F) becomes #12AB0F.
        EXPECT_EQ(items(f.BCList1), QStringList({"#FF0000", "#12AB0F", "#FF0000"}));

        // Remove without a selected row leaves the list as it is.
        f.BCCommand2->click(); // nothing selected
        EXPECT_EQ(f.BCList1->count(), 3);
        // Removing row 0 drops the first red, not the repeat at the end.
        f.BCList1->setCurrentRow(0);
        f.BCCommand2->click();
        EXPECT_EQ(items(f.BCList1), QStringList({"#12AB0F", "#FF0000"}));
        f.BCOk->click();
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], RandomBackgroundColorMarkup({"#12AB0F", "#FF0000"}));
}

TEST_F(PremadeScripts, RandomColourWithNoColourStillWritesTheFrame)
{
    // OK on an empty colour list still inserts the script frame, with zero entries in the random
    // range.
    open([](Form28& f) { f.BCOk_Click(); });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_TRUE(host.inserted[0].contains("\r\nRandom = Rnd * 0\r\n-->\r\n"));
}

// ---- Grid pages -------------------------------------------------------------------------

TEST_F(PremadeScripts, RandomTextRowsAreFilledThroughTheCellEditor)
{
    open([](Form28& f) {
        tab(f, 4);
        // TextText1 edits the grid's current cell, which is row 0 at first, so typing goes
        // straight into the grid.
        f.TextText1->setText("one");
        EXPECT_EQ(f.TextGrid1->TextMatrix(0, 0), "one");
        // Clicking row 1 moves the editor there and loads that cell's empty text.
        vbtest::ClickCell(*f.TextGrid1, 1, 0);
        EXPECT_EQ(f.TextText1->text(), "");
        f.TextText1->setText("two \"quoted\"");
        // Plus appends an empty third row; row 1 keeps the text typed before the click.
        f.cmdTextPlus->click();
        EXPECT_EQ(f.TextGrid1->Rows(), 3);
        EXPECT_EQ(f.TextGrid1->TextMatrix(2, 0), "");
        vbtest::ClickCell(*f.TextGrid1, 0, 0);
        EXPECT_EQ(f.TextText1->text(), "one");
        EXPECT_EQ(f.TextGrid1->TextMatrix(1, 0), "two \"quoted\"");
        f.TextCommand2->click();
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 1);
    // Every row is written, including the empty third one, and the quotes pass through as typed.
    EXPECT_EQ(host.inserted[0], RandomTextMarkup({"one", "two \"quoted\"", ""}));
}

TEST_F(PremadeScripts, RemovingRowsStopsAtOneAndDropsTheirTexts)
{
    open([](Form28& f) {
        f.TextText1->setText("first");
        // The grid starts with two rows; setRow makes the second current before typing.
        f.TextGrid1->setRow(1);
        f.TextText1->setText("second");
        // Minus removes the current row, row 1 here, and its text with it.
        f.cmdTextMinus->click();
        EXPECT_EQ(f.TextGrid1->Rows(), 1);
        // The editor follows to the row that is current now, so typing on cannot carry
        // the removed text into it.
        EXPECT_EQ(f.TextText1->text(), "first");
        // At one row Minus does nothing, so the grid is not emptied.
        f.cmdTextMinus->click();
        EXPECT_EQ(f.TextGrid1->Rows(), 1);
        // A row added back starts empty rather than reviving the removed text.
        f.cmdTextPlus->click();
        EXPECT_EQ(f.TextGrid1->TextMatrix(1, 0), "");
        f.TextCommand2_Click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], RandomTextMarkup({"first", ""}));
}

TEST_F(PremadeScripts, LinkBoxRowsHoldListingAndAddress)
{
    open([](Form28& f) {
        tab(f, 5);
        f.show();
        // Column 0 of a row holds the listing text and column 1 its address.
        f.LBText3->setText("Home");
        // Moving to a cell shows its text in the editor.
        f.LBGrid1->setCol(1);
        EXPECT_EQ(f.LBText3->text(), "");
        f.LBText3->setText("index.htm");
        // Plus adds a second row for another entry.
        f.cmdLBPlus->click();
        f.LBGrid1->setRow(1);
        f.LBGrid1->setCol(0);
        f.LBText3->setText("Mail");
        f.LBGrid1->setCol(1);
        f.LBText3->setText("mailto:me@example.com");
        // A click on a cell copies its text into the editor and selects it.
        vbtest::ClickCell(*f.LBGrid1, 0, 0);
        EXPECT_EQ(f.LBGrid1->Row(), 0);
        EXPECT_EQ(f.LBText3->text(), "Home");
        // The editor's whole text is selected after the click, so typing would replace it.
        EXPECT_EQ(f.LBText3->selectedText(), "Home");
        // Plus then Minus adds and takes away an empty row, leaving the two filled rows to be
        // written.
        f.cmdLBPlus->click();
        f.cmdLBMinus->click();
        // LBText1 gives the id of the select element, which the Goto button reads its address
        // from.
        f.LBText1->setText("Places");
        f.LBCommand1->click();
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], LinkBoxMarkup("Places", {{"Home", "index.htm"}, {"Mail", "mailto:me@example.com"}}));
}

// ---- Status bar, rollover, changing background ------------------------------------------

TEST_F(PremadeScripts, StatusBarMessageIsWrittenAsTyped)
{
    open([](Form28& f) {
        tab(f, 6);
        // Angle brackets are not escaped; the message goes into the script's string as typed.
        f.txtMessage->setText("Hello <there>");
        f.cmdScrollOK->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], ScrollingStatusBarMarkup("Hello <there>"));
}

TEST_F(PremadeScripts, RolloverFindsItsPicturesByBareName)
{
    open([&](Form28& f) {
        tab(f, 7);
        // These paths do not exist, yet the boxes still get the bare file names.
        dialogs.answerOpen("/site/pics/off.gif");
        f.Command2->click();
        dialogs.answerOpen("/site/pics/on.gif");
        f.Command3->click();
        // A cancelled second pick of the rollover picture keeps on.gif but still counts as an ask.
        dialogs.answerOpen(std::nullopt);
        f.Command3->click();
        EXPECT_EQ(f.txtMainImage->text(), "off.gif");
        EXPECT_EQ(f.txtRollImage->text(), "on.gif");
        ASSERT_EQ(host.fileAsks.size(), 3);
        EXPECT_EQ(host.fileAsks[0].filter, "All Files|*.*");
        f.Command4->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], "<IMAGE SRC=\"off.gif\" onmouseover=\"src='on.gif'\" onmouseout=\"src='off.gif'\">");
}

TEST_F(PremadeScripts, ChangingBackgroundPicksSwatchesAndChecksTheSteps)
{
    open([&](Form28& f) {
        tab(f, 8);
        f.show();
        // The left swatch is clicked with a real mouse event and the right one through its
        // handler; a cancelled picker leaves it white.
        dialogs.answerColor(QColor(0x10, 0x20, 0x30));
        QTest::mouseClick(f.lblCBColor1, Qt::LeftButton);
        EXPECT_EQ(f.SwatchColour(f.lblCBColor1), QColor(0x10, 0x20, 0x30));
        dialogs.answerColor(std::nullopt);
        f.lblCBColor2_Click();
        EXPECT_EQ(f.SwatchColour(f.lblCBColor2), QColor(Qt::white));

        // Empty, non-numeric, zero and too large step counts are each refused with the same
        // message, and the dialog stays open.
        for (const char* steps : {"", "abc", "0", "100000000"}) {
            f.txtCBSteps->setText(QString::fromLatin1(steps));
            dialogs.answer(MsgResult::OK);
            f.Command7->click();
            EXPECT_FALSE(closed(f)) << steps;
        }
        ASSERT_EQ(dialogs.boxes.size(), 4u);
        for (const vbtest::ShownBox& box : dialogs.boxes) {
            EXPECT_EQ(box.text, "The Steps box must be filled with a numberic value above 0.");
            EXPECT_EQ(box.buttons, vb::MsgButtons::OK);
        }
        // Two steps from #102030 to white add (0xFF - c) / 2 truncated per channel: red 0x10 +
        // 239/2 = 0x10 + 119 = 0x87, so the second line is #878F97.
        f.txtCBSteps->setText("2");
        f.Command7->click();
        EXPECT_TRUE(closed(f));
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], ChangingBackgroundMarkup({"#102030", "#FFFFFF", "2"}));
    EXPECT_TRUE(host.inserted[0].contains("document.bgColor=\"#102030\"\r\ndocument.bgColor=\"#878F97\"\r\n"));
}

} // namespace
