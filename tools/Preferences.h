#pragma once
// The preferences that the Settings dialog edits, as plain values: checked and written to
// the settings store (application Veltrane8) on OK, or purged. The FTP password goes to the
// secret store, never to the settings file.
#include <QString>
#include <QStringList>

namespace vb { class SecretStore; }

// The tag colours in the order of the dialog's rows and of the stored keys.
enum TagColor { kTables, kFrames, kLinks, kComments, kAsp, kOther, kTagColorCount };
// "Tables", "Frames", "Links", "Comments", "ASP", "Other".
const char* TagColorKey(int index);
long long DefaultTagColor(int index);

constexpr int kCustomButtons = 6;

struct Preferences {
    QString browser = QStringLiteral("None");
    QString fontSize = QStringLiteral("10");   // as typed
    QString fontName = QStringLiteral("Arial");
    long long foreColor = 0;
    long long backColor = 16777215;
    bool verticalMain = true;                   // editor beside the preview
    QString editPercent = QStringLiteral("50"); // as typed
    QString refreshRate = QStringLiteral("7");  // as typed
    bool lowerCase = false;
    long long tagColors[kTagColorCount] = {8388736, 192, 8388608, 8421504, 12583104, 32768};
    bool colorCodingOff = false;
    QStringList imageTypes;                     // in the list's (sorted) order
    QString customCaptions[kCustomButtons];
    QString customTexts[kCustomButtons];
    QStringList customList;                     // in the list's (sorted) order
    QString ftpUrl, ftpUserName, ftpPassword;
};

// The refusal that keeps the dialog open, or an empty text when the values may be saved.
// The refresh rate is checked first, then the editing share, then the font size.
QString CheckPreferences(const Preferences& p);

// The smallest and largest editor font size the editor can use, in points.
constexpr double kMinEditorFontSize = 1;
constexpr double kMaxEditorFontSize = 1638;

// The font size as stored: the number the text begins with, in its shortest form ("8.5",
// "10" for "10.0").
QString StoredFontSize(const QString& typed);

// Writes every preference in the dialog's order. The password goes to the store (an empty
// one removes it) and the settings key of earlier versions is deleted. False when the store
// could keep the password only for this run although it is a keyring.
bool SavePreferences(const Preferences& p, vb::SecretStore& store);

// Deletes every stored preference of Veltrane8, the password in the store included.
void PurgePreferences(vb::SecretStore& store);
