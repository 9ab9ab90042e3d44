/*
 * Builds a desktop entry that runs this program on an HTML file, and writes it as
 * veltrane8.desktop into the applications folder under the XDG data home.
 */
#include "app/DesktopEntry.h"

#include <QDir>
#include <QSaveFile>

namespace vb {

QString QuoteExecArgument(const QString& argument)
{
    // Desktop entries quote with double quotes and escape ", `, $ and \ inside them; a
    // literal % is written %%. The entry file then escapes each backslash once more.
    QString quoted;
    for (QChar c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    // Example: /opt/v$1 becomes "/opt/v\$1" after escaping and quoting, then "/opt/v\\$1" once
    // backslashes are doubled; 50% becomes "50%%".
    quoted.replace('%', "%%");
    quoted = '"' + quoted + '"';
    quoted.replace('\\', "\\\\");
    return quoted;
}

QString DesktopEntryText(const QString& programPath)
{
    // %f is left unquoted, since the desktop substitutes one file name for it.
    const QString exec = QuoteExecArgument(programPath) + " %f";
    return QString("[Desktop Entry]\n"
                   "Type=Application\n"
                   "Name=Veltrane 8.0\n"
                   "Comment=HTML source editor\n"
                   "Exec=%1\n"
                   "MimeType=text/html;\n"
                   "Terminal=false\n"
                   "Categories=Development;WebDevelopment;\n"
                   "Actions=edit;\n"
                   "\n"
                   "[Desktop Action edit]\n"
                   "Name=Edit with Veltrane 8.0\n"
                   "Exec=%1\n")
        .arg(exec);
}

QString DesktopEntryFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return base + "/applications";
}

bool WriteDesktopEntry(const QString& programPath, QString* error)
{
    const QString folder = DesktopEntryFolder();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = "cannot create " + folder;
        return false;
    }
    QSaveFile file(folder + "/veltrane8.desktop");
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(DesktopEntryText(programPath).toUtf8());
    // Nothing replaces the old entry until commit succeeds, so a failed write leaves it as it was.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace vb
