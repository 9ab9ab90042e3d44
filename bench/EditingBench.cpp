// Costs of the editing core on a generated 1 MB page (and a 10 KB one), through the main
// window and a document window as the program runs them: whole-document colouring, typing
// ">" to close a tag, inserting a table, taking an undo point, and the memory that 31 undo
// snapshots hold.
#include "BenchProgram.h"
#include "SamplePage.h"
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/UndoHistory.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString& page1M()
{
    static const QString p = benchpage::Make(1 << 20);
    return p;
}

const QString& page10K()
{
    static const QString p = benchpage::Make(10 * 1024);
    return p;
}

// One main window for all benchmarks (bench/BenchProgram.h).
using Program = bench::Program;

void typeKey(vb::RichTextBox& box, int qtKey, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::ShiftModifier, text);
    QApplication::sendEvent(&box, &press);
}

} // namespace

// Whole-document colouring of a page just opened (all text plain).
static void BM_SmartcolorWholePage(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    const QString& page = state.range(0) ? page1M() : page10K();
    for (auto _ : state) {
        state.PauseTiming();
        p.editor().setText(page);
        p.editor().setSelStart(0);
        QApplication::processEvents();
        state.ResumeTiming();
        p.main->Smartcolor();
    }
    state.counters["chars"] = double(page.size());
}
BENCHMARK(BM_SmartcolorWholePage)->ArgName("1MB")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Typing ">" to close a tag in the middle of the page, inside a typing run: the key event
// through Text1_KeyDown, Text1_KeyPress (which colours the tag) and the control typing it.
static void BM_TypeClosingBracketMidPage(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    const QString& page = state.range(0) ? page1M() : page10K();
    p.open(page);
    const int mid = int(page.indexOf("<TD ALIGN", page.size() / 2)) + 8; // "<TD ALIGN" left open
    vb::RichTextBox& box = p.editor();
    box.setSelection(mid, 0);
    box.setSelText(QString()); // nothing removed; keeps the format at the caret
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart(mid);
        p.doc->usingKeys = true;
        state.ResumeTiming();
        typeKey(box, Qt::Key_Greater, ">");
        state.PauseTiming();
        box.setSelection(mid, 1); // take the ">" out again
        box.setSelText(QString());
        state.ResumeTiming();
    }
    state.counters["chars"] = double(page.size());
}
BENCHMARK(BM_TypeClosingBracketMidPage)->ArgName("1MB")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The insertion routine with a 2 KB table into the middle of the page: undo point, plain
// colour, insertion and colouring of the inserted range.
static void BM_PortableColorTable(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    p.open(page1M());
    const QString table = benchpage::TableOf(2048);
    const int mid = int(page1M().indexOf("\r\n", page1M().size() / 2)) + 2;
    vb::RichTextBox& box = p.editor();
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart(mid);
        p.doc->ProcessUndo(); // the history holds the page already, as after any edit
        state.ResumeTiming();
        p.main->PortableColor(table);
        state.PauseTiming();
        box.setSelection(mid, int(table.size()));
        box.setSelText(QString());
        state.ResumeTiming();
    }
    state.counters["table_chars"] = double(table.size());
}
BENCHMARK(BM_PortableColorTable)->Unit(benchmark::kMicrosecond);

// Taking an undo point on the page after a small edit.
static void BM_UndoPointAfterSmallEdit(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    p.open(page1M());
    vb::RichTextBox& box = p.editor();
    p.doc->ProcessUndo();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart((round++ * 7919) % box.Length());
        box.setSelText("x");
        state.ResumeTiming();
        p.doc->ProcessUndo();
    }
}
BENCHMARK(BM_UndoPointAfterSmallEdit)->Unit(benchmark::kMicrosecond);

// The first undo point on a page just opened (nothing to share yet).
static void BM_UndoPointFirst(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    for (auto _ : state) {
        state.PauseTiming();
        p.open(page1M());
        state.ResumeTiming();
        p.doc->ProcessUndo();
    }
}
BENCHMARK(BM_UndoPointFirst)->Unit(benchmark::kMillisecond);

// Memory held by 31 undo snapshots of the page after 31 small edits spread over it.
static void BM_UndoMemory31Snapshots(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DocumentWindow* doc = p.main->NewDocumentWindow(); // a fresh history
        doc->Text1->setText(page1M());
        state.ResumeTiming();
        for (int i = 0; i < 31; ++i) {
            doc->Text1->setSelStart(int((i + 1) * (page1M().size() / 33)));
            doc->Text1->setSelText("x");
            doc->ProcessUndo();
        }
        bytes = DocumentUndo(*doc).bytesHeld();
        state.PauseTiming();
        doc->Saver = true;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget())) {
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->close();
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["undo_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["page_MB"] = double(page1M().size()) * 2 / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoMemory31Snapshots)->Iterations(3)->Unit(benchmark::kMillisecond);

// One undo step on the page after a small edit (the whole content is put back), then the
// redo that returns to the edit, untimed.
static void BM_UndoStep(benchmark::State& state)
{
    Program& p = bench::GetProgram();
    p.open(page1M());
    vb::RichTextBox& box = p.editor();
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart(box.Length() / 2);
        p.doc->usingKeys = false;
        p.doc->ProcessUndo();
        box.setSelText("x");
        state.ResumeTiming();
        p.doc->HandleUndo();
        QApplication::processEvents(); // the repaint
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);
