/*
 * Reads the INI control catalogue and turns it into ControlRow entries. ParseControlCatalogue
 * walks the lines and opens, or reopens, a class for each bracketed section. It collects the Name,
 * ProgID and Control keys into that class, then emits a row only for classes flagged as controls,
 * in file order. ListRegisteredControls decodes the file as UTF-8 and replaces the caller's table
 * with the result.
 */
#include "builders/ControlCatalogue.h"

#include "platform/Settings.h"

#include <QFile>
#include <QStringDecoder>

QString ControlCatalogueFile()
{
    return vb::SettingsFolder() + QStringLiteral("/Controls.conf");
}

QString TrimAtNull(const QString& text)
{
    // Everything from the first NUL on is dropped before trimming: "Foo\0bar" gives "Foo".
    const qsizetype nul = text.indexOf(QChar(0));
    return (nul < 0 ? text : text.left(nul)).trimmed();
}

namespace {

struct CatalogueClass {
    QString name;
    QString displayName;
    QString progId;
    bool control = false;
};

// A value as written after "=", without the double quotes a user may put around it.
QString valueText(QString value)
{
    value = value.trimmed();
    // Only a matching pair of quotes is stripped: "\"Abc\"" gives Abc, while a lone '"' (size 1)
    // or a value quoted on one side only stays as it is.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

// The control flag: present, and not switched off.
bool isControlFlag(const QString& value)
{
    const QString v = value.trimmed();
    // Any value other than "0", "False" or "No" marks the class, including an empty one:
    // "Control=" counts as set.
    return v.compare(QLatin1String("0")) != 0 && v.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0
           && v.compare(QLatin1String("No"), Qt::CaseInsensitive) != 0;
}

} // namespace

std::vector<ControlRow> ParseControlCatalogue(const QString& text)
{
    // Classes in the order the file names them; a class named twice (names compare without
    // regard to case, as class ids do) gathers its keys in one place.
    std::vector<CatalogueClass> classes;
    // Points at the class whose keys are being read. It is null before the first section and after
    // an empty section name, so keys found there are dropped.
    CatalogueClass* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = TrimAtNull(line.mid(1, line.size() - 2));
            current = nullptr;
            if (name.isEmpty())
                continue;
            // A case-insensitive match on a name seen earlier resumes that class, so a repeated
            // section adds to it; with no match a new class is appended.
            for (CatalogueClass& c : classes)
                if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                    current = &c;
            if (!current) {
                classes.push_back({name, {}, {}, false});
                current = &classes.back();
            }
            continue;
        }
        // The key ends at the first '=', so a value may itself contain '='.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = valueText(line.mid(eq + 1));
        // Keys other than these three are ignored, and a later key of the same name overwrites an
        // earlier one.
        if (key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
            current->displayName = TrimAtNull(value);
        else if (key.compare(QLatin1String("ProgID"), Qt::CaseInsensitive) == 0)
            current->progId = TrimAtNull(value);
        else if (key.compare(QLatin1String("Control"), Qt::CaseInsensitive) == 0)
            current->control = isControlFlag(value);
    }

    std::vector<ControlRow> rows;
    for (const CatalogueClass& c : classes)
        if (c.control)
            rows.push_back({c.progId, c.name, c.displayName});
    return rows;
}

void ListRegisteredControls(std::vector<ControlRow>& table)
{
    table.clear();
    QFile file(ControlCatalogueFile());
    // A file that cannot be opened leaves the table empty, as cleared above.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringDecoder utf8(QStringDecoder::Utf8);
    table = ParseControlCatalogue(utf8(file.readAll()));
}
