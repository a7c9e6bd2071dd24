/*
 * Works out which rectangle of a picture a request shows, and makes it from decoded pixels. The
 * request is framed against the upright size, then mapped back onto the stored pixels, so that
 * cropping and shrinking run over stored rows in order. Turning comes last, when only the shown
 * pixels are left to move. The shrinker keeps running sums between rows, so it needs every source
 * row, in order, before it is finished, and it is finished once.
 */
#include "pictures/framing.h"

#include <algorithm>

namespace tessarine::pictures {

Region regionFor(PictureSize natural, const PictureRequest& request)
{
    Region region;
    const qint64 shorter = std::min(natural.width, natural.height);
    switch (request.framing) {
    case Framing::TopLeft:
        region.width = std::min<qint64>(request.side, natural.width);
        region.height = std::min<qint64>(request.side, natural.height);
        region.shownWidth = int(region.width);
        region.shownHeight = int(region.height);
        return region;
    // The odd pixel falls to the right or bottom: 1001 by 600 gives x = 401 / 2 = 200, leaving 201
    // beyond the square.
    case Framing::CentredSquare:
        region.x = (natural.width - shorter) / 2;
        region.y = (natural.height - shorter) / 2;
        region.width = region.height = shorter;
        break;
    case Framing::Part: {
        // The side is settled first, as the bounds of x and y depend on it: side 500 at x = 350 in
        // a 400 by 300 picture becomes side 300 at x = 100. The inner max keeps each upper bound
        // from falling below its lower one, which std::clamp forbids.
        const qint64 side = std::clamp<qint64>(request.part.side, 1, std::max<qint64>(1, shorter));
        region.x = std::clamp<qint64>(request.part.x, 0, std::max<qint64>(0, natural.width - side));
        region.y = std::clamp<qint64>(request.part.y, 0, std::max<qint64>(0, natural.height - side));
        region.width = region.height = side;
        break;
    }
    case Framing::Whole: {
        Q_ASSERT(!request.box.isEmpty());
        region.width = natural.width;
        region.height = natural.height;
        const qint64 boxWidth = request.box.width();
        const qint64 boxHeight = request.box.height();
        if (natural.width <= boxWidth && natural.height <= boxHeight) {
            region.shownWidth = int(natural.width);
            region.shownHeight = int(natural.height);
        } else if (natural.width * boxHeight >= natural.height * boxWidth) {
            // Wider than the box: its width fills the box's.
            region.shownWidth = int(boxWidth);
            // Rounded to nearest, but at least 1 so that a thin picture does not vanish: 5000 by
            // 10 in a 100 by 100 box gives (1000 + 2500) / 5000 = 0, raised to 1.
            region.shownHeight = int(std::clamp<qint64>(
                (natural.height * boxWidth + natural.width / 2) / natural.width, 1, boxHeight));
        } else {
            region.shownHeight = int(boxHeight);
            region.shownWidth = int(std::clamp<qint64>(
                (natural.width * boxHeight + natural.height / 2) / natural.height, 1, boxWidth));
        }
        return region;
    }
    }
    // Only the two square framings get here; the smaller side wins, so a small picture is not
    // enlarged.
    region.shownWidth = region.shownHeight = int(std::min<qint64>(request.side, region.width));
    return region;
}

QSize mostShownSize(const PictureRequest& request)
{
    // This bound holds because regionFor keeps the whole picture inside the box and the other
    // framings within the side.
    return request.framing == Framing::Whole ? request.box : QSize(request.side, request.side);
}

namespace {

bool turned(int orientation)
{
    // A value outside 1 to 8 fails this test and both mirror tests, so it is treated as upright.
    return orientation >= 5 && orientation <= 8;
}

// Whether the stored columns, or rows, run the other way from the upright.
bool mirroredAcross(int orientation)
{
    return orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
}

bool mirroredDown(int orientation)
{
    return orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
}

} // namespace

PictureSize uprightSize(PictureSize stored, int orientation)
{
    return turned(orientation) ? PictureSize{stored.height, stored.width} : stored;
}

Region storedRegion(const Region& upright, PictureSize stored, int orientation)
{
    const bool turn = turned(orientation);
    Region region;
    region.width = turn ? upright.height : upright.width;
    region.height = turn ? upright.width : upright.height;
    region.x = turn ? upright.y : upright.x;
    region.y = turn ? upright.x : upright.y;
    // Mirroring is along the stored axes, so it must follow the swap above. With orientation 6 and
    // 400 by 300 stored, an upright region at (10, 20) of 100 by 50 becomes 50 by 100 at (20, 10),
    // then y = 300 - 10 - 100 = 190.
    if (mirroredAcross(orientation))
        region.x = stored.width - region.x - region.width;
    if (mirroredDown(orientation))
        region.y = stored.height - region.y - region.height;
    region.shownWidth = turn ? upright.shownHeight : upright.shownWidth;
    region.shownHeight = turn ? upright.shownWidth : upright.shownHeight;
    return region;
}

// The loop reads and writes whole QRgb values, so a picture that needs turning must have 32-bit
// pixels; frameDecoded passes RGB32 or premultiplied ARGB32.
QImage turnedUpright(QImage stored, int orientation)
{
    if (!turned(orientation) && !mirroredAcross(orientation) && !mirroredDown(orientation))
        return stored;
    const int width = stored.width();
    const int height = stored.height();
    const QSize size = turned(orientation) ? QSize(height, width) : QSize(width, height);
    QImage upright(size, stored.format());
    const bool across = mirroredAcross(orientation);
    const bool down = mirroredDown(orientation);
    for (int v = 0; v < size.height(); ++v) {
        auto* out = reinterpret_cast<QRgb*>(upright.scanLine(v));
        for (int u = 0; u < size.width(); ++u) {
            // The stored pixel, before either mirroring.
            int s = turned(orientation) ? v : u;
            int t = turned(orientation) ? u : v;
            if (across)
                s = width - 1 - s;
            if (down)
                t = height - 1 - t;
            out[u] = reinterpret_cast<const QRgb*>(stored.constScanLine(t))[s];
        }
    }
    return upright;
}

namespace {

// Whole boxes that leave the boxed length at least the target.
int boxFor(int source, int target)
{
    // Rounding down keeps the boxed length from falling below the target: 1000 to 300 gives boxes
    // of 3 and a boxed length of 334. The target must be at least 1.
    return std::max(1, source / target);
}

int boxedFor(int source, int target)
{
    const int box = boxFor(source, target);
    return (source + box - 1) / box;
}

} // namespace

// The sums and the boxed picture are sized from boxedWidth_, so the class must go on declaring it
// before them.
Shrinker::Shrinker(QSize source, QSize target)
    : source_(source), target_(target), boxWidth_(boxFor(source.width(), target.width())),
      boxHeight_(boxFor(source.height(), target.height())),
      boxedWidth_(boxedFor(source.width(), target.width())),
      sums_(std::size_t(boxedWidth_) * 4, 0),
      boxed_(boxedWidth_, boxedFor(source.height(), target.height()),
             QImage::Format_ARGB32_Premultiplied)
{
    Q_ASSERT(target.width() >= 1 && target.width() <= source.width());
    Q_ASSERT(target.height() >= 1 && target.height() <= source.height());
}

// Counts the boxed picture, four 64-bit sums a column and the result, so it must change along with
// what the constructor allocates. For 1000 by 1000 to 300 by 300 that is 446224 + 10688 + 360000 =
// 816912 bytes.
qint64 Shrinker::bytesFor(QSize source, QSize target)
{
    const qint64 width = boxedFor(source.width(), target.width());
    const qint64 height = boxedFor(source.height(), target.height());
    return width * height * 4 + width * 4 * qint64(sizeof(quint64)) +
           qint64(target.width()) * target.height() * 4;
}

void Shrinker::addRow(const QRgb* row)
{
    Q_ASSERT(rowsAdded_ < source_.height());
    quint64* sum = sums_.data();
    const int width = source_.width();
    for (int start = 0; start < width; start += boxWidth_, sum += 4) {
        const int end = std::min(start + boxWidth_, width);
        for (int x = start; x < end; ++x) {
            const QRgb pixel = row[x];
            sum[0] += qAlpha(pixel);
            sum[1] += qRed(pixel);
            sum[2] += qGreen(pixel);
            sum[3] += qBlue(pixel);
        }
    }
    ++rowsAdded_;
    // The last box may be short of rows, so the end of the source closes it too.
    if (++rowsInBox_ == boxHeight_ || rowsAdded_ == source_.height())
        emitBoxedRow();
}

void Shrinker::emitBoxedRow()
{
    auto* out = reinterpret_cast<QRgb*>(boxed_.scanLine(boxedRow_++));
    quint64* sum = sums_.data();
    for (int column = 0; column < boxedWidth_; ++column, sum += 4) {
        // The last column's box may be narrower, 1 pixel when 1000 is cut into 3s. Dividing by the
        // pixels really summed keeps that edge from darkening.
        const int width = std::min(boxWidth_, source_.width() - column * boxWidth_);
        const quint64 count = quint64(width) * quint64(rowsInBox_);
        // Rounds to nearest. The colours are premultiplied, so transparent pixels add none, and no
        // mean colour exceeds the mean alpha.
        const auto mean = [&](quint64 total) { return int((total + count / 2) / count); };
        const int alpha = mean(sum[0]);
        opaque_ = opaque_ && alpha == 255;
        out[column] = qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), alpha);
        sum[0] = sum[1] = sum[2] = sum[3] = 0;
    }
    rowsInBox_ = 0;
}

QImage Shrinker::finish()
{
    Q_ASSERT(rowsAdded_ == source_.height());
    // When the boxes land exactly on the target, as 900 to 300 does, Qt's scaling is skipped. The
    // boxed picture is given up either way, so a second call would have nothing to return.
    QImage shrunk = boxed_.size() == target_
                        ? std::move(boxed_)
                        : boxed_.scaled(target_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boxed_ = QImage();
    return opaque_ ? shrunk.convertToFormat(QImage::Format_RGB32) : shrunk;
}

void premultipliedRow(const QImage& image, int y, int x, int count, QRgb* out)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    // Qt keeps the top byte of RGB32 at 255, so its pixels already read as opaque premultiplied
    // ones.
    case QImage::Format_ARGB32_Premultiplied: {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
        std::copy(in, in + count, out);
        return;
    }
    case QImage::Format_ARGB32: {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
        std::transform(in, in + count, out, [](QRgb pixel) { return qPremultiply(pixel); });
        return;
    }
    case QImage::Format_RGB888: {
        const uchar* in = image.constScanLine(y) + std::ptrdiff_t(x) * 3;
        for (int i = 0; i < count; ++i, in += 3)
            out[i] = qRgb(in[0], in[1], in[2]);
        return;
    }
    case QImage::Format_RGBA8888: {
        const uchar* in = image.constScanLine(y) + std::ptrdiff_t(x) * 4;
        for (int i = 0; i < count; ++i, in += 4)
            out[i] = qPremultiply(qRgba(in[0], in[1], in[2], in[3]));
        return;
    }
    default: {
        // Only the wanted pixels are copied and converted, at the cost of new images for each row.
        const QImage part =
            image.copy(x, y, count, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto* in = reinterpret_cast<const QRgb*>(part.constScanLine(0));
        std::copy(in, in + count, out);
        return;
    }
    }
}

QImage shownFormat(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage frameDecoded(const QImage& stored, const PictureRequest& request, int orientation)
{
    const PictureSize storedSize{stored.width(), stored.height()};
    const Region region =
        storedRegion(regionFor(uprightSize(storedSize, orientation), request), storedSize,
                     orientation);
    const int x = int(region.x);
    const int y = int(region.y);
    // At natural size the part is cut out before its format is changed, so the rest of the picture
    // is not converted.
    if (!region.scaled())
        return turnedUpright(
            shownFormat(stored.copy(x, y, region.shownWidth, region.shownHeight)), orientation);
    const QSize size(int(region.width), int(region.height));
    // regionFor only ever shrinks, which meets the shrinker's rule that the target be no larger
    // than the source.
    Shrinker shrinker(size, region.shownSize());
    std::vector<QRgb> row(static_cast<std::size_t>(size.width()));
    for (int line = 0; line < size.height(); ++line) {
        premultipliedRow(stored, y + line, x, size.width(), row.data());
        shrinker.addRow(row.data());
    }
    return turnedUpright(shrinker.finish(), orientation);
}

} // namespace tessarine::pictures
