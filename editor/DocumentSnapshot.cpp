/*
 * Builds and restores snapshots of a rich text document as lists of chunks of whole lines.
 * readLines copies each line's text, its formatted runs and the format of its line end into
 * chunks, and writeLines inserts those chunks back through a cursor. SnapshotKeeper follows
 * contentsChange to keep one dirty range in current positions. take then reuses the previous
 * snapshot's chunks before and after that range and re-reads only the lines between. restore
 * compares chunk pointers so that only the differing middle of the document is rewritten.
 */
#include "editor/DocumentSnapshot.h"

#include "platform/RichTextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <unordered_set>

namespace editor {

namespace {

// A chunk closes after this many characters or lines, whichever comes first.
constexpr int kChunkChars = 4096;
constexpr int kChunkLines = 96;

// Reads the lines starting in [from, to) (document positions at line starts, or the end).
void readLines(QTextDocument* doc, int from, int to, std::vector<std::shared_ptr<const SnapshotChunk>>& out)
{
    // The chunk being filled. It is null between chunks, so an empty range pushes nothing.
    std::shared_ptr<SnapshotChunk> chunk;
    // Spare capacity is trimmed before the chunk is handed out, so bytes() stays close to what is
    // actually kept.
    auto close = [&] {
        if (!chunk)
            return;
        chunk->text.squeeze();
        chunk->blocks.shrink_to_fit();
        chunk->runs.shrink_to_fit();
        out.push_back(std::move(chunk));
        chunk.reset();
    };
    // Starts at the line holding 'from' and stops at the first line starting at or after 'to'.
    // b.length() includes the line end, or the document's final character on the last line, so
    // chunk spans add up to characterCount.
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        if (!chunk)
            chunk = std::make_shared<SnapshotChunk>();
        const QString text = b.text();
        int runs = 0;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            chunk->runs.push_back({f.length(), f.charFormat()});
            ++runs;
        }
        const QTextBlock next = b.next();
        // The stored separator format is the next line's block char format, which insertBlock
        // gives back to the new line. The first line's own format has no separator before it and
        // is kept as firstLineFormat instead.
        chunk->blocks.push_back({int(text.size()), runs, next.isValid(),
                                 next.isValid() ? next.charFormat() : QTextCharFormat()});
        chunk->text += text;
        chunk->span += b.length();
        // A chunk closes only after a line is added, so one long line can take a chunk past 4096
        // characters.
        if (chunk->text.size() >= kChunkChars || int(chunk->blocks.size()) >= kChunkLines)
            close();
    }
    close();
}

// Writes chunks' lines at the cursor.
void writeLines(QTextCursor& c, const std::vector<std::shared_ptr<const SnapshotChunk>>& chunks, size_t first,
                size_t last)
{
    // The run index carries on across a chunk's blocks: each block takes its next runCount runs,
    // and textPos walks the chunk's joined text.
    for (size_t k = first; k < last; ++k) {
        const SnapshotChunk& ch = *chunks[k];
        int textPos = 0, run = 0;
        for (const SnapshotChunk::Block& b : ch.blocks) {
            for (int r = 0; r < b.runCount; ++r, ++run) {
                const SnapshotChunk::Run& rr = ch.runs[run];
                c.insertText(ch.text.mid(textPos, rr.length), rr.format);
                textPos += rr.length;
            }
            if (b.hasSeparator)
                c.insertBlock(QTextBlockFormat(), b.separator);
        }
    }
}

} // namespace

size_t SnapshotChunk::bytes() const
{
    // Counts capacities rather than sizes, and not the data the formats point to, so the result is
    // an estimate.
    return sizeof(SnapshotChunk) + size_t(text.capacity()) * sizeof(QChar) + blocks.capacity() * sizeof(Block) +
           runs.capacity() * sizeof(Run);
}

// Lines "ab" and "c" give "ab\r\nc". The last line has no separator, so nothing follows it.
QString DocumentSnapshot::plainText() const
{
    QString out;
    for (const auto& ch : chunks) {
        int pos = 0;
        for (const SnapshotChunk::Block& b : ch->blocks) {
            out += QStringView(ch->text).mid(pos, b.textLength);
            pos += b.textLength;
            if (b.hasSeparator)
                out += QLatin1String("\r\n");
        }
    }
    return out;
}

SnapshotKeeper::SnapshotKeeper(vb::RichTextBox* box) : QObject(box), m_box(box)
{
    watch();
}

void SnapshotKeeper::watch()
{
    // Drops the listener on any previous document together with the snapshot of it, so the next
    // take reads the new document whole.
    QObject::disconnect(m_connection);
    m_doc = m_box->document();
    m_base.reset();
    m_dirty = false;
    m_connection = connect(m_doc, &QTextDocument::contentsChange, this, &SnapshotKeeper::changed);
}

void SnapshotKeeper::changed(int from, int removed, int added)
{
    // The stretch that differs from the last snapshot, in current positions: everything
    // before it and after it is as it was, only shifted.
    if (!m_dirty) {
        m_dirty = true;
        m_dirtyFrom = from;
        m_dirtyTo = from + added;
        return;
    }
    // Example: dirty [10,20), then 5 characters at 30 are replaced by 2. max(20,35)=35 minus 3
    // gives 32, so the range becomes [10,32), which still covers the new text at [30,32).
    m_dirtyTo = std::max(m_dirtyTo, from + removed) + added - removed;
    m_dirtyFrom = std::min(m_dirtyFrom, from);
    m_dirtyTo = std::max(m_dirtyTo, m_dirtyFrom);
}

std::shared_ptr<const DocumentSnapshot> SnapshotKeeper::readAll()
{
    auto snap = std::make_shared<DocumentSnapshot>();
    readLines(m_doc, 0, m_doc->characterCount(), snap->chunks);
    snap->firstLineFormat = m_doc->begin().charFormat();
    snap->span = m_doc->characterCount();
    m_base = snap;
    m_dirty = false;
    return snap;
}

std::shared_ptr<const DocumentSnapshot> SnapshotKeeper::take()
{
    // When the editor now shows another document, it is watched afresh, which also forces a full
    // read.
    if (m_doc != m_box->document())
        watch();
    if (!m_base)
        return readAll();
    const QTextCharFormat firstFormat = m_doc->begin().charFormat();
    // When nothing changed and the first line's typing format is the same, the previous snapshot
    // itself is returned and shared.
    if (!m_dirty && firstFormat == m_base->firstLineFormat)
        return m_base;

    const int count = m_doc->characterCount();
    const int delta = count - m_base->span;
    int a = std::clamp(m_dirty ? m_dirtyFrom : 0, 0, count);
    int b = std::clamp(m_dirty ? m_dirtyTo : 0, a, count);
    // b - delta is where the dirty range ends in the previous snapshot's positions. If that is
    // below a, the range and the length change disagree.
    if (b - delta < a) // the change record does not fit the document: read it all
        return readAll();

    // Widen to whole lines of the current document.
    const int x = m_doc->findBlock(a).position();
    const QTextBlock lastTouched = m_doc->findBlock(std::max(a, b - 1));
    // y lies after the line end of the last changed line. With nothing dirty, a = b = 0 selects
    // just the first line.
    const int y = lastTouched.isValid() ? lastTouched.position() + lastTouched.length() : count;

    // Unchanged chunks before and after, by their positions in the last snapshot.
    const auto& old = m_base->chunks;
    size_t prefix = 0;
    int prefixEnd = 0;
    // A leading chunk is kept only when it ends at or before x, where old and current positions
    // still agree.
    while (prefix < old.size() && prefixEnd + old[prefix]->span <= x)
        prefixEnd += old[prefix++]->span;
    size_t suffix = old.size();
    int suffixStart = m_base->span; // old positions
    // Example: old chunks span 4100, 4100 and 1800, and 5 characters are typed on a line running
    // 4980 to 5060. The first chunk is kept because it ends at 4100, which is at or before 4980.
    // The last is kept because 8200+5 is at or past 5060. Only [4100, 8205) is re-read.
    while (suffix > prefix && suffixStart - old[suffix - 1]->span + delta >= y) {
        suffixStart -= old[suffix - 1]->span;
        --suffix;
    }

    auto snap = std::make_shared<DocumentSnapshot>();
    snap->chunks.reserve(old.size() + 4);
    snap->chunks.insert(snap->chunks.end(), old.begin(), old.begin() + prefix);
    // Both ends fall on chunk boundaries, which are line starts, so whole lines are read.
    readLines(m_doc, prefixEnd, suffixStart + delta, snap->chunks);
    snap->chunks.insert(snap->chunks.end(), old.begin() + suffix, old.end());
    snap->firstLineFormat = firstFormat;
    snap->span = count;
    m_base = snap;
    m_dirty = false;
    return snap;
}

void SnapshotKeeper::restore(const std::shared_ptr<const DocumentSnapshot>& target)
{
    // take runs first, so the current content is described by the same chunk objects the target
    // may share.
    const std::shared_ptr<const DocumentSnapshot> current = take();
    const auto& cur = current->chunks;
    const auto& tgt = target->chunks;
    size_t prefix = 0;
    int from = 0;
    // Chunks are compared by pointer, not content. Only chunks carried over between snapshots
    // count as equal.
    while (prefix < cur.size() && prefix < tgt.size() && cur[prefix] == tgt[prefix])
        from += cur[prefix++]->span;
    size_t curEnd = cur.size(), tgtEnd = tgt.size();
    int to = current->span;
    while (curEnd > prefix && tgtEnd > prefix && cur[curEnd - 1] == tgt[tgtEnd - 1]) {
        to -= cur[--curEnd]->span;
        --tgtEnd;
    }

    QTextCursor c(m_doc);
    c.beginEditBlock();
    c.setPosition(from);
    // The document's final character cannot be removed, so the end is capped just below
    // characterCount.
    c.setPosition(std::min(to, m_doc->characterCount() - 1), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // Rewriting from position 0 also restores the first line's typing format, which no separator
    // carries.
    if (from == 0)
        c.setBlockCharFormat(target->firstLineFormat);
    writeLines(c, tgt, prefix, tgtEnd);
    // The rewrite forms one edit block. The contentsChange it fires marks the keeper dirty, and
    // the next two lines clear that, since the document now matches the target.
    c.endEditBlock();

    m_base = target;
    m_dirty = false;
}

size_t SnapshotKeeper::bytesHeld(const std::vector<const DocumentSnapshot*>& snapshots)
{
    // Chunks shared between snapshots, and snapshots listed twice, are counted once; null entries
    // are skipped.
    std::unordered_set<const SnapshotChunk*> seen;
    std::unordered_set<const DocumentSnapshot*> seenSnaps;
    size_t total = 0;
    for (const DocumentSnapshot* s : snapshots) {
        if (!s || !seenSnaps.insert(s).second)
            continue;
        total += sizeof(DocumentSnapshot) + s->chunks.capacity() * sizeof(s->chunks[0]);
        for (const auto& ch : s->chunks)
            if (seen.insert(ch.get()).second)
                total += ch->bytes();
    }
    return total;
}

} // namespace editor
