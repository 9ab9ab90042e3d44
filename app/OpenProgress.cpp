#include "app/OpenProgress.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>

namespace {
int g_busy = 0;
constexpr qint64 kShowAfterMs = 500; // shorter opens show nothing
constexpr qint64 kPumpEveryMs = 40;  // how often the windows get to paint
} // namespace

OpenProgress::OpenProgress(QStatusBar* bar)
    : m_bar(bar), m_listening([this](double fraction) { report(fraction); })
{
    ++g_busy;
    m_clock.start();
    // A window just opened for the page takes its size now, while it is empty: resized with
    // the page in, its editor would lay the page out again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

OpenProgress::~OpenProgress()
{
    --g_busy;
    if (m_progress) {
        if (m_bar)
            m_bar->removeWidget(m_progress);
        delete m_progress;
    }
}

bool OpenProgress::Busy()
{
    return g_busy > 0;
}

void OpenProgress::phase(double from, double to)
{
    m_from = from;
    m_to = to;
    report(0);
}

void OpenProgress::report(double fraction)
{
    const qint64 now = m_clock.elapsed();
    if (now - m_lastPump < kPumpEveryMs)
        return;
    m_lastPump = now;
    if (!m_progress && m_bar && now >= kShowAfterMs) {
        m_progress = new QProgressBar(m_bar);
        m_progress->setObjectName(QStringLiteral("OpenProgress"));
        m_progress->setRange(0, 100);
        m_progress->setMinimumWidth(160);
        m_progress->setMaximumWidth(200);
        // No taller than the panels: a taller status bar would shrink the document area, and
        // resizing an editor lays its page out again.
        m_progress->setMaximumHeight(m_bar->fontMetrics().height());
        m_progress->setFormat(QStringLiteral("Opening %p%"));
        m_bar->addPermanentWidget(m_progress);
        m_progress->show();
    }
    if (m_progress)
        m_progress->setValue(int(100 * (m_from + (m_to - m_from) * fraction)));
    // Paint and answer the window system; what the user types or clicks waits in the queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
