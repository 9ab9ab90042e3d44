#pragma once
// The IFRAME of the Floating Frame dialog.
#include <QString>

struct FloatingFrame {
    QString align, name, src, id;
    QString height, width, marginHeight, marginWidth; // pixels as typed
    bool frameBorder = false;
    bool scrollBars = false;
};

// One line, no line end. FRAMEBORDER and SCROLLING are always written; HEIGHT comes before
// WIDTH.
QString FloatingFrameMarkup(const FloatingFrame& frame);
