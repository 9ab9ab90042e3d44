// Measuring a picture for the Graphics dialog: a 40-megapixel JPEG (7746 x 5164, a camera's
// picture size) is measured from its header, not decoded.
#include "platform/PictureSize.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct LargeJpeg {
    QTemporaryDir dir;
    QString path;

    LargeJpeg()
    {
        // Shapes and noise, so the file has a photograph's size rather than a flat colour's.
        QImage image(7746, 5164, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        QPainter p(&image);
        QRandomGenerator rng(7);
        for (int i = 0; i < 4000; ++i) {
            p.setBrush(QColor::fromRgb(rng.generate() & 0xFFFFFF));
            p.setPen(Qt::NoPen);
            p.drawEllipse(rng.bounded(7746), rng.bounded(5164), rng.bounded(20, 400), rng.bounded(20, 400));
        }
        p.end();
        path = dir.filePath("camera.jpg");
        image.save(path, "JPG", 90);
    }
};

void BM_PictureSizeJpeg40MP(benchmark::State& state)
{
    static LargeJpeg jpeg;
    for (auto _ : state) {
        const std::optional<QSize> size = PictureSize(jpeg.path);
        if (!size || size->width() != 7746 || size->height() != 5164) {
            state.SkipWithError("the picture was not measured");
            return;
        }
        benchmark::DoNotOptimize(size);
    }
    state.counters["file_MB"] = double(QFileInfo(jpeg.path).size()) / (1 << 20);
}
BENCHMARK(BM_PictureSizeJpeg40MP)->Unit(benchmark::kMillisecond);

} // namespace
