/*
 * Wraps a rich-text box in a sunken frame beside a narrow strip that paints a bullet for each
 * bulleted paragraph, and exchanges RTF through the clipboard and drops. The constructor moves the
 * editor into the frame, so callers lay out frame() rather than the editor. The strip repaints
 * whenever the editor requests an update. On paint it asks the editor to walk the visible blocks
 * and match their block numbers against the paragraph runs of the box's content. Copy stores one
 * RTF payload under both MIME types plus a plain-text copy, and paste prefers RTF, falling back to
 * the base class's text insert.
 */
#include "builders/ParagraphEditor.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace {

// The rich-text clipboard formats other programs offer and read.
const char* const kRtfMimeTypes[] = {"text/rtf", "application/rtf"};

// Returns the first payload, in kRtfMimeTypes order, that begins with the RTF header. An empty
// result means neither format carried RTF, and the paste code reads that as "no rich text".
QByteArray richTextOf(const QMimeData* source)
{
    for (const char* type : kRtfMimeTypes) {
        const QByteArray rtf = source->data(QLatin1String(type));
        // A format whose data lacks the header falls through to the next type. An absent format
        // returns empty data and falls through the same way.
        if (rtf.startsWith("{\\rtf"))
            return rtf;
    }
    return QByteArray();
}

} // namespace

// Draws nothing itself: each paint event is handed back to the editor, which has the block
// geometry and the paragraph styles.
class ParagraphEditor::BulletStrip : public QWidget {
public:
    BulletStrip(ParagraphEditor* editor, QWidget* parent) : QWidget(parent), m_editor(editor) {}

protected:
    void paintEvent(QPaintEvent*) override { m_editor->paintStrip(this); }

private:
    ParagraphEditor* m_editor;
};

// The base is built without a parent so the frame can be created first under the caller's parent.
// The editor is then reparented into the frame and drops its own border, so the frame's sunken
// border surrounds both the strip and the text.
ParagraphEditor::ParagraphEditor(QWidget* parent) : vb::RichTextBox(nullptr)
{
    m_frame = new QFrame(parent);
    m_frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_frame->setAutoFillBackground(true);
    m_strip = new BulletStrip(this, m_frame);
    m_strip->setAutoFillBackground(true);
    setParent(m_frame);
    setFrameStyle(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(m_frame);
    // Margins equal to the frame width keep the strip and the editor inside the drawn border.
    layout->setContentsMargins(m_frame->frameWidth(), m_frame->frameWidth(), m_frame->frameWidth(),
                               m_frame->frameWidth());
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    // Stretch 1 gives the editor all extra width, while the strip keeps its fixed width.
    layout->addWidget(this, 1);
    // 200 twips gives a strip 13 pixels wide (200 / 15 with integer division).
    setBulletIndent(200);
    // updateRequest fires on scrolling and on edits, so the bullets move with the text.
    connect(this, &QPlainTextEdit::updateRequest, m_strip, [this] { m_strip->update(); });
}

// Negative input is clamped to zero, and the strip is never narrower than one pixel. For example,
// 10 twips gives 10 / 15 = 0, which is raised to 1.
void ParagraphEditor::setBulletIndent(int twips)
{
    m_bulletIndent = std::max(twips, 0);
    m_strip->setFixedWidth(std::max(m_bulletIndent / 15, 1));
    m_strip->update();
}

// Expands the run list into block numbers. Runs {2, 0, 3, Bullet} yield blocks 2, 3 and 4: the
// first run covers blocks 0–1, so the bulleted run starts at 2. A trailing count without its flags
// is ignored.
QList<int> ParagraphEditor::bulletedParagraphs() const
{
    QList<int> blocks;
    const QList<int> runs = Content().paragraphs; // (line count, flags) pairs
    int block = 0;
    for (int i = 0; i + 1 < runs.size(); i += 2) {
        if (runs[i + 1] & vb::ParagraphStyle::Bullet)
            for (int k = 0; k < runs[i]; ++k)
                blocks << block + k;
        block += runs[i];
    }
    return blocks;
}

void ParagraphEditor::paintStrip(QWidget* strip)
{
    QPainter p(strip);
    // The strip is cleared to the editor's base colour first, so a document without bullets leaves
    // it blank.
    p.fillRect(strip->rect(), palette().color(QPalette::Base));
    const QList<int> bullets = bulletedParagraphs();
    if (bullets.isEmpty())
        return;
    p.setPen(palette().color(QPalette::Text));
    const QPointF offset = contentOffset();
    // The strip and the viewport have different origins. Mapping the viewport's top-left corner
    // through global coordinates gives its y offset in strip coordinates, and that offset is added
    // to each block's viewport-relative top.
    const int viewportTop = strip->mapFromGlobal(viewport()->mapToGlobal(QPoint(0, 0))).y();
    const int bottom = viewport()->height();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF box = blockBoundingGeometry(b).translated(offset);
        // Blocks are walked in order, so the first block that starts below the viewport ends the
        // walk.
        if (box.top() > bottom)
            break;
        if (!bullets.contains(b.blockNumber()))
            continue;
        // The bullet stands beside the paragraph's first line, in that line's font.
        qreal lineHeight = box.height();
        // A block without a layout or without lines falls back to the whole block's height.
        if (QTextLayout* layout = b.layout(); layout && layout->lineCount() > 0)
            lineHeight = layout->lineAt(0).height();
        QFont f = font();
        // The bullet takes the first fragment's point size, clamped to 6–24 points, so a 36-point
        // heading gets a 24-point bullet. A fragment with no explicit size (0) keeps the editor's
        // font.
        if (auto it = b.begin(); !it.atEnd())
            if (const double size = it.fragment().charFormat().fontPointSize(); size > 0)
                f.setPointSizeF(std::clamp(size, 6.0, 24.0));
        p.setFont(f);
        // The rectangle spans the strip's width and the first line's height, and U+2022 is centred
        // in it both ways.
        p.drawText(QRectF(0, viewportTop + box.top(), strip->width(), lineHeight),
                   Qt::AlignHCenter | Qt::AlignVCenter, QString(QChar(0x2022)));
    }
}

QMimeData* ParagraphEditor::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    // The selection is written to RTF once and stored under both types, so readers of either type
    // find it.
    const QByteArray rtf = vb::WriteRtf(SelContent());
    for (const char* type : kRtfMimeTypes)
        data->setData(QLatin1String(type), rtf);
    // Plain text as well, for the document editors and programs without rich text.
    data->setText(SelText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    return data;
}

bool ParagraphEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Accepts RTF, recognised by its header, or non-empty text. An offer of only empty text is
    // refused.
    return !richTextOf(source).isEmpty() || (source->hasText() && !source->text().isEmpty());
}

void ParagraphEditor::insertFromMimeData(const QMimeData* source)
{
    // RTF wins when both RTF and text are offered. The strip is repainted because the pasted
    // paragraphs may carry bullets.
    if (const QByteArray rtf = richTextOf(source); !rtf.isEmpty()) {
        setSelContent(vb::ReadRtf(rtf));
        m_strip->update();
        ensureCursorVisible();
        return;
    }
    // With nothing pasteable the selection stays as it is.
    if (source->hasText() && !source->text().isEmpty())
        vb::RichTextBox::insertFromMimeData(source);
}
