#pragma once
#include <QString>

// Marks an empty redo stack.
inline const QString RedoEmptyMarker = QStringLiteral("No Undo Information!@#$%:");
