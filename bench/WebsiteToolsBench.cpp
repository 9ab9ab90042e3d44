// The website tools on folders of realistic size:
// - the thumbnail browser on 500 photographs of 2,000 by 1,500 pixels: the time until its
//   first screen of thumbnails is there, and the whole folder decoded with the memory it took;
// - multiple-file replace over 1,000 pages of 50 KB each, every page holding matches.
#include "PhotoImage.h"
#include "support/RecordingMarkupHost.h"
#include "platform/FlexGrid.h"
#include "tools/MultiFileReplace.h"
#include "tools/ThumbnailBrowser.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Resident and peak memory of the process, in MB.
double statusMB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// 500 photographs: one picture of shapes (a photograph's file size rather than a flat
// colour's), in 500 files of their own.
struct PhotoFolder {
    QTemporaryDir dir;
    PhotoFolder()
    {
        const QImage image = bench::PhotoImage(2000, 1500, 1500, 10, 200, 11);
        const QString first = dir.filePath(QStringLiteral("photo000.jpg"));
        image.save(first, "JPG", 90);
        for (int i = 1; i < 500; ++i)
            QFile::copy(first, dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
    }
};

PhotoFolder& photos()
{
    static PhotoFolder folder;
    return folder;
}

// From opening until the first screen of thumbnails is shown (the window's construction
// returns with them in the grid).
void BM_ThumbnailFirstScreen(benchmark::State& state)
{
    vbtest::RecordingMarkupHost host;
    host.websiteFolder = photos().dir.path();
    for (auto _ : state) {
        auto* browser = new Form32(host);
        state.PauseTiming();
        for (int c = 0; c < 5; ++c)
            if (browser->Grid1->CellPictureAt(0, c).isNull()) {
                state.SkipWithError("the first screen was not there");
                break;
            }
        delete browser; // stops the decoding of the rest
        state.ResumeTiming();
    }
    state.counters["pictures"] = 500;
}
BENCHMARK(BM_ThumbnailFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole folder decoded at thumbnail size; the memory the open browser holds and the most
// it took on the way.
void BM_ThumbnailWholeFolder(benchmark::State& state)
{
    vbtest::RecordingMarkupHost host;
    host.websiteFolder = photos().dir.path();
    double held = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = statusMB("VmRSS:");
        resetPeakMemory();
        state.ResumeTiming();
        auto* browser = new Form32(host);
        browser->WaitUntilLoaded();
        state.PauseTiming();
        held = std::max(held, statusMB("VmRSS:") - before);
        peak = std::max(peak, statusMB("VmHWM:") - before);
        if (browser->Grid1->CellPictureAt(0, 499).isNull())
            state.SkipWithError("the last picture was not decoded");
        delete browser;
        state.ResumeTiming();
    }
    state.counters["held_MB"] = held;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ThumbnailWholeFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 1,000 pages of 50 KB, written anew before each run: markup with a table every few
// hundred characters, so every page has dozens of matches.
struct PageFolder {
    QTemporaryDir dir;
    QStringList paths;
    QByteArray page;
    PageFolder()
    {
        QByteArray row("<TR><TD class=\"cell\">Some text in a cell, and a <A HREF=\"x.htm\">link</A></TD></TR>\r\n");
        page = "<HTML><HEAD><TITLE>Page</TITLE></HEAD><BODY>\r\n";
        while (page.size() < 50 * 1024 - 200)
            page += "<TABLE BORDER=\"1\">\r\n" + row + row + row + "</TABLE>\r\n";
        page += "</BODY></HTML>\r\n";
        for (int i = 0; i < 1000; ++i)
            paths << dir.filePath(QStringLiteral("page%1.htm").arg(i, 4, 10, QLatin1Char('0')));
    }
    // The pages as a site keeps them: on disk, not waiting in the cache to be written.
    void write()
    {
        for (const QString& p : paths) {
            QFile f(p);
            f.open(QIODevice::WriteOnly);
            f.write(page);
            f.flush();
            ::fsync(f.handle());
        }
    }
};

void BM_MultiFileReplace1000Pages(benchmark::State& state)
{
    static PageFolder folder;
    std::atomic<bool> stop{false};
    for (auto _ : state) {
        state.PauseTiming();
        folder.write();
        state.ResumeTiming();
        int done = 0;
        const ReplaceRun run = ReplaceInFiles(folder.paths, {QStringLiteral("table"), QStringLiteral("DIV"), false},
                                              [&done](int n) { done = n; }, &stop);
        if (run.changed != 1000 || done != 1000)
            state.SkipWithError("not every page was replaced");
    }
    state.counters["MB"] = 1000.0 * folder.page.size() / (1 << 20);
}
BENCHMARK(BM_MultiFileReplace1000Pages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
