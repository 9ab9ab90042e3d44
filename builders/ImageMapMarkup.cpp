/*
 * Builds the image map text and converts between points and the "X, Y, " entries the builder
 * lists; an AREA's COORDS are those entries run together.
 */
#include "builders/ImageMapMarkup.h"

#include "editor/DialogSupport.h"
#include "platform/Settings.h"

#include <cmath>

QString ImageMapMarkup(const ImageMap& map)
{
    QString text = QStringLiteral("<!-- Begin Image Map -->") + CRLF;
    // The map name is written twice, after "#" in USEMAP and as the MAP NAME, so the two always
    // match.
    text += "<IMG SRC=\"" + map.picture + "\" USEMAP=\"#" + map.mapName + "\" BORDER=0>" + CRLF;
    text += "<MAP NAME=\"" + map.mapName + "\">" + CRLF;
    for (const QString& area : map.areas)
        text += area + CRLF;
    text += QStringLiteral("</MAP>") + CRLF;
    text += QStringLiteral("<!-- End Image Map -->") + CRLF;
    return text;
}

QString ImageMapPointEntry(double x, double y)
{
    return GeneralNumber(x) + QStringLiteral(", ") + GeneralNumber(y) + QStringLiteral(", ");
}

std::optional<QPoint> ImageMapEntryPoint(const QString& entry)
{
    const qsizetype sep = entry.indexOf(QStringLiteral(", "));
    if (sep < 0)
        return std::nullopt;
    const auto whole = [](const QString& s) { return int(std::floor(vb::Val(s))); };
    // For "10, 20, " the separator is at 2, so the parts are "10" and "20, ", each taken through
    // vb::Val and floored.
    return QPoint(whole(entry.left(sep)), whole(entry.mid(sep + 2)));
}

QString ImageMapAreaMarkup(const QStringList& pointEntries, const QString& url, const QString& title)
{
    QString coords = pointEntries.join(QString());
    // For entries "1, 2, ", "3, 4, " and "5, 6, " the join is "1, 2, 3, 4, 5, 6, " and the chop
    // leaves "1, 2, 3, 4, 5, 6".
    coords.chop(2); // the last comma and blank
    QString area = "<AREA SHAPE=\"POLY\" COORDS=\"" + coords + "\"";
    if (!url.isEmpty())
        area += " HREF = \"" + url + "\"";
    if (!title.isEmpty())
        area += " TITLE=\"" + title + "\"";
    return area + ">";
}
