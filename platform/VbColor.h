#pragma once
// Colours as stored in the settings and passed between windows: 24-bit integers in
// blue-green-red order (red in the low byte), as decimal text in the settings.
#include <QColor>

namespace vb {

inline QColor FromVbColor(long long bgr)
{
    const auto v = static_cast<unsigned long long>(bgr) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline long long ToVbColor(const QColor& c)
{
    return (static_cast<long long>(c.blue()) << 16) | (c.green() << 8) | c.red();
}

inline long long RGB(int r, int g, int b)
{
    return (static_cast<long long>(b & 0xFF) << 16) | ((g & 0xFF) << 8) | (r & 0xFF);
}

} // namespace vb
