#pragma once
// The whole content of a rich-text box (text, character and paragraph formats) as a value.
//
// The content is kept in pieces whose text and format runs are implicitly shared, so copies
// are cheap and a box hands out the unchanged pieces of its previous content again: many
// snapshots of one large document hold its text once plus the pieces that changed.
//
// String form (RichContent::toString / fromString), one line of fields separated by U+001E:
//   "VBRT1" RS styles RS paragraphs RS runs RS text
//   styles     : character styles separated by U+001F, each "flags;rrggbb;size;family"
//                flags: hex bits 1 bold, 2 italic, 4 underline, 8 strike-through,
//                       16 colour set, 32 size set, 64 family set
//                size: points, decimal; family: the font name as is
//   paragraphs : paragraph runs, numbers packed as below: (line count, flags) pairs,
//                flags 1 centred, 2 bullet
//   runs       : character runs over the text, (length, style index) pairs packed as below
//   text       : the text, each line end a single LF
// Numbers are packed in base 16384: digits before the last are U+8000 + digit, the last digit
// is U+4000 + digit, so the form never holds surrogates and survives any Unicode encoding.
#include <QList>
#include <QRgb>
#include <QString>
#include <QTextCharFormat>

namespace vb {

struct CharStyle {
    enum Flags { Bold = 1, Italic = 2, Underline = 4, Strike = 8, HasColor = 16, HasSize = 32, HasFamily = 64 };
    int flags = 0;
    QRgb color = 0;
    double size = 0;
    QString family;
    bool operator==(const CharStyle&) const = default;

    static CharStyle fromFormat(const QTextCharFormat& f);
    QTextCharFormat toFormat() const;
};
size_t qHash(const CharStyle& s, size_t seed = 0);

struct ParagraphStyle {
    enum Flags { Centered = 1, Bullet = 2 };
};

// A stretch of the text with its format runs (length, style index), lengths adding up to
// the text's length.
struct RichPiece {
    QString text;        // line ends as '\n'
    QList<int> runs;     // flattened (length, style) pairs
};

class RichContent {
public:
    static constexpr int kPieceSize = 16384; // characters per piece, as a box keeps them

    QList<CharStyle> styles;      // indexed by the runs
    QList<RichPiece> pieces;      // in text order
    QList<int> paragraphs;        // flattened (line count, paragraph flags) pairs

    bool isEmpty() const;         // no text at all
    qsizetype length() const;     // characters, line ends counting one
    QString plainText() const;    // line ends as '\n'

    QString toString() const;
    // Returns false (and leaves *out empty) when the text is not in the string form.
    static bool fromString(const QString& s, RichContent* out);
    // A plain piece of text in one style (line ends of any kind).
    static RichContent fromPlainText(const QString& text, const CharStyle& style = {});
};

} // namespace vb
