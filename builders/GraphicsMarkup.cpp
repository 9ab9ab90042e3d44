/*
 * Turns a GraphicsImage into one IMG tag: the source under whatever attribute name the media type
 * holds, the plain attributes through Attr, an optional server-side map reference, and at most one
 * filter written as an inline STYLE.
 */
#include "builders/GraphicsMarkup.h"

#include "editor/DialogSupport.h"

const QStringList& GraphicsFilterNames()
{
    static const QStringList names = {
        "Alpha Filter", "Blur Filter", "Flip Horizontal", "Flip Vertical", "Grayscale Filter",
        "Invert Filter", "Mask Filter", "Wave Filter", "XRay Filter"};
    return names;
}

QString GraphicsFilterStyle(const QString& filter, const QString& strength, const QString& color)
{
    // indexOf gives -1 for an empty or unknown name, which falls to the default and yields no
    // style; cases 0 to 8 follow the order of the list above.
    switch (GraphicsFilterNames().indexOf(filter)) {
    case 0: return "filter:Alpha(Opacity=" + strength + ")";
    case 1: return "filter:Blur(add=0, direction=90, strength=" + strength + ")";
    case 2: return QStringLiteral("filter:FlipH()");
    case 3: return QStringLiteral("filter:FlipV()");
    case 4: return QStringLiteral("filter:Gray()");
    case 5: return QStringLiteral("filter:Invert()");
    case 6: return "filter:Mask(color=" + color + ")";
    case 7: return QStringLiteral("filter:Wave(Add=0, freq=3, light=50, phase=0, strength=25)");
    case 8: return QStringLiteral("filter:Xray()");
    default: return QString();
    }
}

// For url "a.gif" and filter "Invert Filter", the tag starts <IMG SRC="a.gif", takes the Attr text
// of each field in turn and ends with STYLE="filter:Invert()">.
QString GraphicsMarkup(const GraphicsImage& g)
{
    // The source attribute is written even when the URL is empty.
    QString text = "<IMG " + g.mediaType + "=\"" + g.url + "\"";
    text += Attr("HEIGHT", g.height) + Attr("WIDTH", g.width) + Attr("HSPACE", g.hspace)
            + Attr("VSPACE", g.vspace) + Attr("BORDER", g.border) + Attr("ALIGN", g.align)
            + Attr("ALT", g.alt) + Attr("TRANSPARENCY", g.transparency);
    if (g.imageMap)
        text += " USEMAP=\"" + g.mapName + "\" ISMAP";
    const QString style = GraphicsFilterStyle(g.filter, g.strength, g.filterColor);
    if (!style.isEmpty())
        text += " STYLE=\"" + style + "\"";
    return text + ">";
}
