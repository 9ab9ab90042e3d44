#pragma once
// The MARQUEE of the Marquees dialog, between its two comment lines and, when a font is
// chosen, inside a FONT element.
#include <QString>

struct Marquee {
    // Text attributes
    QString fontFace, fontSize, fontColor, bgColor, transparency;
    QString message;
    // Movement
    QString behavior, direction, loop, scrollAmount, scrollDelay;
    // Size and placement
    QString align, vspace, width, height, hspace;
};

QString MarqueeMarkup(const Marquee& marquee);
