#pragma once
// Small pieces the wizard windows share: naming controls by their designer names and
// fixing a window at its designed size (or larger where its captions need it).
#include <QDialog>
#include <QString>
#include <algorithm>

constexpr int kWizardTwipsPerPixel = 15;

template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A window without a control box: closed only through its own buttons.
inline constexpr Qt::WindowFlags kWizardWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Fixes the window at its client area in twips, or at what its layout needs when more.
inline void FixDesignedSize(QDialog* dialog, int widthTwips, int heightTwips)
{
    const QSize hint = dialog->sizeHint();
    dialog->setFixedSize(std::max(widthTwips / kWizardTwipsPerPixel, hint.width()),
                         std::max(heightTwips / kWizardTwipsPerPixel, hint.height()));
}
