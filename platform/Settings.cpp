#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <QStandardPaths>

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

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    const QString group = storedGroup(s, section);
    if (group.isEmpty())
        return defaultValue;
    s.beginGroup(group);
    const QString stored = findCaseless(s.childKeys(), key);
    if (stored.isEmpty())
        return defaultValue;
    const QVariant v = s.value(stored);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(", ");
    return v.toString();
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
}

QStringList GetSettingKeys(const QString& app, const QString& section)
{
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    const QString group = storedGroup(s, section);
    if (group.isEmpty())
        return {};
    s.beginGroup(group);
    return s.childKeys();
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
