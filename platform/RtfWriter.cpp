/*
 * Turns RichContent into RTF bytes in two passes over its pieces. The first pass gathers the font
 * families and colours the styles use, and the header writes them as tables. The second pass walks
 * each run's text, starting a paragraph at each newline and writing a format group only when the
 * style changes. startParagraph reads per-line flags expanded from content.paragraphs.
 */
#include "platform/RtfWriter.h"

#include "platform/TextFile.h"

#include <QMap>

namespace vb {

namespace {

void appendText(QByteArray& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else {
            QByteArray one;
            if (ToWindows1252(QString(c), &one) && u >= 0x80) {
                out += "\\'" + one.toHex();
            } else {
                // Signed 16-bit code, then the one fallback character \uc1 announces.
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
}

} // namespace

QByteArray WriteRtf(const RichContent& content)
{
    // Tables of the fonts and colours the runs use.
    QMap<QString, int> fonts;
    QList<QRgb> colours;
    auto colourIndex = [&](QRgb c) {
        qsizetype i = colours.indexOf(c);
        if (i < 0) {
            colours.append(c);
            i = colours.size() - 1;
        }
        return int(i) + 1; // entry 0 is the automatic colour
    };
    for (const RichPiece& p : content.pieces) {
        // runs holds length, style pairs, so the style indices sit at the odd positions.
        for (qsizetype i = 1; i < p.runs.size(); i += 2) {
            const CharStyle s = content.styles.value(p.runs[i]);
            // fonts.size() at insertion gives the next number, so fonts are numbered in order of
            // first use even though the QMap iterates by name; byIndex below restores that order.
            if ((s.flags & CharStyle::HasFamily) && !fonts.contains(s.family))
                fonts.insert(s.family, int(fonts.size()));
            if (s.flags & CharStyle::HasColor)
                colourIndex(s.color);
        }
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    if (!fonts.isEmpty()) {
        QList<QString> byIndex(fonts.size());
        for (auto it = fonts.constBegin(); it != fonts.constEnd(); ++it)
            byIndex[it.value()] = it.key();
        out += "{\\fonttbl";
        for (qsizetype i = 0; i < byIndex.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil ";
            appendText(out, byIndex[i]);
            out += ";}";
        }
        out += "}";
    }
    if (!colours.isEmpty()) {
        // The empty entry before the first ';' is colour 0, which is why colourIndex adds one.
        out += "\r\n{\\colortbl ;";
        for (QRgb c : colours)
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue"
                   + QByteArray::number(qBlue(c)) + ";";
        out += "}";
    }
    out += "\r\n";

    // Paragraph flags line by line.
    QList<int> lineFlags;
    // paragraphs holds line count, flags pairs: {2, Centered, 1, 0} expands to Centered, Centered,
    // 0. Lines past the list get 0 from value(line, 0).
    for (qsizetype i = 0; i + 1 < content.paragraphs.size(); i += 2)
        for (int k = 0; k < content.paragraphs[i]; ++k)
            lineFlags.append(content.paragraphs[i + 1]);
    int line = 0;
    auto startParagraph = [&] {
        const int flags = lineFlags.value(line, 0);
        out += "\\pard";
        if (flags & ParagraphStyle::Centered)
            out += "\\qc";
        // \pntext carries the bullet as plain text and the \* group defines it; \fi-200\li200
        // gives the hanging indent.
        if (flags & ParagraphStyle::Bullet)
            out += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent200{\\pntxtb\\'b7}}\\fi-200\\li200";
        out += ' ';
    };
    startParagraph();
    int current = -1;
    for (const RichPiece& p : content.pieces) {
        qsizetype at = 0;
        for (qsizetype i = 0; i + 1 < p.runs.size(); i += 2) {
            const int len = p.runs[i], style = p.runs[i + 1];
            const QStringView run = QStringView(p.text).mid(at, len);
            at += len;
            qsizetype from = 0;
            // The <= lets a run ending in a newline reach an empty last part, which writes nothing
            // and stops at nl < 0.
            while (from <= run.size()) {
                const qsizetype nl = run.indexOf(u'\n', from);
                const QStringView part = run.mid(from, (nl < 0 ? run.size() : nl) - from);
                if (!part.isEmpty()) {
                    // current starts at -1, so the first text always opens with \plain, clearing
                    // earlier formats so that what a style leaves unset stays at the reader's
                    // default.
                    if (style != current) {
                        const CharStyle s = content.styles.value(style);
                        out += "\\plain";
                        if (s.flags & CharStyle::HasFamily)
                            out += "\\f" + QByteArray::number(fonts.value(s.family));
                        // Sizes go out in half-points: 10.5 becomes \fs21.
                        if (s.flags & CharStyle::HasSize)
                            out += "\\fs" + QByteArray::number(qRound(s.size * 2));
                        if (s.flags & CharStyle::Bold)
                            out += "\\b";
                        if (s.flags & CharStyle::Italic)
                            out += "\\i";
                        if (s.flags & CharStyle::Underline)
                            out += "\\ul";
                        if (s.flags & CharStyle::Strike)
                            out += "\\strike";
                        if (s.flags & CharStyle::HasColor)
                            out += "\\cf" + QByteArray::number(colourIndex(s.color));
                        out += ' ';
                        current = style;
                    }
                    appendText(out, part);
                }
                if (nl < 0)
                    break;
                out += "\\par\r\n";
                ++line;
                startParagraph();
                current = -1; // \pard keeps character formats, but a fresh \plain is clearer
                from = nl + 1;
            }
        }
    }
    out += "\r\n}\r\n";
    return out;
}

} // namespace vb
