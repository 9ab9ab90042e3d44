#pragma once
// The table of contents page: a heading, the header text and a list of links. Titles,
// addresses and the header are written as they stand, empty ones included.
#include <QList>
#include <QString>

struct TocEntry {
    QString title;
    QString url;
};

QString TableOfContentsMarkup(const QString& header, const QList<TocEntry>& entries);
