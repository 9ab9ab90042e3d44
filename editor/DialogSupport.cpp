#include "editor/DialogSupport.h"

#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

std::optional<QString> PickHtmlColor()
{
    const std::optional<QColor> c = vb::dialogs().chooseColor(Qt::white);
    if (!c || !c->isValid())
        return std::nullopt;
    return ColorToHtmlHex(vb::ToVbColor(*c));
}

std::optional<QString> PickWebsiteFileName(MarkupHost& host, const FileAsk& ask)
{
    const std::optional<QString> path = host.AskFile(ask);
    if (!path || path->isEmpty())
        return std::nullopt;
    return QFileInfo(*path).fileName();
}

QString Attr(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return QString();
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

const QStringList& HtmlColorNames()
{
    static const QStringList names = {
        "AQUA", "BLACK", "BLUE", "FUCHSIA", "GRAY", "GREEN", "LIME", "MAROON",
        "NAVY", "OLIVE", "PURPLE", "RED", "SILVER", "TEAL", "WHITE", "YELLOW"};
    return names;
}

QString GeneralNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // Plain digits for the values dialogs meet; exponents only far outside them.
        const double a = std::fabs(value);
        if (a >= 1e-4 && a < 1e15)
            s = QString::number(value, 'f', 15 - 1 - int(std::floor(std::log10(a))));
    }
    if (s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

QString TwipsToPixels(double twips)
{
    return GeneralNumber(twips / 15.0);
}
