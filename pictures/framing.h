// The part of a picture a request asks for, and making it from decoded rows.
#pragma once

#include <QImage>
#include <QSize>

#include <vector>

#include "pictures/picture_reader.h"

namespace tessarine::pictures {

// Where the asked-for part lies in the picture, in its natural pixels, and
// the size it is shown at.
struct Region {
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
    int shownWidth = 0;
    int shownHeight = 0;

    bool scaled() const { return shownWidth != width || shownHeight != height; }
    QSize shownSize() const { return {shownWidth, shownHeight}; }
};

// The part of an upright picture of that natural size a request asks for.
Region regionFor(PictureSize natural, const PictureRequest& request);

// The largest size a request may be shown at, whatever the picture.
QSize mostShownSize(const PictureRequest& request);

// EXIF orientations, 1 to 8: how the stored pixels are turned and mirrored
// to stand upright. From 5 on, the stored rows are the upright columns.
PictureSize uprightSize(PictureSize stored, int orientation);

// The part of the picture as stored that turns into an upright region, and
// the size it is shown at before it is turned.
Region storedRegion(const Region& upright, PictureSize stored, int orientation);

// A decoded stored part, turned as the orientation says.
QImage turnedUpright(QImage stored, int orientation);

// Shrinks a picture, fed to it a row at a time, by averaging areas: whole
// boxes of source pixels first, down to less than twice the target each way,
// then Qt's smooth scaling for the rest. Only the boxed picture is held.
class Shrinker {
public:
    Shrinker(QSize source, QSize target);

    // What a shrinker of these sizes allocates, its result included.
    static qint64 bytesFor(QSize source, QSize target);
    // The most a shrinker to target allocates, whatever its source.
    static qint64 mostBytesFor(QSize target)
    {
        return bytesFor({2 * target.width() - 1, 2 * target.height() - 1}, target);
    }

    // The next row, top to bottom: source.width() premultiplied ARGB pixels.
    void addRow(const QRgb* row);
    int rowsAdded() const { return rowsAdded_; }

    // Once every row is in: RGB32 when every pixel was opaque, otherwise
    // premultiplied ARGB32.
    QImage finish();

private:
    void emitBoxedRow();

    QSize source_;
    QSize target_;
    int boxWidth_;  // source pixels to a box, across
    int boxHeight_; // and down
    int boxedWidth_;
    std::vector<quint64> sums_;
    int rowsInBox_ = 0;
    int rowsAdded_ = 0;
    int boxedRow_ = 0;
    bool opaque_ = true;
    QImage boxed_;
};

// The premultiplied ARGB pixels [x, x + count) of row y of any image.
void premultipliedRow(const QImage& image, int y, int x, int count, QRgb* out);

// The part a request asks for of a whole decoded picture, turned upright as
// the orientation says.
QImage frameDecoded(const QImage& stored, const PictureRequest& request, int orientation = 1);

// RGB32 for an opaque picture, premultiplied ARGB32 for one with alpha.
QImage shownFormat(const QImage& image);

} // namespace tessarine::pictures
