// Measuring a picture for the Graphics dialog: a 40-megapixel JPEG (7746 x 5164, a camera's
// picture size) is measured from its header, not decoded.
#include "PhotoImage.h"
#include "platform/PictureSize.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct LargeJpeg {
    QTemporaryDir dir;
    QString path;

    LargeJpeg()
    {
        const QImage image = bench::PhotoImage(7746, 5164, 4000, 20, 400, 7);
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
