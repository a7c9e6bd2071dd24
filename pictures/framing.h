// The part of a picture a request asks for, and making it from decoded rows.
#pragma once

#include <QImage>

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
};

Region regionFor(PictureSize natural, const PictureRequest& request);

// EXIF orientations, 1 to 8: how the stored pixels are turned and mirrored
// to stand upright. From 5 on, the stored rows are the upright columns.
PictureSize uprightSize(PictureSize stored, int orientation);

// The stored part that becomes the upright picture's top-left width ×
// height pixels.
struct StoredCorner {
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
};
StoredCorner storedCorner(PictureSize stored, int orientation, qint64 width, qint64 height);

// A decoded stored part, turned as the orientation says.
QImage turnedUpright(QImage stored, int orientation);

// Shrinks a square, fed to it a row at a time, by averaging areas: whole
// boxes of source pixels first, down to less than twice the target, then
// Qt's smooth scaling for the rest. Only the boxed square is held.
class SquareShrinker {
public:
    SquareShrinker(int sourceSide, int targetSide);

    // What a shrinker of these sides allocates, its result included.
    static qint64 bytesFor(int sourceSide, int targetSide);
    // The most a shrinker to targetSide allocates, whatever its source.
    static qint64 mostBytesFor(int targetSide) { return bytesFor(2 * targetSide - 1, targetSide); }

    // The next row, top to bottom: sourceSide premultiplied ARGB pixels.
    void addRow(const QRgb* row);
    int rowsAdded() const { return rowsAdded_; }

    // Once every row is in: RGB32 when every pixel was opaque, otherwise
    // premultiplied ARGB32.
    QImage finish();

private:
    void emitBoxedRow();

    int sourceSide_;
    int targetSide_;
    int box_;       // source pixels to a side of a box
    int boxedSide_; // boxes to a side of the square
    std::vector<quint64> sums_;
    int rowsInBox_ = 0;
    int rowsAdded_ = 0;
    int boxedRow_ = 0;
    bool opaque_ = true;
    QImage boxed_;
};

// The premultiplied ARGB pixels [x, x + count) of row y of any image.
void premultipliedRow(const QImage& image, int y, int x, int count, QRgb* out);

// The part a request asks for of a whole decoded picture.
QImage frameDecoded(const QImage& image, const PictureRequest& request);

// RGB32 for an opaque picture, premultiplied ARGB32 for one with alpha.
QImage shownFormat(const QImage& image);

} // namespace tessarine::pictures
