#include "tools/ToolWindow.h"

#include <QDialog>

void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption,
                     bool closeBox)
{
    window.setObjectName(designName);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
}
