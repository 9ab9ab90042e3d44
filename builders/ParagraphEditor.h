#pragma once
// The paragraph builder's editor: a rich-text box in a frame with a narrow strip on its
// left in which bulleted paragraphs show their bullet (the box itself does not draw them).
// Copy, cut, paste and drops exchange rich text (RTF) with other programs, and plain text
// where no rich text is offered.
#include "platform/RichTextBox.h"

#include <QFrame>

class ParagraphEditor : public vb::RichTextBox {
    Q_OBJECT
public:
    explicit ParagraphEditor(QWidget* parent = nullptr);

    // The frame holding the bullet strip and the editor; lay this out, not the editor.
    QFrame* frame() const { return m_frame; }
    // Width of the bullet strip in twips.
    void setBulletIndent(int twips);
    int BulletIndent() const { return m_bulletIndent; }

    // Block numbers of the bulleted paragraphs.
    QList<int> bulletedParagraphs() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    class BulletStrip;
    void paintStrip(QWidget* strip);

    QFrame* m_frame = nullptr;
    BulletStrip* m_strip = nullptr;
    int m_bulletIndent = 0;
};
