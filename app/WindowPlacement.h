#pragma once
// The main window's stored placement is its outer rectangle, frame and caption included,
// as users and the settings store know it.
#include <QRect>
#include <QString>

class QWidget;

// The outer rectangle, in pixels, for the stored Top, Left, Width and Height in twips. Each
// value that is no number, or that would put the window beyond the screen's usable area
// (its top-left corner off it, or a size larger than it or below a pixel), falls back to its
// default: 50, 50, 600 and 400 twips.
QRect StoredOuterRect(const QString& top, const QString& left, const QString& width,
                      const QString& height, const QRect& screen);

// Gives a top-level window that is about to be shown the outer rectangle. The frame's size
// is known only once the window manager has framed the shown window; the inner size is
// corrected then, once.
void PlaceOuterFrame(QWidget* window, const QRect& outer);
