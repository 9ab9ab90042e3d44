#include "editor/ExternalBrowser.h"

#include "platform/Dialogs.h"
#include "platform/Launcher.h"

bool NoBrowserNamed(const QString& browserName)
{
    return browserName.isEmpty() || browserName == QLatin1String("None");
}

void OpenInExternalBrowser(const QString& browserName, const QString& pathOrUrl,
                           WithoutNamedBrowser otherwise)
{
    if (!NoBrowserNamed(browserName)) {
        // The path goes as one argument: blanks or shell characters in it run nothing.
        if (!vb::launcher().startProgram(browserName, {pathOrUrl}))
            vb::MsgBox(QStringLiteral("Unable to start browser"));
        return;
    }
    if (otherwise == WithoutNamedBrowser::Refuse) {
        vb::MsgBox(QStringLiteral("You Need To Pick A Browser!"));
        return;
    }
    vb::MsgBox(QStringLiteral(
        "No specific browser specified in settings dialog box. Using default browser."));
    vb::launcher().openWithDefault(pathOrUrl); // a failure here is not reported
}
