#pragma once
// Reading and writing fixture files in tests.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vbtest {

// The file's bytes, or "<unreadable>" so a comparison fails visibly.
inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline QString ReadUtf8(const QString& path)
{
    return QString::fromUtf8(ReadBytes(path));
}

// Writes the bytes, replacing the file; returns the path, or an empty text on failure.
inline QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A FIFO with no writer, for code that must refuse it at once. Should that code block on
// it instead, the watchdog opens the other end after a few seconds: the blocked read ends
// and the test fails (fired()) instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& path, std::chrono::seconds patience = std::chrono::seconds(5))
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this, patience] {
            std::unique_lock lock(m_mutex);
            if (m_wake.wait_for(lock, patience, [this] { return m_stop; }))
                return;
            m_fired = true;
            while (!m_stop) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
            }
        });
    }
    ~FifoWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool made() const { return m_made; }
    bool fired() const { return m_fired; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_fired{false};
    bool m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

} // namespace vbtest
