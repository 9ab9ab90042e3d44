/*
 * Converts file bytes to and from the in-memory text, whose line ends are always CR LF. DecodeText
 * picks an encoding (UTF-16 from a byte-order mark or from where zero bytes fall, then UTF-8, else
 * Windows-1252), finds the main line-end style, flags mixed ends and binary-looking text, and then
 * converts to CR LF. EncodeText reverses this through ToLf to the recorded style and encoding.
 * StampOf and ChangedOnDisk keep size, time and a SHA-1 hash so that a touched time alone does not
 * count as a change, and ReadRegularFile reads without blocking on non-regular files.
 */
#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

// Unicode characters of the bytes 0x80..0x9F.
const char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The one set of break characters, shared by the quick checks in ToCrLf and ToLf and by
// splitLines, so all three agree on what a line end is.
bool isLineChar(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Copies text into out and calls emitBreak once per break; a CR directly followed by LF is taken
// as one break. Example: "a\r\n\rb" gives a, break, break, b, because the second CR stands alone.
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
    // A CR passes only with an LF right after it, and that LF is stepped over so it is not then
    // seen as a lone LF; any other break character forces the rewrite.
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
    // The text is already in model form only when LF is the sole break character in it, so
    // "a\r\nb" goes through splitLines and becomes "a\nb".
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
    // There is one character per byte, so the string is sized to the byte count up front and
    // filled in place; no byte can fail.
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
        // Characters outside the direct ranges are looked up in the table; the index k found
        // becomes byte 0x80 + k, so any table character survives a write and a read unchanged.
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

namespace {

// UTF-16 without a byte-order mark: text of a Latin script has a zero in most of its
// high bytes and almost none in its low bytes. Returns 1 for little endian, 2 for big
// endian, 0 for neither.
int bomlessUtf16(const QByteArray& bytes)
{
    // Only the first 64 K bytes are sampled, rounded down to an even count so every pair is
    // complete; fewer than four bytes is too little to judge.
    const qsizetype n = std::min<qsizetype>(bytes.size(), 64 * 1024) & ~qsizetype(1);
    if (n < 4)
        return 0;
    qsizetype zeroEven = 0, zeroOdd = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        zeroEven += bytes[i] == 0;
        zeroOdd += bytes[i + 1] == 0;
    }
    const qsizetype units = n / 2;
    // Little endian needs at least 70% of odd bytes zero and at most 5% of even bytes zero.
    // Example: 100 units with 80 zero odd bytes and 3 zero even bytes give 800 >= 700 and 60 <=
    // 100, so 1.
    if (zeroOdd * 10 >= units * 7 && zeroEven * 20 <= units)
        return 1;
    if (zeroEven * 10 >= units * 7 && zeroOdd * 20 <= units)
        return 2;
    return 0;
}

// Text reads as binary when it holds NUL characters, or when more than one character in
// ten (of the first 64 K) is a control character no text file uses.
bool looksBinary(const QString& text)
{
    const qsizetype n = std::min<qsizetype>(text.size(), 64 * 1024);
    qsizetype controls = 0;
    // NUL is searched for in the whole text, but controls are counted only in the first n.
    // Example: n = 100 with 11 controls gives 110 > 100, so binary; 10 controls do not. Empty text
    // is never binary.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0)
            return true;
        if (i < n && c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != 0x0C && c != 0x1B)
            ++controls;
    }
    return n > 0 && controls * 10 > n;
}

} // namespace

DecodedText DecodeText(const QByteArray& bytes)
{
    DecodedText r;
    QByteArray body = bytes;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        body = bytes.mid(3);
    // A UTF-16 mark is taken as given; without one, the guess runs only on an even byte count with
    // no UTF-8 mark, and a guessed decode starts at byte 0 because there is no mark to skip.
    bool le = bytes.startsWith("\xFF\xFE"), be = bytes.startsWith("\xFE\xFF");
    qsizetype skip = 2;
    if (!le && !be && bytes.size() % 2 == 0 && !bom) {
        const int guess = bomlessUtf16(bytes);
        le = guess == 1;
        be = guess == 2;
        skip = 0;
    }
    QStringDecoder utf16(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text;
    // UTF-16 is kept only when the byte count is even and the decode has no error; otherwise UTF-8
    // is tried on the bytes after any UTF-8 mark.
    if ((le || be) && bytes.size() % 2 == 0 && (text = utf16.decode(bytes.mid(skip)), !utf16.hasError())) {
        r.encoding.kind = le ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        r.encoding.utf16Bom = skip == 2;
    } else if (text = utf8.decode(body), !utf8.hasError()) {
        r.encoding.kind = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
    } else {
        // Not UTF-8: take every byte, BOM-like ones included, as Windows-1252.
        text = FromWindows1252(bytes);
        r.encoding.kind = TextEncoding::Windows1252;
    }
    // Count each style; the first one found wins a tie.
    qsizetype counts[3] = {0, 0, 0}; // LF, CRLF, CR
    int first = -1;
    // Only CR and LF are counted here; a CR LF counts once, and its LF is skipped so it is not
    // counted again. The indexes follow the enum order LF, CRLF, CR.
    for (qsizetype i = 0; i < text.size(); ++i) {
        int style = -1;
        if (text.at(i) == u'\n') {
            style = TextEncoding::LF;
        } else if (text.at(i) == u'\r') {
            style = (i + 1 < text.size() && text.at(i + 1) == u'\n') ? TextEncoding::CRLF : TextEncoding::CR;
            if (style == TextEncoding::CRLF)
                ++i;
        }
        if (style < 0)
            continue;
        ++counts[style];
        if (first < 0)
            first = style;
    }
    // A later style must have a strictly larger count to win, so a tie keeps the first style seen.
    // Example: "a\nb\r\nc\r\n" counts LF 1 and CRLF 2, giving CRLF; "a\nb\r\n" ties and keeps LF.
    int best = first < 0 ? int(TextEncoding::LF) : first;
    for (int style = 0; style < 3; ++style)
        if (counts[style] > counts[best])
            best = style;
    r.encoding.lineEnds = TextEncoding::LineEnds(best);
    r.mixedLineEnds = (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0) > 1;
    r.binary = looksBinary(text);
    r.text = ToCrLf(text);
    return r;
}

DiskStamp StampOf(const QString& path)
{
    DiskStamp s;
    const QFileInfo info(path);
    s.exists = info.exists();
    if (s.exists) {
        s.size = info.size();
        s.modified = info.lastModified();
    }
    return s;
}

DiskStamp StampOf(const QString& path, const QByteArray& content)
{
    DiskStamp s = StampOf(path);
    s.hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1);
    return s;
}

bool ChangedOnDisk(const QString& path, const DiskStamp& stamp)
{
    // The cheapest checks run first. A file that appears or vanishes has changed, and two missing
    // files are equal. A matching size and time count as unchanged without a read. Only an equal
    // size with a new time and a known hash leads to reading and hashing, and a failed read counts
    // as a change.
    const DiskStamp now = StampOf(path);
    if (now.exists != stamp.exists)
        return true;
    if (!now.exists)
        return false;
    if (now.size == stamp.size && now.modified == stamp.modified)
        return false;
    if (now.size != stamp.size || stamp.hash.isEmpty())
        return true;
    // Same size, new time: compare what it holds.
    QByteArray bytes;
    QString error;
    if (!ReadRegularFile(path, &bytes, &error))
        return true;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1) != stamp.hash;
}

bool ReadRegularFile(const QString& path, QByteArray* bytes, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Opened without blocking, so a FIFO with no writer cannot hang the program; what is
    // opened is then checked to be a regular file.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return fail(folder ? QStringLiteral("It is a folder, not a file.")
                           : QStringLiteral("It is not a regular file (a device, pipe or socket)."));
    }
    // Blocking mode is restored for the real read once the file is known to be regular; a failing
    // fcntl is ignored.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(f.errorString());
    }
    *bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    return true;
}

QByteArray EncodeText(const QString& crlfText, const TextEncoding& encoding, TextEncoding* used)
{
    // Every break, Unicode separators included, first becomes a single LF and is then widened to
    // the target style. Example: with style CR, "a\r\nb" becomes "a\nb" and then "a\rb".
    QString text = ToLf(crlfText);
    if (encoding.lineEnds == TextEncoding::CRLF)
        text.replace(u'\n', QLatin1String("\r\n"));
    else if (encoding.lineEnds == TextEncoding::CR)
        text.replace(u'\n', u'\r');
    TextEncoding written = encoding;
    QByteArray out;
    // When ToWindows1252 fails, control falls to the last branch, which replaces the partial bytes
    // with UTF-8 and reports Utf8 through *used.
    if (encoding.kind == TextEncoding::Windows1252 && ToWindows1252(text, &out)) {
        // done
    } else if (encoding.kind == TextEncoding::Utf16LE || encoding.kind == TextEncoding::Utf16BE) {
        QStringEncoder utf16(encoding.kind == TextEncoding::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        if (encoding.utf16Bom)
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
