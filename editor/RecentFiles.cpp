/*
 * Adds a saved path to the front of a four-entry span, ignoring exact duplicates.
 */
#include "editor/RecentFiles.h"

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

