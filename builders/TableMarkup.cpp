#include "builders/TableMarkup.h"

#include "editor/DialogSupport.h"
#include "editor/TextImport.h"

#include <cmath>

namespace {

// A cell's text as markup. Line breaks reach the conversion as CR LF, as it expects; a
// text with nothing to convert (the usual cell) goes through as it is.
QString cellContent(const QString& text)
{
    bool plain = true;
    QChar previous;
    for (const QChar c : text) {
        if (c == u'<' || c == u'>' || c == u'"' || c == u'\r' || c == u'\n' || (c == u' ' && previous == u' ')) {
            plain = false;
            break;
        }
        previous = c;
    }
    if (plain)
        return text;
    QString crlf = text;
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    crlf.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    crlf.replace(QLatin1Char('\n'), CRLF);
    return TextToHtml(crlf);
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

    // The cells' widths and common attributes are the same for a whole column or row.
    QStringList widths;
    for (int c = 0; c < columns; ++c) {
        const int w = grid.colWidths.at(c);
        widths << (t.percentageWidth ? percentWidth(w, totalTwips, tablePixels, columns)
                                     : TwipsToPixels(w));
    }
    const QString cellAligns = Attr(QStringLiteral("ALIGN"), t.textAlign) + Attr(QStringLiteral("VALIGN"), t.textVAlign);

    QString out;
    qsizetype estimate = 512;
    for (const QList<TableCell>& row : grid.cells)
        for (const TableCell& cell : row)
            estimate += 140 + cell.text.size() + cell.image.size();
    out.reserve(estimate);
    const auto add = [&out](std::initializer_list<QStringView> parts) {
        for (QStringView p : parts)
            out += p;
    };
    const QStringView crlf = CRLF;

    add({u"\n<!-- Begin Table -->", crlf});
    if (centred)
        add({u"<CENTER>", crlf});
    out += u"<TABLE";
    if (!t.align.isEmpty())
        add({u" ALIGN=", t.align});
    out += Attr(QStringLiteral("BORDER"), t.border) + Attr(QStringLiteral("BORDERCOLOR"), t.borderColor)
           + Attr(QStringLiteral("CELLPADDING"), t.cellPadding)
           + Attr(QStringLiteral("CELLSPACING"), t.cellSpacing) + Attr(QStringLiteral("FRAME"), t.frame)
           + Attr(QStringLiteral("RULES"), t.rules) + Attr(QStringLiteral("GRADANGLE"), t.gradientAngle)
           + Attr(QStringLiteral("GRADCOLOR"), t.gradientColor)
           + Attr(QStringLiteral("TRANSPARENCY"), t.transparency);
    if (t.percentageWidth)
        add({u" WIDTH=\"", t.tableWidth, u"\""});
    add({u">", crlf});

    const bool titled = !t.title.isEmpty();
    if (titled) {
        add({u"<THEAD>", crlf, u"<TR>", crlf});
        add({u"<TH COLSPAN=\"", QString::number(columns), u"\">", t.title, u"</TH>", crlf});
        add({u"</TR>", crlf, u"</THEAD>", crlf, u"<TBODY>", crlf});
    }

    for (int r = 0; r < grid.cells.size(); ++r) {
        add({u"<TR>", crlf});
        const QList<TableCell>& row = grid.cells.at(r);
        const QString height = t.cellHeights
            ? QStringLiteral(" HEIGHT=\"") + TwipsToPixels(grid.rowHeights.value(r)) + QLatin1Char('"')
            : QString();
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const TableCell& cell = row.at(c);
            add({u"<TD WIDTH=\"", widths.at(c), u"\"", height});
            if (!t.transparentBackgrounds)
                add({u" BGCOLOR=\"", cell.backColor.isEmpty() ? QStringView(u"#FFFFFF") : QStringView(cell.backColor),
                     u"\""});
            add({cellAligns, u">", crlf, u"<FONT"});
            if (t.textColor)
                add({u" COLOR=\"", cell.textColor, u"\""});
            add({u" SIZE=\"", TableFontSizeCode(cell.fontSize), u"\">", crlf});
            if (!cell.image.isEmpty())
                add({u"<IMG SRC=\"", cell.image, u"\">"});
            add({cellContent(cell.text), crlf, u"</FONT>", crlf, u"</TD>", crlf});
        }
        add({u"</TR>", crlf});
    }

    if (titled)
        add({u"</TBODY>", crlf});
    add({u"</TABLE>", crlf});
    if (centred)
        add({u"</CENTER>", crlf});
    add({u"<!-- End Table -->", crlf});
    return out;
}
