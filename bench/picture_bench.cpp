// Loading large photos: the time and the rise in peak memory of reading a
// 50 and a 100 megapixel baseline JPEG in both framings, beside Qt decoding
// the whole 50 megapixel one as the window did before; and the files that
// cost the most the reader's bounds let through, or cost it the most to
// refuse.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <malloc.h>

#include "bench/process_memory.h"
#include "jpeg_fixtures.h"
#include "pictures/picture_reader.h"

namespace tessarine::bench {

namespace {

struct Photo {
    const char* name;
    int width;
    int height;
};

// Camera-like shapes, 3:2.
constexpr Photo kPhotos[] = {{"50MP", 8640, 5760}, {"100MP", 12240, 8160}};

// Something like a photo to the encoder: soft gradients, texture at a few
// scales and a little sensor noise, so that the file has a photo's size.
void photoRow(int y, int width, int height, std::vector<JSAMPLE>& row, quint32& noise)
{
    const double v = double(y) / height;
    for (int x = 0; x < width; ++x) {
        const double u = double(x) / width;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double grain = double(noise & 0x1F) - 15.5;
        const double texture = 18 * std::sin(x * 0.043 + 7 * v) * std::cos(y * 0.037) +
                               9 * std::sin((x + 2 * y) * 0.21);
        const double sky = 200 - 120 * v + 30 * std::sin(6 * u);
        row[3 * x + 0] = JSAMPLE(std::clamp(sky * 0.6 + texture + grain, 0.0, 255.0));
        row[3 * x + 1] = JSAMPLE(std::clamp(sky * 0.8 + texture * 0.7 + grain, 0.0, 255.0));
        row[3 * x + 2] = JSAMPLE(std::clamp(sky + texture * 0.4 + grain, 0.0, 255.0));
    }
}

using RowMaker = std::function<void(int y, std::vector<JSAMPLE>& row)>;

// Encoded a row at a time, so that the photo is never whole in memory.
bool writeJpeg(const QString& path, int width, int height, int quality, bool progressive,
               const RowMaker& makeRow)
{
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (file == nullptr)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        makeRow(y, row);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

bool writePhoto(const QString& path, int width, int height, int quality, bool progressive)
{
    quint32 noise = 2463534242u;
    return writeJpeg(
        path, width, height, quality, progressive,
        [&](int y, std::vector<JSAMPLE>& row) { photoRow(y, width, height, row, noise); });
}

// Every sample random: the most bytes for its pixels, and the slowest to
// decode of them.
bool writeNoise(const QString& path, int side)
{
    quint32 noise = 88172645u;
    return writeJpeg(path, side, side, 100, false, [&](int, std::vector<JSAMPLE>& row) {
        for (JSAMPLE& sample : row) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            sample = JSAMPLE(noise);
        }
    });
}

// Made once, in a folder that goes with the process.
struct PhotoFiles {
    QTemporaryDir folder;
    std::vector<QString> paths;
    bool ok = false;
};

const PhotoFiles& photoFiles()
{
    static PhotoFiles files = [] {
        PhotoFiles made;
        made.ok = made.folder.isValid();
        for (const Photo& photo : kPhotos) {
            const QString path = made.folder.filePath(QString::fromLatin1(photo.name) + ".jpg");
            made.ok = made.ok && writePhoto(path, photo.width, photo.height, 90, false);
            made.paths.push_back(path);
        }
        return made;
    }();
    return files;
}

// Runs a load per iteration, the peak reset before each, and reports the
// largest rise of the peak over the resident set it started from. A load
// returns whether it ended as it should.
template <typename Load> void measureLoads(benchmark::State& state, const QString& path, Load load)
{
    long long mostRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0); // what earlier loads freed goes back, to be counted again
        std::optional<ProcessMemory> before;
        if (resetPeakMemory())
            before = readProcessMemory();
        state.ResumeTiming();
        if (!load(path)) {
            state.SkipWithError("the load did not end as it should");
            return;
        }
        state.PauseTiming();
        const std::optional<ProcessMemory> after = readProcessMemory();
        if (before && after)
            mostRise = std::max(mostRise, after->peakResident - before->resident);
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["peak_rise"] =
        Counter(double(mostRise), Counter::kDefaults, Counter::OneK::kIs1024);
    state.counters["file"] =
        Counter(double(QFileInfo(path).size()), Counter::kDefaults, Counter::OneK::kIs1024);
}

void BM_ReadLargePhoto(benchmark::State& state)
{
    const PhotoFiles& files = photoFiles();
    if (!files.ok) {
        state.SkipWithError("the photos could not be written");
        return;
    }
    const PictureRequest request{state.range(1) == 0 ? Framing::TopLeft : Framing::CentredSquare,
                                 267};
    measureLoads(state, files.paths.at(std::size_t(state.range(0))), [&](const QString& path) {
        const Picture picture = readPicture(path, request);
        benchmark::DoNotOptimize(picture.image.constBits());
        return picture.ok();
    });
}

void BM_QtWholeDecode(benchmark::State& state)
{
    const PhotoFiles& files = photoFiles();
    if (!files.ok) {
        state.SkipWithError("the photos could not be written");
        return;
    }
    measureLoads(state, files.paths.at(std::size_t(state.range(0))), [](const QString& path) {
        QImageReader reader(path);
        reader.setAllocationLimit(0);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
        return !image.isNull();
    });
}

struct BoundCase {
    const char* name;
    Framing framing;
    bool taken; // or refused
    std::function<bool(const QString& path)> write;
};

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const BoundCase kBoundCases[] = {
    // Refused at its 49th scan, every one before a pass over 390 625 blocks.
    {"EmptyScans", Framing::TopLeft, false,
     [](const QString& path) {
         return writeBytes(path, testing::emptyScansJpeg(5000, 5000, 3000));
     }},
    // 36 million blocks of two bits each, just inside the work bound.
    {"FlatBlocksAtTheBound", Framing::CentredSquare, true,
     [](const QString& path) { return writeBytes(path, testing::flatBaselineJpeg(48000, 48000)); }},
    // 8600 x 8600 random samples at quality 100: about 146 MB, near the
    // work bound in bytes.
    {"DenseNoiseNearTheBound", Framing::CentredSquare, true,
     [](const QString& path) { return writeNoise(path, 8600); }},
    // A progressive photo whose whole-image buffers come near the memory bound.
    {"ProgressiveAtTheMemoryBound", Framing::TopLeft, true,
     [](const QString& path) { return writePhoto(path, 5184, 3456, 90, true); }},
};

void BM_BoundCase(benchmark::State& state)
{
    const BoundCase& bound = kBoundCases[state.range(0)];
    static QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(bound.name) + ".jpg");
    if (!QFileInfo::exists(path) && !bound.write(path)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    state.SetLabel(bound.name);
    measureLoads(state, path, [&](const QString& file) {
        const Picture picture = readPicture(file, {bound.framing, 267});
        return picture.ok() == bound.taken;
    });
}

void photoArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"photo", "framing"});
    for (int photo = 0; photo < 2; ++photo)
        for (int framing = 0; framing < 2; ++framing)
            benchmark->Args({photo, framing});
}

BENCHMARK(BM_ReadLargePhoto)->Apply(photoArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtWholeDecode)->Arg(0)->ArgName("photo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundCase)->DenseRange(0, 3)->ArgName("case")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tessarine::bench

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
