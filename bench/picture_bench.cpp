// Loading large photos: the time and the rise in peak memory of reading a
// 50 and a 100 megapixel baseline JPEG in both framings, beside Qt decoding
// the whole 50 megapixel one as the window did before; a 48 megapixel PNG and
// WebP in both framings, beside Qt's reader given the same clip rectangle or
// scaled size and the same allocation limit; the files that cost the most
// the reader's bounds let through, or cost it the most to refuse; and a 12
// megapixel HEIC and AVIF read by the guarded reader, side by side with
// libheif's heif-convert and libavif's avifdec writing each as a PNG.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <jpeglib.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <png.h>
#include <webp/encode.h>

#include "bench/process_memory.h"
#include "pictures/guarded_launch.h"
#include "pictures/guarded_reader.h"
#include "pictures/picture_reader.h"
#include "tests/support/jpeg_fixtures.h"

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

// A phone's 48 megapixels, 4:3.
constexpr int kPhoneWidth = 8000;
constexpr int kPhoneHeight = 6000;

// Written a row at a time, as a camera app or an editor would save it: eight
// bits of RGB, zlib's default level, libpng's choice of filters.
bool writePng(const QString& path, int width, int height, const RowMaker& makeRow, int depth = 8,
              bool alpha = false, int filters = PNG_ALL_FILTERS)
{
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    std::vector<png_byte> out(std::size_t(width) * (alpha ? 4 : 3) * std::size_t(depth / 8));
    for (int y = 0; y < height; ++y) {
        makeRow(y, row);
        std::size_t at = 0;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < (alpha ? 4 : 3); ++c) {
                const png_byte sample = c < 3 ? row[std::size_t(3 * x + c)] : 255;
                for (int b = 0; b < depth / 8; ++b)
                    out[at++] = sample;
            }
        }
        png_write_row(png, out.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// libwebp encodes from a whole picture in memory.
bool writeWebp(const QString& path, int width, int height, float quality, const RowMaker& makeRow)
{
    std::vector<JSAMPLE> rgb(std::size_t(width) * std::size_t(height) * 3);
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        makeRow(y, row);
        std::copy(row.begin(), row.end(), rgb.begin() + std::ptrdiff_t(row.size()) * y);
    }
    uint8_t* out = nullptr;
    const std::size_t size = WebPEncodeRGB(rgb.data(), width, height, width * 3, quality, &out);
    QFile file(path);
    const bool written =
        size > 0 && file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(out), qint64(size)) == qint64(size);
    WebPFree(out);
    return written;
}

RowMaker photoRows(int width, int height)
{
    auto noise = std::make_shared<quint32>(2463534242u);
    return [=](int y, std::vector<JSAMPLE>& row) { photoRow(y, width, height, row, *noise); };
}

// Made once, in a folder that goes with the process: the 48 megapixel PNG
// and WebP, and the 50 megapixel JPEG.
struct PhoneFiles {
    QTemporaryDir folder;
    std::vector<QString> paths;
    bool ok = false;
};

const PhoneFiles& phoneFiles()
{
    static PhoneFiles files = [] {
        PhoneFiles made;
        made.ok = made.folder.isValid();
        const QString png = made.folder.filePath("48MP.png");
        const QString webp = made.folder.filePath("48MP.webp");
        made.ok = made.ok &&
                  writePng(png, kPhoneWidth, kPhoneHeight, photoRows(kPhoneWidth, kPhoneHeight));
        made.ok = made.ok && writeWebp(webp, kPhoneWidth, kPhoneHeight, 90,
                                       photoRows(kPhoneWidth, kPhoneHeight));
        made.paths = {png, webp};
        return made;
    }();
    return files;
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
#ifdef __GLIBC__
        malloc_trim(0); // what earlier loads freed goes back, to be counted again
#endif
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

const char* const kPhoneFormats[] = {"PNG 48MP", "WebP 48MP", "JPEG 50MP"};

QString phonePath(std::int64_t format)
{
    return format < 2 ? phoneFiles().paths.at(std::size_t(format)) : photoFiles().paths.at(0);
}

bool phoneFilesMade(std::int64_t format)
{
    return format < 2 ? phoneFiles().ok : photoFiles().ok;
}

void BM_ReadPhoneFormat(benchmark::State& state)
{
    if (!phoneFilesMade(state.range(0))) {
        state.SkipWithError("the photos could not be written");
        return;
    }
    state.SetLabel(kPhoneFormats[state.range(0)]);
    const PictureRequest request{state.range(1) == 0 ? Framing::TopLeft : Framing::CentredSquare,
                                 267};
    measureLoads(state, phonePath(state.range(0)), [&](const QString& path) {
        const Picture picture = readPicture(path, request);
        benchmark::DoNotOptimize(picture.image.constBits());
        return picture.ok();
    });
}

// Qt's reader told what the window needs: the top-left square as its clip
// rectangle, or the centred square as its clip rectangle and the side as
// its scaled size; and held to the same 64 MiB (limit:1), or to none, to
// show what it would need (limit:0). Whether it gave the picture is the
// counter "taken".
void BM_QtClippedRead(benchmark::State& state)
{
    if (!phoneFilesMade(state.range(0))) {
        state.SkipWithError("the photos could not be written");
        return;
    }
    state.SetLabel(kPhoneFormats[state.range(0)]);
    const bool topLeft = state.range(1) == 0;
    const bool limited = state.range(2) == 1;
    bool taken = false;
    QString why;
    measureLoads(state, phonePath(state.range(0)), [&](const QString& path) {
        QImageReader reader(path);
        reader.setAllocationLimit(limited ? int(kMostLoadingBytes / (1024 * 1024)) : 0);
        const QSize size = reader.size();
        if (topLeft) {
            reader.setClipRect(QRect(0, 0, 267, 267));
        } else {
            const int square = std::min(size.width(), size.height());
            reader.setClipRect(
                QRect((size.width() - square) / 2, (size.height() - square) / 2, square, square));
            reader.setScaledSize(QSize(267, 267));
        }
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
        taken = !image.isNull();
        why = reader.errorString();
        return true;
    });
    state.counters["taken"] = taken ? 1 : 0;
    if (!taken)
        state.SetLabel(std::string(kPhoneFormats[state.range(0)]) +
                       ", refused: " + why.toStdString());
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
    // A PNG of 16-bit RGBA, every row Paeth-filtered, of one colour: a small
    // file whose rows inflate to 251 million bytes of 31 million pixels, just
    // inside the work bound.
    {"PngInflatingToTheBound", Framing::CentredSquare, true,
     [](const QString& path) {
         return writePng(
             path, 5600, 5600,
             [](int, std::vector<JSAMPLE>& row) { std::fill(row.begin(), row.end(), 90); }, 16,
             true, PNG_FILTER_PAETH);
     }},
};

void BM_BoundCase(benchmark::State& state)
{
    const BoundCase& bound = kBoundCases[state.range(0)];
    static QTemporaryDir folder;
    const QString path =
        folder.filePath(QString::fromLatin1(bound.name) +
                        (QByteArray(bound.name).startsWith("Png") ? ".png" : ".jpg"));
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

// A phone's 12 megapixel photo, 4032 x 3024, written as a PNG and encoded by
// libheif's heif-enc and libavif's avifenc, at their default quality.
struct GuardedFiles {
    QTemporaryDir folder;
    std::vector<QString> paths; // HEIC, AVIF
    QString problem;
};

constexpr int kTwelveWidth = 4032;
constexpr int kTwelveHeight = 3024;

// Runs a tool of libheif's or libavif's; its problem, or nothing.
QString runTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QStringLiteral("%1 is missing: tools/install-deps bench").arg(tool);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("%1 failed").arg(tool);
    return QString();
}

const GuardedFiles& guardedFiles()
{
    static GuardedFiles files = [] {
        GuardedFiles made;
        const QString png = made.folder.filePath("12MP.png");
        const QString heic = made.folder.filePath("12MP.heic");
        const QString avif = made.folder.filePath("12MP.avif");
        if (!made.folder.isValid() ||
            !writePng(png, kTwelveWidth, kTwelveHeight, photoRows(kTwelveWidth, kTwelveHeight))) {
            made.problem = QStringLiteral("the photo could not be written");
            return made;
        }
        made.problem = runTool(QStringLiteral("heif-enc"), {png, QStringLiteral("-o"), heic});
        if (made.problem.isEmpty())
            made.problem = runTool(QStringLiteral("avifenc"),
                                   {QStringLiteral("-j"), QStringLiteral("2"), png, avif});
        made.paths = {heic, avif};
        return made;
    }();
    return files;
}

// The helper's own peak resident set, reading the photo as the window does.
long long helperPeak(const QString& path, pictures::GuardedKind kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    pictures::GuardedRequest request;
    request.kind = kind;
    request.picture = {Framing::CentredSquare, 267};
    const GuardedReader limits;
    request.addressSpaceBytes = limits.addressSpaceBytes;
    request.cpuSeconds = limits.cpuSeconds;
    const pictures::HelperRun run = pictures::runHelper(
        installedGuardedReader(), pictures::argumentsFor(request), file.handle(),
        pictures::mostAnswerBytes(request.picture), limits.wallMilliseconds, {});
    return run.end == pictures::HelperRun::End::Exited && run.status == 0 ? run.peakResidentBytes
                                                                          : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The guarded reader showing the photo as the window does (the centred
// square, 267 pixels), timed, and in each iteration just before it the
// format's own tool writing the whole photo as a PNG, timed apart: side by
// side, so that the machine's load weighs on both alike. "tool" is the
// tool's median, "ratio" ours over its; "peak_rise" the game's own peak,
// "helper_peak" the largest the helper reached (its limit is 1 GiB).
void BM_GuardedBesideTool(benchmark::State& state)
{
    const GuardedFiles& files = guardedFiles();
    if (!files.problem.isEmpty()) {
        state.SkipWithError(files.problem.toStdString().c_str());
        return;
    }
    const bool heic = state.range(0) == 0;
    state.SetLabel(heic ? "HEIC 12MP beside heif-convert" : "AVIF 12MP beside avifdec");
    const QString path = files.paths.at(std::size_t(state.range(0)));
    const QString png = files.folder.filePath(QStringLiteral("written.png"));
    std::vector<double> ours;
    std::vector<double> tool;
    long long mostRise = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString problem =
            heic ? runTool(QStringLiteral("heif-convert"), {path, png})
                 : runTool(QStringLiteral("avifdec"),
                           {QStringLiteral("-j"), QStringLiteral("2"), path, png});
        tool.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!problem.isEmpty()) {
            state.SkipWithError(problem.toStdString().c_str());
            return;
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        std::optional<ProcessMemory> before;
        if (resetPeakMemory())
            before = readProcessMemory();
        timer.restart();
        const Picture picture = readPicture(path, {Framing::CentredSquare, 267});
        const double elapsed = double(timer.nsecsElapsed()) / 1e9;
        const std::optional<ProcessMemory> after = readProcessMemory();
        if (!picture.ok()) {
            state.SkipWithError(picture.problem.toStdString().c_str());
            return;
        }
        if (before && after)
            mostRise = std::max(mostRise, after->peakResident - before->resident);
        ours.push_back(elapsed * 1e3);
        state.SetIterationTime(elapsed);
    }
    using benchmark::Counter;
    state.counters["tool_ms"] = median(tool);
    state.counters["ratio"] = median(ours) / median(tool);
    state.counters["peak_rise"] =
        Counter(double(mostRise), Counter::kDefaults, Counter::OneK::kIs1024);
    state.counters["helper_peak"] = Counter(
        double(helperPeak(path, heic ? pictures::GuardedKind::Heif : pictures::GuardedKind::Avif)),
        Counter::kDefaults, Counter::OneK::kIs1024);
}

BENCHMARK(BM_GuardedBesideTool)
    ->DenseRange(0, 1)
    ->ArgName("avif")
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

void photoArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"photo", "framing"});
    for (int photo = 0; photo < 2; ++photo)
        for (int framing = 0; framing < 2; ++framing)
            benchmark->Args({photo, framing});
}

BENCHMARK(BM_ReadLargePhoto)->Apply(photoArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtWholeDecode)->Arg(0)->ArgName("photo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundCase)->DenseRange(0, 4)->ArgName("case")->Unit(benchmark::kMillisecond);

void phoneArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"format", "framing"});
    for (int format = 0; format < 3; ++format)
        for (int framing = 0; framing < 2; ++framing)
            benchmark->Args({format, framing});
}

void qtArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"format", "framing", "limit"});
    for (int limit = 1; limit >= 0; --limit)
        for (int format = 0; format < 3; ++format)
            for (int framing = 0; framing < 2; ++framing)
                benchmark->Args({format, framing, limit});
}

// Ours and Qt's side by side, format by format.
BENCHMARK(BM_ReadPhoneFormat)->Apply(phoneArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtClippedRead)->Apply(qtArguments)->Unit(benchmark::kMillisecond);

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
