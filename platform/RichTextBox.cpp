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
    explicit ApiScope(RichTextBox* b) : box(b) { ++box->m_apiDepth; }
    ~ApiScope() { --box->m_apiDepth; }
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
    if (pos >= Length())
        return docLength();
    // Block b starts at CR LF position block.position() + b. Colouring walks forward through
    // the text, so first try the block found last and its next few, whose positions follow
    // from its own without asking the document; otherwise search by block number.
    auto mapIn = [&](const Hint& h) {
        m_hint = h;
        return h.docStart + std::min(pos - (h.docStart + h.number), h.block.length() - 1); // CR or LF: end of line
    };
    auto inBlock = [&](const Hint& h) {
        const int s = h.docStart + h.number;
        return pos >= s && pos < s + h.block.length() + 1; // the line, its CR and its LF
    };
    if (m_hint.valid) {
        Hint h = m_hint;
        for (int step = 0; step < 8 && h.block.isValid(); ++step) {
            if (h.docStart + h.number > pos)
                break;
            if (inBlock(h))
                return mapIn(h);
            h.docStart += h.block.length();
            h.block = h.block.next();
            ++h.number;
        }
    }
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
    if (removed != added || m_apiDepth == 0)
        m_hint.valid = false; // text moved: block positions may have changed
    markPiecesDirty(pos, removed, added);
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

int RichTextBox::styleIdOf(int formatIndex, const QTextCharFormat& f) const
{
    auto it = m_formatStyle.constFind(formatIndex);
    if (it != m_formatStyle.constEnd())
        return *it;
    const CharStyle s = CharStyle::fromFormat(f);
    int id = m_styleIds.value(s, -1);
    if (id < 0) {
        id = int(m_styles.size());
        m_styles.append(s);
        m_styleIds.insert(s, id);
    }
    m_formatStyle.insert(formatIndex, id);
    return id;
}

RichPiece RichTextBox::extract(int from, int to) const
{
    RichPiece p;
    p.text.reserve(to - from);
    auto addRun = [&p](int len, int style) {
        if (len <= 0)
            return;
        if (!p.runs.isEmpty() && p.runs.last() == style)
            p.runs[p.runs.size() - 2] += len;
        else
            p.runs << len << style;
    };
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int a = std::max(from, f.position());
            const int e = std::min(to, f.position() + f.length());
            if (a >= e)
                continue;
            p.text += f.text().mid(a - f.position(), e - a);
            addRun(e - a, styleIdOf(f.charFormatIndex(), f.charFormat()));
        }
        const int sep = b.position() + b.length() - 1;
        const QTextBlock next = b.next();
        if (next.isValid() && sep >= from && sep < to) {
            p.text += u'\n';
            addRun(1, styleIdOf(next.charFormatIndex(), next.charFormat()));
        }
    }
    return p;
}

QList<int> RichTextBox::paragraphRuns() const
{
    QList<int> runs;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        int flags = 0;
        if (f.alignment() & Qt::AlignHCenter)
            flags |= ParagraphStyle::Centered;
        if (f.boolProperty(kBulletProperty))
            flags |= ParagraphStyle::Bullet;
        if (!runs.isEmpty() && runs.last() == flags)
            ++runs[runs.size() - 2];
        else
            runs << 1 << flags;
    }
    return runs;
}

RichContent RichTextBox::Content() const
{
    RichContent r;
    const int total = docLength();
    if (m_bulk > 0) {
        // The document's change report is held back until the bulk update ends.
        r.pieces.append(extract(0, total));
    } else {
        int sum = 0;
        for (const CachedPiece& p : m_pieces)
            sum += p.length;
        if (sum != total) {
            m_pieces.clear();
            CachedPiece all;
            all.length = total;
            m_pieces.append(all);
        }
        int start = 0;
        for (qsizetype i = 0; i < m_pieces.size(); ++i) {
            CachedPiece& cp = m_pieces[i];
            if (cp.length == 0) {
                m_pieces.removeAt(i--);
                continue;
            }
            if (cp.dirty) {
                // Re-read it, cut into pieces of about kPieceSize.
                const int end = start + cp.length;
                QList<CachedPiece> fresh;
                for (int a = start; a < end; a += kPieceSize) {
                    const int e = (end - a < kPieceSize * 3 / 2) ? end : a + kPieceSize;
                    CachedPiece np;
                    np.length = e - a;
                    np.dirty = false;
                    np.piece = extract(a, e);
                    fresh.append(np);
                    if (e == end)
                        break;
                }
                m_pieces.remove(i);
                for (qsizetype k = 0; k < fresh.size(); ++k)
                    m_pieces.insert(i + k, fresh[k]);
                i += fresh.size() - 1;
                start = end;
                continue;
            }
            start += cp.length;
        }
        r.pieces.reserve(m_pieces.size());
        for (const CachedPiece& p : m_pieces)
            r.pieces.append(p.piece);
    }
    r.styles = m_styles;
    r.paragraphs = paragraphRuns();
    return r;
}

void RichTextBox::setContent(const RichContent& content)
{
    {
        ApiScope scope(this);
        QTextDocument* doc = document();
        doc->clear();
        m_formatStyle.clear();
        QList<QTextCharFormat> formats;
        formats.reserve(content.styles.size());
        for (const CharStyle& s : content.styles)
            formats.append(s.toFormat());
        m_onlyColours = true;
        for (const CharStyle& st : content.styles)
            if (st.flags & ~CharStyle::HasColor)
                m_onlyColours = false;
        QTextCursor c(doc);
        c.beginEditBlock();
        bool first = true;
        for (const RichPiece& p : content.pieces) {
            int at = 0;
            for (qsizetype i = 0; i + 1 < p.runs.size(); i += 2) {
                const int len = p.runs[i];
                const QTextCharFormat& f = formats.value(p.runs[i + 1]);
                if (first) {
                    // The first block's own format decides what an empty first line types in.
                    c.setBlockCharFormat(f);
                    first = false;
                }
                c.insertText(p.text.mid(at, len), f);
                at += len;
            }
        }
        // Paragraph formats, only where they differ from plain.
        QTextBlock b = doc->begin();
        for (qsizetype i = 0; i + 1 < content.paragraphs.size() && b.isValid(); i += 2) {
            const int count = content.paragraphs[i], flags = content.paragraphs[i + 1];
            for (int k = 0; k < count && b.isValid(); ++k, b = b.next()) {
                if (!flags)
                    continue;
                QTextCursor bc(b);
                QTextBlockFormat bf = b.blockFormat();
                if (flags & ParagraphStyle::Centered)
                    bf.setAlignment(Qt::AlignHCenter);
                if (flags & ParagraphStyle::Bullet)
                    bf.setProperty(kBulletProperty, true);
                bc.setBlockFormat(bf);
            }
        }
        c.endEditBlock();
        m_textValid = false;
        // The content just set is what Content() would read back: keep its pieces, as long as
        // their style numbers mean the same here.
        bool sameStyles = content.styles.size() <= m_styles.size();
        for (qsizetype i = 0; sameStyles && i < content.styles.size(); ++i)
            sameStyles = content.styles[i] == m_styles[i];
        m_pieces.clear();
        if (sameStyles && content.length() == docLength()) {
            for (const RichPiece& p : content.pieces) {
                CachedPiece cp;
                cp.length = int(p.text.size());
                cp.dirty = false;
                cp.piece = p;
                m_pieces.append(cp);
            }
        }
        QTextCursor caret(doc);
        setCur(caret);
        m_hint.valid = false;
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
    const QTextCharFormat fmt = c.hasSelection() ? formatAt(from) : c.charFormat();
    const QString lf = ToLf(text);
    replaceDocRange(from, to, lf, fmt);
    c.setPosition(from + int(lf.size()));
    if (!c.hasSelection() && from == to && lf.isEmpty())
        c.setCharFormat(fmt); // nothing typed: keep the pending format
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
    ApiScope scope(this);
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
    ApiScope scope(this);
    const int a = toDocPos(start);
    const int b = toDocPos(start + length);
    if (a >= b)
        return;
    if (m_colorFormat.foreground().color() != color || !m_colorFormat.hasProperty(QTextFormat::ForegroundBrush))
        m_colorFormat.setForeground(color);
    m_fmtCursor.setPosition(a);
    m_fmtCursor.setPosition(b, QTextCursor::KeepAnchor);
    applyCharFormat(m_fmtCursor, m_colorFormat);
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
    {
        ApiScope scope(this);
        m_editBlock.endEditBlock();
    }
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
    const int total = Length();
    if (from >= total)
        return total;
    QTextDocument* doc = document();
    int docPos = toDocPos(std::max(0, from));
    qreal y = area.top();
    const QFont base = doc->defaultFont();
    for (QTextBlock b = doc->findBlock(docPos); b.isValid(); b = b.next()) {
        QTextLayout layout(b.text(), base, painter.device());
        layout.setFormats(b.textFormats());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (b.blockFormat().alignment() & Qt::AlignHCenter)
            opt.setAlignment(Qt::AlignHCenter);
        layout.setTextOption(opt);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(area.width());
        }
        layout.endLayout();
        const int offset = docPos - b.position();
        qreal top = -1;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.textStart() + line.textLength() <= offset && line.textLength() > 0)
                continue; // already printed on an earlier page
            if (top < 0)
                top = line.y();
            if (y + (line.y() - top) + line.height() > area.bottom() + 0.01)
                return fromDocPos(b.position() + std::max(offset, line.textStart()));
            line.draw(&painter, QPointF(area.left(), y - top));
        }
        y += top < 0 ? 0 : layout.boundingRect().height() - top;
        docPos = b.position() + b.length();
        (void)docPos;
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
    if (!source->hasText())
        return;
    // Plain text only, in the typing format, with its line ends made ours.
    QTextCursor c = textCursor();
    c.insertText(ToLf(source->text()));
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace vb
