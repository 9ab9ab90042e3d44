#pragma once
// Mouse clicks as the user makes them: on a widget, on a flex grid's cells (and drags over
// them) and double-clicks on list entries.
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace vbtest {

// A press and a release of the button at the point (the widget's centre by default).
inline void ClickAt(QWidget* w, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

inline void Click(QWidget* w)
{
    ClickAt(w, QPointF(w->width() / 2.0, w->height() / 2.0));
}

// ---- Flex grid cells --------------------------------------------------------------------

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

// ---- List entries -----------------------------------------------------------------------

// A double-click on the entry; false when it is not in sight.
inline bool DoubleClickItem(QListWidget* list, QListWidgetItem* item)
{
    QApplication::processEvents(); // lets a list just shown lay out its entries
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    if (!list->viewport()->rect().contains(at))
        return false;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    return true;
}

} // namespace vbtest
