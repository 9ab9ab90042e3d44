/*
 * Turns RTF bytes into a RichContent: one text piece with run-length style runs, a list of
 * distinct character styles, and run-length paragraph flags. Reader walks the bytes once. It keeps
 * a State for each group on a stack, and control words change either that State or the reader's
 * own tables (fonts, colours, code page, paragraph flags). Plain bytes are buffered and decoded
 * together in the document's code page. Unicode and symbol words are appended directly, but they
 * flush the buffered bytes first, so text order holds. The font and colour tables feed later \f
 * and \cf lookups, so only entries read before a word can match it.
 */
#include "platform/RtfReader.h"

#include "platform/TextFile.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace vb {

namespace {

// Destinations whose text is never part of the document.
const QSet<QByteArray>& skippedDestinations()
{
    // Built on the first call. apply honours a name only when it is the first word of its group,
    // so the same word met mid-group is ignored.
    static const QSet<QByteArray> names{
        "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr", "headerf",
        "footerl", "footerr", "footerf", "listtable", "listoverridetable", "rsidtbl", "generator",
        "xmlnsdecl", "themedata", "colorschememapping", "latentstyles", "datastore", "footnote",
        "fldinst", "filetbl", "revtbl", "author", "operator", "title", "subject",
        "keywords", "comment", "doccomm", "pn", "bkmkstart", "bkmkend", "shp", "shpinst",
        "nonshppict", "template", "userprops", "wgrffmtfilter", "pgdsctbl", "mmathPr"};
    return names;
}

// Pushed as a copy on '{' and restored on '}', so a change made inside a group ends with that
// group. A skip or table mode set on a group carries into the groups nested in it.
struct State {
    CharStyle style;
    int font = -1;          // \f number, -1 none
    int skip = 0;           // 1: text of this group is dropped
    int uc = 1;             // characters to skip after \uN
    int table = 0;          // 1 font table, 2 colour table
};

class Reader {
public:
    // Holds only a reference, so the bytes must outlive the reader; ReadRtf creates and runs one
    // within a single expression. run does not reset the position or the tables, and each Reader
    // is run once.
    explicit Reader(const QByteArray& data) : m_data(data) {}

    RichContent run()
    {
        m_piece.text.clear();
        State st;
        m_stack.clear();
        const int n = int(m_data.size());
        int pendingSkip = 0;
        while (m_pos < n) {
            const char ch = m_data[m_pos];
            if (ch == '{') {
                ++m_pos;
                // The copy pushed here is what '}' restores, which undoes any formatting changed
                // inside the group.
                m_stack.append(st);
                m_groupStart = true;
                continue;
            }
            if (ch == '}') {
                ++m_pos;
                endTableEntry(st);
                // A '}' with nothing on the stack ends reading. The document's outer '}' still
                // pops the state its own '{' pushed.
                if (m_stack.isEmpty())
                    break;
                st = m_stack.takeLast();
                m_groupStart = false;
                continue;
            }
            if (ch == '\\') {
                controlWord(st, pendingSkip);
                m_groupStart = false;
                continue;
            }
            ++m_pos;
            m_groupStart = false;
            if (ch == '\r' || ch == '\n')
                continue;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (st.table == 1) {
                if (ch == ';')
                    endTableEntry(st);
                else
                    m_fontName += ch;
                continue;
            }
            if (st.table == 2) {
                if (ch == ';') {
                    // A colour entry ends at its ';'. An entry with no red, green or blue word is
                    // marked unset, so a \cf naming it clears the colour.
                    m_colors.append(m_haveColor ? qRgb(m_red, m_green, m_blue) : QRgb(0));
                    m_colorSet.append(m_haveColor);
                    m_red = m_green = m_blue = 0;
                    m_haveColor = false;
                }
                continue;
            }
            if (st.skip)
                continue;
            addByte(st, ch);
        }
        flushBytes();
        // The last paragraph has no \par, so its flags are added here. m_lineFlags then holds one
        // entry per paragraph.
        m_lineFlags.append(m_paraFlags);
        RichContent r;
        r.styles = m_styles;
        r.pieces.append(m_piece);
        // Pairs of (count, flags). For example, line flags 0, 0, Centered become 2, 0, 1,
        // Centered.
        for (int f : m_lineFlags) {
            if (!r.paragraphs.isEmpty() && r.paragraphs.last() == f)
                ++r.paragraphs[r.paragraphs.size() - 2];
            else
                r.paragraphs << 1 << f;
        }
        if (r.styles.isEmpty())
            r.styles.append(CharStyle{});
        return r;
    }

private:
    void endTableEntry(State& st)
    {
        // Runs at ';' and at '}', so an entry closed by either is stored under the \f number of
        // its group.
        if (st.table == 1 && st.font >= 0 && !m_fontName.trimmed().isEmpty()) {
            m_fonts.insert(st.font, QString::fromLatin1(m_fontName).trimmed());
        }
        if (st.table == 1)
            m_fontName.clear();
    }

    void controlWord(State& st, int& pendingSkip)
    {
        const int n = int(m_data.size());
        ++m_pos; // the backslash
        if (m_pos >= n)
            return;
        const char c = m_data[m_pos];
        // Control symbols, a backslash and one non-letter. A symbol that is not listed (such as
        // \\, \{ or \}) stands for that character itself.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            switch (c) {
            case '\'': {
                const QByteArray hex = m_data.mid(m_pos, 2);
                m_pos += int(hex.size());
                bool ok = false;
                const int v = hex.toInt(&ok, 16);
                ok = ok && hex.size() == 2; // a file cut off inside the escape gives no byte
                if (pendingSkip > 0) {
                    --pendingSkip;
                    return;
                }
                if (ok && !st.skip && st.table == 0)
                    addByte(st, char(v));
                else if (ok && st.table == 1)
                    m_fontName += char(v);
                return;
            }
            case '*':
                // Because st is the group's copy, skipping lasts until this group's '}'.
                st.skip = 1; // an optional destination we do not know
                return;
            case '~':
                if (!st.skip && st.table == 0)
                    emitText(st, QString(QChar(0xA0)));
                return;
            case '_':
                if (!st.skip && st.table == 0)
                    emitText(st, QString(QChar(0x2011)));
                return;
            case '-':
                return; // optional hyphen
            case '\r':
            case '\n':
                paragraph(st);
                return;
            default:
                if (!st.skip && st.table == 0)
                    emitText(st, QString(QChar(char16_t(static_cast<unsigned char>(c)))));
                else if (st.table == 1)
                    m_fontName += c;
                return;
            }
        }
        const int start = m_pos;
        while (m_pos < n && std::isalpha(static_cast<unsigned char>(m_data[m_pos])))
            ++m_pos;
        const QByteArray word = m_data.mid(start, m_pos - start);
        bool hasParam = false;
        int param = 0;
        const int numStart = m_pos;
        // A '-' with no digits after it fails toInt, which leaves hasParam false and param 0.
        if (m_pos < n && (m_data[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_data[m_pos])))) {
            ++m_pos;
            while (m_pos < n && std::isdigit(static_cast<unsigned char>(m_data[m_pos])))
                ++m_pos;
            param = m_data.mid(numStart, m_pos - numStart).toInt(&hasParam);
        }
        if (m_pos < n && m_data[m_pos] == ' ')
            ++m_pos; // the delimiting space belongs to the word
        apply(st, word, hasParam, param, pendingSkip);
    }

    // Moves past 'count' bytes, never beyond the end: a damaged file may give any count.
    void skipBytes(int count)
    {
        const qint64 left = qint64(m_data.size()) - m_pos;
        m_pos += int(std::clamp<qint64>(count, 0, left));
    }

    void apply(State& st, const QByteArray& w, bool hasParam, int param, int& pendingSkip)
    {
        // A word with no parameter switches on, and a zero parameter switches off. So \b sets bold
        // and \b0 clears it.
        const bool on = !hasParam || param != 0;
        const bool atGroupStart = m_groupStart;
        if (w == "bin") { // raw bytes, never text; skipped groups hold pictures in binary too
            skipBytes(param);
            return;
        }
        // Inside a skipped group only \pnlvlblt still counts, so a bullet given in an old-style
        // \pn group is kept.
        if (st.skip && w != "pnlvlblt")
            return;
        if (w == "fonttbl") {
            st.table = 1;
        } else if (w == "colortbl") {
            st.table = 2;
        } else if (w == "pntext" || w == "listtext") {
            st.skip = 1;
            m_paraFlags |= ParagraphStyle::Bullet;
        } else if (w == "pnlvlblt") {
            m_paraFlags |= ParagraphStyle::Bullet;
        } else if (skippedDestinations().contains(w) && atGroupStart) {
            st.skip = 1;
        } else if (st.table == 2) {
            if (w == "red") { m_red = param; m_haveColor = true; }
            else if (w == "green") { m_green = param; m_haveColor = true; }
            else if (w == "blue") { m_blue = param; m_haveColor = true; }
        } else if (w == "f") {
            st.font = param;
            if (st.table == 0)
                setFont(st);
        } else if (st.table == 1) {
            // font family and charset words: nothing to keep
        } else if (w == "ansicpg") {
            m_codepage = param;
        } else if (w == "cell" || w == "nestcell") {
            text(st, QStringLiteral("\t"));
        } else if (w == "row" || w == "nestrow") {
            paragraph(st);
        } else if (w == "deff") {
            m_defaultFont = param;
        } else if (w == "b") {
            setFlag(st, CharStyle::Bold, on);
        } else if (w == "i") {
            setFlag(st, CharStyle::Italic, on);
        } else if (w == "ul") {
            setFlag(st, CharStyle::Underline, on);
        } else if (w == "ulnone") {
            setFlag(st, CharStyle::Underline, false);
        } else if (w == "strike") {
            setFlag(st, CharStyle::Strike, on);
        } else if (w == "fs") {
            // The parameter is in half-points. \fs24 gives size 12.0. \fs0 and a bare \fs leave
            // the size as it was.
            if (hasParam && param > 0) {
                st.style.size = param / 2.0;
                st.style.flags |= CharStyle::HasSize;
            }
        } else if (w == "cf") {
            // Index 0, an out-of-range index, or an unset entry clears the colour. For example,
            // \cf0 gives the default colour.
            if (hasParam && param > 0 && param < m_colors.size() && m_colorSet[param]) {
                st.style.color = m_colors[param];
                st.style.flags |= CharStyle::HasColor;
            } else {
                st.style.flags &= ~CharStyle::HasColor;
                st.style.color = 0;
            }
        } else if (w == "plain") {
            st.style = CharStyle{};
            st.font = -1;
        } else if (w == "par" || w == "line") {
            paragraph(st);
        } else if (w == "pard") {
            // Paragraph flags are read when paragraph() records the line, so a \qc anywhere before
            // \par centres the whole paragraph.
            m_paraFlags = 0;
        } else if (w == "qc") {
            m_paraFlags |= ParagraphStyle::Centered;
        } else if (w == "ql" || w == "qr" || w == "qj") {
            m_paraFlags &= ~ParagraphStyle::Centered;
        } else if (w == "tab") {
            text(st, QStringLiteral("\t"));
        } else if (w == "emdash") {
            text(st, QString(QChar(0x2014)));
        } else if (w == "endash") {
            text(st, QString(QChar(0x2013)));
        } else if (w == "bullet") {
            text(st, QString(QChar(0x2022)));
        } else if (w == "lquote") {
            text(st, QString(QChar(0x2018)));
        } else if (w == "rquote") {
            text(st, QString(QChar(0x2019)));
        } else if (w == "ldblquote") {
            text(st, QString(QChar(0x201C)));
        } else if (w == "rdblquote") {
            text(st, QString(QChar(0x201D)));
        } else if (w == "uc") {
            st.uc = std::max(0, param);
        } else if (w == "u") {
            int v = param;
            if (v < 0)
                v += 65536;
            text(st, QString(QChar(char16_t(v))));
            // The next st.uc characters (plain bytes or hex escapes) are the fallback for readers
            // without Unicode support and are dropped.
            pendingSkip = st.uc;
        }
    }

    void text(const State& st, const QString& s)
    {
        if (!st.skip && st.table == 0)
            emitText(st, s);
    }

    void setFlag(State& st, int flag, bool on)
    {
        if (on)
            st.style.flags |= flag;
        else
            st.style.flags &= ~flag;
    }

    void setFont(State& st)
    {
        const auto it = m_fonts.constFind(st.font);
        if (it != m_fonts.constEnd()) {
            st.style.family = *it;
            st.style.flags |= CharStyle::HasFamily;
        }
    }

    void paragraph(const State& st)
    {
        // Text in a skipped group or a table never breaks a line, and it adds no paragraph flags.
        if (st.skip || st.table)
            return;
        m_lineFlags.append(m_paraFlags);
        emitText(st, QStringLiteral("\n"), true);
    }

    // Bytes of the document's code page, decoded together so multi-byte code pages work.
    void addByte(const State& st, char b)
    {
        // A change of style or font ends the current batch. Each batch is decoded with the state
        // of its first byte.
        if (!m_bytes.isEmpty() && !(m_bytesStyle == st.style && m_bytesFont == st.font))
            flushBytes();
        if (m_bytes.isEmpty()) {
            m_bytesState = st;
            m_bytesStyle = st.style;
            m_bytesFont = st.font;
        }
        m_bytes += b;
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QByteArray bytes = m_bytes;
        m_bytes.clear();
        emitText(m_bytesState, decode(bytes));
    }

    QString decode(const QByteArray& bytes) const
    {
        // With \ansicpg1251 the decoder name is "windows-1251". An unknown name, or bytes that
        // fail to decode, fall back to Windows-1252.
        if (m_codepage != 1252 && m_codepage > 0) {
            static const QHash<int, const char*> names{
                {932, "Shift_JIS"}, {936, "GBK"}, {949, "windows-949"}, {950, "Big5"}, {10000, "macintosh"}};
            const QByteArray name = names.contains(m_codepage) ? QByteArray(names.value(m_codepage))
                                                                : "windows-" + QByteArray::number(m_codepage);
            QStringDecoder dec(name.constData());
            if (dec.isValid()) {
                const QString text = dec.decode(bytes);
                if (!dec.hasError())
                    return text;
            }
        }
        return FromWindows1252(bytes);
    }

    void emitText(const State& st, const QString& s, bool lineEnd = false)
    {
        // A line end is let through because paragraph() has already checked skip and table.
        if (!lineEnd && (st.skip || st.table))
            return;
        flushBytes(); // bytes before this text come first
        CharStyle style = st.style;
        // Text with no \f of its own takes the family of the \deff font, once that font is in the
        // table.
        if (!(style.flags & CharStyle::HasFamily) && m_defaultFont >= 0 && m_fonts.contains(m_defaultFont)) {
            style.family = m_fonts.value(m_defaultFont);
            style.flags |= CharStyle::HasFamily;
        }
        // Equal styles share one id, so m_styles lists each distinct style once.
        int id = m_ids.value(style, -1);
        if (id < 0) {
            id = int(m_styles.size());
            m_styles.append(style);
            m_ids.insert(style, id);
        }
        m_piece.text += s;
        // Extends the last run when the style repeats. "ab" followed by "c" in the same style
        // gives runs 3, id.
        if (!m_piece.runs.isEmpty() && m_piece.runs.last() == id)
            m_piece.runs[m_piece.runs.size() - 2] += int(s.size());
        else
            m_piece.runs << int(s.size()) << id;
    }

    const QByteArray& m_data;
    int m_pos = 0;
    bool m_groupStart = false;
    QList<State> m_stack;
    QMap<int, QString> m_fonts;
    QByteArray m_fontName;
    int m_defaultFont = -1;
    QList<QRgb> m_colors;
    QList<bool> m_colorSet;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_haveColor = false;
    int m_paraFlags = 0;
    int m_codepage = 1252;
    QByteArray m_bytes;
    State m_bytesState;
    CharStyle m_bytesStyle;
    int m_bytesFont = -1;
    QList<int> m_lineFlags;
    QList<CharStyle> m_styles;
    QHash<CharStyle, int> m_ids;
    RichPiece m_piece;
};

} // namespace

RichContent ReadRtf(const QByteArray& rtf)
{
    return Reader(rtf).run();
}

} // namespace vb
