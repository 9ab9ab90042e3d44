#pragma once
// What the script generators of the premade script dialog write: each a plain function of
// the values typed or chosen on its page. Values are written as typed (no trimming, no
// escaping): they are the user's own page content.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A picture that grows from one width to another as the page loads.
struct PopupImage {
    QString id = QStringLiteral("Popup1");
    QString image;                           // the picture's file name
    QString beginWidth = QStringLiteral("2"); // pixels
    QString endWidth;                        // pixels
};
inline const QString kPopupImageIncomplete = QStringLiteral("Please make sure all text boxes have a value.");
// Nothing when any of the four values is empty.
std::optional<QString> PopupImageMarkup(const PopupImage& popup);

// A VBScript that gives the page one of the colours ("#RRGGBB") at random.
QString RandomBackgroundColorMarkup(const QStringList& colours);

// A VBScript that writes one of the texts at random (empty texts count).
QString RandomTextMarkup(const QStringList& texts);

// A drop-down list of addresses with a button that goes to the chosen one.
struct LinkBoxEntry {
    QString listing; // what the visitor sees
    QString address;
};
QString LinkBoxMarkup(const QString& name, const QList<LinkBoxEntry>& entries);

// A message that scrolls through the browser's status bar.
QString ScrollingStatusBarMarkup(const QString& message);

// A picture that shows another while the mouse is over it.
QString ImageRolloverMarkup(const QString& mainImage, const QString& mouseOverImage);

// A fade of the page's background from one colour towards another as it loads.
struct ChangingBackground {
    QString colour1 = QStringLiteral("#000000"); // "#RRGGBB"
    QString colour2 = QStringLiteral("#FFFFFF");
    QString steps = QStringLiteral("20");         // as typed
};
inline const QString kChangingBackgroundBadSteps =
    QStringLiteral("The Steps box must be filled with a numberic value above 0.");
// The most steps taken. Each channel moves by its difference (at most 255) divided by the
// steps, so beyond this every step would write colour 1 again; the bound keeps a huge value
// from writing millions of lines.
inline constexpr int kChangingBackgroundMaxSteps = 255;
// The steps as a number, when the text is one (blanks around it allowed).
std::optional<double> StepsValue(const QString& steps);
// Nothing when the steps are not a number, below 1 or beyond the bound.
std::optional<QString> ChangingBackgroundMarkup(const ChangingBackground& fade);
