#pragma once
// Shared routines used all over the program: colour to markup text, printing a
// rich-text box, the system programs folder, and joining a listed folder with a file name.
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace vb {
class RichTextBox;
}

// A colour in blue-green-red integer form to "#RRGGBB". Values wider than 24 bits
// (negative or system colours) are sliced from their leading hexadecimal digits.
QString ColorToHtmlHex(long long color);

// The path of a file in a listed folder: folder, "/" and the name; the root "/" already
// ends in a separator, so nothing is added there.
QString JoinFolderFile(const QString& folder, const QString& file);

// The folder holding the desktop's own programs; callers append "/" and a program name.
// Empty when no such folder exists.
QString GetWindowsDir();

enum class PrintResult {
    Printed,       // every page went to the printer
    Cancelled,     // the user closed the print dialog
    PrinterFailed, // the printer (or PDF file) could not be opened
    NoRoom         // a page took no character (margins leave no room); the job was ended
};

// Renders characters from 'from' into the area of one page; returns the first character
// that did not fit (the text's length when all did).
using PageRenderer = std::function<int(QPainter& painter, const QRectF& area, int from)>;

// Prints a text of 'length' characters page by page onto an already chosen printer, with
// margins in twips measured from the paper's edges. Never loops: a page that takes no
// character ends the job.
PrintResult PrintPages(QPrinter& printer, int length, const PageRenderer& renderPage,
                       int leftMargin, int topMargin, int rightMargin, int bottomMargin);

// Prints a rich-text box's text that way.
PrintResult PrintRichText(vb::RichTextBox& box, QPrinter& printer, int leftMargin,
                          int topMargin, int rightMargin, int bottomMargin);

// Asks for the printer (a real one, or a PDF file) through the print dialog and prints.
PrintResult PrintRichText(vb::RichTextBox& box, int leftMargin, int topMargin,
                          int rightMargin, int bottomMargin);

// The message for a failed print, empty for Printed and Cancelled.
QString PrintFailureMessage(PrintResult result);
