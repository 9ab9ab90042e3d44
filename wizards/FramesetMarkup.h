#pragma once
// The frame page that the frame wizards write: an outer frameset of one to four bands, each
// band an inner frameset of one to four cells (frames).
#include <QString>

// Columns first: the bands are columns, each divided into rows. Rows first: the bands are
// rows, each divided into columns.
enum class FrameOrientation { ColumnsFirst, RowsFirst };

constexpr int kFrameBands = 4;
constexpr int kFrameCells = 4;

// The frame table: every entry is indexed [cell][band]. Band sizes live in the widths
// (columns first) or heights (rows first), one copy per cell; the writer takes a band's size
// from its cell 0. Cell sizes live in the other of the two. Check states are 0 or 1.
struct FrameTable {
    QString FrameNames[kFrameCells][kFrameBands];
    QString FrameSources[kFrameCells][kFrameBands];
    QString FrameWidths[kFrameCells][kFrameBands];
    QString FrameHeights[kFrameCells][kFrameBands];
    int FrameScrolling[kFrameCells][kFrameBands] = {};
    int FrameBorder[kFrameCells][kFrameBands] = {};
    int FrameResize[kFrameCells][kFrameBands] = {};
};

struct Frameset {
    FrameOrientation orientation = FrameOrientation::ColumnsFirst;
    int lastBand = 0;                    // number of bands less one, 0 to 3
    int cellCounts[kFrameBands] = {1, 1, 1, 1}; // 1 to 4 each
    FrameTable table;
};

// The frame table as a wizard window starts it: names "Col2Row1" (columns first) or
// "Row2Col1" (rows first) for cell 0 of band 1, everything else empty or 0.
FrameTable InitialFrameTable(FrameOrientation orientation);

// The band size and cell size of an entry, by orientation.
QString& BandSize(FrameTable& table, FrameOrientation orientation, int cell, int band);
QString& CellSize(FrameTable& table, FrameOrientation orientation, int cell, int band);
const QString& BandSize(const FrameTable& table, FrameOrientation orientation, int cell, int band);
const QString& CellSize(const FrameTable& table, FrameOrientation orientation, int cell, int band);

// "100%", "50%", "33%", "25%": the whole part of 100 / n and "%".
QString EvenShare(int n);

// The frameset text, every line ending with CR LF. Names, sources and sizes are written as
// typed; one band with one cell is a single FRAME line without any FRAMESET.
QString FramesetMarkup(const Frameset& frameset);
