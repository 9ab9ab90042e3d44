#pragma once
// Replacing one text by another across many files, as the multiple file replace dialog
// runs it: no window, so it is measured and tested on its own.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

struct ReplaceOptions {
    QString find;               // empty: nothing is replaced
    QString replace;            // may be empty
    bool caseSensitive = false; // whole words are never required
};

// Replaces every occurrence in the text, each search going on right after the text just
// inserted (so a replacement containing the find text never loops). Returns the count.
qsizetype ReplaceAllIn(QString& text, const ReplaceOptions& options);

enum class FileReplaceResult { Changed, Unchanged, Skipped };

// One file: read, replaced in its own encoding and line ends, written back in one step
// when anything changed. A file without a match is not touched, so it stays byte for byte
// what it was. Skipped: the file cannot be read, does not hold text, or cannot be written;
// it is then left as it was.
FileReplaceResult ReplaceInFile(const QString& path, const ReplaceOptions& options);

struct ReplaceRun {
    int changed = 0;
    int unchanged = 0;
    QStringList skipped; // full paths, in processing order
    bool stopped = false;
};

// The files, taken up in the given order by a few threads at once, so one file's reading
// and replacing overlaps another's writing to disk. 'progress' (when given) hears the count
// of files done after each one, from those threads; 'stop' (when given) is looked at before
// each file is taken up. The skipped files are listed in the given order.
ReplaceRun ReplaceInFiles(const QStringList& paths, const ReplaceOptions& options,
                          const std::function<void(int done)>& progress = {},
                          const std::atomic<bool>* stop = nullptr);
