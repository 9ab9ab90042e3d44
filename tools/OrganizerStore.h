#pragma once
// What the organizer keeps in the settings store under the application "Corva Organizer":
// the agenda table (section Data), the phone directory (Phone) and the favourite addresses
// (URL). It is read whole when the organizer opens and written whole when it closes.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

inline const QString kOrganizerApp = QStringLiteral("Corva Organizer");

// One row of the agenda table: the date key ("3/5/2024") and that day's text, line breaks
// as CR LF.
struct AgendaRow {
    QString key;
    QString text;
    bool operator==(const AgendaRow&) const = default;
};

struct OrganizerData {
    QList<AgendaRow> agenda;   // a fresh store gives one row with empty key and text
    QStringList phones;        // "name  ::  number", in list order
    QStringList favourites;    // "name  ::  address", in list order
};

// Reads and writes the organizer's part of the store. Each section is read in one pass.
// Every key written is a write of the whole settings file, so a store that has read the data
// remembers what the file held and writes back only the values that differ; when the file
// has changed meanwhile, it writes everything.
class OrganizerStore {
public:
    // The values of one section by key name in lower case.
    using Section = QHash<QString, QString>;

    // Missing values read as their defaults; a count that is no number reads as 0.
    OrganizerData Read();
    // Leaves the store holding exactly these counts and entries; keys beyond a smaller count
    // are left as they are (never read).
    void Write(const OrganizerData& data);
    // Deletes the whole agenda section; nothing happens when there is none.
    void DeleteAgenda();

private:
    struct Stamp {
        qint64 size = -1;
        qint64 modified = -1; // ms since the epoch
        bool operator==(const Stamp&) const = default;
    };
    static Stamp FileStamp();
    QString get(const QString& section, const Section& values, const QString& key,
                const QString& defaultValue);
    void put(const QString& section, const QString& key, const QString& value);
    QStringList readList(QSettings& file, const QString& section, const QString& countKey);
    void writeList(const QString& section, const QString& countKey, const QStringList& entries);

    QHash<QString, QString> m_held; // "section/key" in lower case -> the value the file holds
    Stamp m_stamp;                  // the file as m_held describes it
};

// Without remembering anything: read everything, write everything.
OrganizerData ReadOrganizer();
void WriteOrganizer(const OrganizerData& data);
void DeleteOrganizerAgenda();

// A directory entry: name, "  ::  " and the number or address.
QString DirectoryEntry(const QString& name, const QString& value);
// The address of a favourite entry: what follows the first " :: " and the blank after it;
// an entry without one gives the text from its fifth character on.
QString FavouriteAddress(const QString& entry);
