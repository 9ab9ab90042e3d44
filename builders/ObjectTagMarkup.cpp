/*
 * Builds the OBJECT or INSERT tag of one control from the tag options, wraps a list of such tags
 * in begin and end comments, and turns a typed width or height into the number the options keep.
 * BuildObjTag passes every attribute name through ApplyTagCase, and passes the class id through
 * RemoveBraces; the display name, ProgID, class id and CodeBase keep their own case.
 */
#include "builders/ObjectTagMarkup.h"

#include "editor/DialogSupport.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>

QString ApplyTagCase(const QString& literal, int tagCase)
{
    switch (tagCase) {
    case 0:
        return literal.toUpper();
    case 1:
        return literal.toLower();
    case 2:
        // Mixed case lowers everything after the first character, including the value prefix
        // inside the literal: "CLASSID=\"ClsID:" becomes "Classid=\"clsid:".
        return literal.left(1).toUpper() + literal.mid(1).toLower();
    default:
        return QString();
    }
}

QString RemoveBraces(const QString& clsId)
{
    QString s = clsId;
    if (s.startsWith(QLatin1Char('{')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('}')))
        s.chop(1);
    return s;
}

QString BuildObjTag(const ControlRow& control, const ObjectTagOptions& o)
{
    // With Lines, each attribute starts a new CR LF line indented by a tab; without, NL is empty
    // and SEP a space, so the tag is one line.
    const QString NL = o.Lines ? CRLF : QString();
    const QString SEP = o.Lines ? QStringLiteral("\t") : QStringLiteral(" ");
    const auto C = [&o](const QString& x) { return ApplyTagCase(x, o.TagCase); };
    const QString name = C(o.Obj ? QStringLiteral("object") : QStringLiteral("insert"));

    QString tag = QLatin1Char('<') + name + NL + SEP;
    tag += C(QStringLiteral("id=\"")) + control.displayName + QLatin1Char('"') + NL + SEP;
    // ProgID is used only when the control has one and TagClassID is off; otherwise a class id
    // "{ABC}" is written as ClsID:ABC.
    if (!control.progId.isEmpty() && !o.TagClassID)
        tag += C(QStringLiteral("CLASSID=\"ProgID:")) + control.progId + QLatin1Char('"');
    else
        tag += C(QStringLiteral("CLASSID=\"ClsID:")) + RemoveBraces(control.clsId) + QLatin1Char('"');
    tag += NL + SEP;
    tag += C(QStringLiteral("width")) + QLatin1Char('=') + QString::number(o.InsWidth) + NL + SEP;
    tag += C(QStringLiteral("height")) + QLatin1Char('=') + QString::number(o.InsHeight);
    if (o.InclCode != 0)
        tag += NL + SEP + C(QStringLiteral("CodeBase=\"")) + o.Code + QLatin1Char('"');
    // The closing tag follows on its own line when Lines is set, directly after " >" otherwise.
    tag += QStringLiteral(" >") + NL;
    tag += QStringLiteral("</") + name + QLatin1Char('>');
    return tag;
}

QString ObjectTagBlock(const QStringList& tags)
{
    QString text = QStringLiteral("<!-- Begin Object Tag -->") + CRLF;
    for (const QString& tag : tags)
        text += tag + CRLF;
    return text + QStringLiteral("<!--End Object Tag -->");
}

int TagSizeFromText(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    digits.remove(QLatin1Char('\t'));
    digits.remove(QLatin1Char('\n'));
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4; "40000" is then clamped to
    // 32767.
    const double value = std::nearbyint(vb::Val(digits)); // halves to even
    return int(std::clamp(value, -32768.0, 32767.0));
}
