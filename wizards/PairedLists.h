#pragma once
// Two list boxes kept as one list of pairs: entry i of the left list and entry i of the
// right list belong together, and selecting an entry in one selects its partner.
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>

// The selected entry's index, -1 when none is selected.
inline int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// Selects in 'to' the entry at the index selected in 'from'.
inline void SelectPartner(const QListWidget* from, QListWidget* to)
{
    const int row = SelectedRow(from);
    if (row >= 0 && row < to->count() && SelectedRow(to) != row)
        to->setCurrentRow(row);
}

// Removes the entry at 'row' (nothing when it is -1); afterwards nothing is selected.
inline void RemoveRow(QListWidget* list, int row)
{
    const QSignalBlocker quiet(list);
    if (row >= 0 && row < list->count())
        delete list->takeItem(row);
    list->selectionModel()->clear();
}
