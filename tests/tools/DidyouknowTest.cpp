#include "tools/Didyouknow.h"

#include "support/TestDoubles.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

// The two large buttons show their whole captions: the dialog is never narrower than they
// need.
TEST(Didyouknow, ButtonCaptionsAreNotCutOff)
{
    vbtest::TempSettings settings;
    Didyouknow dlg;
    dlg.show();
    for (QPushButton* b : {dlg.Command3, dlg.Command5, dlg.Command2})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}

// Centred on the screen, not over a main window that stands elsewhere.
TEST(Didyouknow, OpensCentredOnTheScreen)
{
    vbtest::TempSettings settings;
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 120, 90);
    mainWindow.show();
    Didyouknow dlg(&mainWindow);
    dlg.show();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint centre = dlg.geometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4)
        << centre.x() << "," << centre.y() << " vs " << screenCentre.x() << "," << screenCentre.y();
}
