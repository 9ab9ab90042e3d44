#pragma once
// What the website tools' windows share: a fixed border without minimise or maximise
// buttons; FixToLayout (editor/DialogSupport.h) then fixes the window to its layout's size,
// centred, with no default button, so Enter in a box does not run one.
#include <QString>

class QDialog;

// Names the window and sets its caption and frame; without closeBox the frame has no close
// button either, and the window closes through its own buttons.
void SetUpToolWindow(QDialog& window, const QString& designName, const QString& caption,
                     bool closeBox = true);
