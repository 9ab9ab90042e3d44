/*
 * Routes every program start and desktop hand-off through one replaceable Launcher: launcher()
 * returns the object given to setLauncher while one is set, otherwise a DesktopLauncher that
 * passes each request straight to Qt's process, desktop-services and standard-paths calls.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vb {

namespace {
Launcher* g_launcher = nullptr;
}

Launcher& launcher()
{
    // Built on the first call and kept for the program's life; setLauncher neither replaces nor
    // frees it.
    static DesktopLauncher real;
    return g_launcher ? *g_launcher : real;
}

void setLauncher(Launcher* l)
{
    g_launcher = l;
}

bool DesktopLauncher::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopLauncher::openWithDefault(const QString& pathOrUrl)
{
    // An existing file path becomes a local file address; anything else is parsed the way a typed
    // address would be.
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl)
                                                  : QUrl::fromUserInput(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

QString DesktopLauncher::findProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace vb
