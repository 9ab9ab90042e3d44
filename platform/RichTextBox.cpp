#include "platform/RichTextBox.h"

#include "platform/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QElapsedTimer>
#include <QTimer>

namespace vb {

namespace {

constexpr int kPieceSize = 16384;   // characters per shared piece of the content
constexpr int kTwipsPerPixel = 15;
const int kBulletProperty = QTextFormat::UserProperty + 1;

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

QString docToCrLf(QString s)
{
    s.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return s;
}

} // namespace

// Marks changes made by the control's own operations: those keep Text() up to date and raise
// Change themselves, so the document's change signal is only bookkeeping for them.
struct RichTextBox::ApiScope {
    RichTextBox* box;
    bool formatOnly;
    explicit ApiScope(RichTextBox* b, bool formats = false) : box(b), formatOnly(formats)
    {
        ++box->m_apiDepth;
        box->m_formatDepth += formatOnly;
    }
    ~ApiScope()
    {
        --box->m_apiDepth;
        box->m_formatDepth -= formatOnly;
    }
};

int VirtualKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // Qt uses the same upper-case ASCII codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    if (qtKey > 0 && qtKey < 128)
        return qtKey;
    return 0;
}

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
    if (m_textValid) {
        const int a = fromDocPos(from), b = fromDocPos(to);
        QString crlf = lfText;
        crlf.replace(u'\n', QLatin1String("\r\n"));
        m_text.replace(a, b - a, crlf);
    }
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.insertText(lfText, fmt);
}

void RichTextBox::onContentsChange(int pos, int removed, int added)
{
    if (m_formatDepth == 0)
        m_hint.valid = false; // text may have moved: block positions may have changed
    markPiecesDirty(pos, removed, added);
    if (m_bulk == 0)
        scheduleRefresh();
    if (docLength() == 0)
        m_formatStyle.clear(); // a cleared document numbers its formats afresh
    if (m_apiDepth > 0)
        return;
    // A change made through the widget itself: typing, deleting, pasting.
    patchTextAfterUserEdit(pos, removed, added);
    emit Change();
}

void RichTextBox::patchTextAfterUserEdit(int pos, int removed, int added)
{
    if (!m_textValid)
        return;
    if (pos + added > docLength()) { // touches the final paragraph end: rebuild lazily
        m_textValid = false;
        return;
    }
    const int from = pos + document()->findBlock(pos).blockNumber();
    int k = from;
    for (int r = 0; r < removed; ++r) {
        if (k >= m_text.size()) {
            m_textValid = false;
            return;
        }
        k += (m_text.at(k) == u'\r' && k + 1 < m_text.size() && m_text.at(k + 1) == u'\n') ? 2 : 1;
    }
    QTextCursor c(document());
    c.setPosition(pos);
    c.setPosition(pos + added, QTextCursor::KeepAnchor);
    m_text.replace(from, k - from, docToCrLf(c.selectedText()));
}

// ---------------------------------------------------------------- rich content

void RichTextBox::markPiecesDirty(int pos, int removed, int added)
{
    // Pieces touching [pos, pos + removed] become one dirty piece of the new length.
    int start = 0;
    qsizetype first = -1, last = -1;
    int firstStart = 0, span = 0;
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        const int len = m_pieces[i].length;
        if (start + len >= pos && start <= pos + removed) {
            if (first < 0) {
                first = i;
                firstStart = start;
            }
            last = i;
            span += len;
        } else if (start > pos + removed) {
            break;
        }
        start += len;
    }
    if (first < 0) {
        CachedPiece p;
        p.length = added;
        m_pieces.append(p);
        return;
    }
    Q_UNUSED(firstStart);
    CachedPiece merged;
    merged.length = std::max(0, span - removed + added);
    m_pieces.remove(first, last - first + 1);
    m_pieces.insert(first, merged);
}

template <typename HasFormat>
int RichTextBox::styleIdOf(int formatIndex, const HasFormat& holder) const
{
    if (formatIndex >= 0 && formatIndex < m_formatStyle.size() && m_formatStyle[formatIndex] >= 0)
        return m_formatStyle[formatIndex];
    const CharStyle s = CharStyle::fromFormat(holder.charFormat());
    int id = m_styleIds.value(s, -1);
    if (id < 0) {
        id = int(m_styles.size());
        m_styles.append(s);
        m_styleIds.insert(s, id);
    }
    if (formatIndex >= 0) {
        if (formatIndex >= m_formatStyle.size())
            m_formatStyle.resize(formatIndex + 1, -1);
        m_formatStyle[formatIndex] = id;
    }
    return id;
}

RichPiece RichTextBox::extract(int from, int to) const
{
    RichPiece p;
    // The text comes from Text(), the runs from the document's fragments, whose positions
    // follow from their lengths (asking each for its position would walk the tree each time).
    const QString crlf = Text();
    const int a = fromDocPos(from), b = fromDocPos(to);
    p.text.reserve(to - from);
    const QStringView span = QStringView(crlf).mid(a, b - a);
    for (qsizetype i = 0; i < span.size();) {
        const qsizetype cr = span.indexOf(u"\r\n", i);
        if (cr < 0) {
            p.text += span.mid(i);
            break;
        }
        p.text += span.mid(i, cr - i); // a line end's LF stands for both
        i = cr + 1;
    }
    auto addRun = [&p](int len, int style) {
        if (len <= 0)
            return;
        if (!p.runs.isEmpty() && p.runs.last() == style)
            p.runs[p.runs.size() - 2] += len;
        else
            p.runs << len << style;
    };
    QTextBlock block = document()->findBlock(from);
    int blockPos = block.position();
    while (block.isValid() && blockPos < to) {
        int pos = blockPos;
        for (auto it = block.begin(); !it.atEnd() && pos < to; ++it) {
            const QTextFragment f = it.fragment();
            const int len = f.length();
            const int s = std::max(from, pos), e = std::min(to, pos + len);
            if (s < e)
                addRun(e - s, styleIdOf(f.charFormatIndex(), f));
            pos += len;
        }
        const int sep = blockPos + block.length() - 1;
        const QTextBlock next = block.next();
        if (next.isValid() && sep >= from && sep < to)
            addRun(1, styleIdOf(next.charFormatIndex(), next)); // the line end carries the next line's format
        blockPos += block.length();
        block = next;
    }
    return p;
}

QList<int> RichTextBox::paragraphRuns() const
{
    QList<int> runs;
    QHash<int, int> flagsOfFormat;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int index = b.blockFormatIndex();
        auto known = flagsOfFormat.constFind(index);
        int flags = 0;
        if (known != flagsOfFormat.constEnd()) {
            flags = *known;
        } else {
            const QTextBlockFormat f = b.blockFormat();
            if (f.alignment() & Qt::AlignHCenter)
                flags |= ParagraphStyle::Centered;
            if (f.boolProperty(kBulletProperty))
                flags |= ParagraphStyle::Bullet;
            flagsOfFormat.insert(index, flags);
        }
        if (!runs.isEmpty() && runs.last() == flags)
            ++runs[runs.size() - 2];
        else
            runs << 1 << flags;
    }
    return runs;
}

bool RichTextBox::refreshPieces(qint64 budgetNs) const
{
    const int total = docLength();
    int sum = 0;
    for (const CachedPiece& p : m_pieces)
        sum += p.length;
    if (sum != total) {
        m_pieces.clear();
        CachedPiece all;
        all.length = total;
        m_pieces.append(all);
    }
    QElapsedTimer clock;
    clock.start();
    int start = 0;
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        if (m_pieces[i].length == 0) {
            m_pieces.removeAt(i--);
            continue;
        }
        if (!m_pieces[i].dirty) {
            start += m_pieces[i].length;
            continue;
        }
        if (budgetNs >= 0 && clock.nsecsElapsed() > budgetNs)
            return false;
        // Read its first kPieceSize characters (all of it when little more is left); the rest
        // stays dirty for the next round of this loop.
        const int len = m_pieces[i].length;
        const int take = len < kPieceSize * 3 / 2 ? len : kPieceSize;
        CachedPiece fresh;
        fresh.length = take;
        fresh.dirty = false;
        fresh.piece = extract(start, start + take);
        if (take == len) {
            m_pieces[i] = fresh;
        } else {
            m_pieces[i].length = len - take;
            m_pieces.insert(i, fresh);
        }
        start += take;
    }
    return true;
}

void RichTextBox::scheduleRefresh()
{
    // Dirty pieces are read again while the program is idle, a slice at a time, so the next
    // undo point finds them ready.
    if (!m_refreshPending) {
        m_refreshPending = true;
        QTimer::singleShot(0, this, [this] {
            m_refreshPending = false;
            if (m_bulk > 0)
                return; // EndBulkUpdate schedules again
            if (!refreshPieces(2'000'000))
                scheduleRefresh();
        });
    }
}

RichContent RichTextBox::Content() const
{
    flushColour();
    RichContent r;
    if (m_bulk > 0) {
        // The document's change report is held back until the bulk update ends.
        r.pieces.append(extract(0, docLength()));
    } else {
        refreshPieces(-1);
        r.pieces.reserve(m_pieces.size());
        for (const CachedPiece& p : m_pieces)
            r.pieces.append(p.piece);
    }
    r.styles = m_styles;
    r.paragraphs = paragraphRuns();
    return r;
}

namespace {

bool sharesData(const RichPiece& a, const RichPiece& b)
{
    return a.text.size() == b.text.size() && a.text.constData() == b.text.constData()
           && a.runs.size() == b.runs.size() && a.runs.constData() == b.runs.constData();
}

} // namespace

bool RichTextBox::stylesCompatible(const QList<CharStyle>& styles) const
{
    // Style numbers in the content mean the same here when its table is a prefix of ours.
    if (styles.size() > m_styles.size())
        return false;
    if (styles.constData() == m_styles.constData())
        return true;
    for (qsizetype i = 0; i < styles.size(); ++i)
        if (!(styles[i] == m_styles[i]))
            return false;
    return true;
}

void RichTextBox::insertRuns(QTextCursor& c, const RichPiece& p, const QList<QTextCharFormat>& formats,
                             const QList<CharStyle>& styles)
{
    int at = 0;
    for (qsizetype i = 0; i + 1 < p.runs.size(); i += 2) {
        const int len = p.runs[i], style = p.runs[i + 1];
        if (styles.value(style).flags & ~CharStyle::HasColor)
            m_onlyColours = false;
        c.insertText(p.text.mid(at, len), formats.value(style));
        at += len;
    }
}

void RichTextBox::applyParagraphs(const QList<int>& runs)
{
    QTextBlock b = document()->begin();
    qsizetype i = 0;
    int left = runs.isEmpty() ? 0 : runs[0];
    for (; b.isValid(); b = b.next()) {
        while (left == 0 && i + 2 < runs.size()) {
            i += 2;
            left = runs[i];
        }
        const int flags = left > 0 ? runs[i + 1] : 0;
        if (left > 0)
            --left;
        QTextBlockFormat bf = b.blockFormat();
        const bool centred = bf.alignment() & Qt::AlignHCenter, bullet = bf.boolProperty(kBulletProperty);
        if (centred == bool(flags & ParagraphStyle::Centered) && bullet == bool(flags & ParagraphStyle::Bullet))
            continue;
        bf.setAlignment((flags & ParagraphStyle::Centered) ? Qt::AlignHCenter : Qt::AlignLeft);
        if (flags & ParagraphStyle::Bullet)
            bf.setProperty(kBulletProperty, true);
        else
            bf.clearProperty(kBulletProperty);
        QTextCursor(b).setBlockFormat(bf);
    }
}

bool RichTextBox::restoreChangedPieces(const RichContent& content)
{
    // Undo and redo put back a content that shares most of its pieces with the current one:
    // replace only the stretch between the pieces both still share.
    int total = 0;
    for (const CachedPiece& p : m_pieces)
        total += p.length;
    if (total != docLength())
        return false;
    const qsizetype n = m_pieces.size(), m = content.pieces.size();
    auto same = [&](qsizetype mine, qsizetype theirs) {
        return !m_pieces[mine].dirty && sharesData(m_pieces[mine].piece, content.pieces[theirs]);
    };
    qsizetype i = 0, j = 0;
    int pre = 0, suf = 0;
    while (i < n && i < m && same(i, i))
        pre += m_pieces[i++].length;
    while (j < n - i && j < m - i && same(n - 1 - j, m - 1 - j))
        suf += m_pieces[n - 1 - j++].length;
    if (i + j == 0)
        return false;
    const int from = pre, to = total - suf;
    QList<QTextCharFormat> formats;
    formats.reserve(content.styles.size());
    for (const CharStyle& st : content.styles)
        formats.append(st.toFormat());
    QString middle;
    for (qsizetype k = i; k < m - j; ++k)
        middle += content.pieces[k].text;
    const int a = fromDocPos(from), b = fromDocPos(to);
    const QList<CachedPiece> old = m_pieces; // the edit's change report rewrites m_pieces

    QTextCursor c(document());
    c.beginEditBlock();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    for (qsizetype k = i; k < m - j; ++k)
        insertRuns(c, content.pieces[k], formats, content.styles);
    if (paragraphRuns() != content.paragraphs)
        applyParagraphs(content.paragraphs);
    c.endEditBlock();

    if (m_textValid)
        m_text.replace(a, b - a, middle.replace(u'\n', QLatin1String("\r\n")));
    QList<CachedPiece> pieces;
    pieces.reserve(m);
    for (qsizetype k = 0; k < m; ++k) {
        if (k < i || k >= m - j) {
            pieces.append(k < i ? old[k] : old[n - (m - k)]);
        } else {
            CachedPiece cp;
            cp.length = int(content.pieces[k].text.size());
            cp.dirty = false;
            cp.piece = content.pieces[k];
            pieces.append(cp);
        }
    }
    m_pieces = pieces;
    return true;
}

void RichTextBox::setContent(const RichContent& content)
{
    flushColour();
    {
        ApiScope scope(this);
        m_hint.valid = false;
        const bool sameStyles = stylesCompatible(content.styles);
        if (!(sameStyles && m_bulk == 0 && restoreChangedPieces(content))) {
            QTextDocument* doc = document();
            doc->clear();
            m_formatStyle.clear();
            m_onlyColours = true;
            QList<QTextCharFormat> formats;
            formats.reserve(content.styles.size());
            for (const CharStyle& s : content.styles)
                formats.append(s.toFormat());
            QTextCursor c(doc);
            c.beginEditBlock();
            // The first block's own format decides what an empty first line types in.
            for (const RichPiece& p : content.pieces) {
                if (!p.runs.isEmpty()) {
                    c.setBlockCharFormat(formats.value(p.runs[1]));
                    break;
                }
            }
            for (const RichPiece& p : content.pieces)
                insertRuns(c, p, formats, content.styles);
            applyParagraphs(content.paragraphs);
            c.endEditBlock();
            m_textValid = false;
            // The content just set is what Content() would read back: keep its pieces, as long
            // as their style numbers mean the same here (outside a bulk update, whose change
            // report is still to come).
            m_pieces.clear();
            if (sameStyles && m_bulk == 0 && content.length() == docLength()) {
                for (const RichPiece& p : content.pieces) {
                    CachedPiece cp;
                    cp.length = int(p.text.size());
                    cp.dirty = false;
                    cp.piece = p;
                    m_pieces.append(cp);
                }
            }
        }
        setCur(QTextCursor(document()));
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
    const int a = fromDocPos(c.selectionStart());
    return Text().mid(a, fromDocPos(c.selectionEnd()) - a);
}

QTextCharFormat RichTextBox::formatAt(int docPos) const
{
    flushColour();
    const QTextBlock b = document()->findBlock(docPos);
    if (docPos >= b.position() + b.length() - 1) { // the line end
        const QTextBlock next = b.next();
        return next.isValid() ? next.charFormat() : b.charFormat();
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (docPos < f.position() + f.length())
            return f.charFormat();
    }
    return b.charFormat();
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
    const QString t = Text();
    int s = fromDocPos(c.selectionStart());
    while (s > 0 && !stopChars.contains(t.at(s - 1)))
        --s;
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

bool RichTextBox::LoadFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Cannot open \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = tr("Cannot read \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    if (bytes.startsWith("{\\rtf")) {
        setContent(ReadRtf(bytes));
        m_encoding = TextEncoding{};
    } else {
        const DecodedText d = DecodeText(bytes);
        setText(d.text);
        m_encoding = d.encoding;
    }
    return true;
}

bool RichTextBox::SaveFile(const QString& path, QString* error)
{
    TextEncoding used;
    const QByteArray bytes = EncodeText(Text(), m_encoding, &used);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("Cannot write \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        if (error)
            *error = tr("Cannot write \"%1\": %2").arg(path, why);
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = tr("Cannot write \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    m_encoding = used;
    return true;
}

// ---------------------------------------------------------------- window

void RichTextBox::setRightMargin(int twips)
{
    m_rightMargin = std::max(0, twips);
    applyRightMargin();
}

void RichTextBox::applyRightMargin()
{
    // The plain-text layout wraps at the viewport's width, so a wrap margin narrower than the
    // control is a right viewport margin (painted in the background colour).
    const QScrollBar* vbar = verticalScrollBar();
    const int avail = contentsRect().width() - (vbar->isVisible() ? vbar->sizeHint().width() : 0);
    const int want = m_rightMargin > 0 ? m_rightMargin / kTwipsPerPixel : avail;
    const int right = std::clamp(avail - want, 0, std::max(0, avail - 20));
    if (viewportMargins().right() != right)
        setViewportMargins(0, 0, right, 0);
}

void RichTextBox::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    applyRightMargin();
}

void RichTextBox::setBackColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c); // the strip right of the wrap margin
    setPalette(p);
}

QColor RichTextBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

int RichTextBox::PrintPage(QPainter& painter, const QRectF& area, int from)
{
    flushColour();
    const int total = Length();
    if (from >= total)
        return total;
    QTextDocument* doc = document();
    const int start = toDocPos(std::max(0, from));
    qreal y = area.top();
    for (QTextBlock b = doc->findBlock(start); b.isValid(); b = b.next()) {
        // Lay the line out afresh at the page's width, in the printer's own metrics.
        QTextLayout layout(b.text(), doc->defaultFont(), painter.device());
        layout.setFormats(b.textFormats());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (b.blockFormat().alignment() & Qt::AlignHCenter)
            opt.setAlignment(Qt::AlignHCenter);
        layout.setTextOption(opt);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        const int offset = std::max(0, start - b.position()); // only the first line printed can start inside
        qreal top = -1;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.textLength() > 0 && line.textStart() + line.textLength() <= offset)
                continue; // printed on an earlier page
            if (top < 0)
                top = line.y();
            if (y + (line.y() - top) + line.height() > area.bottom() + 0.01)
                return fromDocPos(b.position() + std::max(offset, line.textStart()));
            line.draw(&painter, QPointF(area.left(), y - top));
        }
        if (top >= 0)
            y += height - top;
    }
    return total;
}

// ---------------------------------------------------------------- events

void RichTextBox::typeCharacter(int code)
{
    QTextCursor c = textCursor();
    if (code == vbKeyBack)
        c.deletePreviousChar();
    else if (code == vbKeyReturn)
        c.insertText(QStringLiteral("\n"));
    else
        c.insertText(QString(QChar(char16_t(code))));
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    flushColour();
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (e->modifiers() & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (e->modifiers() & Qt::AltModifier)
        shift |= vbAltMask;
    int code = VirtualKeyCode(e->key());
    if (code) {
        emit KeyDown(code, shift);
        if (code == 0) {
            e->accept();
            return;
        }
    }
    int ascii = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ascii = 13; break;
    case Qt::Key_Backspace: ascii = 8; break;
    case Qt::Key_Tab: ascii = (shift & (vbCtrlMask | vbAltMask)) ? 0 : 9; break;
    case Qt::Key_Escape: ascii = 27; break;
    default:
        if (!(shift & (vbCtrlMask | vbAltMask)) && !e->text().isEmpty() && e->text().at(0).isPrint())
            ascii = e->text().at(0).unicode();
    }
    if (ascii) {
        const int typed = ascii;
        emit KeyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
        if (ascii != typed) {
            typeCharacter(ascii);
            e->accept();
            return;
        }
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would start a line inside the paragraph; lines here are paragraphs.
        QKeyEvent plain(QEvent::KeyPress, e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
        QPlainTextEdit::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

static int vbButtons(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton)
        r |= vbLeftButton;
    if (b & Qt::RightButton)
        r |= vbRightButton;
    if (b & Qt::MiddleButton)
        r |= vbMiddleButton;
    return r;
}

static int vbShift(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? vbShiftMask : 0) | ((m & Qt::ControlModifier) ? vbCtrlMask : 0)
           | ((m & Qt::AltModifier) ? vbAltMask : 0);
}

void RichTextBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = viewport()->mapTo(this, e->position().toPoint());
    emit MouseDown(vbButtons(e->button()), vbShift(e->modifiers()), p.x() * kTwipsPerPixel,
                   p.y() * kTwipsPerPixel);
    QPlainTextEdit::mousePressEvent(e);
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = viewport()->mapTo(this, e->position().toPoint());
    emit MouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), p.x() * kTwipsPerPixel,
                   p.y() * kTwipsPerPixel);
    QPlainTextEdit::mouseMoveEvent(e);
}

bool RichTextBox::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Menu shortcuts come before the editor's own Ctrl and Alt keys; a key that no menu
        // takes still reaches the editor as a key press.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            e->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(e);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* e)
{
    // The document windows show their own pop-up menus on MouseDown.
    e->accept();
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    flushColour();
    if (!source->hasText())
        return;
    // Plain text only, in the typing format, with its line ends made ours.
    QTextCursor c = textCursor();
    c.insertText(ToLf(source->text()));
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace vb
