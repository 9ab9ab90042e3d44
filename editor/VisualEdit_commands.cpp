#include "editor/VisualEdit.h"
#include "editor/VisualEditCommands.h"
#include "editor/VisualEditHost.h"

#include <QDir>
#include <QFontDatabase>

// Stand-ins until the main window is wired in.
namespace visual {

QStringList InstalledFontNames()
{
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString HandOverPath()
{
    return QDir::temp().filePath(QStringLiteral("caching.htm"));
}

void HandBackToActiveDocument(const QString&) {}

void EnableMainWindow() {}

} // namespace visual

void ShowVisualEditModal() {}
