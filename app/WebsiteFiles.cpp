#include "app/WebsiteFiles.h"

#include "platform/Universal.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

WebsiteFileKind ClassifyWebsiteFile(const QString& name, const QStringList& pictureTypes,
                                    bool documentOpen)
{
    if (name == QLatin1String("caching.htm"))
        return WebsiteFileKind::CachingFile;
    const auto has = [&name](const QString& part) {
        return name.contains(part, Qt::CaseInsensitive);
    };
    for (const char* t : {".htm", ".txt", ".hta", ".css", ".asp", ".xml"})
        if (has(QLatin1String(t)))
            return WebsiteFileKind::Document;
    if (!documentOpen)
        return WebsiteFileKind::Nothing;
    for (const QString& t : pictureTypes)
        if (!t.isEmpty() && has(t)) // an empty type would match every name
            return WebsiteFileKind::Picture;
    for (const char* t : {".AU", ".WAV", ".MID", ".RMI"})
        if (has(QLatin1String(t)))
            return WebsiteFileKind::Sound;
    return WebsiteFileKind::Nothing;
}

RenameResult RenameWebsiteFile(const QString& folder, const QString& oldName,
                               const QString& newName)
{
    if (newName.contains(QLatin1Char('/')))
        return RenameResult::NotAName;
    const QByteArray from = QFile::encodeName(JoinFolderFile(folder, oldName));
    const QByteArray to = QFile::encodeName(JoinFolderFile(folder, newName));
    // Refuses to replace the target in the same step as the rename, so no file can slip in
    // between a check and the rename.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return RenameResult::Renamed;
    if (errno == EEXIST)
        return RenameResult::NameTaken;
    if (errno != EINVAL && errno != ENOSYS)
        return RenameResult::Failed;
    // A file system without that kind of rename: check, then rename.
    struct stat st;
    if (::lstat(to.constData(), &st) == 0)
        return RenameResult::NameTaken;
    return std::rename(from.constData(), to.constData()) == 0 ? RenameResult::Renamed
                                                               : RenameResult::Failed;
}
