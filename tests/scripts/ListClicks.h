#pragma once
// A double-click on a list entry, sent as the mouse sends it.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace vbtest {

// False when the entry is not in sight.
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
