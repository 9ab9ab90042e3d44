#pragma once
// What the website tools' windows share: a fixed border without minimise or maximise
// buttons, the size its layout needs, centred on the screen, and no default button, so
// Enter in a box does not run one.
#include <QString>

class QDialog;

// Names the window and sets its caption and frame; without closeBox the frame has no close
// button either, and the window closes through its own buttons.
void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption,
                     bool closeBox = true);
// Fixes the window to its layout's size and centres it on the screen.
void FixToolWindow(QDialog& window);
