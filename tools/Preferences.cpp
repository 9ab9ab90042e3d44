/*
 * Turns a Preferences value into writes to the settings store under the application Veltrane8, and
 * checks typed values before the dialog saves them. SavePreferences writes each field through
 * save. Lists become a Count key followed by keys 0, 1, … in list order. The FTP password goes to
 * the given SecretStore, not to the settings file. CheckPreferences returns the first refusal
 * text, and SavePreferences does no checking of its own, so the dialog calls CheckPreferences
 * before saving. PurgePreferences deletes the application's whole settings and the stored
 * password.
 */
#include "tools/Preferences.h"

#include "platform/Secrets.h"
#include "platform/Settings.h"

using namespace vb;

namespace {

const QString kApp = QStringLiteral("Veltrane8");

void save(const char* section, const QString& key, const QString& value)
{
    SaveSetting(kApp, QString::fromLatin1(section), key, value);
}

// A list is stored as its size under Count and one key per entry, named by its index: ["gif",
// "jpg"] gives Count=2, 0=gif, 1=jpg. Keys left by a longer earlier list stay in the file beyond
// Count.
void saveList(const char* section, const QStringList& entries)
{
    save(section, QStringLiteral("Count"), QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        save(section, QString::number(i), entries[i]);
}

// A whole, numeric text whose value lies in [low, high].
bool inRange(const QString& text, double low, double high)
{
    // The text must pass IsNumeric before its value is compared, and both bounds are inclusive, so
    // "1" and "30" both pass for the refresh rate.
    if (!IsNumeric(text))
        return false;
    const double v = Val(text);
    return v >= low && v <= high;
}

} // namespace

const char* TagColorKey(int index)
{
    // Indexed by TagColor; the index must lie in [0, kTagColorCount), as nothing here checks it.
    static const char* const keys[kTagColorCount] = {"Tables", "Frames", "Links", "Comments", "ASP", "Other"};
    return keys[index];
}

long long DefaultTagColor(int index)
{
    // The defaults are the member initialisers of a fresh Preferences, so the dialog's fallback
    // colours and the struct's starting values cannot differ.
    return Preferences().tagColors[index];
}

QString CheckPreferences(const Preferences& p)
{
    if (!inRange(p.refreshRate, 1, 30))
        return QStringLiteral("Refresh Rate Needs to be between 1 and 30 seconds.");
    if (!inRange(p.editPercent, 0, 100))
        return QStringLiteral("Percent of editing space must be between 0 and 100.");
    // Unlike the two checks above, the font size is not required to pass IsNumeric; only its Val
    // has to lie within the editor's range.
    const double size = Val(p.fontSize);
    if (size < kMinEditorFontSize || size > kMaxEditorFontSize)
        return QStringLiteral("Editor Font Size must be between %1 and %2.")
            .arg(kMinEditorFontSize).arg(kMaxEditorFontSize);
    return QString();
}

QString StoredFontSize(const QString& typed)
{
    return QString::number(Val(typed), 'g', 15);
}

bool SavePreferences(const Preferences& p, SecretStore& store)
{
    save("Colors", QStringLiteral("OnOff"), p.colorCodingOff ? QStringLiteral("1") : QStringLiteral("0"));
    save("Settings", QStringLiteral("Browser"), p.browser);
    for (int i = 0; i < kTagColorCount; ++i)
        save("Colors", QString::fromLatin1(TagColorKey(i)), QString::number(p.tagColors[i]));
    save("Colors", QStringLiteral("ForeColor"), QString::number(p.foreColor));
    save("Colors", QStringLiteral("BackColor"), QString::number(p.backColor));
    // The refresh rate and editing share are stored as typed, since CheckPreferences has already
    // accepted them.
    save("Settings", QStringLiteral("RefreshRate"), p.refreshRate);
    save("Settings", QStringLiteral("LowerCase"), p.lowerCase ? QStringLiteral("True") : QStringLiteral("False"));
    // Stored normalised, so a typed "10.0" is saved as "10".
    save("Settings", QStringLiteral("Fontsize"), StoredFontSize(p.fontSize));
    save("Settings", QStringLiteral("Fontname"), p.fontName);
    saveList("Graphics", p.imageTypes);
    for (int n = 0; n < kCustomButtons; ++n)
        save("Custom", QStringLiteral("0") + QString::number(n), p.customCaptions[n]);
    for (int n = 0; n < kCustomButtons; ++n)
        save("Custom", QStringLiteral("1") + QString::number(n), p.customTexts[n]);
    saveList("CustomTags", p.customList);
    save("Settings", QStringLiteral("VerticalMain"), p.verticalMain ? QStringLiteral("True") : QStringLiteral("False"));
    save("Settings", QStringLiteral("EditPercent"), p.editPercent);

    save("Direct", QStringLiteral("FTPURL"), p.ftpUrl);
    // Stays true when the password is emptied, because a removal reports nothing here.
    bool kept = true;
    if (p.ftpPassword.isEmpty())
        store.remove(kFtpPasswordKey);
    else
        kept = store.write(kFtpPasswordKey, p.ftpPassword);
    // Whatever an earlier version left in the file is outdated by what was just saved.
    DeleteLegacySecrets();
    save("Direct", QStringLiteral("FTPUserName"), p.ftpUserName);
    return kept;
}

void PurgePreferences(SecretStore& store)
{
    // Removes everything stored under kApp in one call, including keys that SavePreferences never
    // writes.
    DeleteSetting(kApp);
    store.remove(kFtpPasswordKey);
}
