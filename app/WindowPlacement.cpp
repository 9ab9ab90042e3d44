#include "app/WindowPlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {

// Stored twips as whole pixels; false for text that is no finite number.
bool toPixels(const QString& twips, int* px)
{
    bool isNumber = false;
    const double v = twips.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(v) || std::abs(v) > 1e9)
        return false;
    *px = int(std::lround(v / 15.0));
    return true;
}

int defaultPixels(double twips)
{
    return int(std::lround(twips / 15.0));
}

// Waits for the window manager's frame, then sizes the inside so the frame fits the
// rectangle. Gives up quietly when no frame comes (no window manager: inside and outside
// are one, and the first placement was already right).
class OuterFrameFit : public QObject {
public:
    OuterFrameFit(QWidget* window, const QRect& outer) : QObject(window), m_window(window), m_outer(outer)
    {
        window->installEventFilter(this);
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] { tryFit(); });
        m_poll.start();
        m_age.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                || event->type() == QEvent::Show))
            QTimer::singleShot(0, this, [this] { tryFit(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void tryFit()
    {
        if (m_done)
            return;
        if (m_age.elapsed() > 5000) {
            finish();
            return;
        }
        if (!m_window->isVisible() || m_window->windowState() != Qt::WindowNoState)
            return;
        const QRect frame = m_window->frameGeometry();
        const QRect inside = m_window->geometry();
        if (frame == inside)
            return; // not framed yet
        const QSize border = frame.size() - inside.size();
        m_window->resize(m_outer.size() - border);
        m_window->move(m_outer.topLeft()); // a window's position is its frame's
        finish();
    }

    void finish()
    {
        m_done = true;
        m_poll.stop();
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    QRect m_outer;
    QTimer m_poll;
    QElapsedTimer m_age;
    bool m_done = false;
};

} // namespace

QRect StoredOuterRect(const QString& top, const QString& left, const QString& width,
                      const QString& height, const QRect& screen)
{
    int w = 0, h = 0, x = 0, y = 0;
    if (!toPixels(width, &w) || w < 1 || w > screen.width())
        w = defaultPixels(600);
    if (!toPixels(height, &h) || h < 1 || h > screen.height())
        h = defaultPixels(400);
    // The top-left corner stays on the screen with room to grab the caption.
    const int grab = 50;
    if (!toPixels(left, &x) || x < screen.left() || x > screen.right() - grab)
        x = defaultPixels(50);
    if (!toPixels(top, &y) || y < screen.top() || y > screen.bottom() - grab)
        y = defaultPixels(50);
    return QRect(x, y, w, h);
}

void PlaceOuterFrame(QWidget* window, const QRect& outer)
{
    // Until the frame is known the inside takes the whole rectangle.
    window->move(outer.topLeft());
    window->resize(outer.size());
    new OuterFrameFit(window, outer);
}
