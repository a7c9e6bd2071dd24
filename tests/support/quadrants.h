// Pictures of four flat quadrants, split off centre, so that the colours a
// framing shows, and where, tell which part of the picture it took; and the
// check of a read picture against the quadrants it was made of.
#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "pictures/picture_reader.h"

namespace tessarine::testing {

inline const std::array<QRgb, 4> kQuadrants = {qRgb(200, 40, 40), qRgb(40, 170, 60),
                                               qRgb(40, 60, 190),
                                               qRgb(230, 210, 50)}; // top left, top right, ...

struct Quadrants {
    QSize size;
    QPoint split;    // the first column and row of the right and bottom quadrants
    int colours = 4; // 2 for a 1-bit bitmap: top left and top right, as a checkerboard

    int indexAt(qreal x, qreal y) const
    {
        const int right = x >= split.x() ? 1 : 0;
        const int bottom = y >= split.y() ? 1 : 0;
        return colours == 2 ? (right + bottom) % 2 : right + 2 * bottom;
    }
    QImage picture() const
    {
        QImage image(size, QImage::Format_Indexed8);
        image.setColorTable(QList<QRgb>(kQuadrants.begin(), kQuadrants.begin() + colours));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, uint(indexAt(x, y)));
        return image;
    }
};

// The stored pixel that stands at the upright pixel (u, v), for a stored
// picture of the given size.
inline QPointF storedPoint(int orientation, QSizeF stored, QPointF upright)
{
    const qreal u = upright.x();
    const qreal v = upright.y();
    const qreal w = stored.width();
    const qreal h = stored.height();
    switch (orientation) {
    case 2:
        return {w - u, v};
    case 3:
        return {w - u, h - v};
    case 4:
        return {u, h - v};
    case 5:
        return {v, u};
    case 6:
        return {v, h - u};
    case 7:
        return {w - v, h - u};
    case 8:
        return {w - v, u};
    default:
        return upright;
    }
}

// A framing as a row of a table.
struct Framed {
    Framing framing;
    int side;
    const char* name;
    PicturePart part = {};
    QSize box = {};

    PictureRequest request() const
    {
        PictureRequest request{framing, side};
        request.part = part;
        request.box = box;
        return request;
    }
    friend void PrintTo(const Framed& row, std::ostream* os) { *os << row.name; }
};

// The window's two framings, a square of the player's choosing and the whole
// picture fitted in a box.
inline const Framed kFramings[] = {
    {Framing::TopLeft, 267, "TopLeft"},
    {Framing::CentredSquare, 100, "CentredSquare"},
    {Framing::Part, 90, "Part", {40, 25, 180}},
    {Framing::Whole, 267, "Whole", {}, {160, 110}},
};

// Where a framing's shown pixels come from: shown pixel (x, y) stands for
// the upright picture's point origin + (x + 0.5, y + 0.5) × scale.
struct ExpectedFrame {
    QPointF origin;
    QSizeF scale{1, 1};
    QSize shown;
};

inline ExpectedFrame expectedFrame(QSize upright, const PictureRequest& request)
{
    const int width = upright.width();
    const int height = upright.height();
    const int shorter = std::min(width, height);
    switch (request.framing) {
    case Framing::TopLeft:
        return {{}, {1, 1}, upright.boundedTo({request.side, request.side})};
    case Framing::CentredSquare: {
        const int shown = std::min(request.side, shorter);
        const qreal scale = qreal(shorter) / shown;
        return {QPointF(width - shorter, height - shorter) / 2, {scale, scale}, {shown, shown}};
    }
    case Framing::Part: {
        const qint64 side = std::clamp<qint64>(request.part.side, 1, shorter);
        const qint64 x = std::clamp<qint64>(request.part.x, 0, width - side);
        const qint64 y = std::clamp<qint64>(request.part.y, 0, height - side);
        const int shown = int(std::min<qint64>(request.side, side));
        const qreal scale = qreal(side) / shown;
        return {QPointF(qreal(x), qreal(y)), {scale, scale}, {shown, shown}};
    }
    case Framing::Whole: {
        // Its longer side, against the box's, fills the box; the other is
        // rounded to the nearest pixel.
        const QSize box = request.box;
        QSize shown = upright;
        if (width > box.width() || height > box.height()) {
            const qreal scale = std::min(qreal(box.width()) / width, qreal(box.height()) / height);
            shown = QSize(std::clamp(int(std::lround(width * scale)), 1, box.width()),
                          std::clamp(int(std::lround(height * scale)), 1, box.height()));
        }
        return {{}, {qreal(width) / shown.width(), qreal(height) / shown.height()}, shown};
    }
    }
    return {};
}

struct QuadrantCheck {
    int tolerance = 0; // per channel
    bool grey = false; // the colours stored as their grey
    qreal margin = 0;  // shown pixels left out either side of an edge
    int orientation = 1;
};

// Each shown pixel is compared with the quadrant the part of the picture it
// stands for lies in, away from the edges between quadrants, and every
// quadrant the framing shows well away from an edge is seen.
inline void expectQuadrants(const QImage& shownImage, const Quadrants& quadrants,
                            const PictureRequest& request, const QuadrantCheck& check)
{
    const bool turned = check.orientation >= 5;
    const QSize upright = turned ? quadrants.size.transposed() : quadrants.size;
    const ExpectedFrame frame = expectedFrame(upright, request);
    ASSERT_EQ(shownImage.size(), frame.shown);
    int compared = 0;
    int failures = 0;
    for (int y = 0; y < frame.shown.height(); ++y) {
        for (int x = 0; x < frame.shown.width(); ++x) {
            const QPointF at(frame.origin.x() + (x + 0.5) * frame.scale.width(),
                             frame.origin.y() + (y + 0.5) * frame.scale.height());
            const QPointF stored = storedPoint(check.orientation, QSizeF(quadrants.size), at);
            const qreal reach = std::max(frame.scale.width(), frame.scale.height());
            const qreal distance = std::min(std::abs(stored.x() - quadrants.split.x()),
                                            std::abs(stored.y() - quadrants.split.y())) /
                                   reach;
            if (distance < check.margin)
                continue;
            ++compared;
            const int index = quadrants.indexAt(stored.x(), stored.y());
            QRgb want = kQuadrants[std::size_t(index)];
            if (check.grey)
                want = qRgb(qGray(want), qGray(want), qGray(want));
            const QRgb got = shownImage.pixel(x, y);
            const int off =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            if (off > check.tolerance && failures++ < 3)
                ADD_FAILURE() << "at " << x << "," << y << " got " << std::hex << got << " for "
                              << want << " of quadrant " << std::dec << index;
        }
    }
    EXPECT_GT(compared, frame.shown.width() * frame.shown.height() / 4)
        << "most of the shown part is compared";
}

} // namespace tessarine::testing
