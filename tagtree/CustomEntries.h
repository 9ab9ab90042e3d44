#pragma once
#include <QStringList>

namespace tagtree {

// The user's custom entries for the reference tree, in stored order, as the Settings
// dialog keeps them (Veltrane8 / CustomTags: Count, then keys "0" to Count - 1).
QStringList ReadCustomEntries();

} // namespace tagtree
