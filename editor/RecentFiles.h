#pragma once
// The four most recently saved paths, index 0 the newest. Empty entries hold "".
#include <QString>
#include <span>

constexpr int kRecentFileCount = 4;
using RecentFileEntries = std::span<QString, kRecentFileCount>;

// Records a saved path. A path already listed (compared exactly, no normalising) leaves
// the list as it is and returns false; otherwise the others move down, the oldest drops
// out, and the path becomes entry 0.
bool AddRecentPath(RecentFileEntries entries, const QString& path);

