#pragma once
// Per-user settings store: string values addressed by application, section and key.
// One INI file per application in "<XDG config home>/veltrane/". Sections and keys match
// without regard to case; values are kept exactly as written.
#include <QString>
#include <QStringList>

namespace vb {

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);
// Deletes a key; with an empty key the whole section; with an empty section the whole application.
void DeleteSetting(const QString& app, const QString& section = QString(),
                   const QString& key = QString());
// Names of the keys stored in a section, spelled as stored; empty when there is no such section.
QStringList GetSettingKeys(const QString& app, const QString& section);

// Folder holding the settings files (created on first write).
QString SettingsFolder();
// True when settings can be stored; otherwise *why says what stands in the way (the folder
// is a file, or it or a settings file cannot be written).
bool SettingsWritable(QString* why = nullptr);
QString SettingsFile(const QString& app);

// The numeric value of a stored text, 0 when it holds no number (leading number only).
double Val(const QString& text);
// True when the whole text (blanks aside) is a number.
bool IsNumeric(const QString& text);

} // namespace vb
