/*
 * Converts plain text to page markup, and holds the entity passes that both conversions share.
 * Text is turned into cells so that each replacement can carry the format of the character it
 * replaces. ApplyEntityPasses runs the four passes in their fixed order over those cells.
 * TextToHtml then flattens the cells and turns line ends into BR tags. PointsToHtmlSize and
 * ImportPage are separate helpers: one gives the FONT SIZE digit, the other builds the page around
 * an imported body.
 */
#include "editor/TextImport.h"

#include "editor/TextImport_cells.h"

namespace textimport {

const EntityPass* EntityPasses()
{
    // No replacement contains a character that a later pass looks for, so no pass rewrites an
    // entity written by an earlier one.
    static const EntityPass passes[kEntityPassCount] = {
        {QStringLiteral("<"), QStringLiteral("&lt;")},
        {QStringLiteral(">"), QStringLiteral("&gt;")},
        {QStringLiteral("  "), QStringLiteral("&nbsp; ")},
        {QStringLiteral("\""), QStringLiteral("&quot;")},
    };
    return passes;
}

int ResumeOffset(const EntityPass& pass)
{
    // For "&nbsp; " this gives 6, so the trailing blank is searched again as the first blank of
    // the next pair; the other three passes give their full length.
    return pass.replacement.endsWith(QLatin1Char(' ')) ? pass.replacement.size() - 1
                                                       : pass.replacement.size();
}

} // namespace textimport

namespace textimport {

Cells ToCells(const QString& text, int fmt)
{
    Cells cells;
    cells.reserve(size_t(text.size()));
    Append(cells, text, fmt);
    return cells;
}

void Append(Cells& cells, const QString& text, int fmt)
{
    for (QChar c : text)
        cells.push_back({c, fmt});
}

QString ToString(const Cells& cells)
{
    QString s;
    s.reserve(qsizetype(cells.size()));
    for (const Cell& c : cells)
        s += c.ch;
    return s;
}

namespace {

// One pass as a search-and-replace loop that resumes at ResumeOffset, done in one sweep:
// 'carry' is the tail of the last replacement that the next search starts on.
void applyPass(Cells& cells, const EntityPass& pass)
{
    const int resume = ResumeOffset(pass);
    // 'kept' is written out at once; 'tail' becomes the carry, cells not yet emitted that the next
    // match may begin with.
    const QString kept = pass.replacement.left(resume);
    const QString tail = pass.replacement.mid(resume);
    Cells out;
    out.reserve(cells.size() + cells.size() / 8);
    Cells carry;
    const size_t n = cells.size();
    size_t i = 0;
    // Tests whether the find text, minus the first 'skip' characters already supplied by the
    // carry, follows at 'at'; it is false when the text would run past the end.
    auto matchesAt = [&](size_t at, qsizetype skip) {
        const qsizetype need = pass.find.size() - skip;
        if (need <= 0 || at + size_t(need) > n)
            return false;
        for (qsizetype k = 0; k < need; ++k)
            if (cells[at + size_t(k)].ch != pass.find.at(skip + k))
                return false;
        return true;
    };
    while (i < n) {
        bool carryMatches = true;
        for (qsizetype k = 0; k < qsizetype(carry.size()); ++k)
            carryMatches = carryMatches && carry[size_t(k)].ch == pass.find.at(k);
        // Three blanks: the match at 0 writes "&nbsp;", i becomes 2 and carry is " "; carry plus
        // cell 2 match again and write "&nbsp;", i becomes 3; the final carry is flushed, giving
        // "&nbsp;&nbsp; ".
        if (carryMatches && matchesAt(i, qsizetype(carry.size()))) {
            // A chained match takes the carry's format, which is that of the run's first blank, so
            // a whole blank run keeps one format.
            const int fmt = carry.empty() ? cells[i].fmt : carry.front().fmt;
            Append(out, kept, fmt);
            i += size_t(pass.find.size() - qsizetype(carry.size()));
            carry = ToCells(tail, fmt);
        } else if (!carry.empty()) {
            out.insert(out.end(), carry.begin(), carry.end());
            carry.clear();
        } else {
            out.push_back(cells[i]);
            ++i;
        }
    }
    // A carry still held when the input runs out belongs to the last replacement and must still be
    // written.
    out.insert(out.end(), carry.begin(), carry.end());
    cells.swap(out);
}

} // namespace

void ApplyEntityPasses(Cells& cells)
{
    for (int i = 0; i < kEntityPassCount; ++i)
        applyPass(cells, EntityPasses()[i]);
}

} // namespace textimport

QString TextToHtml(const QString& text)
{
    textimport::Cells cells = textimport::ToCells(text);
    textimport::ApplyEntityPasses(cells);
    const QString s = textimport::ToString(cells);

    // Line ends. A line feed without a carriage return before it (text from this
    // platform's files) is a line end of its own: the character before it is kept.
    QString out;
    out.reserve(s.size() + s.size() / 8);
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Both CR LF and a lone LF end up as one "<BR>" followed by CR LF; a CR with no LF after
        // it is copied unchanged.
        if (c == QLatin1Char('\n')) {
            if (out.endsWith(QLatin1Char('\r')))
                out.chop(1);
            out += QStringLiteral("<BR>\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString PointsToHtmlSize(int points)
{
    QString r;
    // Each threshold overwrites the previous one, so the highest one passed wins: 12 points passes
    // 11 but not 13 and gives "3"; 7 or less passes none and gives "".
    if (points > 7) r = QStringLiteral("1");
    if (points > 9) r = QStringLiteral("2");
    if (points > 11) r = QStringLiteral("3");
    if (points > 13) r = QStringLiteral("4");
    if (points > 17) r = QStringLiteral("5");
    if (points > 23) r = QStringLiteral("6");
    if (points > 35) r = QStringLiteral("7");
    return r;
}

QString ImportPage(const QString& body)
{
    // The lines are joined with CR LF, and nothing follows the closing HTML tag.
    const QString CRLF = QStringLiteral("\r\n");
    return QStringLiteral("<HTML>") + CRLF + QStringLiteral("<HEAD>") + CRLF +
           QStringLiteral("<TITLE>Imported Page</TITLE>") + CRLF + QStringLiteral("</HEAD>") + CRLF +
           QStringLiteral("<BODY>") + CRLF + body + CRLF + QStringLiteral("</BODY>") + CRLF +
           QStringLiteral("</HTML>");
}
