#pragma once
// The four special effects as plain values and the markup each one writes. Colours are
// "#RRGGBB" texts; sizes, steps and heights are the texts as typed, so the checks below see
// exactly what the user entered.
#include <QString>
#include <QStringList>

struct ThreeDText {
    QString font = QStringLiteral("Arial");
    QString size = QStringLiteral("30");
    QString text;
    QString backColor = QStringLiteral("#C0C0C0");  // the copy behind
    QString frontColor = QStringLiteral("#0000C0"); // the copy over it
};

struct SlopedText {
    QString text;
    QString smallest = QStringLiteral("1");
    QString largest = QStringLiteral("1");
};

struct GradientDivider {
    QString color1 = QStringLiteral("#000000");
    QString color2 = QStringLiteral("#FFFFFF");
    QString height = QStringLiteral("5"); // written as typed, without a unit
    QString steps = QStringLiteral("10");
};

struct GradientText {
    QString color1 = QStringLiteral("#000000");
    QString color2 = QStringLiteral("#FFFFFF");
    QString height = QStringLiteral("3"); // the FONT SIZE, as typed
    QString text;
};

// The message that refuses the value at OK, or an empty text when it can be written.
QString ThreeDTextCheck(const ThreeDText& effect);
QString SlopedTextCheck(const SlopedText& effect);
QString GradientDividerCheck(const GradientDivider& effect);
QString GradientTextCheck(const GradientText& effect);

// The markup of a value that passed its check.
QString ThreeDTextMarkup(const ThreeDText& effect);
QString SlopedTextMarkup(const SlopedText& effect);
QString GradientDividerMarkup(const GradientDivider& effect);
QString GradientTextMarkup(const GradientText& effect);

// The colours of a gradient from one "#RRGGBB" colour towards another, as "#RRGGBB": 'count'
// colours, each component moving by its difference divided by 'divisor', the remainder
// dropped, so the last colour may stop short of the second one. None for a divisor below 1.
QStringList GradientColors(const QString& from, const QString& to, int divisor, int count);

// The steps box never rests at a value of 0: an empty text, "0" or a text that does not
// start with a number becomes "1".
bool StepsNeedReset(const QString& steps);
