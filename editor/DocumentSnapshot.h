#pragma once
// Whole-document snapshots of an editor (text, colours, fonts) that share what did not
// change: a snapshot is a list of chunks of whole lines, and a new snapshot re-reads only
// the chunks the edits since the previous one touched. Thirty-one snapshots of a large
// page then cost little more than one.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <memory>
#include <vector>

class QTextDocument;

namespace vb {
class RichTextBox;
}

namespace editor {

struct SnapshotChunk {
    struct Run {
        int length;
        QTextCharFormat format;
    };
    struct Block {
        int textLength;
        int runCount;
        bool hasSeparator;          // false only for the document's last line
        QTextCharFormat separator;  // format of the line end (the next line's typing format)
    };
    QString text; // the lines' texts, without line ends
    std::vector<Block> blocks;
    std::vector<Run> runs;
    int span = 0; // document positions covered, line ends (and the document's end) included

    size_t bytes() const;
};

struct DocumentSnapshot {
    std::vector<std::shared_ptr<const SnapshotChunk>> chunks;
    QTextCharFormat firstLineFormat; // typing format of the first line
    int span = 0;                    // the document's character count

    QString plainText() const; // CR LF line ends
};

// Watches one editor's document and takes and restores its snapshots.
class SnapshotKeeper : public QObject {
public:
    explicit SnapshotKeeper(vb::RichTextBox* box);

    std::shared_ptr<const DocumentSnapshot> take();
    // Puts the snapshot's content into the editor, rewriting only the lines that differ
    // from the current content.
    void restore(const std::shared_ptr<const DocumentSnapshot>& snapshot);

    // Bytes held by the distinct chunks of the given snapshots.
    static size_t bytesHeld(const std::vector<const DocumentSnapshot*>& snapshots);

private:
    void watch();
    void changed(int from, int removed, int added);
    std::shared_ptr<const DocumentSnapshot> readAll();

    vb::RichTextBox* m_box;
    QPointer<QTextDocument> m_doc;
    QMetaObject::Connection m_connection;
    std::shared_ptr<const DocumentSnapshot> m_base; // what the document held at the last take
    bool m_dirty = false;
    int m_dirtyFrom = 0, m_dirtyTo = 0; // changed since m_base, current document positions
};

} // namespace editor
