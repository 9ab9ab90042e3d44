/*
 * Turns a delimited file into table cells: the bytes are decoded to text, the text's shape is
 * measured against the grid's limits without building any strings, and then it is split into lines
 * of cells.
 */
#include "wizards/DelimitedTable.h"

#include "platform/TextFile.h"

#include <QStringDecoder>
#include <algorithm>

std::optional<QChar> DelimiterFor(const QString& entry)
{
    if (entry == QLatin1String("Tab"))
        return QChar(u'\t');
    if (entry == QLatin1String("Semicolon"))
        return QChar(u';');
    if (entry == QLatin1String("Comma"))
        return QChar(u',');
    if (entry == QLatin1String("Space"))
        return QChar(u' ');
    return std::nullopt;
}

DelimitedShape MeasureDelimitedText(const QString& text, std::optional<QChar> separator)
{
    DelimitedShape shape;
    // A line with no separator is still one cell; each separator adds one, so "a,,b" with Comma
    // reaches 3 columns.
    long long cells = 1;
    for (const QChar c : text) {
        if (c == u'\n') {
            ++shape.lines;
            cells = 1;
        } else if (separator && c == *separator) {
            shape.columns = std::max(shape.columns, ++cells);
        }
    }
    return shape;
}

bool FitsTableGrid(const DelimitedShape& shape)
{
    // The product is reached only once both counts are at most 32766, and long long holds it; 2000
    // lines of 1001 columns pass each limit but fail the total of 2000000.
    return shape.lines <= kMaxImportLines && shape.columns <= kMaxImportCellsInLine
           && shape.lines * shape.columns <= kMaxImportCells;
}

DelimitedTable SplitDelimitedText(const QString& text, std::optional<QChar> separator)
{
    DelimitedTable table;
    QStringList line;
    QString cell;
    const auto endCell = [&] {
        line << cell;
        cell.clear();
    };
    const auto endLine = [&] {
        endCell();
        table.columns = std::max(table.columns, int(line.size()));
        table.lines << line;
        line.clear();
    };
    for (const QChar c : text) {
        if (c == u'\r')
            continue;
        if (c == u'\n')
            endLine();
        else if (separator && c == *separator)
            endCell();
        else
            cell += c;
    }
    // The text after the last line feed always ends as a line, so text ending in a line feed gains
    // an empty last line, as MeasureDelimitedText counts it.
    endLine();
    return table;
}

QString DecodeDelimitedText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    // One invalid UTF-8 sequence anywhere sends the whole body, its mark already dropped, to
    // Windows-1252.
    if (!utf8.hasError())
        return text;
    return vb::FromWindows1252(body);
}
