#include "editor/ColorEngine.h"

#include "editor/EditorText.h"
#include "editor/SyntaxColor.h"
#include "platform/RichTextBox.h"
#include "platform/VbColor.h"

#include <algorithm>
#include <QTextDocument>
#include <array>

namespace editor {

namespace {

// Paints planned spans in their colours through the control (no text change, selection
// untouched). Inside a bulk update this is one edit of the document.
void paintSpans(vb::RichTextBox& box, const std::vector<ColorSpan>& spans, const std::array<QColor, 7>& colors)
{
    for (const ColorSpan& s : spans)
        box.ColorRange(s.start, s.length, colors[s.color]);
}

// The painting of a whole page, whose spans are in document positions: everything in the
// plain colour (colors[0]) first, then the spans.
vb::RichTextBox::PagePaint pagePaint(const std::vector<ColorSpan>& spans, const std::array<QColor, 7>& colors)
{
    vb::RichTextBox::PagePaint paint;
    paint.runs.reserve(qsizetype(spans.size()));
    for (const ColorSpan& s : spans)
        paint.runs.append({s.start, s.length, s.color});
    paint.palette = QList<QColor>(colors.begin(), colors.end());
    paint.fillColor = 0;
    return paint;
}

void paintPage(vb::RichTextBox& box, const std::vector<ColorSpan>& spans, const std::array<QColor, 7>& colors)
{
    const vb::RichTextBox::PagePaint paint = pagePaint(spans, colors);
    box.ColorDocRuns(paint.runs, paint.palette, paint.fillColor);
}

// The plain colour and the six tag colours, as a run paints with them.
std::array<QColor, 7> runColors(ColoringHost& host, const QColor& plain)
{
    std::array<QColor, 7> colors;
    colors[0] = plain;
    for (int i = 1; i <= 6; ++i)
        colors[i] = vb::FromVbColor(host.tagColor(i));
    return colors;
}

// Painting is suspended for the run and its changes are applied as one; the editor stays in
// place (hiding it would cost a relayout of the whole document when it is shown again).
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
    auto clearRange = [&] {
        textStart = 0;
        textLength = 0;
    };
    vb::RichTextBox* box = host.colorTarget();
    if (!box) {
        clearRange();
        return;
    }
    Suspend suspend(*box);

    const QColor plain = PlainColor();
    const QColor back = BackgroundColor();
    if (box->BackColor() != back)
        box->setBackColor(back);

    const int caret = box->SelStart();
    const bool whole = textLength == 0;
    const int rangeEnd = textStart + textLength; // exclusive

    // The text to scan: all of it (in document positions, each line end one character: the
    // tags and comments found are the same), or the range and two characters more, so that
    // a "-->" starting inside the range is seen whole.
    const QString text = whole ? box->document()->toRawText() : TextAt(*box, textStart, textLength + 2);

    const std::array<QColor, 7> colors = runColors(host, plain);

    if (whole) {
        // Everything is painted plain together with the tags, in one pass, below.
        box->setSelStart(0);
        host.showColorStatus(QStringLiteral("Color Coding"));
    }

    const bool hasTag = text.contains(QLatin1Char('<')) || (!whole && ContainsChar(*box, QLatin1Char('<')));
    const bool codingOff = hasTag && ColorCodingOff();
    if (whole && (!hasTag || codingOff))
        paintPage(*box, {}, colors);
    if (!hasTag) {
        suspend.end();
        host.showColorStatus(QString());
        box->setSelStart(caret);
        clearRange();
        return;
    }

    if (codingOff) {
        suspend.end();
        box->setSelColor(plain);
        box->setSelStart(caret);
        if (whole)
            host.showColorStatus(QString());
        clearRange();
        focusEditor(*box);
        return;
    }

    host.setBusy(true);
    const ColorPlan plan =
        whole ? PlanColoring(text, 0, 0, -1) : PlanColoring(text, textStart, textStart, rangeEnd);
    if (whole)
        paintPage(*box, plan.spans, colors);
    else
        paintSpans(*box, plan.spans, colors);

    if (whole) {
        box->setSelStart(caret);
        host.showColorStatus(QString());
    } else {
        // The caret goes where the last find would have left it: the start of the last
        // comment or tag coloured, else where the caller left it; with one tag in the range,
        // the range's length further on (just after a single inserted tag).
        int at = plan.lastFound >= 0 ? plan.lastFound : box->SelStart();
        if (plan.tagCount == 1)
            at += textLength;
        box->setSelStart(std::clamp(at, 0, box->Length()));
    }

    host.setBusy(false);
    clearRange();
    suspend.end();
    focusEditor(*box);
}

void ShowFilePainted(ColoringHost& host, vb::RichTextBox& box, const vb::RichTextBox::DocumentFile& file)
{
    if (file.rich) {
        box.ShowDocumentFile(file);
        return;
    }
    // What a whole-document run would paint over this text, worked out as it would be: tags
    // and comments in their colours unless colouring is off, everything else plain.
    const QString text = vb::ToLf(file.decoded.text);
    const std::array<QColor, 7> colors = runColors(host, PlainColor());
    const bool coloured = text.contains(QLatin1Char('<')) && !ColorCodingOff();
    const std::vector<ColorSpan> spans = coloured ? PlanColoring(text, 0, 0, -1).spans : std::vector<ColorSpan>{};
    box.ShowDocumentFile(file, false, pagePaint(spans, colors));
}

void PlainUnlessTagColor(ColoringHost& host, vb::RichTextBox& box, const QColor& plain)
{
    const std::optional<QColor> current = box.SelColor();
    if (!current) // several colours selected: no single one to judge
        return;
    const long long v = vb::ToVbColor(*current);
    if (v == vb::ToVbColor(plain))
        return;
    for (int i = 1; i <= 6; ++i)
        if (v == host.tagColor(i))
            return;
    box.setSelColor(plain);
}

bool InsideComment(ColoringHost& host, const vb::RichTextBox& box)
{
    const int caret = box.SelStart();
    return caret >= 3 && sameColor(box.SelColor(), host.tagColor(kCommentColor))
           && TextAt(box, caret - 3, 3) != QLatin1String("-->");
}

void PlainAfterTagOrLineEnd(ColoringHost& host, vb::RichTextBox& box, const QColor& plain)
{
    if (box.Length() == 0)
        box.setSelColor(plain);
    const int caret = box.SelStart();
    if (caret == 0)
        return;
    const QString before = TextAt(box, caret - 1, 1);
    if (before == QLatin1String(">"))
        box.setSelColor(plain);
    else if (before == QLatin1String("\n") && !sameColor(box.SelColor(), host.tagColor(kCommentColor)))
        box.setSelColor(plain);
}

void ColorTypedKey(ColoringHost& host, vb::RichTextBox& box, int key)
{
    const QColor plain = PlainColor();
    PlainUnlessTagColor(host, box, plain);
    if (ColorCodingOff()) {
        box.setSelColor(plain);
        return;
    }
    if (InsideComment(host, box))
        return;
    PlainAfterTagOrLineEnd(host, box, plain);

    if (key == '<') {
        box.setSelColor(vb::FromVbColor(host.tagColor(kOtherColor)));
        return;
    }
    if (key != '>')
        return;

    // A ">" with no "<" anywhere before it closes nothing: it is simply typed.
    const int caret = box.SelStart();
    const int open = caret == 0 ? -1 : LastIndexOfBefore(box, QLatin1Char('<'), caret);
    if (open < 0)
        return;

    // Colour the tag this ">" closes: a stand-in ">" is typed, the tag from the nearest "<"
    // to it is coloured as a range, and the stand-in is taken out again, leaving its colour
    // for the real ">" the control types next. One edit block: one relayout.
    Suspend suspend(box);
    box.setSelText(QStringLiteral(">"));
    // The selection from just after that "<" to the stand-in (what spanning back over
    // everything but "<" gives, without reading the text again).
    box.setSelection(open + 1, caret + 1 - (open + 1));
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
