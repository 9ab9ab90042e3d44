// Formatted text to markup. The source's characters and their formatting are read once
// into a list of cells; the entity, tab and line passes then work on that list, and the
// font runs and style stretches are written from it.
#include "editor/TextImport.h"

#include "editor/TextImport_cells.h"
#include "platform/Universal.h"
#include "platform/RichTextBox.h"
#include "platform/VbColor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

using textimport::Append;
using textimport::Cell;
using textimport::Cells;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// One character's formatting as read from the box. sameFont covers what a FONT tag carries;
// operator== adds the four styles and decides whether two cells share a format number.
struct CharFormat {
    QRgb color = 0;
    double size = 0;
    QString face;
    bool bold = false, italic = false, underline = false, strike = false;

    bool sameFont(const CharFormat& o) const
    {
        return color == o.color && size == o.size && face == o.face;
    }
    bool operator==(const CharFormat& o) const
    {
        return sameFont(o) && bold == o.bold && italic == o.italic && underline == o.underline &&
               strike == o.strike;
    }
};

struct Paragraph {
    bool centered = false;
    bool bullet = false;
    int caretFmt = 0; // formatting at the line's start with no selection
};

class FormatTable {
public:
    // The search is linear, so equal formats always get the same number, and numbers can be
    // compared in place of formats; a new format is appended and numbered by its position.
    int intern(const CharFormat& f)
    {
        for (size_t i = 0; i < m_formats.size(); ++i)
            if (m_formats[i] == f)
                return int(i);
        m_formats.push_back(f);
        return int(m_formats.size() - 1);
    }
    const CharFormat& at(int i) const { return m_formats[size_t(i)]; }

private:
    std::vector<CharFormat> m_formats;
};

// The formatting of the box's selection (or at its caret).
CharFormat readSelection(const vb::RichTextBox& box)
{
    CharFormat f;
    // Any value the box does not give falls back to black, 10 points, no face and no styles. The
    // colour is cut to its low 24 bits, so alpha never makes two formats differ.
    f.color = box.SelColor().value_or(QColor(Qt::black)).rgb() & 0xFFFFFF;
    f.size = box.SelFontSize().value_or(10.0);
    f.face = box.SelFontName().value_or(QString());
    f.bold = box.SelBold().value_or(false);
    f.italic = box.SelItalic().value_or(false);
    f.underline = box.SelUnderline().value_or(false);
    f.strike = box.SelStrikeThru().value_or(false);
    return f;
}

CharFormat formatOf(vb::RichTextBox& box, int pos, int length)
{
    // This moves the box's selection, and it stays there after the call.
    box.setSelStart(pos);
    box.setSelLength(length);
    return readSelection(box);
}

// Every character with its formatting, line ends as CR LF, and each line's paragraph.
void readSource(vb::RichTextBox& box, FormatTable& formats, Cells& cells, std::vector<Paragraph>& paras)
{
    const QTextDocument* doc = box.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        Paragraph p;
        // The caret at the block's start gives the paragraph's alignment, its bullet, and the
        // format used when the line has no text.
        box.setSelStart(box.fromDocPos(b.position()));
        p.centered = box.SelCentered().value_or(false);
        p.bullet = box.SelBullet().value_or(false);
        p.caretFmt = formats.intern(readSelection(box));
        paras.push_back(p);
        // Characters of one fragment share their formatting: one look per fragment.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // Only the first character of each fragment is looked at, and its format number is
            // applied to all of the fragment's text.
            const int fmt = formats.intern(formatOf(box, box.fromDocPos(frag.position()), 1));
            Append(cells, frag.text(), fmt);
        }
        // Every block but the last ends in CR LF, so the cells hold one CR LF pair fewer than
        // there are paragraphs, which is how markLines counts lines.
        if (b.next().isValid()) {
            // This position is the block's separator; the format read over two positions starting
            // there becomes the format of both the CR and the LF.
            const int crPos = box.fromDocPos(b.position() + b.length() - 1);
            Append(cells, CRLF, formats.intern(formatOf(box, crPos, 2)));
        }
    }
}

int tabEntityCount(double points)
{
    // The thresholds are inclusive: a tab in 12-point text becomes 12 "&nbsp;", in 13-point text
    // 10; above 36 points the count is zero and the tab character stays.
    if (points <= 10) return 16;
    if (points <= 12) return 12;
    if (points <= 14) return 10;
    if (points <= 18) return 8;
    if (points <= 24) return 6;
    if (points <= 36) return 4;
    return 0; // the TAB stays
}

void replaceTabs(Cells& cells, const FormatTable& formats)
{
    Cells out;
    out.reserve(cells.size());
    for (const Cell& c : cells) {
        // The tab's own format number picks the count, and that format is given to every character
        // of the entities written.
        const int n = c.ch == QLatin1Char('\t') ? tabEntityCount(formats.at(c.fmt).size) : 0;
        if (n > 0)
            Append(out, QStringLiteral("&nbsp;").repeated(n), c.fmt);
        else
            out.push_back(c);
    }
    cells.swap(out);
}

struct OpenBlocks {
    bool center = false;
    bool list = false;
};

// Line breaks, and the centring and bullet tags at the start of each line.
void markLines(Cells& cells, const std::vector<Paragraph>& paras, OpenBlocks& open)
{
    // Line k runs up to its CR LF; the formatting a tag at a line's start takes is that of
    // the line's first character (its line end when it has none).
    auto startFmt = [&](size_t from, size_t line) {
        // It falls back to the paragraph's caret format only past the last cell. The tags inserted
        // here carry a format so that writeRuns switches fonts and styles around them as it does
        // around text.
        return from < cells.size() ? cells[from].fmt : paras[line].caretFmt;
    };
    Cells out;
    out.reserve(cells.size() + cells.size() / 8);
    size_t line = 0;
    // A QTextDocument always has at least one block, so paras[0] exists.
    if (paras[0].centered) {
        Append(out, QStringLiteral("<CENTER>"), startFmt(0, 0));
        open.center = true;
    }
    if (paras[0].bullet) {
        Append(out, QStringLiteral("<UL><LI>"), startFmt(0, 0));
        open.list = true;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // Because of the line+1 check, a CR LF counts as a line end only while a later paragraph
        // remains, which keeps paras[line] in range.
        const bool lineEnd = cells[i].ch == QLatin1Char('\r') && i + 1 < cells.size() &&
                             cells[i + 1].ch == QLatin1Char('\n') && line + 1 < paras.size();
        if (!lineEnd) {
            out.push_back(cells[i]);
            continue;
        }
        // BR goes before the CR LF and the block tags after it, so each new line starts with its
        // own CENTER, UL or LI tags.
        Append(out, QStringLiteral("<BR>"), cells[i].fmt);
        out.push_back(cells[i]);
        out.push_back(cells[i + 1]);
        ++i;
        ++line;
        const Paragraph& p = paras[line];
        const int fmt = startFmt(i + 1, line);
        if (p.centered && !open.center) {
            Append(out, QStringLiteral("<CENTER>"), fmt);
            open.center = true;
        } else if (!p.centered && open.center) {
            Append(out, QStringLiteral("</CENTER>"), fmt);
            open.center = false;
        }
        // For the lines bullet, bullet, plain the result is
        // "<UL><LI>a<BR>\r\n<LI>b<BR>\r\n</UL>c": LI is written for every bulleted line, UL only
        // when the list opens.
        if (p.bullet) {
            if (!open.list)
                Append(out, QStringLiteral("<UL>"), fmt);
            open.list = true;
            Append(out, QStringLiteral("<LI>"), fmt);
        } else if (open.list) {
            Append(out, QStringLiteral("</UL>"), fmt);
            open.list = false;
        }
    }
    cells.swap(out);
}

QString fontTag(const CharFormat& f, bool first)
{
    // For example, 10.5 becomes 10 and SIZE=2, while the STYLE attribute keeps the exact size.
    const int whole = int(std::nearbyint(f.size)); // halves go to the even number
    // Every tag after the first closes the previous FONT first, so FONT elements never nest.
    return (first ? QStringLiteral("<FONT STYLE=\"font-size:") : QStringLiteral("</FONT><FONT STYLE=\"font-size:")) +
           QString::number(f.size) + QStringLiteral("pt\" SIZE=") + PointsToHtmlSize(whole) +
           QStringLiteral(" COLOR=") + ColorToHtmlHex(vb::ToVbColor(QColor::fromRgb(f.color))) + QStringLiteral(" FACE=\"") + f.face +
           QStringLiteral("\">");
}

struct Styles {
    bool bold = false, italic = false, underline = false, strike = false;
};

// Opens or closes each style stretch where the character's own styles differ.
void switchStyles(QString& out, const CharFormat& f, Styles& s)
{
    // The array itself is const, but 'open' is a reference, so assigning through it updates 's'.
    const struct { bool want; bool& open; const char* on; const char* off; } styles[] = {
        {f.bold, s.bold, "<B>", "</B>"},
        {f.italic, s.italic, "<I>", "</I>"},
        {f.underline, s.underline, "<U>", "</U>"},
        {f.strike, s.strike, "<S>", "</S>"},
    };
    // Each style opens or closes on its own, in the order B, I, U, S, so a change touches only the
    // styles that differ.
    for (const auto& st : styles)
        if (st.want != st.open) {
            out += QLatin1String(st.want ? st.on : st.off);
            st.open = st.want;
        }
}

QString writeRuns(const Cells& cells, const FormatTable& formats, int defaultFmt, const OpenBlocks& open)
{
    QString out;
    out.reserve(qsizetype(cells.size()) * 2);
    // With no cells (an empty document), the first paragraph's caret format sets the opening tag.
    CharFormat current = formats.at(cells.empty() ? defaultFmt : cells.front().fmt);
    Styles styles;
    out += fontTag(current, true);
    switchStyles(out, current, styles);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        // The LF of a CR LF pair gets no tags of its own, so font and style changes never fall
        // between the CR and the LF.
        const bool lineFeedOfLineEnd = c.ch == QLatin1Char('\n') && i > 0 && cells[i - 1].ch == QLatin1Char('\r');
        if (!lineFeedOfLineEnd) {
            const CharFormat& f = formats.at(c.fmt);
            if (!f.sameFont(current)) {
                current = f;
                out += fontTag(f, false);
            }
            switchStyles(out, f, styles);
        }
        out += c.ch;
    }
    // Blocks still open after the last line are closed first, then the open styles, then the one
    // open FONT.
    if (open.center) out += QLatin1String("</CENTER>");
    if (open.list) out += QLatin1String("</UL>");
    if (styles.bold) out += QLatin1String("</B>");
    if (styles.italic) out += QLatin1String("</I>");
    if (styles.underline) out += QLatin1String("</U>");
    if (styles.strike) out += QLatin1String("</S>");
    out += QLatin1String("</FONT>");
    return out;
}

} // namespace

QString RichTextToHtml(vb::RichTextBox& source, vb::RichTextBox& scratch)
{
    FormatTable formats;
    Cells cells;
    std::vector<Paragraph> paras;
    readSource(source, formats, cells, paras);

    // Entities run before the tab and line passes, so the "&nbsp;" and the tags those passes
    // insert are not escaped themselves.
    textimport::ApplyEntityPasses(cells);
    replaceTabs(cells, formats);
    OpenBlocks open;
    markLines(cells, paras, open);

    const QString html = writeRuns(cells, formats, paras.front().caretFmt, open);
    // The markup is also set as the text of 'scratch', besides being returned.
    scratch.setText(html);
    return html;
}
