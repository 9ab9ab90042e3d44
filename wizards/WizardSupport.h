#pragma once
// Small pieces the wizard windows share beyond editor/DialogSupport.h (designer names,
// fixing a window at its designed size): the twips scale and the frame without a control box.
#include "editor/DialogSupport.h"

#include <QDialog>

constexpr int kWizardTwipsPerPixel = 15;

// A window without a control box: closed only through its own buttons.
inline constexpr Qt::WindowFlags kWizardWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
