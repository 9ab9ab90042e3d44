// Costs of the rich-text control on a generated 1 MB page: colouring, typing, snapshots.
#include "platform/RichTextBox.h"

#include <QApplication>
#include <QSet>
#include <benchmark/benchmark.h>

using vb::RichTextBox;

namespace {

// A realistic page: nested tables, links, frames, comments, script and server blocks.
QString makePage(int bytes)
{
    QString page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
                   "<TITLE>Generated page</TITLE>\r\n<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n"
                   "function go(a, b) { if (a < b) { return b; } return a; }\r\n// -->\r\n</SCRIPT>\r\n"
                   "</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    for (int i = 0; page.size() < bytes; ++i) {
        page += QString("<!-- section %1 -->\r\n<TABLE BORDER=1 WIDTH=\"100%\">\r\n<TR>\r\n"
                        "  <TD><A HREF=\"page%1.htm\">Link number %1</A> and <B>bold</B> text, <I>some</I> more.</TD>\r\n"
                        "  <TD><TABLE><TR><TD>Nested %1</TD><TD><IMG SRC=\"img%1.gif\" ALT=\"pic\"></TD></TR></TABLE></TD>\r\n"
                        "</TR>\r\n</TABLE>\r\n<P>Paragraph %1 with plain words that run on for a while.</P>\r\n")
                    .arg(i);
        if (i % 10 == 0)
            page += "<IFRAME SRC=\"frame.htm\"></IFRAME>\r\n<% Response.Write(\"server\") %>\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

const QString& page1M()
{
    static const QString p = makePage(1 << 20);
    return p;
}

struct Box {
    RichTextBox box;
    explicit Box(const QString& text)
    {
        box.resize(900, 700);
        box.show();
        box.setText(text);
        QApplication::processEvents();
    }
};

struct Tag {
    int start, length;
    QColor color;
};

QColor colourOf(QStringView tag);

// Tag ranges of a text, in order, with their colours.
QList<Tag> tagsOf(const QString& t)
{
    QList<Tag> tags;
    for (qsizetype p = 0; (p = t.indexOf(u'<', p)) >= 0; ++p) {
        const qsizetype e = t.indexOf(u'>', p);
        if (e < 0)
            break;
        tags.append({int(p), int(e - p + 1), colourOf(QStringView(t).mid(p, e - p + 1))});
    }
    return tags;
}

// Colours every tag of the box's text in one bulk update, as a page is shown coloured.
void colourEveryTag(Box& b)
{
    const auto tags = tagsOf(b.box.Text());
    b.box.BeginBulkUpdate();
    for (const Tag& tag : tags)
        b.box.ColorRange(tag.start, tag.length, tag.color);
    b.box.EndBulkUpdate();
}

const QColor kColors[] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0)};

// A colour per kind of tag, roughly as markup colouring picks them: tables, links, frames,
// server blocks, the rest.
QColor colourOf(QStringView tag)
{
    const qsizetype blank = tag.indexOf(u' ');
    const QString name = (blank < 0 ? tag.chopped(1) : tag.left(blank)).toString().toUpper();
    auto any = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (name == QLatin1String(n) || name == QLatin1String("</") + QLatin1String(n + 1))
                return true;
        return false;
    };
    if (name.contains(u"<%"))
        return QColor(128, 0, 128);
    if (any({"<A"}))
        return kColors[1];
    if (any({"<TABLE", "<TD", "<TR", "<TH", "<TBODY", "<THEAD", "<TFOOT", "<COL", "<COLGROUP"}))
        return kColors[0];
    if (any({"<FRAME", "<FRAMESET", "<IFRAME", "<NOFRAMES"}))
        return kColors[2];
    return kColors[3];
}

} // namespace

// Whole-page colouring: every tag through ColorRange inside one bulk update. Arg 1: a page
// just opened (plain text); arg 0: a page coloured before (every tag already its own run).
static void BM_ColorRangeWholePage(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    int round = 0;
    for (auto _ : state) {
        if (state.range(0)) {
            state.PauseTiming();
            b.box.setText(page1M());
            QApplication::processEvents();
            state.ResumeTiming();
        }
        b.box.BeginBulkUpdate();
        b.box.ColorRange(0, b.box.Length(), round % 2 ? Qt::black : Qt::darkGray);
        for (const Tag& tag : tags)
            b.box.ColorRange(tag.start, tag.length, tag.color);
        b.box.EndBulkUpdate();
        QApplication::processEvents(); // the repaint
        ++round;
    }
    state.counters["tags"] = double(tags.size());
}
BENCHMARK(BM_ColorRangeWholePage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same through the selection, as the colouring routine is written: Find the tag at its
// known position (which selects it), then set the selection's colour.
static void BM_FindAndSelColorWholePage(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    int round = 0;
    for (auto _ : state) {
        b.box.BeginBulkUpdate();
        const QString t = b.box.Text();
        for (qsizetype i = 0; i < tags.size(); ++i) {
            b.box.Find(t.mid(tags[i].start, tags[i].length), tags[i].start);
            b.box.setSelColor(tags[i].color);
        }
        b.box.EndBulkUpdate();
        QApplication::processEvents();
        ++round;
    }
    state.counters["tags"] = double(tags.size());
}
BENCHMARK(BM_FindAndSelColorWholePage)->Unit(benchmark::kMillisecond);

// Typing ">" to close a tag in the middle of the page: the steps the key handler takes
// (Arg 0: a 10 KB page, 1: the 1 MB page), without the repaint that follows.
static void BM_TypeClosingBracket(benchmark::State& state)
{
    const QString& page = state.range(0) ? page1M() : makePage(10 * 1024);
    Box b(page);
    const int mid = int(page.indexOf("<TD>", page.size() / 2)) + 3; // just before the ">"
    b.box.setSelStart(mid);
    b.box.setSelLength(1);
    b.box.setSelText(""); // "<TD" left open
    for (auto _ : state) {
        b.box.setSelStart(mid);
        b.box.BeginBulkUpdate();
        b.box.setSelText(">");
        b.box.SpanBackward("<");
        const int start = b.box.SelStart() - 1, len = b.box.SelLength() + 1;
        {
            const QString t = b.box.Text(); // the colouring routine's own copy, gone when it ends
            b.box.Find(t.mid(start, len), start);
            b.box.setSelColor(kColors[1]);
        }
        b.box.setSelStart(start + len);
        b.box.EndBulkUpdate();
        // the key itself, then undo it for the next round
        b.box.setSelStart(start + len - 1);
        b.box.setSelLength(1);
        b.box.setSelText("");
        state.PauseTiming(); // the repaint that follows is measured apart
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeClosingBracket)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Repainting the editor after a keystroke in the coloured 1 MB page.
static void BM_RepaintAfterKey(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    b.box.BeginBulkUpdate();
    for (const Tag& tag : tags)
        b.box.ColorRange(tag.start, tag.length, tag.color);
    b.box.EndBulkUpdate();
    b.box.setSelStart(500000);
    b.box.ensureCursorVisible();
    QApplication::processEvents();
    for (auto _ : state) {
        b.box.viewport()->repaint();
    }
}
BENCHMARK(BM_RepaintAfterKey)->Unit(benchmark::kMicrosecond);

// An undo point after a small edit: the content as a shareable value.
static void BM_ContentAfterSmallEdit(benchmark::State& state)
{
    Box b(page1M());
    b.box.ColorRange(0, 100, Qt::red);
    (void)b.box.Content();
    QList<vb::RichContent> kept;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.box.setSelStart(1000 + (i++ * 7919) % 900000);
        b.box.setSelText("x");
        state.ResumeTiming();
        kept.append(b.box.Content());
        if (kept.size() > 31)
            kept.removeFirst();
    }
    // Memory held by the 31 kept snapshots: each distinct piece counted once.
    QSet<const void*> seen;
    double bytes = 0;
    for (const vb::RichContent& c : kept) {
        for (const vb::RichPiece& p : c.pieces) {
            if (!seen.contains(p.text.constData())) {
                seen.insert(p.text.constData());
                bytes += p.text.size() * 2;
            }
            if (!seen.contains(p.runs.constData())) {
                seen.insert(p.runs.constData());
                bytes += p.runs.size() * sizeof(int);
            }
        }
    }
    state.counters["MB_for_31"] = bytes / (1 << 20);
}
BENCHMARK(BM_ContentAfterSmallEdit)->Unit(benchmark::kMillisecond);

// The first undo point after colouring the whole page: every piece is read afresh.
static void BM_ContentAfterWholeColouring(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.box.BeginBulkUpdate();
        b.box.ColorRange(0, b.box.Length(), round++ % 2 ? Qt::black : Qt::darkGray);
        for (const Tag& tag : tags)
            b.box.ColorRange(tag.start, tag.length, tag.color);
        b.box.EndBulkUpdate();
        state.ResumeTiming();
        benchmark::DoNotOptimize(b.box.Content());
    }
}
BENCHMARK(BM_ContentAfterWholeColouring)->Unit(benchmark::kMillisecond);

// The string form: writing and reading back a coloured 1 MB page.
static void BM_TextRTF(benchmark::State& state)
{
    Box b(page1M());
    colourEveryTag(b);
    for (auto _ : state) {
        b.box.setSelStart(500000);
        b.box.setSelText("y"); // so the string is really rebuilt
        benchmark::DoNotOptimize(b.box.TextRTF());
    }
}
BENCHMARK(BM_TextRTF)->Unit(benchmark::kMillisecond);

static void BM_SetTextRTF(benchmark::State& state)
{
    Box b(page1M());
    colourEveryTag(b);
    const QString rich = b.box.TextRTF();
    for (auto _ : state) {
        b.box.setTextRTF(rich);
        QApplication::processEvents();
    }
    state.counters["MB_string"] = rich.size() * 2.0 / (1 << 20);
}
BENCHMARK(BM_SetTextRTF)->Unit(benchmark::kMillisecond);

// Undo and redo on the 1 MB page: putting back a snapshot taken before a small edit, and the
// one after it, in turn (the value form, which shares its unchanged pieces).
static void BM_UndoRedoContent(benchmark::State& state)
{
    Box b(page1M());
    colourEveryTag(b);
    const vb::RichContent before = b.box.Content();
    b.box.setSelStart(500000);
    b.box.setSelText("<B>typed</B>");
    b.box.ColorRange(500000, 3, kColors[2]);
    const vb::RichContent after = b.box.Content();
    bool back = true;
    for (auto _ : state) {
        b.box.setContent(back ? before : after);
        back = !back;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_UndoRedoContent)->Unit(benchmark::kMillisecond);
