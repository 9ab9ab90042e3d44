#pragma once
// Delimited text as table cells: a line ends at each line feed (carriage returns are
// ignored wherever they stand), and within a line each separator ends a cell. There is
// no quoting: two separators in a row make an empty cell.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct DelimitedTable {
    QList<QStringList> lines; // every line with its cells; the text after a final line feed is a line too
    int columns = 1;          // cells of the widest line
};

// The size of a text as a table, measured before anything is built from it.
struct DelimitedShape {
    long long lines = 1;
    long long columns = 1;
};

// The Table Builder's grid holds at most this many lines and cells in a line (it adds a
// fixed row and column to them), and this many cells in all.
inline constexpr long long kMaxImportLines = 32766;
inline constexpr long long kMaxImportCellsInLine = 32766;
inline constexpr long long kMaxImportCells = 2000000;

// The separator of an entry of the importer's list: "Tab", "Semicolon", "Comma" or "Space";
// nullopt for any other text (then no character ends a cell).
std::optional<QChar> DelimiterFor(const QString& entry);

DelimitedShape MeasureDelimitedText(const QString& text, std::optional<QChar> separator);
bool FitsTableGrid(const DelimitedShape& shape);
DelimitedTable SplitDelimitedText(const QString& text, std::optional<QChar> separator);

// The text of a delimited file: UTF-8 (a byte order mark dropped), UTF-16 when it starts
// with a byte order mark, anything else as Windows-1252. Line ends are left as they are.
QString DecodeDelimitedText(const QByteArray& bytes);
