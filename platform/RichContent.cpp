/*
 * Keeps styled text as a style table, paragraph numbers and pieces of text whose runs pair a
 * length with a style index, and turns it into one string and back. toString writes the tag VBRT1,
 * then four fields split by kRS: the used styles separated by kUS, the packed paragraph numbers,
 * the packed run pairs and, last, the raw text. fromString checks every field and rebuilds the
 * content as a single piece. fromPlainText builds one-style content cut into kPieceSize pieces,
 * and CharStyle converts to and from QTextCharFormat, keeping only what a format actually sets.
 */
#include "platform/RichContent.h"

#include "platform/TextFile.h"

#include <QBrush>
#include <QHash>

namespace vb {

namespace {

constexpr QChar kRS(0x1E);
constexpr QChar kUS(0x1F);
constexpr int kBase = 0x4000;

// Writes digits in base 0x4000, one code unit each: leading digits are offset by 0x8000 and the
// last by 0x4000, so a reader knows where a number ends. For example, 5 becomes 0x4005; 16385 has
// the digits 1 and 1 and becomes 0x8001 then 0x4001. A negative value is packed as its unsigned
// bit pattern, which takes three units.
void packNumber(QString& out, int v)
{
    unsigned u = unsigned(v);
    char16_t digits[4];
    int n = 0;
    do {
        digits[n++] = char16_t(u % kBase);
        u /= kBase;
    } while (u);
    while (n > 1)
        out.append(QChar(char16_t(0x8000 + digits[--n])));
    out.append(QChar(char16_t(0x4000 + digits[0])));
}

// Appends each number it decodes; it fails on any unit outside the two digit ranges, or when the
// input ends straight after a leading digit. Empty input succeeds and appends nothing.
bool unpackNumbers(QStringView s, QList<int>* out)
{
    unsigned acc = 0;
    bool open = false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0x8000 && u < 0x8000 + kBase) {
            acc = acc * kBase + (u - 0x8000);
            open = true;
        } else if (u >= 0x4000 && u < 0x4000 + kBase) {
            out->append(int(acc * kBase + (u - 0x4000)));
            acc = 0;
            open = false;
        } else {
            return false;
        }
    }
    return !open;
}

} // namespace

size_t qHash(const CharStyle& s, size_t seed)
{
    return ::qHash(s.family, seed) ^ (size_t(s.flags) * 31 + s.color) ^ ::qHash(s.size, seed);
}

CharStyle CharStyle::fromFormat(const QTextCharFormat& f)
{
    CharStyle s;
    if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        s.flags |= HasColor;
        // The alpha bits are masked off, leaving 24 colour bits; toFormat puts full opacity back.
        s.color = f.foreground().color().rgb() & 0xFFFFFF;
    }
    if (f.hasProperty(QTextFormat::FontPointSize)) {
        s.flags |= HasSize;
        s.size = f.fontPointSize();
    }
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList fam = f.property(QTextFormat::FontFamilies).toStringList();
        if (!fam.isEmpty()) {
            s.flags |= HasFamily;
            s.family = fam.first();
        }
    }
    // Bold is recorded only when a weight is set and reaches Bold; lighter weights are dropped.
    if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::Bold)
        s.flags |= Bold;
    if (f.fontItalic())
        s.flags |= Italic;
    if (f.fontUnderline())
        s.flags |= Underline;
    if (f.fontStrikeOut())
        s.flags |= Strike;
    return s;
}

QTextCharFormat CharStyle::toFormat() const
{
    QTextCharFormat f;
    if (flags & HasColor)
        f.setForeground(QColor::fromRgb(color | 0xFF000000u));
    if (flags & HasSize)
        f.setFontPointSize(size);
    if (flags & HasFamily)
        f.setFontFamilies(QStringList{family});
    if (flags & Bold)
        f.setFontWeight(QFont::Bold);
    if (flags & Italic)
        f.setFontItalic(true);
    if (flags & Underline)
        f.setFontUnderline(true);
    if (flags & Strike)
        f.setFontStrikeOut(true);
    return f;
}

bool RichContent::isEmpty() const
{
    for (const RichPiece& p : pieces)
        if (!p.text.isEmpty())
            return false;
    return true;
}

qsizetype RichContent::length() const
{
    qsizetype n = 0;
    for (const RichPiece& p : pieces)
        n += p.text.size();
    return n;
}

QString RichContent::plainText() const
{
    // A single piece is returned as it is, without building a new string.
    if (pieces.size() == 1)
        return pieces.first().text;
    QString t;
    t.reserve(length());
    for (const RichPiece& p : pieces)
        t += p.text;
    return t;
}

QString RichContent::toString() const
{
    // Only the styles the runs use are written, renumbered in table order, so the string
    // depends on the content alone and not on which styles a box happened to see before.
    QList<int> remap(styles.size(), -1);
    // Runs are (length, style) pairs, so odd indices hold styles. For example, three styles with
    // runs using 0 and 2 give the remap [0, -1, 1].
    for (const RichPiece& p : pieces)
        for (qsizetype i = 1; i < p.runs.size(); i += 2)
            if (p.runs[i] >= 0 && p.runs[i] < remap.size())
                remap[p.runs[i]] = 0;
    int used = 0;
    for (int& r : remap)
        if (r == 0)
            r = used++;

    QString out;
    out.reserve(length() + 64);
    out += u"VBRT1";
    out += kRS;
    bool firstStyle = true;
    for (qsizetype i = 0; i < styles.size(); ++i) {
        if (remap[i] < 0)
            continue;
        const CharStyle& s = styles[i];
        if (!firstStyle)
            out += kUS;
        firstStyle = false;
        // The flags are written in hex, the colour as six hex digits, the size in decimal and the
        // family last, so fromString takes everything after the third ';' as the family.
        out += QString::number(s.flags, 16) + u';' + QString::number(s.color, 16).rightJustified(6, u'0')
               + u';' + QString::number(s.size) + u';' + s.family;
    }
    out += kRS;
    for (int v : paragraphs)
        packNumber(out, v);
    out += kRS;
    // Runs of neighbouring pieces are written as one list; a run split by a piece edge is
    // joined again so the string does not depend on where the pieces happened to end.
    int pendingLen = 0, pendingStyle = -1;
    for (const RichPiece& p : pieces) {
        for (qsizetype i = 0; i + 1 < p.runs.size(); i += 2) {
            // A style index outside the remap list maps to 0.
            const int style = remap.value(p.runs[i + 1], 0);
            // For example, pieces with the runs [3, 0] and [2, 0] produce the single pair 5, 0. A
            // pending run of length zero is dropped, because only a positive length is written.
            if (style == pendingStyle) {
                pendingLen += p.runs[i];
                continue;
            }
            if (pendingLen > 0) {
                packNumber(out, pendingLen);
                packNumber(out, pendingStyle);
            }
            pendingLen = p.runs[i];
            pendingStyle = style;
        }
    }
    if (pendingLen > 0) {
        packNumber(out, pendingLen);
        packNumber(out, pendingStyle);
    }
    out += kRS;
    for (const RichPiece& p : pieces)
        out += p.text;
    return out;
}

bool RichContent::fromString(const QString& s, RichContent* out)
{
    *out = RichContent();
    if (!s.startsWith(u"VBRT1"))
        return false;
    // The text is the last field and may itself hold any character, so split only four times.
    qsizetype fieldStart[5];
    // Position 5 is just past the tag, where toString puts the first separator.
    fieldStart[0] = 5;
    qsizetype at = 5;
    for (int k = 0; k < 4; ++k) {
        at = s.indexOf(kRS, at);
        if (at < 0)
            return false;
        fieldStart[k + 1] = ++at;
    }
    RichContent r;
    // Each field ends one unit before the next field's start, at its separator.
    const QStringView styles = QStringView(s).mid(fieldStart[1], fieldStart[2] - fieldStart[1] - 1);
    if (!styles.isEmpty()) {
        for (QStringView item : styles.split(kUS)) {
            const qsizetype a = item.indexOf(u';');
            const qsizetype b = a < 0 ? -1 : item.indexOf(u';', a + 1);
            const qsizetype c = b < 0 ? -1 : item.indexOf(u';', b + 1);
            // An entry with fewer than three ';' is rejected.
            if (c < 0)
                return false;
            CharStyle st;
            bool ok1 = false, ok2 = false, ok3 = false;
            st.flags = item.left(a).toInt(&ok1, 16);
            st.color = item.mid(a + 1, b - a - 1).toUInt(&ok2, 16);
            st.size = item.mid(b + 1, c - b - 1).toDouble(&ok3);
            st.family = item.mid(c + 1).toString();
            if (!ok1 || !ok2 || !ok3)
                return false;
            r.styles.append(st);
        }
    }
    if (!unpackNumbers(QStringView(s).mid(fieldStart[2], fieldStart[3] - fieldStart[2] - 1), &r.paragraphs))
        return false;
    RichPiece piece;
    if (!unpackNumbers(QStringView(s).mid(fieldStart[3], fieldStart[4] - fieldStart[3] - 1), &piece.runs))
        return false;
    // All the text goes into one piece, however many pieces it was written from.
    piece.text = s.mid(fieldStart[4]);
    qsizetype total = 0;
    // Runs and paragraphs must both come in whole pairs.
    if (piece.runs.size() % 2 || r.paragraphs.size() % 2)
        return false;
    for (qsizetype i = 0; i < piece.runs.size(); i += 2) {
        if (piece.runs[i + 1] < 0 || piece.runs[i + 1] >= r.styles.size())
            return false;
        total += piece.runs[i];
    }
    // The run lengths must add up to exactly the text's length.
    if (total != piece.text.size())
        return false;
    r.pieces.append(piece);
    *out = r;
    return true;
}

RichContent RichContent::fromPlainText(const QString& text, const CharStyle& style)
{
    RichContent r;
    r.styles.append(style);
    const QString all = ToLf(text);
    // In pieces of the size a box keeps, so that a box showing it can share them at once.
    for (qsizetype at = 0; at < all.size() || r.pieces.isEmpty(); at += kPieceSize) {
        RichPiece p;
        // Text that fits in one piece is used whole instead of being copied out through mid.
        p.text = all.size() <= kPieceSize ? all : all.mid(at, kPieceSize);
        if (!p.text.isEmpty())
            p.runs = {int(p.text.size()), 0};
        r.pieces.append(p);
    }
    return r;
}

} // namespace vb
