/*
 * Works out thumbnail sizes, reads pictures at those sizes, and decodes a list of them on a thread
 * pool. start queues one task per path. Each worker reads its picture, stores the result and its
 * done flag under the mutex, wakes any waiter, and queues deliver on the loader's thread. deliver
 * drains the stored results and emits loaded for each one. waitForFirst lets the owner block
 * briefly until the leading entries are done, and m_pending counts results not yet handed over.
 */
#include "tools/Thumbnails.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QMutexLocker>
#include <QRunnable>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kTwipsPerPixel = 15;
}

QSizeF ThumbnailTwips(QSizeF twips)
{
    double w = twips.width(), h = twips.height();
    // Sides that are not positive and finite skip the loop; a negative side comes back as 0.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return QSizeF(std::max(0.0, w), std::max(0.0, h));
    // Keeps the aspect ratio: 3000 by 1500 twips needs five divisions (after four, 3000 is still
    // 2049), giving about 1862.8 by 931.4.
    while (w > kThumbnailCell || h > kThumbnailCell) {
        w /= 1.1;
        h /= 1.1;
    }
    return QSizeF(w, h);
}

QSize ThumbnailPixels(QSize pixels)
{
    // Pixels are converted to twips at 15 per pixel, so the same loop applies: 200 by 100 pixels
    // ends as 124 by 62.
    const QSizeF t = ThumbnailTwips(QSizeF(pixels.width() * double(kTwipsPerPixel),
                                           pixels.height() * double(kTwipsPerPixel)));
    return QSize(std::max(1, int(std::lround(t.width() / kTwipsPerPixel))),
                 std::max(1, int(std::lround(t.height() / kTwipsPerPixel))));
}

QString ThumbnailSizesText(qint64 bytes, QSize pixels)
{
    return QStringLiteral("%1 bytes\r\n%2 by %3 pixels").arg(bytes).arg(pixels.width()).arg(pixels.height());
}

std::optional<Thumbnail> ReadThumbnail(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QImageReader reader(path);
    // Only the header is read here; an unknown format gives an invalid size.
    const QSize size = reader.size();
    // The size comes from the header; a picture too large to decode safely is left out
    // before anything is allocated for it.
    if (!size.isValid() || size.isEmpty()
        || qint64(size.width()) * size.height() > kThumbnailMaxPixels)
        return std::nullopt;
    // Decoded straight at the small size where the format allows (JPEG), never kept whole.
    reader.setScaledSize(ThumbnailPixels(size));
    Thumbnail t;
    t.image = reader.read();
    if (t.image.isNull())
        return std::nullopt;
    // The full picture's size, not the scaled one, is what the text under the thumbnail reports.
    t.pixels = size;
    t.bytes = info.size();
    return t;
}

ThumbnailLoader::ThumbnailLoader(QObject* parent) : QObject(parent)
{
    // The pool runs between one and four threads.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

ThumbnailLoader::~ThumbnailLoader()
{
    // The flag is set first so that queued tasks that still start return at once; clear drops
    // tasks not yet started.
    m_stop = true;
    m_pool.clear();
    m_pool.waitForDone();
}

void ThumbnailLoader::start(const QStringList& paths)
{
    {
        QMutexLocker lock(&m_mutex);
        // The flags are sized before any task starts, because work writes m_done by index.
        m_done.assign(paths.size(), false);
        m_pending = int(paths.size());
    }
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        m_pool.start(QRunnable::create([this, i, path] { work(i, path); }));
    }
}

void ThumbnailLoader::work(int index, const QString& path)
{
    if (m_stop)
        return;
    std::optional<Thumbnail> t = ReadThumbnail(path);
    {
        QMutexLocker lock(&m_mutex);
        m_ready.emplace_back(index, std::move(t));
        // The result and its flag are stored under one lock, so waitForFirst never sees a flag
        // without its result.
        m_done[index] = true;
        m_changed.wakeAll();
    }
    // Several queued calls may find m_ready already drained by an earlier one and emit nothing.
    if (!m_stop)
        QMetaObject::invokeMethod(this, &ThumbnailLoader::deliver, Qt::QueuedConnection);
}

bool ThumbnailLoader::waitForFirst(int count, int ms)
{
    bool all = false;
    {
        QMutexLocker lock(&m_mutex);
        QDeadlineTimer deadline(ms);
        // With fewer pictures than asked for it waits for all of them; with none, ready() is true
        // at once.
        count = std::min<int>(count, int(m_done.size()));
        auto ready = [&] { return std::all_of(m_done.begin(), m_done.begin() + count, [](bool d) { return d; }); };
        // wait returns false at the deadline and ends the loop; each wake-up checks the flags
        // again.
        while (!(all = ready()) && m_changed.wait(&m_mutex, deadline)) {
        }
    }
    // Runs even on timeout, so whatever is ready is emitted now on the caller's thread.
    deliver();
    return all;
}

void ThumbnailLoader::deliver()
{
    std::vector<std::pair<int, std::optional<Thumbnail>>> ready;
    {
        QMutexLocker lock(&m_mutex);
        ready.swap(m_ready);
        m_pending -= int(ready.size());
    }
    // Emitted after the lock is released, so a slot can call pending(), which locks the same
    // mutex, without blocking itself.
    for (const auto& [index, thumbnail] : ready)
        emit loaded(index, thumbnail);
}

int ThumbnailLoader::pending() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}
