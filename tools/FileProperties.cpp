/*
 * Turns a file's facts into what the properties dialog shows. It maps ownership and name onto the
 * four attributes and words them as text. It also decides which files are previewed or played and
 * how far a picture can scroll.
 */
#include "tools/FileProperties.h"

#include <QFileInfo>
#include <algorithm>

FileAttributes ReadFileAttributes(const QFileInfo& info)
{
    FileAttributes a;
    // A mark on the file, as the read-only attribute is, not what this user may do.
    a.readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    a.hidden = info.fileName().startsWith(QLatin1Char('.'));
    a.system = !info.isFile();
    return a;
}

QString AttributesText(const FileAttributes& a)
{
    QString text;
    if (!a.readOnly && !a.hidden && !a.system && !a.archive)
        text += QStringLiteral(", Normal ");
    if (a.archive)
        text += QStringLiteral(", Archive ");
    if (a.hidden)
        text += QStringLiteral(", Hidden ");
    if (a.system)
        text += QStringLiteral(", System File ");
    // mid(2) removes the ", " in front of the first part, while each part keeps its trailing
    // space. Hidden alone becomes "Hidden ", and nothing set at all becomes "Normal ".
    return text.mid(2);
}

QString SizeText(qint64 bytes)
{
    return QString::number(bytes) + QStringLiteral(" Bytes");
}

bool IsWebImage(const QString& name)
{
    for (const char* type : {".jpg", ".bmp", ".gif"})
        if (name.contains(QLatin1String(type), Qt::CaseInsensitive))
            return true;
    return false;
}

bool IsPlayableMedia(const QString& path)
{
    // Only the last four characters count, so "a.MiD" plays but "a.mid.txt" does not.
    const QString end = path.right(4).toUpper();
    return end == QLatin1String(".MID") || end == QLatin1String(".WAV") || end == QLatin1String(".AVI");
}

int ScrollRange(int pictureTwips, int viewportTwips)
{
    // A picture 6000 twips wide in the 4935-twip viewport gives 1065. A picture narrower than the
    // viewport gives 0, so it cannot scroll.
    return std::max(0, pictureTwips - viewportTwips);
}
