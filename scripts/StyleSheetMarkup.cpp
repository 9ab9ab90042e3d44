/*
 * Turns a value array indexed by property into CSS text in three shapes. Both the style sheet and
 * STYLE attribute forms go through one declaration builder that skips empty values, so the value
 * at index p is always written under StylePropertyNames().at(p). The inline and in-tag forms share
 * the same STYLE attribute wrapper.
 */
#include "scripts/StyleSheetMarkup.h"

#include "editor/DialogSupport.h"

namespace {

QString declaration(int p, const QString& value)
{
    // The leading blank separates declarations when several are joined on one line inside a STYLE
    // attribute.
    return QLatin1Char(' ') + StylePropertyNames().at(p) + QStringLiteral(": ") + value + QLatin1Char(';');
}

QString styleAttribute(const StyleValues& values)
{
    return QStringLiteral("STYLE=\"") + StyleDeclarations(values) + QLatin1Char('"');
}

} // namespace

QString StyleDeclarations(const StyleValues& values)
{
    QString text;
    for (int p = 0; p < kStylePropertyCount; ++p)
        if (!values[p].isEmpty())
            text += declaration(p, values[p]);
    return text;
}

QString StyleSheetMarkup(const StyleSheet& sheet)
{
    QString text;
    // With withStyleTags false only the bare rules are written, as a style sheet kept in its own
    // file needs.
    if (sheet.withStyleTags)
        text += QStringLiteral("<STYLE TYPE=\"text/css\">") + CRLF + QStringLiteral("<!--") + CRLF;
    for (const StyleRule& rule : sheet.rules) {
        text += rule.element + QStringLiteral(" {") + CRLF;
        for (int p = 0; p < kStylePropertyCount; ++p)
            if (!rule.values[p].isEmpty())
                text += declaration(p, rule.values[p]) + CRLF;
        // The empty line after each closing brace separates consecutive rules.
        text += QStringLiteral("}") + CRLF + CRLF;
    }
    if (sheet.withStyleTags)
        text += QStringLiteral("-->") + CRLF + QStringLiteral("</STYLE>") + CRLF;
    return text;
}

const QStringList& EmptyElements()
{
    static const QStringList names = {
        "AREA", "BASE", "BGSOUND", "BASEFONT", "BR", "COL", "DD", "DT", "FRAME", "HR", "IMG",
        "INPUT", "ISINDEX", "LI", "LINK", "META", "PARAM", "!-- --", "!DOCTYPE"};
    return names;
}

QString InlineStyleMarkup(const QString& element, const StyleValues& values, const QString& selection)
{
    const QString start = QLatin1Char('<') + element + QLatin1Char(' ') + styleAttribute(values) + QLatin1Char('>');
    // The match is exact: "BR" yields only the start tag, but "br" or " BR" is not found, so it
    // gets an end tag and wraps the selection.
    if (EmptyElements().contains(element, Qt::CaseSensitive))
        return start;
    // CRLF on each side puts the selection on its own lines between the start and end tags.
    return start + CRLF + selection + CRLF + QStringLiteral("</") + element + QLatin1Char('>');
}

QString InTagStyleMarkup(const StyleValues& values)
{
    return QLatin1Char(' ') + styleAttribute(values);
}
