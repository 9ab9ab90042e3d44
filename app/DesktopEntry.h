#pragma once
// Registers an "Edit with Veltrane 8.0" command for HTML files with the desktop: a desktop
// entry for the running program in the user's applications folder.
#include <QString>

namespace vb {

// The entry's text for a program at an absolute path.
QString DesktopEntryText(const QString& programPath);
// Quotes one argument for a desktop entry's Exec line.
QString QuoteExecArgument(const QString& argument);
// Folder the entry is written to: "<XDG data home>/applications".
QString DesktopEntryFolder();
// Writes the entry atomically; false (with the reason) when it could not be written.
bool WriteDesktopEntry(const QString& programPath, QString* error = nullptr);

} // namespace vb
