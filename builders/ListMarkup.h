#pragma once
// The list builder's markup: the list kind, its items (with their colours) and the ordered
// list's numbering, turned into the list framed by its begin and end comments.
#include <QList>
#include <QString>

enum class ListKind { Definition, Ordered, Unordered, Itemized, Directory };

struct ListItem {
    QString text;               // as typed; may be empty or hold markup
    QString color = "#000000";  // "#RRGGBB"; a cell never coloured is black
    QString definition;         // definition lists only: the DD text and colour
    QString definitionColor = "#000000";
};

struct ListFields {
    ListKind kind = ListKind::Ordered;
    QList<ListItem> items;      // every row becomes an item, empty ones included
    bool useItemColors = false; // once any colour was picked, every item is wrapped in FONT
    QString start = "1";        // ordered lists: written as typed, left out when empty
    QString type = "1";         // ordered lists: the TYPE value, always written
};

// The TYPE value of a numbering style's list entry ("Regular Numbers" -> "1", "Large
// Letters" -> "A" ...); "" for any other text.
QString ListTypeValue(const QString& style);

QString ListMarkup(const ListFields& list);
