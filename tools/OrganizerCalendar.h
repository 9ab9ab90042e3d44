#pragma once
// The organizer's month calendar as plain functions: month lengths, where a month starts in
// the six-by-seven day grid, the date keys agendas are filed under and the printed heading.
#include <QString>
#include <QStringList>
#include <array>

// The day grid: six rows of seven buttons, button index = 7 * row + column, Sunday first.
constexpr int kDayButtons = 42;
// The years the year list offers, "0" to "3000"; the list index is the year.
constexpr int kFirstYear = 0;
constexpr int kLastYear = 3000;

// "January" to "December"; the list index is the month number less one.
const QStringList& MonthNames();
// The weekday headings from Sunday to Saturday: "Sun", "Mon", "Tue", "Wed", "Thur", "Fri",
// "Sat".
const QStringList& WeekdayHeadings();

// Days in a month (month index 0 to 11): February has 29 in the years divisible by 4,
// except the centuries not divisible by 400.
int DaysInMonth(int monthIndex, int year);
// The weekday of the month's first day, 0 for Sunday to 6 for Saturday, in the Gregorian
// calendar carried back to the year 0 (which is a leap year), so years 0 to 99 are laid out
// as themselves.
int FirstWeekday(int monthIndex, int year);
// The captions of the 42 day buttons for a month: "1" to the last day from the button of
// the month's first weekday on, every other button empty.
std::array<QString, kDayButtons> MonthLayout(int monthIndex, int year);

// The key an agenda is filed under: month number, day and year, each in decimal without
// leading zeros, joined by "/": 5 March 2024 is "3/5/2024".
QString DateKey(int monthNumber, const QString& day, int year);

// The first line of a printed agenda: "Agenda For: March 5, 2024".
QString AgendaHeading(const QString& monthName, const QString& day, const QString& year);
