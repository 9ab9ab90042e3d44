#include "platform/PictureSize.h"

#include <QImage>
#include <QImageReader>

std::optional<QSize> PictureSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        return size;
    // A format that keeps its size nowhere but in the picture itself.
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.size();
}

bool WantsPictureSize(const QString& name)
{
    return QStringLiteral("GIF,JPG,BMP").contains(name.right(3).toUpper());
}
