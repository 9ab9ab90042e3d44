#include "builders/ListMarkup.h"

#include "editor/DialogSupport.h"

QString ListTypeValue(const QString& style)
{
    static const struct { const char* entry; const char* type; } styles[] = {
        {"Regular Numbers", "1"},      {"Large Letters", "A"},       {"Small Letters", "a"},
        {"Large Roman Numerals", "I"}, {"Small Roman Numerals", "i"},
    };
    for (const auto& s : styles)
        if (style == QLatin1String(s.entry))
            return QString::fromLatin1(s.type);
    return QString();
}

namespace {

// One item line: the tag and the text, wrapped in FONT COLOR when colours are in use. The
// FONT stands outside the item tag and closes on the same line; items have no end tags.
QString itemLine(const QString& tag, const QString& text, const QString& color, bool useColors)
{
    if (useColors)
        return "<FONT COLOR=" + color + ">" + tag + text + "</FONT>" + CRLF;
    return tag + text + CRLF;
}

} // namespace

QString ListMarkup(const ListFields& list)
{
    QString out = "<!-- Begin List -->" + CRLF;
    if (list.kind == ListKind::Definition) {
        out += "<DL>" + CRLF;
        for (const ListItem& item : list.items) {
            out += itemLine("<DT>", item.text, item.color, list.useItemColors);
            out += itemLine("<DD>", item.definition, item.definitionColor, list.useItemColors);
        }
        out += "</DL>";
    } else {
        QString element;
        switch (list.kind) {
        case ListKind::Ordered: element = "OL"; break;
        case ListKind::Unordered: element = "UL"; break;
        case ListKind::Itemized: element = "MENU"; break;
        default: element = "DIR"; break;
        }
        out += "<" + element;
        if (list.kind == ListKind::Ordered) {
            // Unquoted, as typed; TYPE is always written for an ordered list.
            if (!list.start.isEmpty())
                out += " START=" + list.start;
            out += " TYPE=" + list.type;
        }
        out += ">" + CRLF;
        for (const ListItem& item : list.items)
            out += itemLine("<LI>", item.text, item.color, list.useItemColors);
        out += "</" + element + ">";
    }
    out += CRLF + "<!-- End List -->" + CRLF;
    return out;
}
