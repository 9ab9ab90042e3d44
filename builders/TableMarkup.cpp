#include "builders/TableMarkup.h"

#include "editor/DialogSupport.h"
#include "editor/TextImport.h"

#include <cmath>

namespace {

// Every line break of a cell as CR LF, which is what the conversion to markup expects.
QString withCrLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), CRLF);
    return text;
}

// A cell's WIDTH in percent of the table. The table's width in whole pixels is the base;
// a table narrower than half a pixel has none, so its columns share by their twips, and
// a table of no width at all gives every column the same share.
QString percentWidth(int colTwips, long long totalTwips, long long tablePixels, int columns)
{
    double percent;
    if (tablePixels > 0)
        percent = (colTwips / 15.0) / double(tablePixels) * 100.0;
    else if (totalTwips > 0)
        percent = double(colTwips) / double(totalTwips) * 100.0;
    else
        percent = 100.0 / std::max(columns, 1);
    return QString::number(static_cast<long long>(std::floor(percent))) + QLatin1Char('%');
}

} // namespace

QString TableFontSizeCode(double s)
{
    QString code = QStringLiteral("1");
    if (s >= 9.75) code = QStringLiteral("2");
    if (s >= 12) code = QStringLiteral("3");
    if (s >= 14) code = QStringLiteral("4");
    if (s >= 18) code = QStringLiteral("5");
    if (s >= 24) code = QStringLiteral("6");
    if (s >= 36) code = QStringLiteral("7");
    return code;
}

QString TableMarkup(const TableSettings& t, const TableGrid& grid)
{
    // The sum is wide enough for any number of columns.
    long long totalTwips = 0;
    for (int w : grid.colWidths)
        totalTwips += w;
    const long long tablePixels = std::llround(totalTwips / 15.0);
    const int columns = int(grid.colWidths.size());
    const bool centred = t.align == QLatin1String("CENTER");

    QString out;
    out.reserve(256 + grid.cells.size() * columns * 120);
    out += QLatin1Char('\n');
    out += QStringLiteral("<!-- Begin Table -->") + CRLF;
    if (centred)
        out += QStringLiteral("<CENTER>") + CRLF;

    out += QStringLiteral("<TABLE");
    if (!t.align.isEmpty())
        out += QStringLiteral(" ALIGN=") + t.align;
    out += Attr(QStringLiteral("BORDER"), t.border) + Attr(QStringLiteral("BORDERCOLOR"), t.borderColor)
           + Attr(QStringLiteral("CELLPADDING"), t.cellPadding)
           + Attr(QStringLiteral("CELLSPACING"), t.cellSpacing) + Attr(QStringLiteral("FRAME"), t.frame)
           + Attr(QStringLiteral("RULES"), t.rules) + Attr(QStringLiteral("GRADANGLE"), t.gradientAngle)
           + Attr(QStringLiteral("GRADCOLOR"), t.gradientColor)
           + Attr(QStringLiteral("TRANSPARENCY"), t.transparency);
    if (t.percentageWidth)
        out += QStringLiteral(" WIDTH=\"") + t.tableWidth + QLatin1Char('"');
    out += QLatin1Char('>') + CRLF;

    const bool titled = !t.title.isEmpty();
    if (titled) {
        out += QStringLiteral("<THEAD>") + CRLF + QStringLiteral("<TR>") + CRLF;
        out += QStringLiteral("<TH COLSPAN=\"") + QString::number(columns) + QStringLiteral("\">")
               + t.title + QStringLiteral("</TH>") + CRLF;
        out += QStringLiteral("</TR>") + CRLF + QStringLiteral("</THEAD>") + CRLF
               + QStringLiteral("<TBODY>") + CRLF;
    }

    // The same for every cell of a column or a row.
    QStringList widths;
    for (int c = 0; c < columns; ++c) {
        const int w = grid.colWidths.at(c);
        widths << (t.percentageWidth ? percentWidth(w, totalTwips, tablePixels, columns)
                                     : TwipsToPixels(w));
    }
    const QString cellAligns = Attr(QStringLiteral("ALIGN"), t.textAlign) + Attr(QStringLiteral("VALIGN"), t.textVAlign);

    for (int r = 0; r < grid.cells.size(); ++r) {
        out += QStringLiteral("<TR>") + CRLF;
        const QList<TableCell>& row = grid.cells.at(r);
        const QString height = t.cellHeights
            ? QStringLiteral(" HEIGHT=\"") + TwipsToPixels(grid.rowHeights.value(r)) + QLatin1Char('"')
            : QString();
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const TableCell& cell = row.at(c);
            out += QStringLiteral("<TD WIDTH=\"") + widths.at(c) + QLatin1Char('"') + height;
            if (!t.transparentBackgrounds)
                out += QStringLiteral(" BGCOLOR=\"")
                       + (cell.backColor.isEmpty() ? QStringLiteral("#FFFFFF") : cell.backColor)
                       + QLatin1Char('"');
            out += cellAligns + QLatin1Char('>') + CRLF;

            out += QStringLiteral("<FONT");
            if (t.textColor)
                out += QStringLiteral(" COLOR=\"") + cell.textColor + QLatin1Char('"');
            out += QStringLiteral(" SIZE=\"") + TableFontSizeCode(cell.fontSize) + QStringLiteral("\">") + CRLF;
            if (!cell.image.isEmpty())
                out += QStringLiteral("<IMG SRC=\"") + cell.image + QStringLiteral("\">");
            out += TextToHtml(withCrLf(cell.text)) + CRLF;
            out += QStringLiteral("</FONT>") + CRLF + QStringLiteral("</TD>") + CRLF;
        }
        out += QStringLiteral("</TR>") + CRLF;
    }

    if (titled)
        out += QStringLiteral("</TBODY>") + CRLF;
    out += QStringLiteral("</TABLE>") + CRLF;
    if (centred)
        out += QStringLiteral("</CENTER>") + CRLF;
    out += QStringLiteral("<!-- End Table -->") + CRLF;
    return out;
}
