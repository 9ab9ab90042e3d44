#include "platform/TextFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vb {

namespace {

// Unicode characters of the bytes 0x80..0x9F.
const char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isLineChar(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

template <typename Emit>
void splitLines(const QString& text, Emit emitBreak, QString& out)
{
    const qsizetype n = text.size();
    out.reserve(n + n / 16);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!isLineChar(c)) {
            out.append(c);
            continue;
        }
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        emitBreak(out);
    }
}

} // namespace

QString ToCrLf(const QString& text)
{
    // Fast path: text already in CR LF form (the common case when saving or re-setting).
    bool clean = true;
    for (qsizetype i = 0, n = text.size(); i < n && clean; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r')
            clean = i + 1 < n && text.at(i + 1) == u'\n' && (++i, true);
        else if (isLineChar(c))
            clean = false;
    }
    if (clean)
        return text;
    QString out;
    splitLines(text, [](QString& o) { o.append(u"\r\n"); }, out);
    return out;
}

QString ToLf(const QString& text)
{
    bool clean = true;
    for (QChar c : text) {
        if (c != u'\n' && isLineChar(c)) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;
    QString out;
    splitLines(text, [](QString& o) { o.append(u'\n'); }, out);
    return out;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh1252[b - 0x80]) : QChar(b);
    }
    return out;
}

bool ToWindows1252(const QString& text, QByteArray* out)
{
    out->clear();
    out->reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out->append(char(u));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k) {
            if (kHigh1252[k] == u) {
                found = k;
                break;
            }
        }
        if (found < 0)
            return false;
        out->append(char(0x80 + found));
    }
    return true;
}

DecodedText DecodeText(const QByteArray& bytes)
{
    DecodedText r;
    QByteArray body = bytes;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        body = bytes.mid(3);
    const bool le = bytes.startsWith("\xFF\xFE"), be = bytes.startsWith("\xFE\xFF");
    QStringDecoder utf16(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text;
    if ((le || be) && bytes.size() % 2 == 0 && (text = utf16.decode(bytes.mid(2)), !utf16.hasError())) {
        r.encoding.kind = le ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    } else if (text = utf8.decode(body), !utf8.hasError()) {
        r.encoding.kind = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
    } else {
        // Not UTF-8: take every byte, BOM-like ones included, as Windows-1252.
        text = FromWindows1252(bytes);
        r.encoding.kind = TextEncoding::Windows1252;
    }
    r.encoding.lineEnds = TextEncoding::LF;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            r.encoding.lineEnds = TextEncoding::LF;
            break;
        }
        if (text.at(i) == u'\r') {
            r.encoding.lineEnds = (i + 1 < text.size() && text.at(i + 1) == u'\n')
                                      ? TextEncoding::CRLF
                                      : TextEncoding::CR;
            break;
        }
    }
    r.text = ToCrLf(text);
    return r;
}

QByteArray EncodeText(const QString& crlfText, const TextEncoding& encoding, TextEncoding* used)
{
    QString text = ToLf(crlfText);
    if (encoding.lineEnds == TextEncoding::CRLF)
        text.replace(u'\n', QLatin1String("\r\n"));
    else if (encoding.lineEnds == TextEncoding::CR)
        text.replace(u'\n', u'\r');
    TextEncoding written = encoding;
    QByteArray out;
    if (encoding.kind == TextEncoding::Windows1252 && ToWindows1252(text, &out)) {
        // done
    } else if (encoding.kind == TextEncoding::Utf16LE || encoding.kind == TextEncoding::Utf16BE) {
        QStringEncoder utf16(encoding.kind == TextEncoding::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        out = encoding.kind == TextEncoding::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        out += QByteArray(utf16.encode(text));
    } else {
        if (written.kind == TextEncoding::Windows1252)
            written.kind = TextEncoding::Utf8;
        out = text.toUtf8();
        if (written.kind == TextEncoding::Utf8Bom)
            out.prepend("\xEF\xBB\xBF");
    }
    if (used)
        *used = written;
    return out;
}

} // namespace vb
