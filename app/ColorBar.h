#pragma once
// The colour bar under the main tool bar: a strip of colour swatches painted once into a
// kept image, and the "Other" button that opens the colour chooser. A click hands the
// colour, as "#RRGGBB", to whoever types it into the active document.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

class QToolButton;

// Twips per screen pixel, as everywhere in the program.
inline constexpr int kTwipsPerPixel = 15;

// The colours of swatch slots 2 to 79, left to right (slots 0 and 1 stay empty).
std::vector<QColor> ColorBarSwatchColors();

class ColorBar : public QWidget {
    Q_OBJECT
public:
    explicit ColorBar(QWidget* parent = nullptr);

    // Paints the swatches into the kept drawing and releases "Other".
    void paintSwatches();
    // The colour of the kept drawing at a point in twips (the background outside swatches).
    QColor colorAt(double xTwips, double yTwips) const;

    // The bar's mouse-button handler, X and Y in twips; any button counts.
    void Picture14_MouseDown(int button, int shift, double x, double y);
    // "Other": asks for a colour, starting from the last one chosen in this run.
    void clrbutton_Click();

    QToolButton* clrbutton = nullptr;

signals:
    // A colour was picked, as markup text.
    void colorChosen(const QString& htmlHex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void releaseOther();

    QImage m_drawing;      // the retained drawing, one pixel per 15 twips
    QColor m_background;
    QColor m_lastChosen = Qt::black;
};
