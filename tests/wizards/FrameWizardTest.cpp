// The frame builder and its two frame wizards: the frameset text for each band layout, the
// count page, adding, removing and selecting frames, and the main window around them.
#include "wizards/FrameBuilder.h"
#include "wizards/FrameWizard.h"
#include "wizards/FramesetMarkup.h"

#include "support/DialogTest.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

const QString CRLF = "\r\n";

// Builds one expected FRAME line. The NAME attribute is left out entirely for an empty name, and
// the default tail is all three flags off. For example, frame("Col1Row1") gives <FRAME SRC=""
// NAME="Col1Row1" FRAMEBORDER="0" SCROLLING="NO" NORESIZE> plus CRLF.
QString frame(const QString& name, const QString& src = "", const QString& tail = " FRAMEBORDER=\"0\" SCROLLING=\"NO\" NORESIZE")
{
    return "<FRAME SRC=\"" + src + "\"" + (name.isEmpty() ? QString() : " NAME=\"" + name + "\"") + tail + ">" + CRLF;
}

// ---- The frameset text -------------------------------------------------------------------

struct MarkupCase {
    const char* name;
    std::function<Frameset()> make;
    QString expected;
};

// Builds a Frameset as the wizard holds it after the count page. lastBand is the highest band
// index, the table starts from the orientation's initial names, and cell counts are filled in band
// order. Every cell of every used band, including cells past its count, gets an even band share
// and an even share of its band's count. For example, layout(Cols, 2, {1, 2}) gives band sizes of
// EvenShare(2) ("50%" in the expected text) and, in band 1, cell sizes of EvenShare(2).
Frameset layout(FrameOrientation o, int bands, std::initializer_list<int> counts)
{
    Frameset f;
    f.orientation = o;
    f.lastBand = bands - 1;
    f.table = InitialFrameTable(o);
    int b = 0;
    for (int n : counts)
        f.cellCounts[b++] = n;
    for (int band = 0; band < bands; ++band)
        for (int c = 0; c < kFrameCells; ++c) {
            // BandSize and CellSize are assigned through, so they name table entries whose meaning
            // swaps with orientation. In rows-first the band size is a height; in columns-first it
            // is a width.
            BandSize(f.table, o, c, band) = EvenShare(bands);
            CellSize(f.table, o, c, band) = EvenShare(f.cellCounts[band]);
        }
    return f;
}

class FramesetText : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(FramesetText, IsWrittenExactly)
{
    EXPECT_EQ(FramesetMarkup(GetParam().make()), GetParam().expected);
}

const auto Cols = FrameOrientation::ColumnsFirst;
const auto Rows = FrameOrientation::RowsFirst;

// Each case runs as its own test, named by the generator at the end from MarkupCase::name.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FramesetText,
    ::testing::Values(
        MarkupCase{"OneFrameHasNoFrameset", [] { return layout(Cols, 1, {1}); }, frame("Col1Row1")},
        MarkupCase{"OneColumnOfThreeRows", [] { return layout(Cols, 1, {3}); },
                   "<FRAMESET ROWS=\"33%,33%,33%\">" + CRLF + frame("Col1Row1") + frame("Col1Row2") +
                       frame("Col1Row3") + "</FRAMESET>" + CRLF},
        MarkupCase{"TwoColumnsSecondSplit", [] { return layout(Cols, 2, {1, 2}); },
                   "<FRAMESET COLS=\"50%,50%\">" + CRLF + frame("Col1Row1") + "<FRAMESET ROWS=\"50%,50%\">" + CRLF +
                       frame("Col2Row1") + frame("Col2Row2") + "</FRAMESET>" + CRLF + "</FRAMESET>" + CRLF},
        MarkupCase{"ThreeRows", [] { return layout(Rows, 3, {1, 1, 1}); },
                   "<FRAMESET ROWS=\"33%,33%,33%\">" + CRLF + frame("Row1Col1") + frame("Row2Col1") +
                       frame("Row3Col1") + "</FRAMESET>" + CRLF},
        MarkupCase{"FourRowsOfOneToFourColumns", [] { return layout(Rows, 4, {4, 1, 2, 3}); },
                   "<FRAMESET ROWS=\"25%,25%,25%,25%\">" + CRLF +
                       "<FRAMESET COLS=\"25%,25%,25%,25%\">" + CRLF + frame("Row1Col1") + frame("Row1Col2") +
                       frame("Row1Col3") + frame("Row1Col4") + "</FRAMESET>" + CRLF +
                       frame("Row2Col1") +
                       "<FRAMESET COLS=\"50%,50%\">" + CRLF + frame("Row3Col1") + frame("Row3Col2") + "</FRAMESET>" + CRLF +
                       "<FRAMESET COLS=\"33%,33%,33%\">" + CRLF + frame("Row4Col1") + frame("Row4Col2") +
                       frame("Row4Col3") + "</FRAMESET>" + CRLF + "</FRAMESET>" + CRLF},
        MarkupCase{"FourColumnsOfFourRows", [] { return layout(Cols, 4, {1, 1, 1, 4}); },
                   "<FRAMESET COLS=\"25%,25%,25%,25%\">" + CRLF + frame("Col1Row1") + frame("Col2Row1") +
                       frame("Col3Row1") + "<FRAMESET ROWS=\"25%,25%,25%,25%\">" + CRLF + frame("Col4Row1") +
                       frame("Col4Row2") + frame("Col4Row3") + frame("Col4Row4") + "</FRAMESET>" + CRLF +
                       "</FRAMESET>" + CRLF},
        MarkupCase{"EntriesAsTypedAndTheFlags",
                   [] {
                       // Two rows, the first split in two. Table entries are indexed [cell][band],
                       // and each entry below is written to the frameset exactly as held.
                       Frameset f = layout(Rows, 2, {2, 1});
                       f.table.FrameHeights[0][1] = "";           // band size of row 2
                       f.table.FrameNames[0][0] = "";             // no NAME
                       // The source goes out as typed, space included.
                       f.table.FrameSources[0][0] = "a b.htm";
                       // A scrolling flag of 1 turns into SCROLLING="YES" on the first frame.
                       f.table.FrameScrolling[0][0] = 1;
                       // Border 1 writes FRAMEBORDER="1", and resize 1 drops NORESIZE, on the
                       // row's second frame.
                       f.table.FrameBorder[1][0] = 1;
                       f.table.FrameResize[1][0] = 1;
                       // The padded width is copied into the COLS list with its spaces, giving
                       // "50%, 10% ".
                       f.table.FrameWidths[1][0] = " 10% ";
                       f.table.FrameNames[2][1] = "beyond";       // cells beyond the count
                       return f;
                   },
                   "<FRAMESET ROWS=\"50%,\">" + CRLF + "<FRAMESET COLS=\"50%, 10% \">" + CRLF +
                       frame("", "a b.htm", " FRAMEBORDER=\"0\" SCROLLING=\"YES\" NORESIZE") +
                       frame("Row1Col2", "", " FRAMEBORDER=\"1\" SCROLLING=\"NO\"") + "</FRAMESET>" + CRLF +
                       frame("Row2Col1") + "</FRAMESET>" + CRLF}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The wizard windows --------------------------------------------------------------------

class FrameWizardTest : public vbtest::DialogTest {
protected:

    // Selects a frame as a mouse press on its band's grid does.
    static void select(FrameWizard& w, int cell, int band)
    {
        // In a columns-first wizard a band's cells are its grid's rows; in rows-first they are its
        // columns. So the current cell is set on the axis that holds the cells.
        if (w.orientation == FrameOrientation::ColumnsFirst)
            w.Row1[band]->setRow(cell);
        else
            w.Row1[band]->setCol(cell);
        // The press handler reads the grid's current cell, just as it would after a real press.
        w.Row1_MouseDown(band);
    }
    static void count(FrameWizard& w, const QString& text)
    {
        // On the count page Command1 is Next, so this takes the typed count.
        w.Text1->setText(text);
        w.Command1->click();
    }
};

TEST_F(FrameWizardTest, BothWizardsStartAsDesigned)
{
    FormWizard2 cols(host);
    FormWizard3 rows(host);
    // Building each wizard calls the host once to disable the main window.
    EXPECT_EQ(host.enabledCalls, QList<bool>({false, false})) << "each disables the main window";
    struct Expect { FrameWizard* w; const char* label; const char* band0; const char* next; const char* cancel;
                    int rowHeight, colWidth; const char* name; };
    // The two wizards differ in mnemonics and grid shape. The columns grid is tall and narrow
    // (3575 by 1075), the rows grid short and wide. The same [2][1] entry is named band-first for
    // each orientation.
    for (const Expect& e : {Expect{&cols, "Number Of Columns (1 - 4)", "Column 1", "Next", "Cancel", 3575, 1075, "Col2Row3"},
                            Expect{&rows, "Number Of Rows (1 - 4)", "Row 1", "&Next", "&Cancel", 755, 4775, "Row2Col3"}}) {
        EXPECT_EQ(e.w->windowTitle(), "Frame Wizard");
        EXPECT_EQ(e.w->Label1->text(), e.label);
        EXPECT_EQ(e.w->LabelRow[0]->text(), e.band0);
        EXPECT_EQ(e.w->Command1->text(), e.next);
        EXPECT_EQ(e.w->Command2->text(), e.cancel);
        EXPECT_FALSE(e.w->Stepper[0]->isHidden());
        EXPECT_TRUE(e.w->Stepper[1]->isHidden());
        EXPECT_TRUE(e.w->picControl->isHidden());
        EXPECT_EQ(e.w->Row1[3]->RowHeight(0), e.rowHeight);
        EXPECT_EQ(e.w->Row1[3]->ColWidth(0), e.colWidth);
        EXPECT_EQ(e.w->FrameNames[2][1], e.name) << "cell 3 of band 2";
        EXPECT_EQ(e.w->Text1->text(), "");
    }
    // The columns wizard's add buttons are named cndPlus, the rows wizard's cmdPlus; this is also
    // why test 646 casts to the concrete class.
    EXPECT_EQ(cols.cndPlus[2]->text(), "+");
    EXPECT_EQ(rows.cmdPlus[2]->text(), "+");
}

TEST_F(FrameWizardTest, OnlyWholeCountsFromOneToFourAreTaken)
{
    // Out of range, empty, not a number, negative and fractional counts must each raise one
    // message box.
    for (const char* bad : {"0", "5", "", "abc", "-1", "2.6"}) {
        FormWizard2 w(host);
        // Queues OK as the answer to the message box that the bad count raises.
        dialogs.answer(vb::MsgResult::OK);
        count(w, bad);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << bad;
        EXPECT_EQ(dialogs.boxes[0].text, "Invalid Value");
        EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
        EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
        EXPECT_FALSE(w.Stepper[0]->isHidden()) << "the count page stays";
        EXPECT_EQ(w.Command1->text(), "Next");
        // Cleared each pass, so the size check sees only that pass's box.
        dialogs.boxes.clear();
    }
    // "3 columns" is taken as 3, because a trailing word after a leading whole number does not
    // make the count invalid.
    for (const auto& [text, bands] : {std::pair{"1", 1}, {"4", 4}, {"3 columns", 3}}) {
        FormWizard3 w(host);
        count(w, text);
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_EQ(w.LastBand, bands - 1);
        EXPECT_TRUE(w.Stepper[0]->isHidden());
        EXPECT_FALSE(w.Stepper[1]->isHidden());
        EXPECT_EQ(w.Command1->text(), "Finish");
        // LastBox is the box that gets the focus after the next frame selection. After the count
        // page it is the name box.
        EXPECT_EQ(w.LastBox, w.txtName);
        for (int b = 0; b < 4; ++b) {
            const bool used = b < bands;
            EXPECT_EQ(!w.Row1[b]->isHidden(), used) << text << " band " << b;
            EXPECT_EQ(!w.LabelRow[b]->isHidden(), used);
            EXPECT_EQ(!w.cmdMinus[b]->isHidden(), used);
            EXPECT_EQ(!w.cmdPlus[b]->isHidden(), used);
            if (used)
                EXPECT_EQ(w.FrameHeights[3][b], EvenShare(bands));
            EXPECT_EQ(w.FrameWidths[3][b], used ? "100%" : "");
        }
    }
}

TEST_F(FrameWizardTest, FinishInsertsTwoColumnsWithTheSecondSplitAndEnablesTheMainWindow)
{
    FormWizard2 w(host);
    count(w, "2");
    // Adds a second cell to band index 1, which splits the second column. Command1 is now Finish.
    w.cndPlus_Click(1);
    w.Command1->click();
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], "<FRAMESET COLS=\"50%,50%\">" + CRLF + frame("Col1Row1") +
                                    "<FRAMESET ROWS=\"50%,50%\">" + CRLF + frame("Col2Row1") + frame("Col2Row2") +
                                    "</FRAMESET>" + CRLF + "</FRAMESET>" + CRLF);
    // Seven line ends: two FRAMESET openings, three FRAME lines and two closings.
    EXPECT_EQ(host.inserted[0].count(CRLF), 7);
    // Finish enables the main window twice, once at insertion and once at unload, after the
    // disable at construction.
    EXPECT_EQ(host.enabledCalls, QList<bool>({false, true, true})) << "disabled, insertion, unload";
}

TEST_F(FrameWizardTest, CancelInsertsNothingAndEnablesTheMainWindow)
{
    for (const bool onLayoutPage : {false, true}) {
        host.enabledCalls.clear();
        {
            FormWizard3 w(host);
            if (onLayoutPage)
                count(w, "2");
            w.Command2->click();
        }
        EXPECT_TRUE(host.inserted.isEmpty());
        EXPECT_EQ(host.enabledCalls, QList<bool>({false, true})) << "enabled once, not again when it goes";
    }
}

TEST_F(FrameWizardTest, EnterTakesTheCountAndThenFinishes)
{
    // Hiding the count box moves the focus on; on Cancel, a second Enter would throw the
    // layout away instead of finishing it.
    for (const bool cols : {false, true}) {
        host.inserted.clear();
        std::unique_ptr<FrameWizard> w;
        if (cols)
            w = std::make_unique<FormWizard2>(host);
        else
            w = std::make_unique<FormWizard3>(host);
        // Real key clicks need an active window, so the wizard is shown and awaited first.
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Text1->setFocus();
        QTest::keyClicks(w->Text1, "2");
        QTest::keyClick(w->Text1, Qt::Key_Return);
        ASSERT_TRUE(w->Stepper[0]->isHidden()) << "Enter takes the count";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // If the focus had moved to Command2, the second Return would press Cancel.
        EXPECT_NE(focus, w->Command2);
        // Return on whatever widget now holds the focus must finish and insert once.
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(host.inserted.size(), 1) << (cols ? "columns" : "rows") << ": Enter finishes";
    }
}

TEST_F(FrameWizardTest, ThePanelEditsTheSelectedFrame)
{
    FormWizard3 w(host);
    // Two rows, the first grown to three cells. Selecting its third cell shows that frame's name
    // and sizes in the panel: width 33% as the cell size and height 50% as the row's band size.
    count(w, "2");
    w.cmdPlus_Click(0);
    w.cmdPlus_Click(0);
    select(w, 2, 0);
    EXPECT_FALSE(w.picControl->isHidden());
    EXPECT_EQ(w.SelectedCell, 2);
    EXPECT_EQ(w.SelectedBand, 0);
    EXPECT_EQ(w.txtName->text(), "Row1Col3");
    EXPECT_EQ(w.txtWidth->text(), "33%") << "the cell size of a rows-first wizard is its width";
    EXPECT_EQ(w.txtHeight->text(), "50%");

    // These edits are stored when the selection moves at 548.
    w.txtName->setText("menu");
    w.txtSource->setText("menu.htm");
    w.txtWidth->setText("20%");
    w.chkScrollbars->setChecked(true);
    w.chkBorder->setChecked(true);
    w.chkResize->setChecked(true);
    select(w, 1, 0);
    // Cell 1 of band 0 gets an empty name, so its FRAME line has no NAME.
    w.txtName->clear();
    select(w, 0, 1);
    // The band size typed on row 2 turns the ROWS list into "50%,70%"; Finish stores this last
    // edit as well.
    w.txtHeight->setText("70%");
    w.Command1->click();
    // value(0) gives an empty string when nothing was inserted, so a missing insertion fails the
    // comparison instead of indexing past the end.
    EXPECT_EQ(host.inserted.value(0),
              "<FRAMESET ROWS=\"50%,70%\">" + CRLF + "<FRAMESET COLS=\"33%,33%,20%\">" + CRLF + frame("Row1Col1") +
                  frame("") + frame("menu", "menu.htm", " FRAMEBORDER=\"1\" SCROLLING=\"YES\"") +
                  "</FRAMESET>" + CRLF + frame("Row2Col1") + "</FRAMESET>" + CRLF);
}

TEST_F(FrameWizardTest, AMousePressOnAGridSelectsTheFrameUnderIt)
{
    FormWizard2 w(host);
    count(w, "1");
    w.cndPlus_Click(0);
    w.txtSource->setFocus();
    vb::FlexGrid* grid = w.Row1[0];
    // The press lands at the centre of cell 1 in the grid's viewport, and selects that cell as
    // select() would.
    const QPoint at = grid->visualRect(grid->model()->index(1, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    EXPECT_EQ(w.SelectedCell, 1);
    EXPECT_EQ(w.txtName->text(), "Col1Row2");

    // A click into a box makes it the one that gets the focus after the next selection.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), w.txtSource->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A mouse press on the source box makes it LastBox.
    QApplication::sendEvent(w.txtSource, &click);
    EXPECT_EQ(w.LastBox, w.txtSource);
}

TEST_F(FrameWizardTest, AddingAndRemovingReSpreadsTheBandAndKeepsTheEntries)
{
    FormWizard2 cols(host);
    count(cols, "1");
    struct Step { bool add; int cells; int height; const char* share; };
    // Each step adds or removes a cell in band 0, then checks every cell's grid row height and
    // stored share. For example, three cells give 1125 each and "33%".
    for (const Step& s : {Step{true, 2, 1688, "50%"}, Step{true, 3, 1125, "33%"}, Step{true, 4, 844, "25%"},
                          Step{false, 3, 1125, "33%"}}) {
        s.add ? cols.cndPlus_Click(0) : cols.cmdMinus_Click(0);
        EXPECT_EQ(cols.CellCount(0), s.cells);
        for (int c = 0; c < s.cells; ++c) {
            EXPECT_EQ(cols.Row1[0]->RowHeight(c), s.height) << s.cells << " cells, halves to even";
            EXPECT_EQ(cols.FrameHeights[c][0], s.share);
        }
    }
    FormWizard3 rows(host);
    count(rows, "1");
    rows.cmdPlus_Click(0);
    // Two cells in a rows-first band split the grid width evenly, 2288 each.
    EXPECT_EQ(rows.Row1[0]->ColWidth(0), 2288);
    EXPECT_EQ(rows.Row1[0]->ColWidth(1), 2288);
    EXPECT_EQ(rows.FrameWidths[1][0], "50%");

    // A removed cell keeps its name, source and states; its size is re-spread.
    select(rows, 1, 0);
    rows.txtName->setText("kept");
    rows.txtSource->setText("k.htm");
    rows.chkBorder->setChecked(true);
    rows.txtWidth->setText("80%");
    // Removing the selected cell hides the panel.
    rows.cmdMinus_Click(0);
    EXPECT_TRUE(rows.picControl->isHidden());
    // The re-added cell keeps its name, source and border. Its typed 80% is replaced by the new
    // even share.
    rows.cmdPlus_Click(0);
    EXPECT_EQ(rows.FrameNames[1][0], "kept");
    EXPECT_EQ(rows.FrameSources[1][0], "k.htm");
    EXPECT_EQ(rows.FrameBorder[1][0], 1);
    EXPECT_EQ(rows.FrameWidths[1][0], "50%");
}

TEST_F(FrameWizardTest, AddOnAFullBandAndRemoveOnASingleFrame)
{
    FormWizard2 w(host);
    count(w, "2");
    for (int i = 0; i < 3; ++i)
        w.cndPlus_Click(0);
    select(w, 3, 0);
    // With all four cells in band 0, another add neither grows the band nor hides the panel of the
    // selected cell.
    w.cndPlus_Click(0);
    EXPECT_EQ(w.CellCount(0), 4);
    EXPECT_FALSE(w.picControl->isHidden()) << "a full band changes nothing at all";
    select(w, 0, 1);
    w.cmdMinus_Click(1);
    EXPECT_EQ(w.CellCount(1), 1);
    EXPECT_TRUE(w.picControl->isHidden()) << "removing on a single frame still hides the panel";
}

// A band size the user typed is never replaced by an older copy held by a frame that was
// added after it.
TEST_F(FrameWizardTest, ATypedBandSizeSurvivesSelectingAFrameAddedLater)
{
    for (const bool columnsFirst : {true, false}) {
        std::unique_ptr<FrameWizard> w;
        if (columnsFirst)
            w = std::make_unique<FormWizard2>(host);
        else
            w = std::make_unique<FormWizard3>(host);
        // The band size is in the width box for columns-first and the height box for rows-first.
        QLineEdit* bandBox = columnsFirst ? w->txtWidth : w->txtHeight;
        count(*w, "2");
        select(*w, 0, 0);
        bandBox->setText("30%");
        columnsFirst ? static_cast<FormWizard2&>(*w).cndPlus_Click(0) : static_cast<FormWizard3&>(*w).cmdPlus_Click(0);
        // Selecting the added cell must still show the 30% typed for its band. The finished
        // frameset then starts with "30%,50%".
        select(*w, 1, 0);
        EXPECT_EQ(bandBox->text(), "30%");
        w->Command1->click();
        EXPECT_TRUE(host.inserted.last().startsWith(
            QString(columnsFirst ? "<FRAMESET COLS=" : "<FRAMESET ROWS=") + "\"30%,50%\">"))
            << host.inserted.last().toStdString();
    }
}

TEST_F(FrameWizardTest, FindPutsTheFilesBareNameIntoTheSource)
{
    FormWizard2 w(host);
    count(w, "1");
    select(w, 0, 0);
    // Find (Command3) opens a file and stores only the bare file name in the source box and the
    // table. The open dialog is asked to start in the folder checked at 666.
    dialogs.answerOpen("/tmp/site/pages/top.htm");
    w.Command3->click();
    EXPECT_EQ(w.txtSource->text(), "top.htm");
    EXPECT_EQ(w.FrameSources[0][0], "top.htm");
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].folder, "/tmp");
    // A cancelled open leaves the earlier source as it was.
    dialogs.answerOpen(std::nullopt);
    w.Command3->click();
    EXPECT_EQ(w.FrameSources[0][0], "top.htm");
}

TEST_F(FrameWizardTest, TheFirstStepOpensTheChosenWizardAfterClosing)
{
    struct Case { bool columns; const char* window; };
    for (const Case& c : {Case{false, "FormWizard3"}, Case{true, "FormWizard2"}}) {
        FormWizard first(host);
        EXPECT_EQ(first.windowTitle(), "Frame Builder");
        EXPECT_EQ(first.Frame1->title(), "Step 1");
        // The first step starts with rows chosen; Command2 is Next and Command1 is Cancel.
        EXPECT_TRUE(first.optRows->isChecked());
        EXPECT_EQ(first.optColumns->text(), "Start With Columns");
        EXPECT_EQ(first.Command1->text(), "&Cancel");
        EXPECT_EQ(first.Command2->text(), "&Next");
        if (c.columns)
            first.optColumns->setChecked(true);
        first.show();
        bool firstGone = false;
        dialogs.onModal = [&](QWidget* w) {
            // Checked inside the hook because the first step must already be hidden when the
            // chosen wizard is shown.
            firstGone = first.isHidden();
            auto* wizard = qobject_cast<FrameWizard*>(w);
            ASSERT_TRUE(wizard);
            count(*wizard, "1");
            wizard->Command1->click();
        };
        first.Command2->click();
        dialogs.onModal = nullptr;
        EXPECT_TRUE(firstGone);
        EXPECT_EQ(dialogs.modalShown.last(), c.window);
        // A count of 1 inserts a single FRAME line with no FRAMESET. Its name follows the
        // orientation chosen.
        EXPECT_EQ(host.inserted.last(), frame(c.columns ? "Col1Row1" : "Row1Col1"));
    }
    FormWizard cancelled(host);
    cancelled.Command1->click();
    // Cancel on the first step opens no wizard, so only the two from the loop are recorded.
    EXPECT_EQ(dialogs.modalShown.size(), 2);
}

} // namespace
