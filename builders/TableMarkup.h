#pragma once
// The Table Builder's markup: what the user laid out, as a plain value, and the one
// function that writes the TABLE block for it.
#include <QList>
#include <QString>

// The page "Table Settings". Texts are written exactly as typed; empty ones write nothing
// unless said otherwise.
struct TableSettings {
    QString title;                 // the header row spanning every column
    QString align;                 // TABLE ALIGN, unquoted; exactly "CENTER" also wraps in CENTER
    QString border;
    QString borderColor;
    QString cellPadding = QStringLiteral("3");
    QString cellSpacing = QStringLiteral("2");
    QString frame;
    QString rules;
    QString textAlign = QStringLiteral("LEFT");   // every TD's ALIGN
    QString textVAlign = QStringLiteral("TOP");   // every TD's VALIGN
    QString gradientAngle;
    QString gradientColor;
    QString transparency;
    QString tableWidth = QStringLiteral("100%");  // written, even empty, with percentage widths
    bool transparentBackgrounds = true;           // no BGCOLOR on the cells
    bool textColor = false;                       // FONT COLOR on the cells
    bool percentageWidth = false;                 // TABLE WIDTH and TD widths in percent
    bool cellHeights = false;                     // TD HEIGHT
};

// One data cell.
struct TableCell {
    QString text;                                 // line breaks as typed (LF, CR LF or CR)
    QString textColor = QStringLiteral("#000000");
    QString backColor;                            // "#RRGGBB"; empty: none of its own (white)
    double fontSize = 12;                         // points
    QString image;                                // bare file name; empty: no picture
};

// The data cells, row by row, with the column widths and row heights in twips.
struct TableGrid {
    QList<int> colWidths;
    QList<int> rowHeights;
    QList<QList<TableCell>> cells;                // [row][column]
};

// The block inserted at the caret: a line feed, "<!-- Begin Table -->", the TABLE with one
// TR per row and one TD per cell, "<!-- End Table -->"; CR LF line ends.
QString TableMarkup(const TableSettings& settings, const TableGrid& grid);

// The FONT SIZE code of a point size: 8, 10, 12, 14, 18, 24 and 36 give "1" to "7";
// sizes below 8 points give "1".
QString TableFontSizeCode(double points);
