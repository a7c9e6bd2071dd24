#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <stop_token>
#include <vector>

class QIODevice;

namespace tessarine {

// Which part of a picture is decoded, and at what scale.
enum class Framing {
    // The top-left side × side pixels at natural scale, or the whole picture
    // when it is smaller.
    TopLeft,
    // The picture scaled down, proportions kept, until its shorter side is
    // side pixels (never scaled up), and the centred square of that.
    CentredSquare,
    // The square the request's part names, scaled down to side pixels (never
    // up).
    Part,
    // The whole picture scaled down, proportions kept, to fit within the
    // request's box (never scaled up).
    Whole,
};

// A square of the upright picture, in its natural pixels. One that does not
// lie inside the picture is moved, and shrunk if it must be, until it does.
struct PicturePart {
    qint64 x = 0;
    qint64 y = 0;
    qint64 side = 1;
    friend bool operator==(const PicturePart&, const PicturePart&) = default;
};

struct GuardedReader;

struct PictureRequest {
    Framing framing = Framing::TopLeft;
    int side = 267; // in device pixels, from 1 to kMostRequestSide
    // Once stop is requested, the read gives up at its next row or pass and
    // says it was abandoned: a newer load has no need to wait for it.
    std::stop_token stop = {};
    PicturePart part = {}; // for Framing::Part
    QSize box = {};        // for Framing::Whole: each side from 1 to kMostRequestSide
    // The helper that reads the kinds that cannot be bounded in this process,
    // and its limits; none for the one installed with the game.
    const GuardedReader* guardedReader = nullptr;
};

inline constexpr int kMostRequestSide = 1024;

// The size a picture's header declares; a bitmap may declare more than an
// int holds.
struct PictureSize {
    qint64 width = 0;
    qint64 height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// A picture file read: the part asked for, or why there is none, in words a
// player can act on.
struct Picture {
    QImage image;            // RGB32, or premultiplied ARGB32 when it has alpha; null if refused
    PictureSize naturalSize; // from the header; zero when no header could be read
    QString problem;

    bool ok() const { return problem.isEmpty(); }
};

// All that reading one picture may allocate, decoders included, whatever its
// header declares.
inline constexpr qint64 kMostLoadingBytes = 64LL * 1024 * 1024;

// Reads a BMP, GIF, JPEG, PNG or lossy WebP picture in this process, and a
// HEIC/HEIF, AVIF or lossless WebP picture in the guarded reader, a helper
// process of the game's own; refuses what is missing, unreadable, empty, cut
// short, damaged, beyond the bound or no such picture at all. A picture is
// turned upright as its EXIF orientation (or its HEIF rotation and mirroring)
// says, before it is measured and framed. Safe to call from several threads
// at once.
Picture readPicture(const QString& path, const PictureRequest& request = {});

// The same for a path as the system spells it, which need not be valid
// UTF-8: a name from the command line is opened as it was typed.
Picture readPictureAt(const QByteArray& nativePath, const PictureRequest& request = {});

// The same from an open, random-access device; nameForMessages names it in
// the problem, and an empty one words the problem for a pasted picture.
Picture readPicture(QIODevice& device, const PictureRequest& request,
                    const QString& nameForMessages);

// A kind of picture the reader reads, as an open-file dialog offers it.
struct PictureKind {
    QString description;  // "Jpeg Files (*.jpg)"
    QStringList patterns; // "*.jpg", "*.jpeg", "*.jpe"
};

// Every kind read: BMP, GIF, JPEG, PNG, WebP, HEIC/HEIF and AVIF, in that
// order.
std::vector<PictureKind> pictureKinds();

} // namespace tessarine
