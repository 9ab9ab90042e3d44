#pragma once
// The client-side image map: the picture with its map reference, and one polygon AREA per
// hotspot, the points given in pixels.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

struct ImageMap {
    QString picture;     // the picture's bare file name; "" when none was opened
    QString mapName;
    QStringList areas;   // the finished AREA elements, in the order added
};

QString ImageMapMarkup(const ImageMap& map);

// One point as the point list shows it: "X, Y, " in pixels.
QString ImageMapPointEntry(double x, double y);
// The point an entry names, each number's integer part; nothing for a text without the
// ", " between the two numbers.
std::optional<QPoint> ImageMapEntryPoint(const QString& entry);
// The AREA of a hotspot from its point entries (at least three), its link address and its
// pop-up title; an empty address or title writes no attribute.
QString ImageMapAreaMarkup(const QStringList& pointEntries, const QString& url, const QString& title);
