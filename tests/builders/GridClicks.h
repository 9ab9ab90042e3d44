#pragma once
// Mouse clicks and drags on a flex grid's cells, as the user makes them.
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QMouseEvent>

namespace vbtest {

inline QPoint CellCentre(vb::FlexGrid& grid, int row, int col)
{
    const QRect r = grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
    return r.center();
}

inline void SendMouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses on one cell, drags to another (the same for a click) and releases.
inline void DragCells(vb::FlexGrid& grid, int row, int col, int toRow, int toCol)
{
    QWidget* vp = grid.viewport();
    const QPoint from = CellCentre(grid, row, col), to = CellCentre(grid, toRow, toCol);
    SendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton);
    if (to != from)
        SendMouse(vp, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

inline void ClickCell(vb::FlexGrid& grid, int row, int col)
{
    DragCells(grid, row, col, row, col);
}

} // namespace vbtest
