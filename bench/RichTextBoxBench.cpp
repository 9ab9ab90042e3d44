// Costs of the rich-text control on a generated 1 MB page: colouring, typing, snapshots.
#include "platform/RichTextBox.h"

#include <QApplication>
#include <QSet>
#include <QElapsedTimer>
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

// Tag ranges of a text, in order.
QList<std::pair<int, int>> tagsOf(const QString& t)
{
    QList<std::pair<int, int>> tags;
    for (qsizetype p = 0; (p = t.indexOf(u'<', p)) >= 0; ++p) {
        const qsizetype e = t.indexOf(u'>', p);
        if (e < 0)
            break;
        tags.append({int(p), int(e - p + 1)});
    }
    return tags;
}

const QColor kColors[] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0)};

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
        b.box.ColorRange(0, b.box.Length(), Qt::black);
        for (qsizetype i = 0; i < tags.size(); ++i)
            b.box.ColorRange(tags[i].first, tags[i].second, kColors[(i + round) % 4]);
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
            b.box.Find(t.mid(tags[i].first, tags[i].second), tags[i].first);
            b.box.setSelColor(kColors[(i + round) % 4]);
        }
        b.box.EndBulkUpdate();
        QApplication::processEvents();
        ++round;
    }
    state.counters["tags"] = double(tags.size());
}
BENCHMARK(BM_FindAndSelColorWholePage)->Unit(benchmark::kMillisecond);

// Typing ">" to close a tag in the middle of the page: the steps the key handler takes.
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
        const QString t = b.box.Text();
        b.box.Find(t.mid(start, len), start);
        b.box.setSelColor(kColors[1]);
        b.box.setSelStart(start + len);
        b.box.EndBulkUpdate();
        // the key itself, then undo it for the next round
        b.box.setSelStart(start + len - 1);
        b.box.setSelLength(1);
        b.box.setSelText("");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TypeClosingBracket)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// The string form: writing and reading back a coloured 1 MB page.
static void BM_TextRTF(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    b.box.BeginBulkUpdate();
    for (qsizetype i = 0; i < tags.size(); ++i)
        b.box.ColorRange(tags[i].first, tags[i].second, kColors[i % 4]);
    b.box.EndBulkUpdate();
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
    const auto tags = tagsOf(page1M());
    b.box.BeginBulkUpdate();
    for (qsizetype i = 0; i < tags.size(); ++i)
        b.box.ColorRange(tags[i].first, tags[i].second, kColors[i % 4]);
    b.box.EndBulkUpdate();
    const QString rich = b.box.TextRTF();
    for (auto _ : state) {
        b.box.setTextRTF(rich);
        QApplication::processEvents();
    }
    state.counters["MB_string"] = rich.size() * 2.0 / (1 << 20);
}
BENCHMARK(BM_SetTextRTF)->Unit(benchmark::kMillisecond);

// Restoring an undo snapshot (the value form).
static void BM_SetContent(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    b.box.BeginBulkUpdate();
    for (qsizetype i = 0; i < tags.size(); ++i)
        b.box.ColorRange(tags[i].first, tags[i].second, kColors[i % 4]);
    b.box.EndBulkUpdate();
    const vb::RichContent c = b.box.Content();
    for (auto _ : state) {
        b.box.setContent(c);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SetContent)->Unit(benchmark::kMillisecond);

static void BM_TmpSplit(benchmark::State& state)
{
    Box b(page1M());
    const auto tags = tagsOf(page1M());
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer t; t.start();
        b.box.BeginBulkUpdate();
        b.box.ColorRange(0, b.box.Length(), Qt::black);
        qint64 a = t.nsecsElapsed();
        for (qsizetype i = 0; i < tags.size(); ++i)
            b.box.ColorRange(tags[i].first, tags[i].second, kColors[(i + round) % 4]);
        qint64 bb = t.nsecsElapsed();
        b.box.EndBulkUpdate();
        qint64 c = t.nsecsElapsed();
        QApplication::processEvents(); // the repaint
        qint64 d = t.nsecsElapsed();
        printf("plain %.1f tags %.1f end %.1f paint %.1f\n", a/1e6, (bb-a)/1e6, (c-bb)/1e6, (d-c)/1e6);
        ++round;
    }
}
BENCHMARK(BM_TmpSplit)->Unit(benchmark::kMillisecond);

static void BM_TmpType(benchmark::State& state)
{
    const QString& page = page1M();
    Box b(page);
    const int mid = int(page.indexOf("<TD>", page.size() / 2)) + 3;
    b.box.setSelStart(mid);
    b.box.setSelLength(1);
    b.box.setSelText("");
    double acc[6] = {0};
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer t; t.start();
        b.box.setSelStart(mid);
        b.box.BeginBulkUpdate();
        b.box.setSelText(">");
        qint64 a = t.nsecsElapsed();
        b.box.SpanBackward("<");
        const int start = b.box.SelStart() - 1, len = b.box.SelLength() + 1;
        qint64 bb = t.nsecsElapsed();
        {
        const QString tt = b.box.Text();
        b.box.Find(tt.mid(start, len), start);
        }
        qint64 c = t.nsecsElapsed();
        b.box.setSelColor(kColors[1]);
        b.box.setSelStart(start + len);
        b.box.EndBulkUpdate();
        qint64 d = t.nsecsElapsed();
        b.box.setSelStart(start + len - 1);
        b.box.setSelLength(1);
        b.box.setSelText("");
        qint64 e = t.nsecsElapsed();
        QApplication::processEvents();
        qint64 f = t.nsecsElapsed();
        acc[0] += a; acc[1] += bb - a; acc[2] += c - bb; acc[3] += d - c; acc[4] += e - d; acc[5] += f - e; ++n;
    }
    printf("seltext %.0f span %.0f find %.0f color+end %.0f delete %.0f paint %.0f us\n", acc[0]/n/1e3, acc[1]/n/1e3, acc[2]/n/1e3, acc[3]/n/1e3, acc[4]/n/1e3, acc[5]/n/1e3);
}
BENCHMARK(BM_TmpType)->Unit(benchmark::kMicrosecond);
