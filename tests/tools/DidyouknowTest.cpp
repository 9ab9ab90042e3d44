/*
 * Checks the startup tips dialog. Its three large buttons must be at least as wide as their size
 * hints once shown, and it must centre on the primary screen rather than over a parent window. Its
 * captions, the default state of the startup checkbox and the tip list must read exactly as given.
 * Each test uses temporary settings and a recording markup host.
 */
#include "tools/TipsDialog.h"

#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

// The two large buttons show their whole captions: the dialog is never narrower than they
// need.
TEST(Didyouknow, ButtonCaptionsAreNotCutOff)
{
    vbtest::TempSettings settings;
    vbtest::RecordingMarkupHost host;
    Didyouknow dlg(host);
    dlg.show();
    // Widths are read after show(), once the layout has set them; each failure prints the caption
    // it concerns.
    for (QPushButton* b : {dlg.Command3, dlg.Command5, dlg.Command2})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}

// Centred on the screen, not over a main window that stands elsewhere.
TEST(Didyouknow, OpensCentredOnTheScreen)
{
    vbtest::TempSettings settings;
    QWidget mainWindow;
    // A small parent in the top-left corner: centring over it would place the dialog far from the
    // screen centre.
    mainWindow.setGeometry(0, 0, 120, 90);
    mainWindow.show();
    vbtest::RecordingMarkupHost host;
    Didyouknow dlg(host, &mainWindow);
    dlg.show();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint centre = dlg.geometry().center();
    // The four pixels of Manhattan distance leave room for integer rounding of the two centres.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4)
        << centre.x() << "," << centre.y() << " vs " << screenCentre.x() << "," << screenCentre.y();
}

// Captions and tips read exactly as the user is meant to see them, tips in their order.
TEST(Didyouknow, CaptionsAndTipsReadAsWritten)
{
    vbtest::TempSettings settings;
    vbtest::RecordingMarkupHost host;
    Didyouknow dlg(host);
    const struct { QString shown; const char* caption; } captions[] = {
        {dlg.windowTitle(), "Did You Know?"},
        {dlg.Label1->text(), "Did You Know..."},
        {dlg.Command2->text(), "&Next Tip"},
        {dlg.Command3->text(), "&Create A New Document"},
        {dlg.Command5->text(), "&Open an Existing Webpage"},
        {dlg.Check1->text(), "Show me at startup"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(c.shown, c.caption);
    // With fresh temporary settings, the startup checkbox is on.
    EXPECT_TRUE(dlg.Check1->isChecked());

    const QStringList tips = {
        "The Table Builder supports WYSIWYG cell sizing.",
        "Several pre-made Javascripts and VBScripts are available to help enhance your website.",
        "HTML generated graphics are available through \"Special Effects\"",
        "You can use the Image Map Editor to create context sensitive images.",
        "Veltrane 8.0 supports both header and inline Style Sheets.",
        "Veltrane 8.0 can convert both text files and table files to HTML.",
        "Veltrane 8.0 supports ActiveX controls and Java Applets.",
        "The Frame Builder allows you to draw out your own frames.",
        "VRML Site maps can be generated with the VRML Builder.",
        "Microsoft Visual Filters are supported through the Image tool.",
        "Internet Explorer 5.0 or higher is used as the main preview window.",
        "The editing and preview panes can now be divided horizontally or vertically, and both "
        "are resizable.  (IE)",
    };
    // The lists are compared whole, so the order of the tips matters as well as their text.
    EXPECT_EQ(Didyouknow::Tips(), tips);
}
