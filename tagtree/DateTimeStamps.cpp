/*
 * Builds the date and time texts shown under the reference tree's date/time root, from a clock and
 * a locale. DateTimeStamp maps a position to one text, using two helpers that adjust the locale's
 * own formats. DateTimeStamps makes one per entry of DateTimeFormatNames, and
 * RefreshDateTimeLeaves writes them into the nodes that follow that root.
 */
#include "tagtree/DateTimeStamps.h"

#include "tagtree/TreeContent.h"
#include "tagtree/TreeView.h"

namespace tagtree {

namespace {

// The regional long time format without its time-zone part.
QString longTimeFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == '\'')
            quoted = !quoted;
        // The quote characters themselves are kept; for example, "h:mm:ss AP t" becomes "h:mm:ss
        // AP ", and then its trailing blank is chopped below.
        if (!quoted && c == 't')
            continue;
        out += c;
    }
    // Drop the separators that stood before the removed zone.
    while (!out.isEmpty() && (out.back().isSpace() || out.back() == ','))
        out.chop(1);
    return out;
}

// The regional short date format, with the year written in full.
QString shortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // For example, "M/d/yy" becomes "M/d/yyyy"; a format that already holds yyyy is left as it is.
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    return format;
}

} // namespace

QString DateTimeStamp(int format, const QDateTime& when, const QLocale& locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    switch (format) {
    case 0: { // general date: the date, and the time unless it is midnight
        const QString day = locale.toString(date, shortDateFormat(locale));
        // Only an exact midnight, 00:00:00.000, drops the time.
        if (time == QTime(0, 0))
            return day;
        return day + ' ' + locale.toString(time, longTimeFormat(locale));
    }
    case 1:
        return locale.toString(date, QLocale::LongFormat);
    case 2:
        return locale.toString(date, QStringLiteral("dd-MMM-yy"));
    case 3:
        return locale.toString(date, shortDateFormat(locale));
    case 4:
        return locale.toString(time, longTimeFormat(locale));
    case 5:
        return locale.toString(time, QStringLiteral("hh:mm AP"));
    case 6:
        return locale.toString(time, QStringLiteral("HH:mm"));
    default:
        return QString();
    }
}

QStringList DateTimeStamps(const std::function<QDateTime()>& clock, const QLocale& locale)
{
    QStringList stamps;
    // clock() is called inside the loop, so each stamp gets its own reading.
    for (int format = 0; format < int(DateTimeFormatNames().size()); ++format)
        stamps << DateTimeStamp(format, clock(), locale);
    return stamps;
}

void RefreshDateTimeLeaves(TreeView& tree, int index)
{
    if (tree.NodeText(index) != kDateTimeRoot)
        return;
    const QStringList stamps = DateTimeStamps(tree.clock, tree.locale);
    for (int i = 0; i < int(stamps.size()); ++i)
        tree.setNodeText(index + 1 + i, stamps[i]);
}

} // namespace tagtree
