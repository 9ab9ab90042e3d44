#pragma once
// What the website tools' windows share: a fixed border without close, minimise or
// maximise buttons (each tool closes through its own buttons), the size its layout needs,
// centred on the screen, and no default button, so Enter in a box does not run one.
#include <QString>

class QDialog;

// Names the window and sets its caption and frame.
void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption);
// Fixes the window to its layout's size and centres it on the screen.
void FixToolWindow(QDialog& window);
