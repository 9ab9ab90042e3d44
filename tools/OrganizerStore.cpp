#include "tools/OrganizerStore.h"

#include "platform/Settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// A stored count as a number of entries. Only an outside edit can store something that is
// no count; such text counts 0, and an absurd count is held to what a person could enter.
int StoredCount(const QString& text)
{
    constexpr double kMost = 1000000;
    const double v = vb::Val(text);
    if (!(v > 0))
        return 0;
    return int(std::min(std::floor(v), kMost));
}

QString HeldKey(const QString& section, const QString& key)
{
    return (section + QLatin1Char('/') + key).toLower();
}

// A whole section in one pass, key names in lower case. Reading a year of agendas one key
// at a time would look each key up among all the others; sections and keys are found as the
// store finds them, without regard to case, the first spelling in its order winning.
OrganizerStore::Section ReadSection(QSettings& file, const QString& section)
{
    OrganizerStore::Section values;
    const QStringList groups = file.childGroups();
    const auto group = std::find_if(groups.cbegin(), groups.cend(), [&](const QString& g) {
        return g.compare(section, Qt::CaseInsensitive) == 0;
    });
    if (group == groups.cend())
        return values;
    file.beginGroup(*group);
    for (const QString& key : file.childKeys()) {
        const QString lower = key.toLower();
        if (values.contains(lower))
            continue;
        const QVariant v = file.value(key);
        values.insert(lower, v.typeId() == QMetaType::QStringList ? v.toStringList().join(", ")
                                                                   : v.toString());
    }
    file.endGroup();
    return values;
}

// While one is alive, every access to the organizer's file shares its parsed contents, so
// reading or writing hundreds of entries one key at a time does not parse the file again
// for each key.
class KeepFileOpen {
public:
    KeepFileOpen() : m_file(vb::SettingsFile(kOrganizerApp), QSettings::IniFormat) {}
private:
    QSettings m_file;
};

} // namespace

OrganizerStore::Stamp OrganizerStore::FileStamp()
{
    const QFileInfo file(vb::SettingsFile(kOrganizerApp));
    if (!file.exists())
        return {};
    return {file.size(), file.lastModified().toMSecsSinceEpoch()};
}

QString OrganizerStore::get(const QString& section, const Section& values, const QString& key,
                            const QString& defaultValue)
{
    const auto it = values.constFind(key.toLower());
    if (it == values.cend())
        return defaultValue;
    m_held.insert(HeldKey(section, key), *it);
    return *it;
}

void OrganizerStore::put(const QString& section, const QString& key, const QString& value)
{
    const QString held = HeldKey(section, key);
    const auto it = m_held.constFind(held);
    if (it != m_held.cend() && *it == value)
        return;
    vb::SaveSetting(kOrganizerApp, section, key, value);
    m_held.insert(held, value);
}

QStringList OrganizerStore::readList(QSettings& file, const QString& section,
                                     const QString& countKey)
{
    const Section values = ReadSection(file, section);
    const int count = StoredCount(get(section, values, countKey, "0"));
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries << get(section, values, QString::number(i), QString());
    return entries;
}

void OrganizerStore::writeList(const QString& section, const QString& countKey,
                               const QStringList& entries)
{
    put(section, countKey, QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        put(section, QString::number(i), entries.at(i));
}

OrganizerData OrganizerStore::Read()
{
    // Stamped before reading: a change made while reading shows as a change at the close.
    m_stamp = FileStamp();
    m_held.clear();
    QSettings file(vb::SettingsFile(kOrganizerApp), QSettings::IniFormat);
    OrganizerData data;
    const Section values = ReadSection(file, "Data");
    // Looked up as "number", written as "Number": the store ignores the case of keys.
    const int rows = StoredCount(get("Data", values, "number", "1"));
    data.agenda.resize(rows);
    for (int i = 0; i < rows; ++i)
        data.agenda[i].key = get("Data", values, QString::number(i), QString());
    for (int i = 0; i < rows; ++i)
        data.agenda[i].text = get("Data", values, QStringLiteral("A%1").arg(i), QString());
    data.phones = readList(file, "Phone", "Number");
    data.favourites = readList(file, "URL", "URLS");
    return data;
}

void OrganizerStore::Write(const OrganizerData& data)
{
    KeepFileOpen open;
    if (FileStamp() != m_stamp)
        m_held.clear(); // changed by someone else: what was read proves nothing
    put("Data", "Number", QString::number(data.agenda.size()));
    for (int i = 0; i < data.agenda.size(); ++i)
        put("Data", QString::number(i), data.agenda.at(i).key);
    for (int i = 0; i < data.agenda.size(); ++i)
        put("Data", QStringLiteral("A%1").arg(i), data.agenda.at(i).text);
    writeList("Phone", "Number", data.phones);
    writeList("URL", "URLS", data.favourites);
    m_stamp = FileStamp();
}

void OrganizerStore::DeleteAgenda()
{
    const bool known = FileStamp() == m_stamp;
    vb::DeleteSetting(kOrganizerApp, "Data");
    if (!known) {
        m_held.clear();
    } else {
        const QString prefix = QStringLiteral("data/");
        for (auto it = m_held.begin(); it != m_held.end();)
            it = it.key().startsWith(prefix) ? m_held.erase(it) : std::next(it);
    }
    m_stamp = FileStamp();
}

OrganizerData ReadOrganizer()
{
    return OrganizerStore().Read();
}

void WriteOrganizer(const OrganizerData& data)
{
    OrganizerStore().Write(data);
}

void DeleteOrganizerAgenda()
{
    OrganizerStore().DeleteAgenda();
}

QString DirectoryEntry(const QString& name, const QString& value)
{
    return name + QStringLiteral("  ::  ") + value;
}

QString FavouriteAddress(const QString& entry)
{
    // From the fifth character after the start of " :: "; indexOf's -1 for an entry
    // without one lands on the entry's fifth character.
    return entry.mid(entry.indexOf(QStringLiteral(" :: ")) + 5);
}
