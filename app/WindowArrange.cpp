#include "app/WindowArrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

namespace {

QList<QMdiSubWindow*> visibleWindows(QMdiArea& area, bool minimised)
{
    QList<QMdiSubWindow*> list;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && w->isMinimized() == minimised)
            list << w;
    return list;
}

void tile(QMdiArea& area, Qt::Orientation stacking)
{
    const QList<QMdiSubWindow*> windows = visibleWindows(area, false);
    if (windows.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        if (stacking == Qt::Vertical) {
            const int top = room.height() * i / n;
            const int bottom = room.height() * (i + 1) / n;
            w->setGeometry(0, top, room.width(), bottom - top);
        } else {
            const int left = room.width() * i / n;
            const int right = room.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, room.height());
        }
    }
}

// Each window is offset one title bar down and right from the one before; all share the
// size that leaves the last one inside the room. (Qt's own cascade sizes the windows by
// their contents' size hints, which for a document window is next to nothing.)
void cascade(QMdiArea& area)
{
    const QList<QMdiSubWindow*> windows = visibleWindows(area, false);
    if (windows.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int n = int(windows.size());
    int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
    if (step <= 0)
        step = 24;
    // Many windows: a smaller step, so each keeps at least half the room.
    step = std::min(step, n > 1 ? std::min(room.width(), room.height()) / 2 / (n - 1) : step);
    const int width = std::max(room.width() - step * (n - 1), 1);
    const int height = std::max(room.height() - step * (n - 1), 1);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        w->setGeometry(i * step, i * step, width, height);
        w->raise();
    }
    area.setActiveSubWindow(windows.last());
}

void arrangeIcons(QMdiArea& area)
{
    const QRect room = area.viewport()->rect();
    int x = 0;
    int y = room.height();
    for (QMdiSubWindow* w : visibleWindows(area, true)) {
        const QSize s = w->size();
        if (x > 0 && x + s.width() > room.width()) {
            x = 0;
            y -= s.height();
        }
        w->move(x, y - s.height());
        x += s.width();
    }
}

} // namespace

void ArrangeDocumentWindows(QMdiArea& area, WindowArrangement how)
{
    switch (how) {
    case WindowArrangement::Cascade:
        cascade(area);
        break;
    case WindowArrangement::TileHorizontally:
        tile(area, Qt::Vertical);
        break;
    case WindowArrangement::TileVertically:
        tile(area, Qt::Horizontal);
        break;
    case WindowArrangement::ArrangeIcons:
        arrangeIcons(area);
        break;
    }
}
