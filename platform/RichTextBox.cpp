#include "platform/RichTextBox.h"
#include "platform/RichTextBoxPrivate.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <cerrno>
#include <cstring>

namespace vb {

using namespace rtb;

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    // Our own undo history keeps whole snapshots; the document's would only cost memory.
    document()->setUndoRedoEnabled(false);
    viewport()->setMouseTracking(true);
    setTabStopDistance(720.0 / kTwipsPerPixel); // tab stops every half inch
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    m_fmtCursor = QTextCursor(document());
    connect(document(), &QTextDocument::contentsChange, this, &RichTextBox::onContentsChange);
}

RichTextBox::~RichTextBox() = default;

// ---------------------------------------------------------------- positions

int RichTextBox::docLength() const
{
    return document()->characterCount() - 1;
}

int RichTextBox::Length() const
{
    return docLength() + document()->blockCount() - 1;
}

int RichTextBox::fromDocPos(int docPos) const
{
    docPos = std::clamp(docPos, 0, docLength());
    return docPos + document()->findBlock(docPos).blockNumber();
}

int RichTextBox::toDocPos(int pos) const
{
    if (pos <= 0)
        return 0;
    const QTextDocument* doc = document();
    // Block b starts at CR LF position block.position() + b. Colouring walks forward through
    // the text, so first try the block found last and its next few, whose positions follow
    // from its own without asking the document; otherwise search by block number.
    auto mapIn = [&](const Hint& h) {
        m_hint = h;
        return h.docStart + std::min(pos - (h.docStart + h.number), h.block.length() - 1); // CR or LF: end of line
    };
    if (m_hint.valid) {
        Hint h = m_hint;
        for (int step = 0; step < 8 && h.block.isValid(); ++step) {
            const int s = h.docStart + h.number;
            if (s > pos)
                break;
            if (pos < s + h.block.length() + 1) // the line, its CR and its LF (past the end: clamped)
                return mapIn(h);
            h.docStart += h.block.length();
            h.block = h.block.next();
            ++h.number;
        }
    }
    if (pos >= Length())
        return docLength();
    auto startOf = [](const QTextBlock& b) { return b.position() + b.blockNumber(); };
    int lo = 0, hi = doc->findBlock(std::min(pos, docLength())).blockNumber();
    while (lo < hi) { // largest block whose start is <= pos
        const int mid = (lo + hi + 1) / 2;
        if (startOf(doc->findBlockByNumber(mid)) <= pos)
            lo = mid;
        else
            hi = mid - 1;
    }
    Hint h;
    h.valid = true;
    h.block = doc->findBlockByNumber(lo);
    h.number = lo;
    h.docStart = h.block.position();
    return mapIn(h);
}

// ---------------------------------------------------------------- cursor

QTextCursor RichTextBox::cur() const
{
    return m_bulk > 0 ? m_bulkCursor : textCursor();
}

void RichTextBox::setCur(const QTextCursor& c)
{
    if (m_bulk > 0)
        m_bulkCursor = c;
    else
        setTextCursor(c);
}

// ---------------------------------------------------------------- text

QString RichTextBox::Text() const
{
    if (!m_textValid) {
        m_text = docToCrLf(document()->toRawText());
        m_textValid = true;
    }
    return m_text;
}

void RichTextBox::setText(const QString& text)
{
    setContent(RichContent::fromPlainText(text));
}

QString RichTextBox::TextRTF() const
{
    return Content().toString();
}

void RichTextBox::setTextRTF(const QString& rich)
{
    RichContent c;
    if (RichContent::fromString(rich, &c))
        setContent(c);
    else
        setText(rich);
}

void RichTextBox::replaceDocRange(int from, int to, const QString& lfText, const QTextCharFormat& fmt)
{
    flushColour();
    ApiScope scope(this);
    m_hint.valid = false;
    m_textValid = false;
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.insertText(lfText, fmt);
}

void RichTextBox::onContentsChange(int pos, int removed, int added)
{
    ++m_changes;
    if (m_formatDepth == 0)
        m_hint.valid = false; // text may have moved: block positions may have changed
    if (!m_piecesKept)
        markPiecesDirty(pos, removed, added);
    if (m_bulk == 0)
        scheduleRefresh();
    if (docLength() == 0)
        m_formatStyle.clear(); // a cleared document numbers its formats afresh
    if (m_apiDepth > 0)
        return;
    // A change made through the widget itself: typing, deleting, pasting. The whole text is
    // read again when next asked for: patching a copy of a big page at every key would cost
    // the page's size each time.
    m_textValid = false;
    emit Change();
}

QString RichTextBox::docText(int from, int to) const
{
    if (to <= from)
        return QString();
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c.selectedText(); // line ends as U+2029, costs the range only
}

void RichTextBox::ReplaceRanges(const std::vector<int>& positions, int length, const QString& text)
{
    if (positions.empty())
        return;
    flushColour();
    const QString lf = ToLf(text);
    // Document positions of the stretches in one pass over the text: a text position is its
    // document position plus the line ends before it, and a position between a CR and its
    // LF stands for the end of that line (as toDocPos has it).
    const QString crlf = Text();
    const qsizetype n = crlf.size();
    qsizetype scanned = 0;
    int lineEnds = 0;
    auto docOf = [&](int pos) {
        const qsizetype p = std::clamp<qsizetype>(pos, 0, n);
        if (p < scanned)
            return toDocPos(pos); // out of order: ask the document
        for (; scanned < p; ++scanned)
            lineEnds += crlf.at(scanned) == u'\n';
        if (p > 0 && p < n && crlf.at(p - 1) == u'\r' && crlf.at(p) == u'\n')
            return int(p - 1 - lineEnds);
        return int(p - lineEnds);
    };
    struct Range {
        int from, to;
    };
    std::vector<Range> ranges;
    ranges.reserve(positions.size());
    for (int pos : positions) {
        const int a = docOf(pos);
        // The stretch runs 'length' on from where its start lands: a start between a CR and
        // its LF lands on the CR (as selecting from there and extending it would).
        const bool betweenCrLf = pos > 0 && pos < n && crlf.at(pos - 1) == u'\r' && crlf.at(pos) == u'\n';
        ranges.push_back({a, std::max(a, docOf(pos - int(betweenCrLf) + length))});
    }
    {
        ApiScope scope(this);
        m_hint.valid = false;
        m_textValid = false;
        QTextCursor c(document());
        c.beginEditBlock();
        // From the last stretch back, so the positions still ahead stay valid; each takes the
        // format of the first character it replaces (at an empty stretch, the typing format
        // there), as replacing the selection does.
        int caret = -1;
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
            if (it->from == it->to && lf.isEmpty())
                continue;
            QTextCharFormat fmt;
            if (it->from < it->to) {
                fmt = formatAt(it->from);
            } else {
                QTextCursor at(document());
                at.setPosition(it->from);
                fmt = at.charFormat();
            }
            c.setPosition(it->from);
            c.setPosition(it->to, QTextCursor::KeepAnchor);
            c.insertText(lf, fmt);
            caret = it->from + int(lf.size());
        }
        c.endEditBlock();
        if (caret >= 0) {
            QTextCursor sel = cur();
            sel.setPosition(caret);
            setCur(sel);
        }
    }
    emit Change();
}

// ---------------------------------------------------------------- selection

int RichTextBox::SelStart() const
{
    return fromDocPos(cur().selectionStart());
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = cur();
    return fromDocPos(c.selectionEnd()) - fromDocPos(c.selectionStart());
}

void RichTextBox::setSelStart(int pos)
{
    QTextCursor c = cur();
    c.setPosition(toDocPos(pos));
    setCur(c);
}

void RichTextBox::setSelLength(int len)
{
    setSelection(SelStart(), len);
}

void RichTextBox::setSelection(int start, int length)
{
    start = std::clamp(start, 0, Length());
    QTextCursor c = cur();
    c.setPosition(toDocPos(start));
    if (length > 0)
        c.setPosition(toDocPos(start + length), QTextCursor::KeepAnchor);
    setCur(c);
}

QString RichTextBox::SelText() const
{
    const QTextCursor c = cur();
    if (!c.hasSelection())
        return {};
    return docToCrLf(docText(c.selectionStart(), c.selectionEnd()));
}

QTextCharFormat RichTextBox::formatAt(int docPos) const
{
    flushColour();
    const QTextBlock b = document()->findBlock(docPos);
    if (docPos >= b.position() + b.length() - 1) { // the line end
        const QTextBlock next = b.next();
        return next.isValid() ? next.charFormat() : b.charFormat();
    }
    // The format of the character before a cursor just after it: found in the document's
    // fragment tree, not by walking the line (a one-line page has a single line).
    QTextCursor after(document());
    after.setPosition(docPos + 1);
    return after.charFormat();
}

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = cur();
    const int from = c.selectionStart(), to = c.selectionEnd();
    const QString lf = ToLf(text);
    if (from == to && lf.isEmpty())
        return; // nothing replaced, nothing typed: no change, and the pending format stays
    const QTextCharFormat fmt = c.hasSelection() ? formatAt(from) : c.charFormat();
    replaceDocRange(from, to, lf, fmt);
    c.setPosition(from + int(lf.size()));
    setCur(c);
    emit Change();
}

void RichTextBox::applyCharFormat(QTextCursor& c, const QTextCharFormat& f)
{
    const bool colourOnly = f.properties().size() == 1 && f.hasProperty(QTextFormat::ForegroundBrush);
    if (colourOnly && m_onlyColours) {
        // Every character carries nothing but a colour, so setting the colour is merging it,
        // without the document merging and re-indexing each fragment's format in turn.
        c.setCharFormat(f);
        return;
    }
    if (!colourOnly)
        m_onlyColours = false;
    c.mergeCharFormat(f);
}

void RichTextBox::mergeSelFormat(const QTextCharFormat& f)
{
    flushColour();
    ApiScope scope(this, true);
    QTextCursor c = cur();
    if (c.hasSelection()) {
        m_fmtCursor.setPosition(c.selectionStart());
        m_fmtCursor.setPosition(c.selectionEnd(), QTextCursor::KeepAnchor);
        applyCharFormat(m_fmtCursor, f);
    } else {
        if (!(f.properties().size() == 1 && f.hasProperty(QTextFormat::ForegroundBrush)))
            m_onlyColours = false; // typed text will carry it
        c.mergeCharFormat(f);
        setCur(c);
    }
}

template <typename T, typename F>
std::optional<T> RichTextBox::selValue(F get) const
{
    flushColour();
    const QTextCursor c = cur();
    if (!c.hasSelection())
        return get(c.charFormat());
    const int from = c.selectionStart(), to = c.selectionEnd();
    std::optional<T> value;
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            const T v = get(f.charFormat());
            if (value && !(*value == v))
                return std::nullopt;
            value = v;
        }
    }
    if (!value) // only line ends selected
        return get(formatAt(from));
    return value;
}

template <typename F>
std::optional<bool> RichTextBox::blockValue(F get) const
{
    flushColour();
    const QTextCursor c = cur();
    const int from = c.selectionStart(), to = c.selectionEnd();
    std::optional<bool> value;
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        const bool v = get(b.blockFormat());
        if (value && *value != v)
            return std::nullopt;
        value = v;
        if (b.position() + b.length() > to)
            break;
    }
    return value;
}

std::optional<QColor> RichTextBox::SelColor() const
{
    const QColor plain = palette().color(QPalette::Text);
    return selValue<QColor>([&](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : plain;
    });
}

std::optional<QString> RichTextBox::SelFontName() const
{
    const QString plain = document()->defaultFont().family();
    return selValue<QString>([&](const QTextCharFormat& f) {
        const QStringList fam = f.property(QTextFormat::FontFamilies).toStringList();
        return fam.isEmpty() ? plain : fam.first();
    });
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double plain = document()->defaultFont().pointSizeF();
    return selValue<double>([&](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : plain;
    });
}

std::optional<bool> RichTextBox::SelBold() const
{
    return selValue<bool>([](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::Bold;
    });
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return selValue<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return selValue<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

std::optional<bool> RichTextBox::SelStrikeThru() const
{
    return selValue<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

std::optional<bool> RichTextBox::SelCentered() const
{
    return blockValue([](const QTextBlockFormat& f) { return bool(f.alignment() & Qt::AlignHCenter); });
}

std::optional<bool> RichTextBox::SelBullet() const
{
    return blockValue([](const QTextBlockFormat& f) { return f.boolProperty(kBulletProperty); });
}

void RichTextBox::setSelParagraphFlag(int flag, bool on)
{
    flushColour();
    ApiScope scope(this, true);
    m_mayHaveParagraphs |= on;
    const QTextCursor c = cur();
    const int from = c.selectionStart(), to = c.selectionEnd();
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (flag == ParagraphStyle::Centered)
            f.setAlignment(on ? Qt::AlignHCenter : Qt::AlignLeft);
        else if (on)
            f.setProperty(kBulletProperty, true);
        else
            f.clearProperty(kBulletProperty);
        QTextCursor(b).setBlockFormat(f);
        if (b.position() + b.length() > to)
            break;
    }
    edit.endEditBlock();
}

void RichTextBox::setSelCentered(bool on)
{
    m_mayHaveCentred |= on;
    setSelParagraphFlag(ParagraphStyle::Centered, on);
    viewport()->update();
}

void RichTextBox::setSelBullet(bool on)
{
    setSelParagraphFlag(ParagraphStyle::Bullet, on);
}

void RichTextBox::setSelColor(const QColor& c)
{
    QTextCharFormat f;
    f.setForeground(c);
    mergeSelFormat(f);
}

void RichTextBox::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    mergeSelFormat(f);
}

void RichTextBox::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeSelFormat(f);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelFormat(f);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeSelFormat(f);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeSelFormat(f);
}

void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeSelFormat(f);
}

// ---------------------------------------------------------------- find and span

int RichTextBox::Find(const QString& text, int start, int end, int options)
{
    if (text.isEmpty())
        return -1;
    const QString t = Text();
    const int limit = (end < 0 || end > t.size()) ? int(t.size()) : end;
    const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype i = std::max(0, start);
    while (true) {
        i = t.indexOf(text, i, cs);
        if (i < 0 || i + text.size() > limit)
            return -1;
        if (options & rtfWholeWord) {
            const bool before = i > 0 && isWordChar(t.at(i - 1));
            const bool after = i + text.size() < t.size() && isWordChar(t.at(i + text.size()));
            if (before || after) {
                ++i;
                continue;
            }
        }
        break;
    }
    if (!(options & rtfNoHighlight))
        setSelection(int(i), int(text.size()));
    return int(i);
}

void RichTextBox::SpanBackward(const QString& stopChars)
{
    const QTextCursor c = cur();
    const int end = fromDocPos(c.selectionEnd());
    int s = fromDocPos(c.selectionStart());
    // Walked back line by line; a line end is its LF, then its CR.
    QTextBlock b = document()->findBlock(c.selectionStart());
    QString line = b.text();
    int off = c.selectionStart() - b.position();
    while (b.isValid()) {
        while (off > 0 && !stopChars.contains(line.at(off - 1))) {
            --off;
            --s;
        }
        if (off > 0)
            break;
        const QTextBlock prev = b.previous();
        if (!prev.isValid() || stopChars.contains(QLatin1Char('\n')))
            break;
        --s;
        if (stopChars.contains(QLatin1Char('\r')))
            break;
        --s;
        b = prev;
        line = b.text();
        off = int(line.size());
    }
    setSelection(s, end - s);
}

// ---------------------------------------------------------------- colouring

void RichTextBox::ColorRange(int start, int length, const QColor& color)
{
    if (length <= 0)
        return;
    const int a = toDocPos(start);
    const int b = toDocPos(start + length);
    if (a >= b)
        return;
    if (m_bulk > 0) {
        // Whole-text colouring comes as long runs of ranges in text order, many of them touching
        // ranges of the same colour (a closing tag after a closing tag): join those, and set
        // each joined range once.
        Pending& p = m_pendingColour;
        if (p.active && p.color == color && a <= p.to && b >= p.from) {
            p.from = std::min(p.from, a);
            p.to = std::max(p.to, b);
            return;
        }
        flushColour();
        p = {true, a, b, color};
        return;
    }
    colourDocRange(a, b, color);
}

void RichTextBox::colourDocRange(int from, int to, const QColor& color) const
{
    ApiScope scope(const_cast<RichTextBox*>(this), true);
    if (m_colorFormat.foreground().color() != color || !m_colorFormat.hasProperty(QTextFormat::ForegroundBrush))
        m_colorFormat.setForeground(color);
    m_fmtCursor.setPosition(from);
    m_fmtCursor.setPosition(to, QTextCursor::KeepAnchor);
    const_cast<RichTextBox*>(this)->applyCharFormat(m_fmtCursor, m_colorFormat);
}

void RichTextBox::flushColour() const
{
    if (!m_pendingColour.active)
        return;
    const Pending p = m_pendingColour;
    m_pendingColour.active = false;
    colourDocRange(p.from, p.to, p.color);
}

// The one character format of the whole text, line ends included, if it has only one.
std::optional<QTextCharFormat> RichTextBox::uniformFormat() const
{
    const QTextDocument* doc = document();
    // A document whose format store holds a single character format (as after setText or
    // opening a file) uses it everywhere; no need to look at the text.
    std::optional<QTextCharFormat> only;
    int charFormats = 0;
    for (const QTextFormat& f : doc->allFormats()) {
        if (f.isCharFormat() && ++charFormats == 1)
            only = f.toCharFormat();
    }
    if (charFormats == 1)
        return only;

    int base = -1;
    QTextCharFormat format;
    auto same = [&](int index, const auto& formatOf) {
        if (base < 0) {
            base = index;
            format = formatOf();
        }
        return index == base;
    };
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!same(f.charFormatIndex(), [&] { return f.charFormat(); }))
                return std::nullopt;
        }
        const QTextBlock next = b.next();
        if (next.isValid() && !same(next.charFormatIndex(), [&] { return next.charFormat(); }))
            return std::nullopt;
    }
    if (base < 0)
        return std::nullopt;
    return format;
}

namespace {

using DocColorRun = RichTextBox::DocColorRun;

// A run as painting applies it: clipped to the text; nothing when it is empty then or its
// colour is not in the palette.
std::optional<DocColorRun> clippedRun(const DocColorRun& r, int total, qsizetype colors)
{
    const int a = std::clamp(r.start, 0, total);
    const int e = std::clamp(r.start + r.length, a, total);
    if (a == e || r.color < 0 || r.color >= colors)
        return std::nullopt;
    return DocColorRun{a, e - a, r.color};
}

// The (length, style) runs of the stretch [start, end) of a text painted with the colour
// runs (clipped, ascending, apart; looked at from 'next' on, which moves along), the rest
// in the fill colour; styleOf gives a colour's style number.
template <class StyleOf>
QList<int> paintedRuns(const std::vector<DocColorRun>& runs, size_t& next, int start, int end,
                       int fillColor, StyleOf styleOf)
{
    QList<int> out;
    for (int p = start; p < end;) {
        while (next < runs.size() && runs[next].start + runs[next].length <= p)
            ++next;
        int stop = end, color = fillColor;
        if (next < runs.size() && runs[next].start <= p) {
            stop = std::min(end, runs[next].start + runs[next].length);
            color = runs[next].color;
        } else if (next < runs.size()) {
            stop = std::min(end, runs[next].start);
        }
        const int style = styleOf(color);
        if (!out.isEmpty() && out.last() == style)
            out[out.size() - 2] += stop - p;
        else
            out << stop - p << style;
        p = stop;
    }
    return out;
}

} // namespace

void RichTextBox::ColorDocRuns(const QList<DocColorRun>& runs, const QList<QColor>& palette, int fillColor)
{
    if (palette.isEmpty())
        return;
    flushColour();
    const bool fill = fillColor >= 0 && fillColor < palette.size();
    // Painting a whole page over one format changes no text: the content's pieces keep their
    // text, and their runs follow from the colour runs, without reading the document again
    // (so the first undo point after opening a big page costs nothing). That needs the change
    // report of this painting alone, so a bulk update's pending edit is closed around it.
    const bool paused = fill && m_bulk > 0;
    if (paused) {
        ApiScope scope(this);
        m_editBlock.endEditBlock();
    }
    const size_t key = fill ? paintKey(runs, palette, fillColor, docLength()) : 0;
    if (fill && m_lastPaint.valid && m_lastPaint.changes == m_changes && m_lastPaint.key == key) {
        // Painted just so already (a page shown painted, then coloured as every opened page
        // is): painting again would give the very same formats.
        if (paused)
            m_editBlock.beginEditBlock();
        return;
    }
    {
        ApiScope scope(this, true);
        HeldView held(this);
        QTextDocument* doc = document();
        const int total = docLength();
        QTextCursor c(doc);
        c.beginEditBlock();

        std::optional<QTextCharFormat> base = uniformFormat();
        if (fill) {
            QTextCharFormat fillFormat = base ? *base : QTextCharFormat();
            fillFormat.setForeground(palette[fillColor]);
            c.select(QTextCursor::Document);
            if (base) {
                c.setCharFormat(fillFormat); // one format throughout: set, not merged piece by piece
                base = fillFormat;
            } else {
                applyCharFormat(c, fillFormat);
                base = uniformFormat();
            }
        }

        // With one format under everything, a run's new format is that format with the run's
        // colour, set directly rather than merged fragment by fragment.
        QList<QTextCharFormat> formats;
        formats.reserve(palette.size());
        for (const QColor& color : palette) {
            QTextCharFormat f = base ? *base : QTextCharFormat();
            f.setForeground(color);
            formats.append(f);
        }
        std::vector<DocColorRun> applied; // clipped, in the order painted
        applied.reserve(size_t(runs.size()));
        bool ordered = true;
        for (const DocColorRun& run : runs) {
            const std::optional<DocColorRun> r = clippedRun(run, total, formats.size());
            if (!r)
                continue;
            if (!applied.empty() && r->start < applied.back().start + applied.back().length)
                ordered = false;
            applied.push_back(*r);
            if (applied.size() % 4096 == 0)
                WorkProgress::Report(qsizetype(applied.size()), runs.size());
            c.setPosition(r->start);
            c.setPosition(r->start + r->length, QTextCursor::KeepAnchor);
            if (base)
                c.setCharFormat(formats[r->color]);
            else
                applyCharFormat(c, formats[r->color]);
        }
        const bool derive = fill && base && ordered && piecesCover(total);
        m_piecesKept = derive;
        c.endEditBlock();
        m_piecesKept = false;
        if (derive)
            deriveRuns(applied, formats, fillColor);
    }
    m_lastPaint = {fill, key, m_changes};
    if (paused)
        m_editBlock.beginEditBlock();
}

size_t RichTextBox::paintKey(const QList<DocColorRun>& runs, const QList<QColor>& palette, int fill, int total)
{
    // Runs as they are painted (clipped to the text), the colours and the fill colour.
    size_t h = qHashMulti(0, fill, total, palette.size());
    for (const QColor& c : palette)
        h = qHashMulti(h, c.rgba());
    for (const DocColorRun& run : runs)
        if (const std::optional<DocColorRun> r = clippedRun(run, total, palette.size()))
            h = qHashMulti(h, r->start, r->start + r->length, r->color);
    return h;
}

void RichTextBox::showPainted(const QString& text, const PagePaint& paint)
{
    RichContent content = RichContent::fromPlainText(text);
    const int total = int(content.length());
    // The formats painting would give: the text's one format with each colour.
    const QTextCharFormat base = content.styles.first().toFormat();
    for (const QColor& color : paint.palette) {
        QTextCharFormat f = base;
        f.setForeground(color);
        content.styles.append(CharStyle::fromFormat(f)); // style 1 + colour index
    }
    std::vector<DocColorRun> runs;
    runs.reserve(size_t(paint.runs.size()));
    for (const DocColorRun& run : paint.runs) {
        const std::optional<DocColorRun> r = clippedRun(run, total, paint.palette.size());
        if (!r)
            continue;
        if (!runs.empty() && r->start < runs.back().start + runs.back().length) {
            // Runs painted over each other: paint them as ColorDocRuns does.
            setText(text);
            ColorDocRuns(paint.runs, paint.palette, paint.fillColor);
            return;
        }
        runs.push_back(*r);
    }
    size_t next = 0;
    int start = 0;
    for (RichPiece& piece : content.pieces) {
        const int end = start + int(piece.text.size());
        piece.runs = paintedRuns(runs, next, start, end, paint.fillColor, [](int color) { return 1 + color; });
        start = end;
    }
    // An empty first line types in the text's own format, as after setText.
    setContentAs(content, 0);
    m_lastPaint = {true, paintKey(paint.runs, paint.palette, paint.fillColor, docLength()), m_changes};
}

void RichTextBox::ShowDocumentFile(const DocumentFile& file, bool asText, const PagePaint& paint)
{
    const bool fill = paint.fillColor >= 0 && paint.fillColor < paint.palette.size();
    if ((file.rich && !asText) || !fill) {
        ShowDocumentFile(file, asText);
        return;
    }
    const DecodedText d = file.rich ? DecodeText(file.bytes) : file.decoded;
    showPainted(d.text, paint);
    m_encoding = d.encoding;
    m_diskStamp = file.stamp;
}

bool RichTextBox::piecesCover(int total) const
{
    qint64 sum = 0;
    for (const CachedPiece& p : m_pieces)
        sum += p.length;
    return sum == total;
}

void RichTextBox::deriveRuns(const std::vector<DocColorRun>& runs, const QList<QTextCharFormat>& formats,
                             int fillColor)
{
    // Style numbers are given in text order, as reading the document from the start would.
    QList<int> styleOfColor(formats.size(), -1);
    auto styleOf = [&](int color) {
        int& id = styleOfColor[color];
        if (id < 0) {
            const CharStyle st = CharStyle::fromFormat(formats[color]);
            id = m_styleIds.value(st, -1);
            if (id < 0) {
                id = int(m_styles.size());
                m_styles.append(st);
                m_styleIds.insert(st, id);
            }
        }
        return id;
    };
    size_t next = 0;
    int start = 0;
    for (CachedPiece& piece : m_pieces) {
        const int end = start + piece.length;
        // A dirty piece's text is read again anyway, with these colours.
        if (!piece.dirty)
            piece.piece.runs = paintedRuns(runs, next, start, end, fillColor, styleOf);
        start = end;
    }
}

void RichTextBox::BeginBulkUpdate()
{
    if (m_bulk++ > 0)
        return;
    m_bulkCursor = textCursor();
    viewport()->setUpdatesEnabled(false);
    // One edit block: the layout hears of all the changes once, at the end.
    m_editBlock = QTextCursor(document());
    m_editBlock.beginEditBlock();
}

void RichTextBox::EndBulkUpdate()
{
    if (m_bulk <= 0 || --m_bulk > 0)
        return;
    flushColour();
    {
        ApiScope scope(this);
        m_editBlock.endEditBlock();
    }
    scheduleRefresh();
    m_editBlock = QTextCursor();
    setTextCursor(m_bulkCursor);
    m_bulkCursor = QTextCursor();
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

// ---------------------------------------------------------------- files

static bool readWhole(const QString& path, QByteArray* bytes, QString* error)
{
    QString why;
    if (ReadRegularFile(path, bytes, &why))
        return true;
    if (error)
        *error = RichTextBox::tr("Cannot open \"%1\": %2").arg(path, why);
    return false;
}

// A reason the user can act on, where Qt has none of its own.
static QString writeFailure(const QFileDevice& f, int err)
{
    const QString why = f.errorString();
    if (err != 0 && (why.isEmpty() || why.contains(QLatin1String("Unknown error"))))
        return QString::fromLocal8Bit(std::strerror(err));
    return why;
}

static bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    // Written beside the old file and put in its place only when complete. In a folder that
    // takes no new files the file itself is written, when it may be.
    QSaveFile f(path);
    f.setDirectWriteFallback(true);
    const auto fail = [&](int err) {
        if (error)
            *error = RichTextBox::tr("Cannot write \"%1\": %2").arg(path, writeFailure(f, err));
        return false;
    };
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        return fail(errno);
    errno = 0;
    if (f.write(bytes) != bytes.size()) {
        const int err = errno;
        const bool ok = fail(err);
        f.cancelWriting();
        return ok;
    }
    errno = 0;
    if (!f.commit())
        return fail(errno);
    return true;
}

bool RichTextBox::ReadDocumentFile(const QString& path, DocumentFile* out, QString* error)
{
    if (!readWhole(path, &out->bytes, error))
        return false;
    out->stamp = StampOf(path, out->bytes);
    out->rich = out->bytes.startsWith("{\\rtf");
    out->decoded = out->rich ? DecodedText{} : DecodeText(out->bytes);
    return true;
}

void RichTextBox::ShowDocumentFile(const DocumentFile& file, bool asText)
{
    if (file.rich && !asText) {
        setContent(ReadRtf(file.bytes));
        m_encoding = TextEncoding{};
    } else {
        const DecodedText d = file.rich ? DecodeText(file.bytes) : file.decoded;
        setText(d.text);
        m_encoding = d.encoding;
    }
    m_diskStamp = file.stamp;
}

bool RichTextBox::LoadFile(const QString& path, QString* error)
{
    DocumentFile file;
    if (!ReadDocumentFile(path, &file, error))
        return false;
    ShowDocumentFile(file);
    return true;
}

bool RichTextBox::LoadFileAs(const QString& path, bool rich, QString* error)
{
    DocumentFile file;
    if (!ReadDocumentFile(path, &file, error))
        return false;
    ShowDocumentFile(file, !rich);
    return true;
}

bool RichTextBox::SaveFile(const QString& path, QString* error)
{
    TextEncoding used;
    const QByteArray bytes = EncodeText(Text(), m_encoding, &used);
    if (!writeWhole(path, bytes, error))
        return false;
    m_encoding = used;
    m_diskStamp = StampOf(path, bytes);
    return true;
}

bool RichTextBox::SaveFileAs(const QString& path, bool rich, QString* error)
{
    if (!rich)
        return SaveFile(path, error);
    const QByteArray bytes = WriteRtf(Content());
    if (!writeWhole(path, bytes, error))
        return false;
    m_diskStamp = StampOf(path, bytes);
    return true;
}

} // namespace vb
