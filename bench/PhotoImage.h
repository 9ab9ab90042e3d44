#pragma once
// A picture of random shapes: compressed as JPEG it has a photograph's file size rather than
// a flat colour's, so reading it costs what reading a real photograph costs. Deterministic.
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace bench {

inline QImage PhotoImage(int width, int height, int shapes, int minSize, int maxSize, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    QRandomGenerator rng(seed);
    for (int i = 0; i < shapes; ++i) {
        p.setBrush(QColor::fromRgb(rng.generate() & 0xFFFFFF));
        p.drawEllipse(rng.bounded(width), rng.bounded(height), rng.bounded(minSize, maxSize),
                      rng.bounded(minSize, maxSize));
    }
    return image;
}

} // namespace bench
