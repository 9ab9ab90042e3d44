#pragma once
// The thumbnail browser's pictures: which files it shows, the size each is shown at, the
// text under it, and a loader that decodes them at that size off the user-interface thread.
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>
#include <atomic>
#include <optional>
#include <vector>

// Every name that contains ".bmp", ".gif" or ".jpg", in any case, followed by anything.
inline const QString kThumbnailPattern = QStringLiteral("**.bmp*;**.gif*;**.jpg*");

// A column's cells, in twips.
constexpr int kThumbnailCell = 2000;    // the thumbnail row's height and every column's width
constexpr int kThumbnailNameRow = 300;
constexpr int kThumbnailSizesRow = 475;

// The size a picture is shown at, in twips: both sides divided by 1.1 again and again until
// both are at most 2000; a picture already within 2000 by 2000 keeps its size.
QSizeF ThumbnailTwips(QSizeF twips);
// The same for a picture's size in pixels, as whole pixels (at least one each way).
QSize ThumbnailPixels(QSize pixels);

// The text under a thumbnail: "<bytes> bytes", CR LF, "<w> by <h> pixels".
QString ThumbnailSizesText(qint64 bytes, QSize pixels);

// Pictures larger than this are not decoded (their column stays empty).
constexpr qint64 kThumbnailMaxPixels = 40'000'000;

struct Thumbnail {
    QImage image;   // at thumbnail size
    QSize pixels;   // the whole picture's size
    qint64 bytes = 0;
};

// Reads a picture at thumbnail size; nothing when the file is missing, is no picture that
// can be read, is damaged or is larger than the limit.
std::optional<Thumbnail> ReadThumbnail(const QString& path);

// Decodes a list of pictures at thumbnail size on a few worker threads, in list order, and
// hands each result to the thread that owns the loader.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QObject* parent = nullptr);
    ~ThumbnailLoader() override; // stops and waits for the workers (each finishes one picture)

    void start(const QStringList& paths);
    // Waits (at most ms milliseconds) until the first 'count' pictures are decoded, then
    // hands over every result ready so far. True when they all were ready.
    bool waitForFirst(int count, int ms);
    // Hands over every result ready so far (the workers ask for this themselves).
    void deliver();
    int pending() const;

signals:
    // One picture, by its index in the list; nothing when it could not be read.
    void loaded(int index, const std::optional<Thumbnail>& thumbnail);

private:
    void work(int index, const QString& path);

    QThreadPool m_pool;
    std::atomic<bool> m_stop{false};
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    std::vector<std::pair<int, std::optional<Thumbnail>>> m_ready;
    std::vector<bool> m_done;
    int m_pending = 0;
};
