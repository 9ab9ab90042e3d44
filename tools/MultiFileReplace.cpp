/*
 * Replaces one text with another across files. ReplaceAllIn does the string work, ReplaceInFile
 * adds reading, decoding, re-encoding and an atomic save, and ReplaceInFiles hands the paths to a
 * few threads. These share an atomic index that gives each path to one thread, one result slot per
 * path, and a done count under a mutex.
 */
#include "tools/MultiFileReplace.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

qsizetype ReplaceAllIn(QString& text, const ReplaceOptions& o)
{
    // An empty find would match at the same position forever without advancing, so it returns
    // before the loop.
    if (o.find.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = o.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype at = text.indexOf(o.find, 0, cs);
    if (at < 0)
        return 0;
    // Built in one pass, so a large file with many matches costs no more than copying it.
    QString out;
    out.reserve(text.size());
    qsizetype from = 0, count = 0;
    while (at >= 0) {
        out.append(QStringView(text).mid(from, at - from));
        out.append(o.replace);
        // Searching resumes in the original text past the match, never in out, so inserted text is
        // not searched again: find "a", replace "aa" turns "aXa" into "aaXaa" with a count of 2.
        from = at + o.find.size();
        ++count;
        at = text.indexOf(o.find, from, cs);
    }
    out.append(QStringView(text).mid(from));
    text = std::move(out);
    return count;
}

FileReplaceResult ReplaceInFile(const QString& path, const ReplaceOptions& options)
{
    QByteArray bytes;
    if (!vb::ReadRegularFile(path, &bytes, nullptr))
        return FileReplaceResult::Skipped;
    vb::DecodedText decoded = vb::DecodeText(bytes);
    if (decoded.binary)
        return FileReplaceResult::Skipped; // rewriting it as text would damage it
    // Checked before writability, so a read-only file without a match counts as unchanged, not
    // skipped.
    if (ReplaceAllIn(decoded.text, options) == 0)
        return FileReplaceResult::Unchanged;
    if (!QFileInfo(path).isWritable())
        return FileReplaceResult::Skipped;
    const QByteArray out = vb::EncodeText(decoded.text, decoded.encoding);
    // Written beside the file and renamed over it: never left half written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return FileReplaceResult::Skipped;
    return FileReplaceResult::Changed;
}

ReplaceRun ReplaceInFiles(const QStringList& paths, const ReplaceOptions& options,
                          const std::function<void(int done)>& progress,
                          const std::atomic<bool>* stop)
{
    const int count = int(paths.size());
    std::vector<std::optional<FileReplaceResult>> results(count);
    std::atomic<int> next{0};
    int done = 0;
    std::mutex progressMutex;
    auto work = [&] {
        for (;;) {
            if (stop && stop->load())
                return;
            const int i = next++;
            if (i >= count)
                return;
            results[i] = ReplaceInFile(paths.at(i), options);
            std::lock_guard lock(progressMutex); // counts reach the listener in rising order
            const int n = ++done;
            if (progress)
                progress(n);
        }
    };
    // Writing a file waits for the disk; a few files in hand at once keep it busy.
    const int threads = std::clamp(std::min(int(std::thread::hardware_concurrency()), 4), 1, std::max(count, 1));
    // hardware_concurrency may report 0, which the clamp raises to 1; the clamp also caps threads
    // at the file count: 10 files on 8 cores give 4 threads, and 2 files give 2.
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    // The calling thread is one of the workers, which is why the helpers above start counting at
    // 1.
    work();
    for (std::thread& h : helpers)
        h.join();

    ReplaceRun run;
    for (int i = 0; i < count; ++i) {
        // An empty slot was never taken because stop was set; a file already taken always
        // finishes.
        if (!results[i]) {
            run.stopped = true;
            continue;
        }
        switch (*results[i]) {
        case FileReplaceResult::Changed: ++run.changed; break;
        case FileReplaceResult::Unchanged: ++run.unchanged; break;
        case FileReplaceResult::Skipped: run.skipped << paths.at(i); break;
        }
    }
    return run;
}
