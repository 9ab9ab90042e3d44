#include "tools/ToolWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption,
                     bool closeBox)
{
    window.setObjectName(designName);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
}

void FixToolWindow(QDialog& window)
{
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    if (window.layout())
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
