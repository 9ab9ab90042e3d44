#pragma once
// Reading and writing fixture files in tests.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace vbtest {

// The file's bytes, or "<unreadable>" so a comparison fails visibly.
inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline QString ReadUtf8(const QString& path)
{
    return QString::fromUtf8(ReadBytes(path));
}

// Writes the bytes, replacing the file; returns the path (false-y empty on failure).
inline QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace vbtest
