#pragma once
// Reading and writing plain-text documents: byte encodings and line-end styles.
//
// In memory a document's text always has CR LF line ends. On disk it keeps whatever it was
// read with, so saving an unchanged document writes back the same bytes.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vb {

// How a file was read, so it can be written back the same way.
struct TextEncoding {
    enum Kind { Utf8, Utf8Bom, Windows1252, Utf16LE, Utf16BE } kind = Utf8;
    enum LineEnds { LF, CRLF, CR } lineEnds = LF;
    bool utf16Bom = true; // UTF-16 read without its byte-order mark is written back without it
    bool operator==(const TextEncoding&) const = default;
};

struct DecodedText {
    QString text;          // CR LF line ends
    TextEncoding encoding; // what the bytes were
    // More than one line-end style was found; saving writes them all in the style of the
    // majority (encoding.lineEnds).
    bool mixedLineEnds = false;
    // The bytes do not look like text (NUL bytes outside UTF-16, or mostly control
    // characters): reading them as text and saving changes the file.
    bool binary = false;
};

// Any mix of CR LF, lone LF, lone CR (and the Unicode line/paragraph separators) becomes CR LF.
QString ToCrLf(const QString& text);
// Line ends as the document model keeps them: each becomes a single '\n'.
QString ToLf(const QString& text);

// Valid UTF-8 (a leading BOM is noted and removed) is read as UTF-8; text that starts with a
// UTF-16 BOM, or whose zero bytes stand where UTF-16 text of a Latin script has them, as
// UTF-16; anything else as Windows-1252, which maps every byte to a character, so nothing
// is dropped. The line-end style is the one most lines end with (the first one found on a
// tie); text without line ends counts as LF.
DecodedText DecodeText(const QByteArray& bytes);

// What is known of a file on disk, to notice that something else changed it.
struct DiskStamp {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash; // of the content, when known
    bool operator==(const DiskStamp&) const = default;
};
DiskStamp StampOf(const QString& path);
DiskStamp StampOf(const QString& path, const QByteArray& content);
// True when the file now differs from what the stamp recorded (a file that merely had its
// time touched, with the same content, has not changed).
bool ChangedOnDisk(const QString& path, const DiskStamp& stamp);

// Reads a whole regular file. A folder, a FIFO or a device is refused at once (never
// blocking), as is a file that cannot be read; *error then says why.
bool ReadRegularFile(const QString& path, QByteArray* bytes, QString* error);

// Writes CR LF text back in the given encoding and line-end style. When the text holds a
// character that Windows-1252 cannot carry, UTF-8 is written instead (never a '?'), and
// *used (when given) tells what was written.
QByteArray EncodeText(const QString& crlfText, const TextEncoding& encoding,
                      TextEncoding* used = nullptr);

// Windows-1252, all 256 byte values: 0x80-0x9F map to their typographic characters; the five
// unassigned ones map to the C1 control of the same value so they survive a round trip.
QString FromWindows1252(const QByteArray& bytes);
// Returns false (and leaves *out partly filled) when a character has no Windows-1252 byte.
bool ToWindows1252(const QString& text, QByteArray* out);

} // namespace vb
