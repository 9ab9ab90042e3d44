#pragma once
// Ready search forms and a link bar that send the visitor to outside search and portal
// services.
#include <QString>
#include <QStringList>

// The entries, sorted.
const QStringList& SearchFormNames();

// The form of that entry (compared exactly), each line ending in CR LF; empty for a name
// that is no entry.
QString SearchFormMarkup(const QString& name);
