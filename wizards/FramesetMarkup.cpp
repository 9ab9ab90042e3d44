/*
 * Builds the frame wizards' starting table and writes a Frameset as frame page text. The BandSize
 * and CellSize accessors map band and cell sizes onto the width or height arrays by orientation,
 * so every caller reads and writes the same entries whichever way the page is divided.
 * FramesetMarkup clamps the band count and each band's cell count before indexing the table. It
 * then nests one inner FRAMESET for each band with more than one cell inside an outer FRAMESET,
 * which is written only when there is more than one band.
 */
#include "wizards/FramesetMarkup.h"

#include "editor/DialogSupport.h"

#include <QStringList>

namespace {

bool columnsFirst(FrameOrientation o)
{
    return o == FrameOrientation::ColumnsFirst;
}

} // namespace

FrameTable InitialFrameTable(FrameOrientation orientation)
{
    FrameTable table;
    // The band word comes first and both numbers are one-based: columns first, cell 0 of band 1
    // becomes "Col2Row1", and rows first, "Row2Col1".
    const QString bandWord = columnsFirst(orientation) ? QStringLiteral("Col") : QStringLiteral("Row");
    const QString cellWord = columnsFirst(orientation) ? QStringLiteral("Row") : QStringLiteral("Col");
    for (int c = 0; c < kFrameCells; ++c)
        for (int b = 0; b < kFrameBands; ++b)
            table.FrameNames[c][b] = bandWord + QString::number(b + 1) + cellWord + QString::number(c + 1);
    return table;
}

QString& BandSize(FrameTable& t, FrameOrientation o, int cell, int band)
{
    return columnsFirst(o) ? t.FrameWidths[cell][band] : t.FrameHeights[cell][band];
}

QString& CellSize(FrameTable& t, FrameOrientation o, int cell, int band)
{
    return columnsFirst(o) ? t.FrameHeights[cell][band] : t.FrameWidths[cell][band];
}

const QString& BandSize(const FrameTable& t, FrameOrientation o, int cell, int band)
{
    return columnsFirst(o) ? t.FrameWidths[cell][band] : t.FrameHeights[cell][band];
}

const QString& CellSize(const FrameTable& t, FrameOrientation o, int cell, int band)
{
    return columnsFirst(o) ? t.FrameHeights[cell][band] : t.FrameWidths[cell][band];
}

QString EvenShare(int n)
{
    // Integer division: n = 3 gives 33, so three even shares add up to 99%. n must not be zero.
    return QString::number(100 / n) + QLatin1Char('%');
}

QString FramesetMarkup(const Frameset& f)
{
    const FrameTable& t = f.table;
    const bool cols = columnsFirst(f.orientation);
    const QString outer = cols ? QStringLiteral("<FRAMESET COLS=\"") : QStringLiteral("<FRAMESET ROWS=\"");
    const QString inner = cols ? QStringLiteral("<FRAMESET ROWS=\"") : QStringLiteral("<FRAMESET COLS=\"");
    // Clamped to 0..3 so the band loop never indexes past the table. The outer FRAMESET is written
    // only when this is above 0, that is for two or more bands.
    const int lastBand = qBound(0, f.lastBand, kFrameBands - 1);

    QString text;
    if (lastBand > 0) {
        QStringList sizes;
        for (int b = 0; b <= lastBand; ++b)
            sizes << BandSize(t, f.orientation, 0, b);
        text += outer + sizes.join(QLatin1Char(',')) + QStringLiteral("\">") + CRLF;
    }
    for (int b = 0; b <= lastBand; ++b) {
        // Clamped to 1..4, so a band whose count is 0 still writes one frame, and a count above 4
        // writes four.
        const int n = qBound(1, f.cellCounts[b], kFrameCells);
        if (n > 1) {
            QStringList sizes;
            for (int c = 0; c < n; ++c)
                sizes << CellSize(t, f.orientation, c, b);
            text += inner + sizes.join(QLatin1Char(',')) + QStringLiteral("\">") + CRLF;
        }
        for (int c = 0; c < n; ++c) {
            text += QStringLiteral("<FRAME SRC=\"") + t.FrameSources[c][b] + QLatin1Char('"');
            if (!t.FrameNames[c][b].isEmpty())
                text += QStringLiteral(" NAME=\"") + t.FrameNames[c][b] + QLatin1Char('"');
            text += QStringLiteral(" FRAMEBORDER=\"") + QString::number(t.FrameBorder[c][b]) + QLatin1Char('"');
            // A scrolling state of 0 writes NO and 1 writes YES. Any other value leaves the
            // attribute out.
            if (t.FrameScrolling[c][b] == 0)
                text += QStringLiteral(" SCROLLING=\"NO\"");
            else if (t.FrameScrolling[c][b] == 1)
                text += QStringLiteral(" SCROLLING=\"YES\"");
            // Only a resize state of exactly 0 adds NORESIZE, while the border state is always
            // written as its number.
            if (t.FrameResize[c][b] == 0)
                text += QStringLiteral(" NORESIZE");
            text += QLatin1Char('>') + CRLF;
        }
        if (n > 1)
            text += QStringLiteral("</FRAMESET>") + CRLF;
    }
    if (lastBand > 0)
        text += QStringLiteral("</FRAMESET>") + CRLF;
    return text;
}
