#pragma once
// The Window menu's arrange commands for the document windows.
class QMdiArea;

enum class WindowArrangement {
    Cascade = 0,
    TileHorizontally = 1, // full-width windows stacked from top to bottom
    TileVertically = 2,   // full-height windows side by side
    ArrangeIcons = 3      // minimised windows lined up along the bottom edge
};

void ArrangeDocumentWindows(QMdiArea& area, WindowArrangement how);
