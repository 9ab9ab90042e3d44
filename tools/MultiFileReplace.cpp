#include "tools/MultiFileReplace.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QSaveFile>

qsizetype ReplaceAllIn(QString& text, const ReplaceOptions& o)
{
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
    ReplaceRun run;
    for (int i = 0; i < paths.size(); ++i) {
        if (stop && stop->load()) {
            run.stopped = true;
            break;
        }
        switch (ReplaceInFile(paths.at(i), options)) {
        case FileReplaceResult::Changed: ++run.changed; break;
        case FileReplaceResult::Unchanged: ++run.unchanged; break;
        case FileReplaceResult::Skipped: run.skipped << paths.at(i); break;
        }
        if (progress)
            progress(i + 1);
    }
    return run;
}
