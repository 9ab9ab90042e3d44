/*
 * Month and weekday names, month lengths and the weekday each month starts on feed MonthLayout,
 * which builds the captions of the 42 day buttons; DateKey and AgendaHeading only join their parts
 * into text.
 */
#include "tools/OrganizerCalendar.h"

const QStringList& MonthNames()
{
    static const QStringList names = {"January", "February", "March",     "April",
                                      "May",     "June",     "July",      "August",
                                      "September", "October", "November", "December"};
    return names;
}

const QStringList& WeekdayHeadings()
{
    static const QStringList names = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
    return names;
}

int DaysInMonth(int monthIndex, int year)
{
    switch (monthIndex) {
    case 1: {
        // Under this rule 2024 and 2000 are leap years and 1900 is not.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return leap ? 29 : 28;
    }
    // Month indexes 3, 5, 8 and 10 are April, June, September and November.
    case 3: case 5: case 8: case 10:
        return 30;
    default:
        return 31;
    }
}

int FirstWeekday(int monthIndex, int year)
{
    // Sakamoto's rule; 400 years are a whole number of weeks, so adding them keeps the
    // weekday and keeps the year positive when January and February count in the year
    // before the year 0.
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = year + 400;
    if (monthIndex < 2)
        --y;
    // For March 2024: y = 2424, so 2424 + 606 - 24 + 6 + 2 + 1 = 3015, and 3015 % 7 = 5, a Friday.
    return (y + y / 4 - y / 100 + y / 400 + offsets[monthIndex] + 1) % 7;
}

std::array<QString, kDayButtons> MonthLayout(int monthIndex, int year)
{
    std::array<QString, kDayButtons> captions;
    const int first = FirstWeekday(monthIndex, year);
    const int days = DaysInMonth(monthIndex, year);
    for (int day = 1; day <= days; ++day)
        captions[first + day - 1] = QString::number(day);
    return captions;
}

QString DateKey(int monthNumber, const QString& day, int year)
{
    return QString::number(monthNumber) + QLatin1Char('/') + day + QLatin1Char('/')
           + QString::number(year);
}

QString AgendaHeading(const QString& monthName, const QString& day, const QString& year)
{
    return QStringLiteral("Agenda For: ") + monthName + QLatin1Char(' ') + day
           + QStringLiteral(", ") + year;
}
