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

// The pairs, entry by entry, as {left text, right text}; a left entry without a partner
// pairs with an empty text.
template <class Pair>
QList<Pair> PairedEntries(const QListWidget* left, const QListWidget* right)
{
    QList<Pair> pairs;
    for (int i = 0; i < left->count(); ++i)
        pairs.append({left->item(i)->text(), i < right->count() ? right->item(i)->text() : QString()});
    return pairs;
}

// Removes the entry at 'row' (nothing when it is -1); afterwards nothing is selected.
inline void RemoveRow(QListWidget* list, int row)
{
    const QSignalBlocker quiet(list);
    if (row >= 0 && row < list->count())
        delete list->takeItem(row);
    list->selectionModel()->clear();
}
