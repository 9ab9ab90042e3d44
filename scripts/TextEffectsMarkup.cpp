/*
 * Turns the four text effects into markup and decides whether each may be written. Each effect has
 * a Check that returns a refusal message, or an empty text to accept, and a Markup that builds the
 * text. The sloped-text and gradient-divider Markup repeat their checks' number tests and return
 * an empty text when those fail. Helpers read typed 16-bit whole numbers, write numbers with a
 * point, split text into characters without parting surrogate pairs, and step between two
 * "#RRGGBB" colours for the divider and the gradient text.
 */
#include "scripts/TextEffectsMarkup.h"

#include "editor/DialogSupport.h"
#include "platform/Settings.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Sizes and steps are 16-bit whole numbers.
constexpr double kSmallest16 = -32768;
constexpr double kLargest16 = 32767;

// Numbers in markup carry a point whatever the user's locale.
QString PointNumber(double value)
{
    QString s = GeneralNumber(value);
    // QLocale() is the default locale; only when its point is not "." is every occurrence
    // replaced, so a text such as 12,5 under a comma locale comes out as 12.5.
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(point, QLatin1String("."));
    return s;
}

// A typed whole number: the whole text (blanks aside) is a number and, rounded, fits 16 bits.
bool WholeNumber16(const QString& text, int& value)
{
    if (!vb::IsNumeric(text))
        return false;
    // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
    const double rounded = std::nearbyint(text.trimmed().toDouble());
    // The test is negated so that a NaN, which fails both comparisons, is refused too; " 40000 "
    // passes IsNumeric but is refused here, while " 7.6 " gives 8.
    if (!(rounded >= kSmallest16 && rounded <= kLargest16))
        return false;
    value = int(rounded);
    return true;
}

// The characters of a text, a pair of surrogates kept as one.
QStringList Characters(const QString& text)
{
    QStringList chars;
    for (int i = 0; i < text.size(); ++i) {
        // A high surrogate joins the next unit only when that unit is a low surrogate; a lone
        // surrogate becomes an entry of its own. This way a character outside the Basic
        // Multilingual Plane gets one FONT element, not two.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            chars << text.mid(i, 2);
            ++i;
        } else {
            chars << text.mid(i, 1);
        }
    }
    return chars;
}

using Rgb = std::array<int, 3>;

// Reads the hex pairs at positions 1, 3 and 5, after the "#"; a pair that is missing or not hex
// reads as 0, as QString::toInt returns 0 on failure.
Rgb Components(const QString& htmlColor)
{
    Rgb c{0, 0, 0};
    for (int k = 0; k < 3; ++k)
        c[k] = htmlColor.mid(1 + 2 * k, 2).toInt(nullptr, 16);
    return c;
}

const QString kQuote = QStringLiteral("\"");

} // namespace

QStringList GradientColors(const QString& from, const QString& to, int divisor, int count)
{
    QStringList colors;
    if (divisor < 1)
        return colors;
    const Rgb a = Components(from);
    const Rgb b = Components(to);
    Rgb step;
    for (int k = 0; k < 3; ++k)
        step[k] = (b[k] - a[k]) / divisor; // toward zero
    for (int i = 0; i < count; ++i) {
        QString hex = QStringLiteral("#");
        for (int k = 0; k < 3; ++k)
            hex += QStringLiteral("%1").arg(a[k] + i * step[k], 2, 16, QLatin1Char('0')).toUpper();
        colors << hex;
    }
    return colors;
}

bool StepsNeedReset(const QString& steps)
{
    return vb::Val(steps) == 0;
}

// ---- 3D text ----

QString ThreeDTextCheck(const ThreeDText& e)
{
    if (e.font.isEmpty() || e.size.isEmpty())
        return QStringLiteral("All Textboxes must be filled");
    return QString();
}

QString ThreeDTextMarkup(const ThreeDText& e)
{
    const double p = vb::Val(e.size);
    // The second copy is pulled up over the first by one and a half times the size.
    const double y = -(p + p / 2) - 3 + (p <= 20 ? 1 : 0);
    const QString size = PointNumber(p);
    // Both DIVs share this style tail and differ only in margins and colour. The back copy is
    // written first, so the front copy, shifted 2px right, is drawn over it.
    const QString rest = QStringLiteral("; font-size: ") + size + QStringLiteral("pt; fontsize: ") + size
                       + QStringLiteral("pt; font-weight: medium; font-style: normal; color: ");
    return QStringLiteral("<!-- Begin 3D Text -->") + CRLF
         + QStringLiteral("<DIV STYLE=") + kQuote + QStringLiteral("margin-left: 0px; margin-top: 0px; font-family: ")
         + e.font + rest + e.backColor + QStringLiteral(";") + kQuote + QStringLiteral(">") + CRLF
         + e.text + CRLF
         + QStringLiteral("</DIV>") + CRLF
         + QStringLiteral("<DIV STYLE=") + kQuote + QStringLiteral("margin-left: 2px; margin-top: ") + PointNumber(y)
         + QStringLiteral("px ; font-family: ") + e.font + rest + e.frontColor + QStringLiteral(";") + kQuote
         + QStringLiteral(">") + CRLF
         + e.text + CRLF
         + QStringLiteral("</DIV>") + CRLF
         + QStringLiteral("<!-- End 3D Text -->") + CRLF;
}

// ---- Sloped text ----

QString SlopedTextCheck(const SlopedText& e)
{
    int smallest = 0, largest = 0;
    if (!WholeNumber16(e.smallest, smallest) || !WholeNumber16(e.largest, largest))
        return QStringLiteral("Font sizes must be numbers from -32768 to 32767");
    if (largest < smallest)
        return QStringLiteral("Small Font is larger Than Large Font");
    return QString();
}

QString SlopedTextMarkup(const SlopedText& e)
{
    int smallest = 0, largest = 0;
    if (!WholeNumber16(e.smallest, smallest) || !WholeNumber16(e.largest, largest) || largest < smallest)
        return QString();
    // One cycle rises from the smallest size by at most six and falls back to one above it.
    const int rise = std::min(largest - smallest, 6);
    QList<int> cycle;
    for (int n = smallest; n <= smallest + rise; ++n)
        cycle << n;
    for (int n = smallest + rise - 1; n > smallest; --n)
        cycle << n;

    const QStringList chars = Characters(e.text);
    QString out;
    int position = 0;
    // A cycle once begun is finished, past the end of the text with empty elements.
    while (position < chars.size()) {
        for (int n : cycle) {
            out += QStringLiteral("<FONT SIZE=") + kQuote + QString::number(n) + kQuote + QStringLiteral(">")
                 + chars.value(position) + QStringLiteral("</FONT>");
            ++position;
        }
    }
    return out;
}

// ---- Gradient divider ----

QString GradientDividerCheck(const GradientDivider& e)
{
    if (e.height.isEmpty() || e.steps.isEmpty())
        return QStringLiteral("All textboxes must be filled with a value");
    int steps = 0;
    if (!WholeNumber16(e.steps, steps) || steps == 0)
        return QStringLiteral("Steps must be a number from 1 to 32767");
    return QString();
}

QString GradientDividerMarkup(const GradientDivider& e)
{
    int steps = 0;
    if (!WholeNumber16(e.steps, steps) || steps == 0)
        return QString();
    // Each cell takes an equal share of the row; for example, 8 steps give 12.5 with a point.
    const QString width = PointNumber(100.0 / steps);
    QString out = QStringLiteral("<!-- Begin Gradient Divider -->") + CRLF
                + QStringLiteral("<TABLE STYLE=") + kQuote + QStringLiteral("font-size: ") + e.height
                + QStringLiteral("; fontsize: ") + e.height + kQuote
                + QStringLiteral(" CELLSPACING=0 BORDER=0 WIDTH=") + kQuote + QStringLiteral("100%") + kQuote
                + QStringLiteral(">") + CRLF
                + QStringLiteral("<TR>") + CRLF;
    for (const QString& color : GradientColors(e.color1, e.color2, steps, steps))
        out += QStringLiteral("<TD WIDTH=") + kQuote + width + QStringLiteral("%") + kQuote
             + QStringLiteral(" BGCOLOR=") + kQuote + color + kQuote + QStringLiteral(">&nbsp;</TD>") + CRLF;
    out += QStringLiteral("</TR>") + CRLF + QStringLiteral("</TABLE>") + CRLF
         + QStringLiteral("<!-- End Gradient Divider-->");
    return out;
}

// ---- Gradient text ----

QString GradientTextCheck(const GradientText& e)
{
    if (e.text.isEmpty())
        return QStringLiteral("A string of text must be specified");
    return QString();
}

QString GradientTextMarkup(const GradientText& e)
{
    const QStringList chars = Characters(e.text);
    // The divisor and the count are both the character count. For "abc" from #000000 to #FFFFFF,
    // the step is 255 / 3 = 85, giving #000000, #555555 and #AAAAAA. An empty text gives no
    // colours and no characters.
    const QStringList colors = GradientColors(e.color1, e.color2, int(chars.size()), int(chars.size()));
    QString out = QStringLiteral("<!-- Begin Gradient Text -->") + CRLF
                + QStringLiteral("<FONT SIZE=") + kQuote + e.height + kQuote + QStringLiteral(">") + CRLF;
    for (int i = 0; i < chars.size(); ++i)
        out += QStringLiteral("<FONT COLOR=") + kQuote + colors.at(i) + kQuote + QStringLiteral(">") + chars.at(i)
             + QStringLiteral("</FONT>");
    out += QStringLiteral("</FONT>") + CRLF + QStringLiteral("<!-- End Gradient Text -->") + CRLF;
    return out;
}
