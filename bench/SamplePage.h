/*
 * Builds markup text from a seeded xorshift generator. Make writes a fixed head, then asks Section
 * for blocks until the size is nearly reached. Section in turn uses Table and Words, and all of
 * them draw from the one Rng passed by reference, so the order of the draws fixes the text.
 * TableOf builds a flat table from a generator of its own. A given size and seed give the same
 * text on every run, since no other source of randomness is used.
 */
#pragma once
// A generated, realistic page of markup of about the size asked for: nested tables, links,
// frames, comments, script blocks and server-page blocks, CR LF line ends. Deterministic.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace benchpage {

// Xorshift on 32 bits, with shifts of 13, 17 and 5.
class Rng {
public:
    // A zero seed becomes 1, because xorshift started at zero returns zero forever.
    explicit Rng(uint32_t seed) : m_state(seed ? seed : 1) {}
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Gives 0 to n-1 by modulo, so n must be positive; below(4) gives 0, 1, 2 or 3.
    int below(int n) { return int(next() % uint32_t(n)); }

private:
    uint32_t m_state;
};

inline QString Words(Rng& r, int count)
{
    // Built once, on the first call. The entity words and the lone "<" put escapes into the
    // running text, as real pages have.
    static const QStringList words = {
        "lorem", "ipsum", "dolor", "sit", "amet", "harbour", "river", "station", "meeting",
        "&amp;", "news", "product", "Catalogue", "price", "order", "<", "a", "b", "the", "of",
        "summer", "winter", "Report", "details", "contact", "&nbsp;", "page", "index"};
    QString out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += QLatin1Char(' ');
        const QString& w = words[r.below(int(words.size()))];
        // A bare "<" in running text only as "a < b", as people write it.
        out += w == QLatin1String("<") ? QStringLiteral("x &lt; y") : w;
    }
    return out;
}

inline void Table(QString& out, Rng& r, int depth)
{
    out += QStringLiteral("<!-- Begin Table -->\r\n<TABLE BORDER=\"1\" WIDTH=\"100%\" CELLPADDING=\"2\">\r\n");
    // From 2 to 5 rows of 2 to 4 cells each.
    const int rows = 2 + r.below(4);
    for (int i = 0; i < rows; ++i) {
        out += QStringLiteral("<TR>\r\n");
        const int cols = 2 + r.below(3);
        for (int j = 0; j < cols; ++j) {
            out += QStringLiteral("<TD ALIGN=\"left\" VALIGN=\"top\">");
            // 0 gives a link, 1 bold and italic, 2 a nested table, and 3 and 4 plain words.
            switch (r.below(5)) {
            case 0:
                out += QStringLiteral("<A HREF=\"page%1.htm\">%2</A>").arg(r.below(500)).arg(Words(r, 3));
                break;
            case 1:
                out += QStringLiteral("<B>%1</B> <I>%2</I>").arg(Words(r, 2), Words(r, 2));
                break;
            case 2:
                // Nesting stops at depth 2: there case 2 falls through to plain words, so tables
                // sit at most three deep.
                if (depth < 2) {
                    out += QStringLiteral("\r\n");
                    Table(out, r, depth + 1);
                    break;
                }
                [[fallthrough]];
            default:
                out += Words(r, 4);
            }
            out += QStringLiteral("</TD>\r\n");
        }
        out += QStringLiteral("</TR>\r\n");
    }
    out += QStringLiteral("</TABLE>\r\n<!-- End Table -->\r\n");
}

inline void Section(QString& out, Rng& r)
{
    // Cases 0 and 1 both give a table, so about a quarter of sections are tables; case 7 falls to
    // the paragraph with an image.
    switch (r.below(8)) {
    case 0:
    case 1:
        Table(out, r, 0);
        break;
    case 2:
        out += QStringLiteral("<P ALIGN=\"center\"><FONT FACE=\"Arial\" SIZE=\"2\" COLOR=\"#003366\">%1</FONT></P>\r\n")
                   .arg(Words(r, 12));
        out += QStringLiteral("<UL>\r\n<LI><A HREF=\"a%1.htm\">%2</A>\r\n<LI><A HREF=\"b.htm\" TARGET=\"main\">%3</A>\r\n</UL>\r\n")
                   .arg(r.below(99)).arg(Words(r, 2), Words(r, 3));
        break;
    case 3:
        // The script body holds "<", "&&" and quoted tags that are code, not markup.
        out += QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\nfunction show%1(n) {\r\n"
                              "  if (n < 10 && n > 2) { document.write(\"<B>\" + n + \"</B>\"); }\r\n"
                              "  return n;\r\n}\r\n// -->\r\n</SCRIPT>\r\n")
                   .arg(r.below(1000));
        break;
    case 4:
        // Server blocks hold "<>" and "<%=" inside "<% %>", so a tag scanner meets nested
        // brackets.
        out += QStringLiteral("<% If Session(\"user\") <> \"\" Then %>\r\n<P>Welcome <%= Session(\"user\") %></P>\r\n"
                              "<% Else %>\r\n<P><A HREF=\"login.asp\">%1</A></P>\r\n<% End If %>\r\n")
                   .arg(Words(r, 2));
        break;
    case 5:
        out += QStringLiteral("<FRAMESET COLS=\"25%,75%\">\r\n<FRAME SRC=\"menu%1.htm\" NAME=\"menu\">\r\n"
                              "<FRAME SRC=\"main.htm\" NAME=\"main\">\r\n<NOFRAMES>%2</NOFRAMES>\r\n</FRAMESET>\r\n"
                              "<IFRAME SRC=\"side.htm\" WIDTH=\"200\"></IFRAME>\r\n")
                   .arg(r.below(50)).arg(Words(r, 5));
        break;
    case 6:
        out += QStringLiteral("<!-- %1 <B>old</B> -->\r\n<H2>%2</H2>\r\n<HR SIZE=\"1\">\r\n")
                   .arg(Words(r, 4), Words(r, 3));
        break;
    default:
        out += QStringLiteral("<P>%1<BR>\r\n%2 <IMG SRC=\"img%3.gif\" ALT=\"pic\" WIDTH=\"20\" HEIGHT=\"20\"></P>\r\n")
                   .arg(Words(r, 10), Words(r, 8))
                   .arg(r.below(300));
    }
}

// About 'size' characters of markup (a little more: the page is closed properly).
inline QString Make(int size, uint32_t seed = 2026)
{
    Rng r(seed);
    QString out;
    // The reserve leaves room beyond size for the closing lines and the last section.
    out.reserve(size + 4096);
    out += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
                          "<TITLE>Generated page</TITLE>\r\n<META NAME=\"generator\" CONTENT=\"bench\">\r\n</HEAD>\r\n"
                          "<BODY BGCOLOR=\"#FFFFFF\">\r\n");
    // Sections until the size is reached, none taking the page more than a tenth past it.
    for (int misses = 0; out.size() < size - 40 && misses < 50;) {
        QString section;
        Section(section, r);
        // A section that would carry the page past size plus a tenth is dropped. For size 1000 the
        // limit is 1100 before the closing lines. After 50 drops the loop ends, so a small size
        // cannot spin forever.
        if (out.size() + section.size() > size + size / 10) {
            ++misses;
            continue;
        }
        out += section;
    }
    out += QStringLiteral("</BODY>\r\n</HTML>\r\n");
    return out;
}

// A table of about 'size' characters, as the table builder writes it.
inline QString TableOf(int size, uint32_t seed = 7)
{
    Rng r(seed);
    QString out = QStringLiteral("<!-- Begin Table -->\r\n<TABLE BORDER=\"1\">\r\n");
    // Rows are added while the text is under size - 40, which leaves room for the closing lines;
    // the last row can still take it a little past size.
    while (out.size() < size - 40)
        out += QStringLiteral("<TR><TD>%1</TD><TD><A HREF=\"x.htm\">%2</A></TD></TR>\r\n").arg(Words(r, 2), Words(r, 1));
    out += QStringLiteral("</TABLE>\r\n<!-- End Table -->\r\n");
    return out;
}

} // namespace benchpage
