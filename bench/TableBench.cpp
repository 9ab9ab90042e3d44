// The Table Builder on a grid of 100 rows by 30 columns, the size an imported table can
// easily reach: writing its markup, reading it out of the dialog on OK, and filling the
// grid from a delimited text of 3,000 cells.
#include "builders/TableBuilder.h"
#include "builders/TableMarkup.h"
#include "support/RecordingMarkupHost.h"
#include "platform/FlexGrid.h"
#include "wizards/DelimitedTable.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100;
constexpr int kCols = 30;

// 100 lines of 30 comma-separated cells: short words, numbers and a few characters that
// the markup escapes.
QString delimitedText()
{
    QString text;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (c)
                text += QLatin1Char(',');
            text += (c % 5 == 0) ? QStringLiteral("Item \"%1\" <%2>").arg(r).arg(c)
                                 : QString::number(r * 1000 + c * 7.25);
        }
        if (r + 1 < kRows)
            text += QStringLiteral("\r\n");
    }
    return text;
}

// Every setting that adds to each cell is on: percentages, heights, backgrounds, colours.
TableSettings busySettings()
{
    TableSettings t;
    t.title = QStringLiteral("Imported");
    t.align = QStringLiteral("CENTER");
    t.border = QStringLiteral("1");
    t.percentageWidth = true;
    t.cellHeights = true;
    t.transparentBackgrounds = false;
    t.textColor = true;
    return t;
}

TableGrid grid100x30()
{
    TableGrid g;
    const DelimitedTable table = SplitDelimitedText(delimitedText(), QChar(u','));
    for (int c = 0; c < kCols; ++c)
        g.colWidths << 1900 + c;
    for (int r = 0; r < kRows; ++r) {
        g.rowHeights << 300;
        QList<TableCell> row;
        for (int c = 0; c < kCols; ++c) {
            TableCell cell;
            cell.text = table.lines.at(r).at(c);
            cell.backColor = (r + c) % 3 ? QString() : QStringLiteral("#00FF00");
            cell.fontSize = 8 + (c % 7) * 2;
            if (r % 10 == 0 && c % 10 == 0)
                cell.image = QStringLiteral("logo.gif");
            row << cell;
        }
        g.cells << row;
    }
    return g;
}

void BM_TableMarkup100x30(benchmark::State& state)
{
    const TableSettings settings = busySettings();
    const TableGrid grid = grid100x30();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString markup = TableMarkup(settings, grid);
        size = markup.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["chars"] = double(size);
}
BENCHMARK(BM_TableMarkup100x30)->Unit(benchmark::kMillisecond);

// OK without the insertion: the grid read out of the dialog, then the markup.
void BM_TableBuilderOk100x30(benchmark::State& state)
{
    vbtest::RecordingMarkupHost host;
    host.editor.reset(); // nothing reaches a document here
    Form1 form(host);
    const QString text = delimitedText();
    const DelimitedTable table = SplitDelimitedText(text, QChar(u','));
    form.ImportCells(table.lines, table.columns);
    for (auto _ : state) {
        const QString markup = TableMarkup(form.readSettings(), form.readGrid());
        benchmark::DoNotOptimize(markup.size());
    }
}
BENCHMARK(BM_TableBuilderOk100x30)->Unit(benchmark::kMillisecond);

// The importer's OK up to showing the Table Builder: the text split into 3,000 cells and
// the grid of a loaded Table Builder cleared, sized and filled.
void BM_TableImportFill3000Cells(benchmark::State& state)
{
    vbtest::RecordingMarkupHost host;
    host.editor.reset(); // nothing reaches a document here
    Form1 form(host);
    const QString text = delimitedText();
    for (auto _ : state) {
        const std::optional<QChar> separator = DelimiterFor(QStringLiteral("Comma"));
        if (!FitsTableGrid(MeasureDelimitedText(text, separator)))
            state.SkipWithError("too large");
        const DelimitedTable table = SplitDelimitedText(text, separator);
        form.ImportCells(table.lines, table.columns);
        benchmark::DoNotOptimize(form.Grid1->Rows());
    }
    state.counters["cells"] = double((form.Grid1->Rows() - 1) * (form.Grid1->Cols() - 1));
}
BENCHMARK(BM_TableImportFill3000Cells)->Unit(benchmark::kMillisecond);

} // namespace
