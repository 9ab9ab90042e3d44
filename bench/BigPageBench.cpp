// The editor on big pages: generated pages of 100 KB, 1 MB, 5 MB and 20 MB (the argument is
// the size in KB), driven through the main window, a document window and the Find window as
// the program runs them; and pages that are one long line (minified), of 500 KB and 2 MB.
#include "BenchProgram.h"
#include "SamplePage.h"

#include "editor/DocumentWindow.h"
#include "editor/FindWindow.h"
#include "editor/UndoHistory.h"
#include "platform/RichTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const QString& pageOf(int kb)
{
    static std::map<int, QString> pages;
    auto it = pages.find(kb);
    if (it == pages.end())
        it = pages.emplace(kb, benchpage::Make(kb * 1024)).first;
    return it->second;
}

// A minified page: the same markup with every line end turned into a blank.
const QString& oneLineOf(int kb)
{
    static std::map<int, QString> pages;
    auto it = pages.find(kb);
    if (it == pages.end()) {
        QString p = benchpage::Make(kb * 1024);
        p.replace(QLatin1String("\r\n"), QLatin1String(" "));
        it = pages.emplace(kb, p).first;
    }
    return it->second;
}

// The page written as a file (UTF-8, CR LF), as it is opened from disk.
QString fileOf(const QString& page, const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(page.toUtf8());
    }
    return path;
}

void typeKey(vb::RichTextBox& box, int qtKey, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &release);
}

// Where a key is typed mid-page: inside the text of a cell in the middle of the page.
int midPagePos(const QString& page)
{
    const qsizetype at = page.indexOf(QLatin1String("<TD ALIGN"), page.size() / 2);
    return int(page.indexOf(QLatin1Char('>'), at)) + 1;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("KB");
    for (int kb : {100, 1024, 5120, 20480})
        b->Arg(kb);
}

// Keys are also typed into a page of 10 KB, the measure of a key's cost on a small page.
void keySizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("KB");
    for (int kb : {10, 100, 1024, 5120, 20480})
        b->Arg(kb);
}

} // namespace

// Opening a page from disk through the main window (read, show, colour) until it has painted.
static void BM_BigOpenAndPaint(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    const QString path = fileOf(page, QStringLiteral("page%1.htm").arg(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = bench::ResidentBytes();
        state.ResumeTiming();
        DocumentWindow* doc = p.main->OpenDocumentFile(path);
        QApplication::processEvents(); // painted
        state.PauseTiming();
        held = bench::ResidentBytes() - before;
        p.close(doc);
        state.ResumeTiming();
    }
    state.counters["held_MB"] = held / (1024.0 * 1024.0);
    state.counters["page_MB"] = double(page.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BigOpenAndPaint)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Whole-page colouring of a page just put in (all text plain).
static void BM_BigSmartcolor(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        p.editor().setText(page);
        QApplication::processEvents();
        state.ResumeTiming();
        p.main->TextStart = p.main->TextLength = 0;
        p.main->Smartcolor();
    }
}
BENCHMARK(BM_BigSmartcolor)->Apply(sizes)->Unit(benchmark::kMillisecond);

// A key typed in the middle of the page inside a typing run, through the key handlers and
// the control, and the editor repainted. Arg 2 selects the key: a letter or ">".
static void typeMidPage(benchmark::State& state, int qtKey, const QString& text)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    p.open(page);
    bench::Settle();
    vb::RichTextBox& box = p.editor();
    const int mid = midPagePos(page);
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart(mid);
        p.doc->usingKeys = true; // inside a typing run: no undo point
        state.ResumeTiming();
        typeKey(box, qtKey, text);
        box.viewport()->repaint();
        state.PauseTiming();
        box.setSelection(mid, 1); // the key taken out again
        box.setSelText(QString());
        state.ResumeTiming();
    }
}

static void BM_BigTypeLetter(benchmark::State& state)
{
    typeMidPage(state, Qt::Key_X, QStringLiteral("x"));
}
BENCHMARK(BM_BigTypeLetter)->Apply(keySizes)->Unit(benchmark::kMicrosecond);

static void BM_BigTypeClosingBracket(benchmark::State& state)
{
    typeMidPage(state, Qt::Key_Greater, QStringLiteral(">"));
}
BENCHMARK(BM_BigTypeClosingBracket)->Apply(keySizes)->Unit(benchmark::kMicrosecond);

// The first undo point on a page just opened and painted once: the key that starts the
// first typing run takes it.
static void BM_BigUndoPointFirst(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        p.doc->Undo.reset(); // a history of its own, as a document just opened has
        p.open(page);
        state.ResumeTiming();
        p.doc->ProcessUndo();
    }
}
// A fixed count of rounds: each opens the page again untimed, which costs far more than the
// undo point itself.
BENCHMARK(BM_BigUndoPointFirst)->Apply(sizes)->Iterations(5)->Unit(benchmark::kMillisecond);

// A later undo point: after a small edit, at the start of the next typing run.
static void BM_BigUndoPointLater(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    p.doc->Undo.reset();
    p.open(page);
    bench::Settle();
    vb::RichTextBox& box = p.editor();
    p.doc->ProcessUndo();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart((round++ * 7919) % box.Length());
        box.setSelText(QStringLiteral("x"));
        state.ResumeTiming();
        p.doc->ProcessUndo();
    }
}
BENCHMARK(BM_BigUndoPointLater)->Apply(sizes)->Unit(benchmark::kMicrosecond);

// One Undo after a small edit, repainted.
static void BM_BigUndoStep(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    p.doc->Undo.reset();
    p.open(page);
    bench::Settle();
    vb::RichTextBox& box = p.editor();
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart(box.Length() / 2);
        p.doc->usingKeys = false;
        p.doc->ProcessUndo();
        box.setSelText(QStringLiteral("x"));
        state.ResumeTiming();
        p.doc->HandleUndo();
        box.viewport()->repaint();
    }
}
BENCHMARK(BM_BigUndoStep)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Replace All through the Find window: "dolor" by a text of the same length ("DOLOR",
// arg 2 = 0) or a longer one ("dolorem", arg 2 = 1), the undo point included.
static void BM_BigReplaceAll(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = pageOf(int(state.range(0)));
    const bool longer = state.range(1);
    Form25* find = p.main->ShowFindWindow(true);
    find->Text1->setText(QStringLiteral("dolor"));
    find->Text2->setText(longer ? QStringLiteral("dolorem") : QStringLiteral("DOLOR"));
    find->Check1->setChecked(true); // match case: the same hits every round
    p.doc->Undo.reset();
    for (auto _ : state) {
        state.PauseTiming();
        p.open(page);
        bench::Settle();
        state.ResumeTiming();
        find->Command1_Click();
        QApplication::processEvents(); // painted
    }
    state.counters["hits"] = double(page.count(QLatin1String("dolor")));
    find->close();
    QApplication::processEvents();
}
BENCHMARK(BM_BigReplaceAll)
    ->ArgNames({"KB", "longer"})
    ->ArgsProduct({{100, 1024, 5120, 20480}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A page of one long line: opening it from disk until painted, and a letter typed in its
// middle (repainted).
static void BM_OneLineOpen(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = oneLineOf(int(state.range(0)));
    const QString path = fileOf(page, QStringLiteral("oneline%1.htm").arg(state.range(0)));
    for (auto _ : state) {
        DocumentWindow* doc = p.main->OpenDocumentFile(path);
        QApplication::processEvents();
        state.PauseTiming();
        p.close(doc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneLineOpen)->ArgName("KB")->Arg(500)->Arg(2048)->Unit(benchmark::kMillisecond);

static void BM_OneLineTypeLetter(benchmark::State& state)
{
    bench::Program& p = bench::GetProgram();
    const QString& page = oneLineOf(int(state.range(0)));
    p.open(page);
    bench::Settle();
    vb::RichTextBox& box = p.editor();
    const int mid = midPagePos(page);
    for (auto _ : state) {
        state.PauseTiming();
        box.setSelStart(mid);
        p.doc->usingKeys = true;
        state.ResumeTiming();
        typeKey(box, Qt::Key_X, QStringLiteral("x"));
        box.viewport()->repaint();
        state.PauseTiming();
        box.setSelection(mid, 1);
        box.setSelText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneLineTypeLetter)->ArgName("KB")->Arg(500)->Arg(2048)->Unit(benchmark::kMillisecond);
