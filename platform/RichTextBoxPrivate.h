#pragma once
// Shared by the files that implement vb::RichTextBox; not for other code.
#include "platform/RichTextBox.h"
#include "platform/WorkProgress.h"

#include <QTextFormat>
#include <QWidget>

namespace vb::rtb {

constexpr int kPieceSize = RichContent::kPieceSize; // characters per shared piece of the content
constexpr int kTwipsPerPixel = 15;
constexpr int kBulletProperty = QTextFormat::UserProperty + 1;

inline bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The document's line ends (U+2029) as CR LF, in one pass (replacing them in place moves
// the rest of the text again for every thousand of them: minutes on a big page).
inline QString docToCrLf(const QString& s)
{
    const qsizetype ends = s.count(QChar::ParagraphSeparator);
    if (ends == 0)
        return s;
    QString out(s.size() + ends, Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : s) {
        if (c == QChar::ParagraphSeparator) {
            *to++ = u'\r';
            *to++ = u'\n';
        } else {
            *to++ = c;
        }
    }
    return out;
}

// Keeps a box's view from drawing its text while a long change reports progress: whoever
// listens may run pending events (the window keeps painting), and the text is in the middle
// of the change. The view shows its bare background meanwhile.
class HeldView {
public:
    explicit HeldView(RichTextBox* box) : m_box(box), m_held(WorkProgress::Listening())
    {
        if (m_held)
            m_box->holdPainting(true);
    }
    ~HeldView()
    {
        if (m_held)
            m_box->holdPainting(false);
    }
    HeldView(const HeldView&) = delete;
    HeldView& operator=(const HeldView&) = delete;

private:
    RichTextBox* m_box;
    bool m_held;
};

} // namespace vb::rtb

namespace vb {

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

} // namespace vb
