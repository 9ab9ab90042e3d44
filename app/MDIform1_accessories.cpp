// The MS Apps menu: the desktop's own calculator, character map and clipboard viewer.
#include "app/MDIform1.h"

#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <QStringList>

namespace {

// Programs tried in turn for each item; the first one found on the PATH is started.
const QStringList& candidates(int index)
{
    static const QStringList calculators{"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                         "qalculate-gtk", "xcalc"};
    static const QStringList characterMaps{"gnome-characters", "gucharmap", "kcharselect"};
    static const QStringList clipboardViewers{"copyq", "diodon", "parcellite", "xclipboard"};
    static const QStringList none;
    switch (index) {
    case 0: return calculators;
    case 1: return characterMaps;
    case 2: return clipboardViewers;
    default: return none;
    }
}

} // namespace

void MDIform1::mnuMSAppsItem_Click(int index)
{
    for (const QString& name : candidates(index)) {
        const QString path = vb::launcher().findProgram(name);
        if (!path.isEmpty() && vb::launcher().startProgram(path, {}))
            return;
    }
    vb::MsgBox(QStringLiteral("This Windows Application is not installed on your computer"));
}
