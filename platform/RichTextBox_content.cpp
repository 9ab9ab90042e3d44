// The control's content as shared pieces: reading them from the document, keeping them in
// step with edits, and putting a content back.
#include "platform/RichTextBox.h"
#include "platform/RichTextBoxPrivate.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace vb {

using namespace rtb;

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
    // The text is read from the document (its line ends as '\n'), the runs from its
    // fragments, whose positions follow from their lengths (asking each for its position
    // would walk the tree each time).
    p.text = docText(from, to);
    p.text.replace(QChar::ParagraphSeparator, u'\n');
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
    // No paragraph was ever centred or bulleted: every line is plain, no need to look.
    if (!m_mayHaveParagraphs)
        return {document()->blockCount(), 0};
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
            if (m_bulk > 0 || m_apiDepth > 0)
                return; // inside a change (showing its progress): its end schedules again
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
        m_mayHaveCentred |= bool(flags & ParagraphStyle::Centered);
        m_mayHaveParagraphs |= flags != 0;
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

    m_textValid = false;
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
    setContentAs(content, -1);
}

void RichTextBox::setContentAs(const RichContent& content, int firstBlockStyle)
{
    flushColour();
    {
        ApiScope scope(this);
        m_hint.valid = false;
        bool sameStyles = stylesCompatible(content.styles);
        if (!(sameStyles && m_bulk == 0 && restoreChangedPieces(content))) {
            QTextDocument* doc = document();
            doc->clear();
            m_formatStyle.clear();
            if (!sameStyles) {
                // Nothing in the document uses the old style numbers any more: number the
                // styles as the content does, so its pieces can be kept as they are.
                // Each as the document gives it back (a file's reader may spell a colour
                // with another alpha, say).
                m_styles.clear();
                for (const CharStyle& st : content.styles)
                    m_styles.append(CharStyle::fromFormat(st.toFormat()));
                m_styleIds.clear();
                for (qsizetype i = 0; i < m_styles.size(); ++i)
                    if (!m_styleIds.contains(m_styles[i]))
                        m_styleIds.insert(m_styles[i], int(i));
                sameStyles = true;
            }
            m_onlyColours = true;
            m_mayHaveParagraphs = false;
            QList<QTextCharFormat> formats;
            formats.reserve(content.styles.size());
            for (const CharStyle& s : content.styles)
                formats.append(s.toFormat());
            QTextCursor c(doc);
            c.beginEditBlock();
            // The first block's own format decides what an empty first line types in.
            for (const RichPiece& p : content.pieces) {
                if (!p.runs.isEmpty()) {
                    c.setBlockCharFormat(formats.value(firstBlockStyle >= 0 ? firstBlockStyle : p.runs[1]));
                    break;
                }
            }
            HeldView held(this);
            const qsizetype total = content.length();
            qsizetype done = 0;
            for (const RichPiece& p : content.pieces) {
                insertRuns(c, p, formats, content.styles);
                done += p.text.size();
                WorkProgress::Report(done, total);
            }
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

RichContent RichTextBox::SelContent() const
{
    flushColour();
    const QTextCursor c = cur();
    const int from = c.selectionStart(), to = c.selectionEnd();
    RichContent r;
    r.pieces.append(extract(from, to));
    r.styles = m_styles;
    const QTextBlock last = document()->findBlock(to);
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        const int flags = ((f.alignment() & Qt::AlignHCenter) ? ParagraphStyle::Centered : 0)
                          | (f.boolProperty(kBulletProperty) ? ParagraphStyle::Bullet : 0);
        if (!r.paragraphs.isEmpty() && r.paragraphs.last() == flags)
            ++r.paragraphs[r.paragraphs.size() - 2];
        else
            r.paragraphs << 1 << flags;
        if (b == last)
            break;
    }
    return r;
}

void RichTextBox::setSelContent(const RichContent& content)
{
    flushColour();
    {
        ApiScope scope(this);
        m_hint.valid = false;
        QTextCursor c = cur();
        const int from = c.selectionStart(), to = c.selectionEnd();
        const QString lf = content.plainText();
        m_textValid = false;
        QList<QTextCharFormat> formats;
        formats.reserve(content.styles.size());
        for (const CharStyle& st : content.styles)
            formats.append(st.toFormat());
        QTextCursor edit(document());
        edit.beginEditBlock();
        edit.setPosition(from);
        edit.setPosition(to, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        for (const RichPiece& p : content.pieces)
            insertRuns(edit, p, formats, content.styles);
        // Centred or bulleted lines of the content make their paragraphs so; plain lines
        // leave the paragraphs they land in as they were.
        QTextBlock b = document()->findBlock(from);
        for (qsizetype i = 0; i + 1 < content.paragraphs.size() && b.isValid(); i += 2) {
            for (int k = 0; k < content.paragraphs[i] && b.isValid(); ++k, b = b.next()) {
                const int flags = content.paragraphs[i + 1];
                if (!flags)
                    continue;
                m_mayHaveParagraphs = true;
                QTextBlockFormat f = b.blockFormat();
                if (flags & ParagraphStyle::Centered) {
                    f.setAlignment(Qt::AlignHCenter);
                    m_mayHaveCentred = true;
                }
                if (flags & ParagraphStyle::Bullet)
                    f.setProperty(kBulletProperty, true);
                QTextCursor(b).setBlockFormat(f);
            }
        }
        edit.endEditBlock();
        c.setPosition(from + int(lf.size()));
        setCur(c);
    }
    emit Change();
}

} // namespace vb
