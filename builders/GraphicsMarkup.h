#pragma once
// The IMG element of the Graphics dialog: the source under the attribute of its media type,
// the picture attributes, the WebTV transparency, a server-side map reference and one
// visual filter as an inline style.
#include <QString>
#include <QStringList>

struct GraphicsImage {
    QString mediaType = QStringLiteral("SRC"); // the source attribute's name, as typed
    QString url;
    QString height, width, hspace, vspace, border, align, alt, transparency;
    bool imageMap = false;  // USEMAP with the map name, and ISMAP
    QString mapName;
    QString filter;         // one of GraphicsFilterNames(), or "" for none
    QString strength;       // the filter's strength, as typed
    QString filterColor;    // "#RRGGBB", or "" while no colour was chosen
};

QString GraphicsMarkup(const GraphicsImage& image);

// The filters the dialog offers, in list order.
const QStringList& GraphicsFilterNames();
// The STYLE value of a filter; "" for a name that is not one of the filters.
QString GraphicsFilterStyle(const QString& filter, const QString& strength, const QString& color);
