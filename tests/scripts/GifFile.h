#pragma once
// Writes GIF pictures for tests (Qt reads GIF but does not write it).
#include <QByteArray>
#include <QFile>
#include <QString>

namespace vbtest {

// A one-colour GIF of the size given. Its picture data restarts the code table every two
// pixels, so every code stays three bits wide.
inline bool WriteGif(const QString& path, int width, int height)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char((v >> 8) & 0xFF));
    };
    word(width);
    word(height);
    gif.append(char(0x80)); // a colour table of two colours
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray("\x00\x00\xFF\xFF\xFF\xFF", 6));
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    gif.append(char(2)); // minimum code size: clear is 4, end is 5

    QByteArray data;
    unsigned bits = 0;
    int count = 0;
    const auto put = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (long long pixel = 0; pixel < static_cast<long long>(width) * height; ++pixel) {
        if (pixel % 2 == 0)
            put(4);
        put(0);
    }
    put(5);
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(';');

    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(gif) == gif.size();
}

} // namespace vbtest
