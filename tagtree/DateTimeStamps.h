#pragma once
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <functional>

namespace tagtree {

// The seven date/time stamps shown by the "Date/Time" leaves, in leaf order: general date,
// long date, medium date, short date, long time, medium time (12-hour), short time (24-hour).
// The clock is read afresh for each stamp.
QStringList DateTimeStamps(const std::function<QDateTime()>& clock, const QLocale& locale);

// One stamp, by its position in that order (0 to 6).
QString DateTimeStamp(int format, const QDateTime& when, const QLocale& locale);

class TreeView;

// Expand handling: when the node is "Date/Time", its seven leaves (the nodes right after it)
// are given the current stamps from the tree's clock and locale; any other node is left alone.
void RefreshDateTimeLeaves(TreeView& tree, int index);

} // namespace tagtree
