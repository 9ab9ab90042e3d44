#pragma once
// Text rules of the editing commands that need no editor: tag case, line ends, settings
// Booleans.
#include <QString>

namespace editor {

// Letters inside tags changed to lower ("LCase") or upper ("UCase") case, leaving double-
// quoted values, comments and all text outside tags alone. Any other mode changes nothing.
QString ChangeCase(const QString& mode, const QString& text);

// Lone LF and lone CR line ends become CR LF; nothing else changes.
QString WithCrLf(const QString& text);

// Reads a settings text as a Boolean the way the settings were written: "True"/"False" in
// any case, or a number (non-zero is true); anything else is false.
bool SettingIsTrue(const QString& text);

} // namespace editor
