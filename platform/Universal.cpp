/*
 * Small shared helpers: BGR colour integers to "#RRGGBB" text, joining a folder and a file name,
 * finding the system programs folder, and printing page by page. PrintPages owns the painter and
 * the page loop and calls a renderer once per page. The PrintRichText overloads plug a
 * RichTextBox's PrintPage into that loop, one of them first asking for a printer through the print
 * dialog. PrintFailureMessage turns the result into text.
 */
#include "platform/Universal.h"

#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>

QString ColorToHtmlHex(long long color)
{
    // Hexadecimal text of the 32-bit value; negatives as their two's complement.
    QString h = QString::number(static_cast<quint32>(color), 16).toUpper();
    if (h.size() < 6)
        h = QString(6 - h.size(), QLatin1Char('0')) + h;
    // The hex text is padded to at least six digits and its byte pairs are reversed, which turns
    // blue-green-red into red-green-blue. Example: 255 gives "FF", padded to "0000FF", then
    // "#FF0000".
    return QLatin1Char('#') + h.mid(4, 2) + h.mid(2, 2) + h.mid(0, 2);
}

QString JoinFolderFile(const QString& folder, const QString& file)
{
    if (folder == QLatin1String("/"))
        return folder + file;
    return folder + QLatin1Char('/') + file;
}

QString GetWindowsDir()
{
    const QString dir = QStringLiteral("/usr/bin");
    return QDir(dir).exists() ? dir : QString();
}

PrintResult PrintPages(QPrinter& printer, int length, const PageRenderer& renderPage,
                       int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::PrinterFailed;

    // Work in device pixels; the painter's origin is the first printable dot, so the
    // margins (from the paper's edges) lose the printer's physical offsets.
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const double offsetX = printable.left() - paper.left();
    const double offsetY = printable.top() - paper.top();
    // Margins are in twips, 1440 to the inch, so 1440 twips at 600 dpi is 600 pixels; subtracting
    // the printable offset moves them into the painter's coordinates.
    const auto px = [](int twips, double dpi) { return twips * dpi / 1440.0; };
    const QRectF area(QPointF(px(leftMargin, dpiX) - offsetX, px(topMargin, dpiY) - offsetY),
                      QPointF(paper.width() - px(rightMargin, dpiX) - offsetX,
                              paper.height() - px(bottomMargin, dpiY) - offsetY));

    int from = 0;
    PrintResult result = PrintResult::Printed;
    // Each pass renders one page starting at from. The loop ends when the renderer reaches length,
    // and a renderer that makes no progress ends it with NoRoom instead of printing blank pages
    // forever. Empty text still prints one page.
    for (;;) {
        const int next = renderPage(painter, area, from);
        if (next >= length)
            break;
        if (next <= from) {
            result = PrintResult::NoRoom;
            break;
        }
        from = next;
        if (!printer.newPage()) {
            result = PrintResult::PrinterFailed;
            break;
        }
    }
    // A failed end changes only a successful result into PrinterFailed; an earlier failure is
    // kept.
    if (!painter.end() && result == PrintResult::Printed)
        result = PrintResult::PrinterFailed;
    return result;
}

PrintResult PrintRichText(vb::RichTextBox& box, QPrinter& printer, int leftMargin,
                          int topMargin, int rightMargin, int bottomMargin)
{
    return PrintPages(
        printer, box.Length(),
        [&box](QPainter& painter, const QRectF& area, int from) {
            return box.PrintPage(painter, area, from);
        },
        leftMargin, topMargin, rightMargin, bottomMargin);
}

PrintResult PrintRichText(vb::RichTextBox& box, int leftMargin, int topMargin,
                          int rightMargin, int bottomMargin)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!vb::dialogs().printDialog(printer))
        return PrintResult::Cancelled;
    return PrintRichText(box, printer, leftMargin, topMargin, rightMargin, bottomMargin);
}

QString PrintFailureMessage(PrintResult result)
{
    switch (result) {
    case PrintResult::PrinterFailed:
        return QStringLiteral("Cannot Print Document");
    case PrintResult::NoRoom:
        return QStringLiteral("The page margins leave no room for text; printing stopped.");
    default:
        return QString();
    }
}
