#include "pictures/framing.h"

#include <algorithm>

namespace tessarine::pictures {

Region regionFor(PictureSize natural, const PictureRequest& request)
{
    Region region;
    if (request.framing == Framing::TopLeft) {
        region.width = std::min<qint64>(request.side, natural.width);
        region.height = std::min<qint64>(request.side, natural.height);
        region.shownWidth = int(region.width);
        region.shownHeight = int(region.height);
        return region;
    }
    const qint64 square = std::min(natural.width, natural.height);
    region.x = (natural.width - square) / 2;
    region.y = (natural.height - square) / 2;
    region.width = region.height = square;
    region.shownWidth = region.shownHeight = int(std::min<qint64>(request.side, square));
    return region;
}

namespace {

bool turned(int orientation)
{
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

StoredCorner storedCorner(PictureSize stored, int orientation, qint64 width, qint64 height)
{
    StoredCorner corner;
    corner.width = turned(orientation) ? height : width;
    corner.height = turned(orientation) ? width : height;
    corner.x = mirroredAcross(orientation) ? stored.width - corner.width : 0;
    corner.y = mirroredDown(orientation) ? stored.height - corner.height : 0;
    return corner;
}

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

// Whole boxes that leave the boxed square at least the target.
int boxFor(int sourceSide, int targetSide)
{
    return std::max(1, sourceSide / targetSide);
}

int boxedSideFor(int sourceSide, int targetSide)
{
    const int box = boxFor(sourceSide, targetSide);
    return (sourceSide + box - 1) / box;
}

} // namespace

SquareShrinker::SquareShrinker(int sourceSide, int targetSide)
    : sourceSide_(sourceSide), targetSide_(targetSide), box_(boxFor(sourceSide, targetSide)),
      boxedSide_(boxedSideFor(sourceSide, targetSide)), sums_(std::size_t(boxedSide_) * 4, 0),
      boxed_(boxedSide_, boxedSide_, QImage::Format_ARGB32_Premultiplied)
{
    Q_ASSERT(targetSide >= 1 && targetSide <= sourceSide);
}

qint64 SquareShrinker::bytesFor(int sourceSide, int targetSide)
{
    const qint64 boxed = boxedSideFor(sourceSide, targetSide);
    return boxed * boxed * 4 + boxed * 4 * qint64(sizeof(quint64)) +
           qint64(targetSide) * targetSide * 4;
}

void SquareShrinker::addRow(const QRgb* row)
{
    Q_ASSERT(rowsAdded_ < sourceSide_);
    quint64* sum = sums_.data();
    for (int start = 0; start < sourceSide_; start += box_, sum += 4) {
        const int end = std::min(start + box_, sourceSide_);
        for (int x = start; x < end; ++x) {
            const QRgb pixel = row[x];
            sum[0] += qAlpha(pixel);
            sum[1] += qRed(pixel);
            sum[2] += qGreen(pixel);
            sum[3] += qBlue(pixel);
        }
    }
    ++rowsAdded_;
    if (++rowsInBox_ == box_ || rowsAdded_ == sourceSide_)
        emitBoxedRow();
}

void SquareShrinker::emitBoxedRow()
{
    auto* out = reinterpret_cast<QRgb*>(boxed_.scanLine(boxedRow_++));
    quint64* sum = sums_.data();
    for (int column = 0; column < boxedSide_; ++column, sum += 4) {
        const int width = std::min(box_, sourceSide_ - column * box_);
        const quint64 count = quint64(width) * quint64(rowsInBox_);
        const auto mean = [&](quint64 total) { return int((total + count / 2) / count); };
        const int alpha = mean(sum[0]);
        opaque_ = opaque_ && alpha == 255;
        out[column] = qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), alpha);
        sum[0] = sum[1] = sum[2] = sum[3] = 0;
    }
    rowsInBox_ = 0;
}

QImage SquareShrinker::finish()
{
    Q_ASSERT(rowsAdded_ == sourceSide_);
    QImage shrunk = boxedSide_ == targetSide_
                        ? std::move(boxed_)
                        : boxed_.scaled(targetSide_, targetSide_, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    boxed_ = QImage();
    return opaque_ ? shrunk.convertToFormat(QImage::Format_RGB32) : shrunk;
}

void premultipliedRow(const QImage& image, int y, int x, int count, QRgb* out)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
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
    default: {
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

QImage frameDecoded(const QImage& image, const PictureRequest& request)
{
    const Region region = regionFor({image.width(), image.height()}, request);
    if (request.framing == Framing::TopLeft)
        return shownFormat(image.copy(0, 0, region.shownWidth, region.shownHeight));
    const int side = int(region.width);
    SquareShrinker shrinker(side, region.shownWidth);
    std::vector<QRgb> row(static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y) {
        premultipliedRow(image, int(region.y) + y, int(region.x), side, row.data());
        shrinker.addRow(row.data());
    }
    return shrinker.finish();
}

} // namespace tessarine::pictures
