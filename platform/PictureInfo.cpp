#include "platform/PictureInfo.h"

#include <QImageReader>

namespace vb {

std::optional<QSize> PictureSize(const QString& path)
{
    // The header tells the size; the picture itself is never decoded.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    return size;
}

} // namespace vb
