// What the game and its guarded reader say to each other: the request, on the
// helper's command line, and the answer, through a pipe, in a small format
// the game checks strictly. Not part of the library's interface.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "pictures/picture_formats.h"

namespace tessarine::pictures {

// The kinds the helper reads, known from the file's content.
enum class GuardedKind { Heif, Avif, Webp };

struct GuardedRequest {
    GuardedKind kind = GuardedKind::Heif;
    PictureRequest picture; // its stop and its reader are not sent
    qint64 addressSpaceBytes = 0;
    int cpuSeconds = 0;
};

// The helper's arguments, after the program's name, and back.
QStringList argumentsFor(const GuardedRequest& request);
std::optional<GuardedRequest> parseArguments(const QStringList& arguments);

// The answer: a size record once the picture's upright size is known, then
// a result record, then, for a picture read, its pixels: width × height
// premultiplied ARGB32 in this machine's byte order. Nothing may follow.
struct SizeRecord {
    char tag[4] = {'S', 'I', 'Z', 'E'};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct ResultRecord {
    char tag[4] = {'D', 'O', 'N', 'E'};
    std::uint32_t fault = 0; // a Fault
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t alpha = 0; // 1 when a pixel is not opaque
};

// The most an answer to a request may hold.
qint64 mostAnswerBytes(const PictureRequest& request);

// What an answer says: the picture, or its fault, with the size when it came.
// Anything not exactly as above, or a picture not of the size the request
// makes of that natural size, is a damaged picture.
Decoded parseAnswer(const QByteArray& answer, const PictureRequest& request);

// The exit status of a helper that ran out of memory.
inline constexpr int kOutOfMemoryExit = 3;

} // namespace tessarine::pictures
