#include "editor/ColorEngine.h"

#include "editor/EditorText.h"
#include "editor/SyntaxColor.h"
#include "platform/RichTextBox.h"
#include "platform/VbColor.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <optional>

namespace editor {

namespace {

// Raw document text between two document positions: one character per position, block
// ends as U+2029, so positions in it are document positions.
QString rawRange(QTextDocument* doc, int from, int to)
{
    QTextCursor c(doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c.selectedText();
}

// Paints planned spans (document positions) in their colours. The caller groups it into one
// edit block; only the colour is merged, fonts stay as they are.
void paintSpans(QTextDocument* doc, const std::vector<ColorSpan>& spans, const std::array<QColor, 7>& colors)
{
    std::array<QTextCharFormat, 7> formats;
    for (size_t i = 1; i < formats.size(); ++i)
        formats[i].setForeground(colors[i]);
    QTextCursor c(doc);
    for (const ColorSpan& s : spans) {
        c.setPosition(s.start);
        c.setPosition(s.start + s.length, QTextCursor::KeepAnchor);
        c.mergeCharFormat(formats[s.color]);
    }
}

void paintAll(QTextDocument* doc, const QColor& color)
{
    QTextCharFormat f;
    f.setForeground(color);
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    c.mergeCharFormat(f);
}

// While a whole document is recoloured, the layout is not kept up to date change by change
// (each change would move every later line); it is redone once, lazily, afterwards.
class LayoutPause {
public:
    explicit LayoutPause(QTextDocument* doc) : m_doc(doc), m_size(doc->pageSize()) { doc->setPageSize(QSizeF()); }
    ~LayoutPause() { m_doc->setPageSize(m_size); }
private:
    QTextDocument* m_doc;
    QSizeF m_size;
};

class EditBlock {
public:
    explicit EditBlock(QTextDocument* doc) : m_cursor(doc) { m_cursor.beginEditBlock(); }
    ~EditBlock() { m_cursor.endEditBlock(); }
private:
    QTextCursor m_cursor;
};

// Painting is suspended for the run; the editor stays in place (hiding it would cost a
// relayout of the whole document when it is shown again).
class Suspend {
public:
    explicit Suspend(vb::RichTextBox& box) : m_box(box) { box.BeginBulkUpdate(); }
    ~Suspend() { end(); }
    void end()
    {
        if (m_active) {
            m_active = false;
            m_box.EndBulkUpdate();
        }
    }
private:
    vb::RichTextBox& m_box;
    bool m_active = true;
};

bool sameColor(const std::optional<QColor>& c, long long bgr)
{
    return c && vb::ToVbColor(*c) == bgr;
}

void focusEditor(vb::RichTextBox& box)
{
    box.setFocus(); // may do nothing (window not active); that is fine
}

} // namespace

void RunSmartcolor(ColoringHost& host)
{
    int& textStart = host.rangeStart();
    int& textLength = host.rangeLength();
    vb::RichTextBox* box = host.colorTarget();
    if (!box) {
        textStart = textLength = 0;
        return;
    }
    QTextDocument* doc = box->document();
    Suspend suspend(*box);

    const QColor plain = PlainColor();
    const QColor back = BackgroundColor();
    if (box->palette().color(QPalette::Base) != back)
        box->setBackColor(back);

    const int caret = box->SelStart();
    const bool whole = textLength == 0;
    const int rangeEnd = textStart + textLength; // CR LF positions, exclusive

    std::array<QColor, 7> colors;
    colors[0] = plain;
    for (int i = 1; i <= 6; ++i)
        colors[i] = vb::FromVbColor(host.tagColor(i));

    // The text to scan, in document positions.
    QString text;
    int base = 0, docFrom = 0, docEnd = -1;
    if (whole) {
        text = doc->toRawText();
    } else {
        docFrom = box->toDocPos(std::clamp(textStart, 0, box->Length()));
        docEnd = box->toDocPos(std::clamp(rangeEnd, 0, box->Length()));
        base = docFrom;
        // Two characters past the range, so a "-->" that starts inside it is seen whole.
        text = rawRange(doc, docFrom, std::min(docEnd + 2, doc->characterCount() - 1));
    }

    // A whole-document run repaints everything: the layout is paused for all of it and its
    // changes form one edit block.
    std::optional<LayoutPause> pause;
    std::optional<EditBlock> block;
    auto endEdits = [&] {
        block.reset();
        pause.reset();
    };
    auto finish = [&] {
        textStart = 0;
        textLength = 0;
    };

    if (whole) {
        pause.emplace(doc);
        block.emplace(doc);
        paintAll(doc, plain);
        box->setSelStart(0);
        host.showColorStatus(QStringLiteral("Color Coding"));
    }

    const bool hasTag = text.contains(QLatin1Char('<')) || (!whole && ContainsChar(*box, QLatin1Char('<')));
    if (!hasTag) {
        endEdits();
        suspend.end();
        host.showColorStatus(QString());
        box->setSelStart(caret);
        finish();
        return;
    }

    if (ColorCodingOff()) {
        endEdits();
        suspend.end();
        box->setSelColor(plain);
        box->setSelStart(caret);
        if (whole)
            host.showColorStatus(QString());
        finish();
        focusEditor(*box);
        return;
    }

    host.setBusy(true);
    const ColorPlan plan = PlanColoring(text, base, docFrom, docEnd);
    if (!block)
        block.emplace(doc);
    paintSpans(doc, plan.spans, colors);
    endEdits();

    if (whole) {
        box->setSelStart(caret);
        host.showColorStatus(QString());
    } else {
        // The caret goes where the last find would have left it: the start of the last
        // comment or tag coloured, else where the caller left it; with one tag in the range,
        // the range's length further on (just after a single inserted tag).
        int at = plan.lastFound >= 0 ? box->fromDocPos(plan.lastFound) : box->SelStart();
        if (plan.tagCount == 1)
            at += textLength;
        box->setSelStart(std::clamp(at, 0, box->Length()));
    }

    host.setBusy(false);
    finish();
    suspend.end();
    focusEditor(*box);
}

void ColorTypedKey(ColoringHost& host, vb::RichTextBox& box, int key)
{
    const QColor plain = PlainColor();
    const long long p = vb::ToVbColor(plain);
    const long long comment = host.tagColor(kCommentColor);

    const std::optional<QColor> current = box.SelColor();
    if (current) {
        bool known = vb::ToVbColor(*current) == p;
        for (int i = 1; i <= 6 && !known; ++i)
            known = vb::ToVbColor(*current) == host.tagColor(i);
        if (!known)
            box.setSelColor(plain);
    }

    if (ColorCodingOff()) {
        box.setSelColor(plain);
        return;
    }

    const int caret = box.SelStart();
    // Typing inside a comment keeps the comment colour, up to its "-->".
    if (caret >= 3 && sameColor(box.SelColor(), comment) && TextAt(box, caret - 3, 3) != QLatin1String("-->"))
        return;

    if (box.Length() == 0)
        box.setSelColor(plain);
    if (caret > 0) {
        const QString before = TextAt(box, caret - 1, 1);
        if (before == QLatin1String(">"))
            box.setSelColor(plain);
        else if (before == QLatin1String("\n") && !sameColor(box.SelColor(), comment))
            box.setSelColor(plain);
    }

    if (key == '<') {
        box.setSelColor(vb::FromVbColor(host.tagColor(kOtherColor)));
        return;
    }
    if (key != '>')
        return;

    // A ">" with no "<" anywhere before it closes nothing: it is simply typed.
    if (caret == 0 || LastIndexOfBefore(box, QLatin1Char('<'), caret) < 0)
        return;

    // Colour the tag this ">" closes: a stand-in ">" is typed, the tag from the nearest "<"
    // to it is coloured as a range, and the stand-in is taken out again, leaving its colour
    // for the real ">" the control types next. One edit block: one relayout.
    Suspend suspend(box);
    EditBlock block(box.document());
    box.setSelText(QStringLiteral(">"));
    box.SpanBackward(QStringLiteral("<"));
    host.rangeLength() = box.SelLength() + 1;
    host.rangeStart() = box.SelStart() - 1;
    box.setSelColor(plain);
    RunSmartcolor(host);
    const int after = box.SelStart();
    box.setSelStart(after - 1);
    box.setSelLength(1);
    const std::optional<QColor> standIn = box.SelColor();
    box.setSelText(QString());
    if (standIn)
        box.setSelColor(*standIn);
}

} // namespace editor
