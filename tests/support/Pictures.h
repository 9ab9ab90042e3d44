#pragma once
// Picture files for tests. Qt reads GIF but does not write it, so GIFs are put together here.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace vbtest {

// A GIF of one colour. Every pixel's code follows a clear code, so all codes stay three
// bits wide and no compression table is needed.
inline QByteArray GifBytes(int width, int height)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int v) { gif.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    word(width);
    word(height);
    gif.append(char(0x80)).append(char(0)).append(char(0)); // a global table of two colours
    gif.append("\xFF\x00\x00\x00\x00\xFF", 6);
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    gif.append(char(2)); // minimum code size
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (long long i = 0; i < static_cast<long long>(width) * height; ++i) {
        put(4); // clear
        put(0);
    }
    put(5); // end
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0)).append(';');
    return gif;
}

// The one-colour picture that Qt writes in other formats.
inline QImage OneColourImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

// A one-colour picture of the size in a format Qt writes ("BMP", "JPG", "PNG"...).
inline QByteArray ImageBytes(int width, int height, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(OneColourImage(width, height).save(&buffer, format));
    return bytes;
}

// Writes a picture of the size in the format given ("gif" is put together here, every
// other one written by Qt); false when it could not be written.
inline bool WritePicture(const QString& path, int width, int height, const char* format)
{
    if (qstrcmp(format, "gif") != 0)
        return OneColourImage(width, height).save(path, format);
    const QByteArray bytes = GifBytes(width, height);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline bool WriteGif(const QString& path, int width, int height)
{
    return WritePicture(path, width, height, "gif");
}

} // namespace vbtest
