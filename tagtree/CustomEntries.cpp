#include "tagtree/CustomEntries.h"

#include "platform/Settings.h"

#include <algorithm>

namespace tagtree {

namespace {

const QString kApp = QStringLiteral("Veltrane8");
const QString kSection = QStringLiteral("CustomTags");

// Highest entry number stored in the section, -1 when there is none.
qint64 highestStoredEntry()
{
    qint64 highest = -1;
    for (const QString& key : vb::GetSettingKeys(kApp, kSection)) {
        bool ok = false;
        const qint64 number = key.toLongLong(&ok);
        // Entries are read by their plain decimal names only.
        if (ok && number >= 0 && QString::number(number) == key)
            highest = std::max(highest, number);
    }
    return highest;
}

} // namespace

QStringList ReadCustomEntries()
{
    bool ok = false;
    qint64 count = vb::GetSetting(kApp, kSection, "Count", "-1").trimmed().toLongLong(&ok);
    // "-1" means no list; a count that is no number or below -1 cannot describe one either.
    if (!ok || count <= 0)
        return {};
    // A corrupt, huge count must not stall the rebuild: nothing is stored past the highest
    // numbered key, while gaps below it still read as "-1".
    count = std::min(count, highestStoredEntry() + 1);
    QStringList entries;
    for (qint64 i = 0; i < count; ++i)
        entries << vb::GetSetting(kApp, kSection, QString::number(i), "-1");
    return entries;
}

} // namespace tagtree
