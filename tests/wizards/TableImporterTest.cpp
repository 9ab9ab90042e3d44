// The delimited table importer: splitting text into cells, reading files, its window, and
// the hand-off to the Table Builder.
#include "builders/TableBuilder.h"
#include "editor/DocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/DialogTest.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "support/Printers.h"
#include "wizards/DelimitedTable.h"
#include "wizards/TableImporter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Lines = QList<QStringList>;

// One row of the split table: the text, the separator entry as the window's drop-down spells it,
// the expected cells of each line and the expected widest line's cell count.
struct SplitCase {
    const char* name;
    QString text;
    QString entry;
    Lines lines;
    int columns;
};

} // namespace

TEST(DelimitedTable, SplitsLinesAtLineFeedsAndCellsAtTheSeparator)
{
    const SplitCase cases[] = {
        {"comma, CR LF, last line longer", "a,b\r\nc,d,e", "Comma", {{"a", "b"}, {"c", "d", "e"}}, 3},
        {"tab keeps commas and semicolons", "x,y;z\tw\n", "Tab", {{"x,y;z", "w"}, {""}}, 2},
        {"semicolon", "1;2;3\n4", "Semicolon", {{"1", "2", "3"}, {"4"}}, 3},
        {"space: every blank starts a cell", "a  b", "Space", {{"a", "", "b"}}, 3},
        {"empty file", "", "Comma", {{""}}, 1},
        {"trailing line end gives an empty last line", "a\n", "Comma", {{"a"}, {""}}, 1},
        {"separators at the ends and doubled", ",a,,\n", "Comma", {{"", "a", "", ""}, {""}}, 4},
        {"quotes are plain characters", "\"a,b\",c", "Comma", {{"\"a", "b\"", "c"}}, 3},
        {"CR alone is skipped, one line", "a\rb\rc", "Comma", {{"abc"}}, 1},
        {"unknown entry: no separator", "a,b\nc", "SemiColon", {{"a,b"}, {"c"}}, 1},
    };
    for (const SplitCase& c : cases) {
        // DelimiterFor maps the drop-down text to a character. 'SemiColon', which differs from
        // 'Semicolon' only in case, gets no separator, so each line stays one cell.
        const std::optional<QChar> sep = DelimiterFor(c.entry);
        const DelimitedTable t = SplitDelimitedText(c.text, sep);
        EXPECT_EQ(t.lines, c.lines) << c.name;
        EXPECT_EQ(t.columns, c.columns) << c.name;
        // The shape-only pass is held to the full split case by case: the same line count and the
        // same widest line.
        const DelimitedShape shape = MeasureDelimitedText(c.text, sep);
        EXPECT_EQ(shape.lines, c.lines.size()) << c.name;
        EXPECT_EQ(shape.columns, c.columns) << c.name;
    }
}

TEST(DelimitedTable, TheGridsLimitsAndTheFileEncodings)
{
    // The cell total is the product: 32766 x 61 = 1,998,726 fits, while 2000 x 1001 = 2,002,000
    // passes the 2,000,000 limit. Either dimension at 32767 is refused on its own.
    EXPECT_TRUE(FitsTableGrid({32766, 61}));
    EXPECT_FALSE(FitsTableGrid({32767, 1}));
    EXPECT_FALSE(FitsTableGrid({1, 32767}));
    EXPECT_FALSE(FitsTableGrid({2000, 1001}));

    // Each pair feeds bytes in one encoding and expects the same decoded string. Leading marker
    // bytes are dropped rather than kept as characters.
    EXPECT_EQ(DecodeDelimitedText("caf\xC3\xA9;x"), QString::fromUtf8("caf\xC3\xA9;x"));
    EXPECT_EQ(DecodeDelimitedText("\xEF\xBB\xBF" "a"), "a");
    EXPECT_EQ(DecodeDelimitedText("caf\xE9\r\n"), QString::fromUtf8("caf\xC3\xA9\r\n")) << "Windows-1252";
    EXPECT_EQ(DecodeDelimitedText(QByteArray("\xFF\xFE" "a\0,\0b\0", 8)), "a,b");
}

namespace {

// Each test gets its own temporary folder for input files. 'shown' records the object names of
// modal windows in the order they open.
class TableImporterTest : public vbtest::DialogTest {
protected:
    QTemporaryDir dir;
    QStringList shown;

    QString file(const QString& name, const QByteArray& bytes)
    {
        // Returns the full path, which the import and the expected messages use.
        return vbtest::WriteBytes(dir.filePath(name), bytes);
    }

    // Runs the import of 'path' with the separator entry; 'builder' acts in the Table
    // Builder when it is shown.
    void import(const QString& path, const QString& entry, const std::function<void(Form1&)>& builder = {})
    {
        // Runs once per modal window. In the importer it checks the path label, picks the
        // separator and presses OK. In the Table Builder it hands over to 'builder', if one was
        // given.
        dialogs.onModal = [&](QWidget* w) {
            shown << w->objectName();
            if (auto* importer = qobject_cast<TableImporter*>(w)) {
                EXPECT_EQ(importer->lblFilename->text(), path);
                importer->cboDelimiter->setCurrentText(entry);
                importer->Command2->click();
            } else if (auto* form = qobject_cast<Form1*>(w); form && builder) {
                builder(*form);
            }
        };
        ShowTableImporter(host, path);
        // The callback captures locals by reference, so it is cleared before they go out of scope.
        dialogs.onModal = nullptr;
    }
};

} // namespace

TEST_F(TableImporterTest, TheWindowOffersFourSeparatorsWithTabFirst)
{
    TableImporter importer(host);
    EXPECT_EQ(importer.windowTitle(), "Delimited Text Table Importer");
    EXPECT_EQ(importer.Label3->text(), "Filename");
    EXPECT_EQ(importer.Label1->text(), "Cell Separator");
    EXPECT_EQ(importer.Command2->text(), "&OK");
    EXPECT_EQ(importer.Command1->text(), "&Cancel");
    QStringList items;
    for (int i = 0; i < importer.cboDelimiter->count(); ++i)
        items << importer.cboDelimiter->itemText(i);
    EXPECT_EQ(items, (QStringList{"Tab", "Semicolon", "Comma", "Space"}));
    EXPECT_EQ(importer.cboDelimiter->currentText(), "Tab");
    EXPECT_FALSE(importer.cboDelimiter->isEditable());
}

TEST_F(TableImporterTest, OkFillsTheTableBuilderAndShowsIt)
{
    const QString path = file("t.txt", "a,b\r\nc,d,e");
    import(path, "Comma", [](Form1& f) {
        // Two lines, the widest with three cells, give a 3 x 4 grid: one extra row and column,
        // with data starting at (1,1). The short first line leaves (1,3) empty.
        EXPECT_EQ(f.Grid1->Rows(), 3);
        EXPECT_EQ(f.Grid1->Cols(), 4);
        EXPECT_EQ(f.Label14->text(), "2");
        EXPECT_EQ(f.Label15->text(), "3");
        EXPECT_EQ(f.Grid1->TextMatrix(1, 1), "a");
        EXPECT_EQ(f.Grid1->TextMatrix(1, 2), "b");
        EXPECT_EQ(f.Grid1->TextMatrix(1, 3), "");
        EXPECT_EQ(f.Grid1->TextMatrix(2, 3), "e");
        EXPECT_EQ(f.Grid1->CellAlignmentAt(2, 3), vb::flexAlignLeftTop);
        // Separators and line ends moved the current cell along: it ends on the last one written.
        EXPECT_EQ(f.Grid1->Row(), 2);
        EXPECT_EQ(f.Grid1->Col(), 3);
        EXPECT_EQ(f.CellImagePaths.size(), 3);
        f.Command3->click();
    });
    EXPECT_EQ(shown, (QStringList{"TableImporter", "Form1"}));
    // Command3 puts the table into the document: two <TR> rows of three <TD> cells each, the empty
    // cell included.
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0].count("<TR>"), 2);
    EXPECT_EQ(host.inserted[0].count("<TD "), 6);
    EXPECT_TRUE(host.inserted[0].contains("SIZE=\"3\">\r\ne\r\n</FONT>"));
}

TEST_F(TableImporterTest, SemicolonSeparatesAtSemicolons)
{
    import(file("s.txt", "1;2\n3;4"), "Semicolon", [](Form1& f) {
        EXPECT_EQ(f.Grid1->Cols(), 3);
        EXPECT_EQ(f.Grid1->TextMatrix(2, 2), "4");
    });
}

TEST_F(TableImporterTest, AFileThatCannotBeUsedIsReportedAndTheTableBuilderStaysAsItWas)
{
    // A retained table first.
    import(file("first.txt", "keep\tme"), "Tab", [](Form1& f) { f.Command4->click(); });
    // After Command4 the builder stays alive, and later imports find it through
    // TableBuilderInstance.
    Form1* kept = TableBuilderInstance();
    ASSERT_TRUE(kept);

    // 32767 commas make 32768 cells in one line, and 32767 line feeds make 32768 lines; both pass
    // 32766. 1001 lines of 2000 cells, plus the empty line after the last line feed, give 1002 x
    // 2000 = 2,004,000 cells.
    QByteArray longLine(32767, ',');
    QByteArray manyLines(32767, '\n');
    QByteArray manyCells;
    for (int i = 0; i < 1001; ++i)
        manyCells += QByteArray(1999, ',') + '\n';
    // A pipe with no writer: refused at once, never waited on.
    vbtest::FifoWatchdog pipe(dir.filePath("pipe.txt"));
    ASSERT_TRUE(pipe.made());
    // The cases are a missing file, a folder, a writerless pipe, an empty path and three oversized
    // files. Messages are compared by prefix, so the folder's text is pinned only up to the colon.
    const struct { QString path; QString message; } cases[] = {
        {dir.filePath("missing.txt"),
         "The file " + dir.filePath("missing.txt") + " cannot be read: No such file or directory"},
        {dir.path(), "The file " + dir.path() + " cannot be read: "},
        {dir.filePath("pipe.txt"), "The file " + dir.filePath("pipe.txt") + " cannot be read: It is not a regular file"},
        {"", "No File Selected"},
        {file("wide.txt", longLine), "The file " + dir.filePath("wide.txt") +
             " is too large for the Table Builder: a table holds at most 32766 lines, 32766 cells in a "
             "line and 2000000 cells in all."},
        {file("long.txt", manyLines), "The file " + dir.filePath("long.txt") + " is too large"},
        {file("big.txt", manyCells), "The file " + dir.filePath("big.txt") + " is too large"},
    };
    for (const auto& c : cases) {
        dialogs.boxes.clear();
        shown.clear();
        // Queues the reply for the one message box each case must raise.
        dialogs.answer(vb::MsgResult::OK);
        import(c.path, "Comma");
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.path.toStdString();
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith(c.message)) << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(shown, QStringList{"TableImporter"}) << "the Table Builder is not shown";
        // A refused file must leave the kept builder as it was: the same instance, the same cell
        // and the same three columns.
        EXPECT_EQ(TableBuilderInstance(), kept);
        EXPECT_EQ(kept->Grid1->TextMatrix(1, 2), "me");
        EXPECT_EQ(kept->Grid1->Cols(), 3);
    }
    EXPECT_FALSE(pipe.fired()) << "the import waited on the pipe";
}

TEST_F(TableImporterTest, AnImportIntoTheRetainedTableBuilderReplacesItsCellsOnly)
{
    import(file("first.txt", "1\t2\t3\n4\t5\t6\n7"), "Tab", [](Form1& f) {
        f.Text9->setText("Kept title");
        f.Check3->setChecked(true);
        f.Command4->click();
    });
    import(file("second.txt", "only"), "Tab", [](Form1& f) {
        // One cell replaces the old 3 x 3 data, giving a 2 x 2 grid. The title and check box set
        // before Command4 survive and show up in the inserted markup.
        EXPECT_EQ(f.Grid1->Rows(), 2);
        EXPECT_EQ(f.Grid1->Cols(), 2);
        EXPECT_EQ(f.Grid1->TextMatrix(1, 1), "only");
        EXPECT_EQ(f.Text9->text(), "Kept title");
        EXPECT_TRUE(f.Check3->isChecked());
        f.Command3->click();
    });
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_TRUE(host.inserted[0].contains("<TH COLSPAN=\"1\">Kept title</TH>"));
    EXPECT_TRUE(host.inserted[0].contains("<TD WIDTH=\"99%\""));
}

TEST_F(TableImporterTest, CancelImportsNothing)
{
    dialogs.onModal = [&](QWidget* w) {
        shown << w->objectName();
        // The cast is unchecked, because the importer is the only modal window expected before
        // Cancel.
        qobject_cast<TableImporter*>(w)->Command1->click();
    };
    ShowTableImporter(host, file("t.txt", "a"));
    EXPECT_EQ(shown, QStringList{"TableImporter"});
    // Cancel ends the flow before any Table Builder is created.
    EXPECT_EQ(TableBuilderInstance(), nullptr);
}

class TableImportFromMainWindow : public vbtest::MainWindowTest {};

TEST_F(TableImportFromMainWindow, TheFileMenusTableImportEndsInTheTableBuilder)
{
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load();
    QTemporaryDir dir;
    // Split at spaces, this text gives 'Tea','2' and 'Cake','3' plus the empty line after the
    // final line feed. That is 3 lines, so 4 grid rows and three <TR> in the document.
    const QString path = vbtest::WriteBytes(dir.filePath("prices.txt"), "Tea 2\nCake 3\n");
    dialogs.answerOpen(path);
    QStringList seen;
    dialogs.onModal = [&](QWidget* w) {
        seen << w->objectName();
        if (auto* importer = qobject_cast<TableImporter*>(w)) {
            EXPECT_EQ(importer->lblFilename->text(), path);
            importer->cboDelimiter->setCurrentText("Space");
            importer->Command2->click();
        } else if (auto* form = qobject_cast<Form1*>(w)) {
            EXPECT_EQ(form->Grid1->Rows(), 4);
            EXPECT_EQ(form->Grid1->TextMatrix(2, 2), "3");
            form->Command3->click();
        }
    };
    // The menu item gets its file from the open dialog, answered above with the written path, then
    // shows the importer modally.
    main->Dispatch("mnuImport3");
    dialogs.onModal = nullptr;
    EXPECT_EQ(seen, (QStringList{"TableImporter", "Form1"}));
    const QString text = main->ActiveForm()->Text1->Text();
    EXPECT_TRUE(text.contains("<FONT SIZE=\"3\">\r\nCake\r\n</FONT>")) << text.toStdString();
    EXPECT_EQ(text.count("<TR>"), 3);
}
