/*
 * Draws a row of 78 colour swatches into an offscreen image once, and answers each click by
 * reading the pixel under the mouse back from that image. The colour sent is therefore whatever
 * was painted there, including the background around the swatches. Mouse positions are turned into
 * twips on the way in and floored back to pixels by px. The "Other" button asks the colour chooser
 * instead and remembers the pick. Both paths emit colorChosen with the colour as markup text.
 */
#include "app/ColorBar.h"

#include "platform/Universal.h"
#include "platform/VbMouse.h"
#include "platform/Dialogs.h"
#include "platform/VbColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <cmath>

namespace {

// 105 twips is 7 pixels per slot, so slot 2 starts at pixel 14.
constexpr int kSlotTwips = 105;
constexpr int kSwatchTop = 30, kSwatchBottom = 240;
constexpr int kBarHeightTwips = 300;
constexpr int kFirstSlot = 2;
constexpr int kClickLimit = 8370;    // right of this, clicks are ignored
constexpr int kOtherLeft = 8400, kOtherWidth = 855;

// Halves go to the even neighbour.
int roundHalfEven(double v)
{
    // This uses the default to-nearest rounding mode: 22.5 gives 22, and 67.5 gives 68.
    return static_cast<int>(std::nearbyint(v));
}

int px(double twips)
{
    return static_cast<int>(std::floor(twips / kTwipsPerPixel));
}

} // namespace

std::vector<QColor> ColorBarSwatchColors()
{
    std::vector<QColor> colors;
    const auto ramp = [&](int start, auto make) {
        // Steps of 45 starting from 45 give five shades (45 to 225); starting from 15 or from 0
        // they give six. The thirteen five-shade ramps, the two six-shade ones and white make 78
        // colours.
        for (int i = start; i <= 255; i += 45)
            colors.push_back(make(i));
    };
    ramp(45, [](int i) { return QColor(i, 0, 0); });
    ramp(45, [](int i) { return QColor(255, i, i); });
    ramp(45, [](int i) { return QColor(0, i, 0); });
    ramp(15, [](int i) { return QColor(i, 255, i); });
    ramp(45, [](int i) { return QColor(0, 0, i); });
    ramp(45, [](int i) { return QColor(i, i, 255); });
    ramp(45, [](int i) { return QColor(i, i, 0); });
    ramp(45, [](int i) { return QColor(255, 255, i); });
    ramp(45, [](int i) { return QColor(i, roundHalfEven(i * 0.5), 0); });
    ramp(45, [](int i) { return QColor(255, roundHalfEven(125 + i * 0.5), i); });
    ramp(45, [](int i) { return QColor(i, 0, i); });
    ramp(45, [](int i) { return QColor(255, i, 255); });
    ramp(45, [](int i) { return QColor(0, i, i); });
    ramp(45, [](int i) { return QColor(i, 255, 255); });
    ramp(0, [](int i) { return QColor(i, i, i); });
    colors.push_back(QColor(255, 255, 255));
    return colors;
}

ColorBar::ColorBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture14"));
    setFixedHeight(kBarHeightTwips / kTwipsPerPixel);
    m_background = palette().color(QPalette::Window);

    clrbutton = new QToolButton(this);
    clrbutton->setObjectName(QStringLiteral("clrbutton"));
    clrbutton->setText(QStringLiteral("Other"));
    clrbutton->setToolTip(QStringLiteral("Opens a Color Chooser Dialog Box."));
    clrbutton->setGeometry(kOtherLeft / kTwipsPerPixel, 0, kOtherWidth / kTwipsPerPixel,
                           kBarHeightTwips / kTwipsPerPixel);
    connect(clrbutton, &QToolButton::clicked, this, &ColorBar::clrbutton_Click);

    // Until painted, the kept drawing is the bare background.
    m_drawing = QImage(kOtherLeft / kTwipsPerPixel + 1, kBarHeightTwips / kTwipsPerPixel,
                       QImage::Format_RGB32);
    // The image is 561 by 20 pixels, so the last slot, 79, whose fill ends at pixel 560, still
    // fits.
    m_drawing.fill(m_background);
}

void ColorBar::paintSwatches()
{
    QPainter p(&m_drawing);
    int slot = kFirstSlot;
    for (const QColor& c : ColorBarSwatchColors()) {
        // Filled edge included, so each swatch reaches the next one's left edge.
        const QPoint from(px(kSlotTwips * slot), px(kSwatchTop));
        // Slot 2 fills pixels 14 to 21 across and 2 to 16 down; a QRect built from two points
        // includes both corners.
        const QPoint to(px(kSlotTwips * (slot + 1)), px(kSwatchBottom));
        p.fillRect(QRect(from, to), c);
        ++slot;
    }
    p.end();
    releaseOther();
    update();
}

QColor ColorBar::colorAt(double xTwips, double yTwips) const
{
    const QPoint at(px(xTwips), px(yTwips));
    // Points beyond the image, such as the area under Other, read as the background.
    if (!m_drawing.rect().contains(at))
        return m_background;
    return m_drawing.pixelColor(at);
}

void ColorBar::Picture14_MouseDown(int /*button*/, int /*shift*/, double x, double y)
{
    // 8370 twips is pixel 558, inside the last swatch; clicks further right are dropped.
    if (x > kClickLimit)
        return;
    emit colorChosen(ColorToHtmlHex(vb::ToVbColor(colorAt(x, y))));
}

void ColorBar::clrbutton_Click()
{
    const std::optional<QColor> chosen = vb::dialogs().chooseColor(m_lastChosen);
    // The button is released before the cancel check, so a cancelled dialog also leaves it up.
    releaseOther();
    if (!chosen || !chosen->isValid())
        return;
    m_lastChosen = *chosen;
    emit colorChosen(ColorToHtmlHex(vb::ToVbColor(*chosen)));
}

void ColorBar::releaseOther()
{
    clrbutton->setDown(false);
}

void ColorBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    p.drawImage(0, 0, m_drawing);
}

void ColorBar::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    Picture14_MouseDown(VbMouseButton(event->button()), VbShift(event->modifiers()),
                        pos.x() * kTwipsPerPixel, pos.y() * kTwipsPerPixel);
}
