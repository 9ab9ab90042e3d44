#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QTemporaryFile>
#include <QStandardPaths>

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace vb {

QString SettingsFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/veltrane";
}

QString SettingsFile(const QString& app)
{
    return SettingsFolder() + "/" + app + ".conf";
}

bool SettingsWritable(QString* why)
{
    const auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString folder = SettingsFolder();
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return fail(QStringLiteral("\"%1\" is a file, not a folder.").arg(folder));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("The folder \"%1\" cannot be made.").arg(folder));
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    if (!probe.open())
        return fail(QStringLiteral("The folder \"%1\" cannot be written: %2").arg(folder, probe.errorString()));
    for (const char* app : {"Veltrane8", "Vx8", "Corva Organizer"}) {
        const QFileInfo file(SettingsFile(QString::fromLatin1(app)));
        if (file.exists() && (!file.isFile() || !file.isWritable()))
            return fail(QStringLiteral("The file \"%1\" cannot be written.").arg(file.filePath()));
    }
    return true;
}

namespace {

// QSettings' INI format treats "General" as the top level; keep every section a real group.
QString groupName(const QString& section)
{
    return section.compare("General", Qt::CaseInsensitive) == 0 ? QStringLiteral("%General") : section;
}

QString findCaseless(const QStringList& names, const QString& wanted)
{
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return QString();
}

// Stored spelling of a section, or empty when the section does not exist.
QString storedGroup(QSettings& s, const QString& section)
{
    return findCaseless(s.childGroups(), groupName(section));
}

} // namespace

// ---------------------------------------------------------------- the store
//
// Settings are read at each use, but a file is parsed again only when it has changed on
// disk (another size, time, inode or status change) or was written here: a key typed in a
// document reads several settings, and reopening and parsing the file each time made every
// key cost a file read.

namespace {

struct FileSignature {
    bool exists = false;
    qint64 size = 0;
    qint64 inode = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileSignature&) const = default;
};

FileSignature signatureOf(const QString& path)
{
    FileSignature sig;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return sig;
    sig.exists = true;
    sig.size = qint64(st.st_size);
    sig.inode = qint64(st.st_ino);
    sig.mtimeNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    sig.ctimeNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return sig;
}

struct StoredKey {
    QString name;  // as stored
    QString value;
};
struct StoredSection {
    QStringList names;     // every key as stored, in the file's order
    QList<StoredKey> keys; // the first of the keys that differ only in case
    QHash<QString, int> index; // lower-case name -> position in keys
};
struct ParsedFile {
    FileSignature signature;
    bool settled = false; // changed long enough before it was read for a later change to show
    QHash<QString, StoredSection> sections; // lower-case group name -> keys
};

QMutex& storeLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, ParsedFile>& parsedFiles()
{
    static QHash<QString, ParsedFile> files;
    return files;
}

qint64 nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

ParsedFile parse(const QString& path, const FileSignature& sig, bool lastReadSettled)
{
    ParsedFile parsed;
    parsed.signature = sig;
    // File times advance in coarse steps (a few milliseconds): a file changed just now could
    // change again without its time moving, so it is trusted only once its time lies well
    // before the moment it was read.
    // A time well in the future (a file copied with its times, a clock set back) cannot be
    // repeated by a later write either, so it counts as settled too; otherwise every read of
    // such a file would parse it again.
    constexpr qint64 kTimeStepNs = 50'000'000;
    constexpr qint64 kFutureNs = 1'000'000'000;
    const qint64 stamp = std::max(sig.mtimeNs, sig.ctimeNs);
    const qint64 now = nowNs();
    parsed.settled = stamp + kTimeStepNs < now || stamp > now + kFutureNs;
    if (!sig.exists)
        return parsed;
    // QSettings keeps its own copy of a file and reads it again only when the size or the
    // millisecond time moved, so a same-size change within one time step would be missed.
    // While that can have happened, read a private copy under a name it has never seen.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/veltrane-settings-XXXXXX.conf"));
    QString readFrom = path;
    if (!parsed.settled || !lastReadSettled) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && copy.open()) {
            copy.write(file.readAll());
            copy.flush();
            readFrom = copy.fileName();
        }
    }
    QSettings s(readFrom, QSettings::IniFormat);
    for (const QString& group : s.childGroups()) {
        if (parsed.sections.contains(group.toLower()))
            continue; // the first of the sections that differ only in case is the one read
        StoredSection& section = parsed.sections[group.toLower()];
        s.beginGroup(group);
        section.names = s.childKeys();
        for (const QString& key : section.names) {
            const QVariant v = s.value(key);
            const QString text =
                v.typeId() == QMetaType::QStringList ? v.toStringList().join(", ") : v.toString();
            const QString lower = key.toLower();
            if (!section.index.contains(lower)) {
                section.index.insert(lower, int(section.keys.size()));
                section.keys.append({key, text});
            }
        }
        s.endGroup();
    }
    return parsed;
}

// The parsed file of an application, read again when it changed. Call with the lock held.
const ParsedFile& current(const QString& app)
{
    const QString path = SettingsFile(app);
    const FileSignature sig = signatureOf(path);
    QHash<QString, ParsedFile>& files = parsedFiles();
    auto it = files.find(path);
    if (it == files.end() || !it->settled || !(it->signature == sig))
        it = files.insert(path, parse(path, sig, it == files.end() || it->settled));
    return *it;
}

// Forgets the parsed form of a file written here (its new signature may look like the old
// one within the file system's time resolution).
void forget(const QString& app)
{
    QMutexLocker locker(&storeLock());
    parsedFiles().remove(SettingsFile(app));
}

const StoredSection* sectionOf(const ParsedFile& file, const QString& section)
{
    const auto it = file.sections.constFind(groupName(section).toLower());
    return it == file.sections.constEnd() ? nullptr : &*it;
}

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QMutexLocker locker(&storeLock());
    const StoredSection* s = sectionOf(current(app), section);
    if (!s)
        return defaultValue;
    const auto k = s->index.constFind(key.toLower());
    return k == s->index.constEnd() ? defaultValue : s->keys[*k].value;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    QDir().mkpath(SettingsFolder());
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    QString group = storedGroup(s, section);
    if (group.isEmpty())
        group = groupName(section);
    s.beginGroup(group);
    QString stored = findCaseless(s.childKeys(), key);
    if (stored.isEmpty())
        stored = key;
    s.setValue(stored, value);
    s.endGroup();
    s.sync();
    forget(app);
}

void DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    if (section.isEmpty()) {
        s.clear();
    } else {
        const QString group = storedGroup(s, section);
        if (group.isEmpty())
            return;
        if (key.isEmpty()) {
            s.remove(group);
        } else {
            s.beginGroup(group);
            const QString stored = findCaseless(s.childKeys(), key);
            if (!stored.isEmpty())
                s.remove(stored);
            s.endGroup();
        }
    }
    s.sync();
    forget(app);
}

QStringList GetSettingKeys(const QString& app, const QString& section)
{
    QMutexLocker locker(&storeLock());
    const StoredSection* s = sectionOf(current(app), section);
    return s ? s->names : QStringList();
}

double Val(const QString& text)
{
    // Leading blanks skipped, then the longest numeric prefix; anything else counts 0.
    const QString t = text.trimmed();
    int i = 0;
    const int n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool digits = false;
    while (i < n && t[i].isDigit()) { ++i; digits = true; }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i].isDigit()) { ++i; digits = true; }
    }
    if (!digits)
        return 0.0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        int j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-'))
            ++j;
        if (j < n && t[j].isDigit()) {
            while (j < n && t[j].isDigit())
                ++j;
            i = j;
        }
    }
    return t.left(i).toDouble();
}

bool IsNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace vb
