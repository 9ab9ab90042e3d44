#include "app/WindowStateKeeper.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class WindowStateKeeper : public QObject {
public:
    explicit WindowStateKeeper(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WinIdChange && m_window->isVisible()) {
            const Qt::WindowStates wanted = m_window->windowState();
            const Qt::WindowStates kept = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (wanted & kept) {
                QPointer<QWidget> window(m_window);
                // After the events of the new window: the manager may already have reported
                // the state as lost, or not yet; setting it off and on again covers both.
                QTimer::singleShot(0, m_window, [window, wanted, kept] {
                    if (!window || (window->windowState() & Qt::WindowMinimized))
                        return;
                    window->setWindowState(wanted & ~kept);
                    window->setWindowState(wanted);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
};

} // namespace

void KeepWindowStateAcrossNativeChanges(QWidget* window)
{
    window->installEventFilter(new WindowStateKeeper(window));
}
