#include "editor/RecentFiles.h"

#include "platform/Settings.h"

namespace {
const QString kApp = QStringLiteral("Vx8");
const QString kSection = QStringLiteral("RecentFiles");
}

bool AddRecentPath(RecentFileEntries entries, const QString& path)
{
    for (const QString& e : entries)
        if (e == path)
            return false;
    for (int i = kRecentFileCount - 1; i > 0; --i)
        entries[i] = entries[i - 1];
    entries[0] = path;
    return true;
}

void LoadRecentFiles(RecentFileEntries entries)
{
    for (int i = 0; i < kRecentFileCount; ++i)
        entries[i] = vb::GetSetting(kApp, kSection, QString::number(i), QString());
}

void SaveRecentFiles(RecentFileEntries entries)
{
    for (int i = 0; i < kRecentFileCount; ++i)
        vb::SaveSetting(kApp, kSection, QString::number(i), entries[i]);
}
