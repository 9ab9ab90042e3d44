#pragma once
// Progress of opening a page: while a big page is read into its editor and coloured, the
// main window keeps painting and, once the work has taken longer than about half a second,
// its status bar shows how far it has got. Keys and clicks wait until the page is in.
#include "platform/WorkProgress.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressBar;
class QStatusBar;

class OpenProgress {
public:
    explicit OpenProgress(QStatusBar* bar);
    ~OpenProgress();
    OpenProgress(const OpenProgress&) = delete;
    OpenProgress& operator=(const OpenProgress&) = delete;

    // The share of the whole open that the next operation covers, from 'from' to 'to' (0..1).
    void phase(double from, double to);

    // True while some page is being opened (the main window does not close meanwhile).
    static bool Busy();

private:
    void report(double fraction);

    QPointer<QStatusBar> m_bar;
    QPointer<QProgressBar> m_progress;
    QElapsedTimer m_clock;
    qint64 m_lastPump = 0;
    double m_from = 0, m_to = 1;
    vb::WorkProgress m_listening;
};
