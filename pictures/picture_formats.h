// What the readers of each format share; not part of the library's interface.
#pragma once

#include <QImage>

#include "pictures/picture_reader.h"

class QIODevice;

namespace tessarine::pictures {

// Why a picture was not read, worded for the player in one place.
enum class Fault {
    None,
    CutShort,
    Damaged,
    Unsupported,      // a kind of the format that is not read
    TooLarge,         // its pixels would take more than the bound
    TooSlow,          // decoding it would take too long
    ProgressiveLarge, // a progressive JPEG whose whole-image buffers exceed the bound
    TooManyScans,     // a progressive JPEG in more scans than any real one
    Unreadable,       // the device failed part way
    Abandoned,        // the request's stop was asked for
    Guarded,          // a kind only the guarded reader reads
    TooLargeToRead,   // the guarded reader ran out of room
    TooLongToRead,    // the guarded reader ran out of time
    ReaderMissing,    // the guarded reader could not be started
};

struct Decoded {
    QImage image;
    PictureSize naturalSize;
    Fault fault = Fault::None;
};

// Each reads its format from the device (positioned anywhere; its size known)
// within kMostLoadingBytes, decoding only what the request needs.
Decoded readBmp(QIODevice& device, const PictureRequest& request);
Decoded readGif(QIODevice& device, const PictureRequest& request);
Decoded readJpeg(QIODevice& device, const PictureRequest& request);
Decoded readPng(QIODevice& device, const PictureRequest& request);
// In the guarded reader, whose limits are the process's own, a WebP of any
// coding is read and no reckoning of its allocations or work is made.
enum class Bound { ThisProcess, GuardedReader };
Decoded readWebp(QIODevice& device, const PictureRequest& request,
                 Bound bound = Bound::ThisProcess);

inline bool abandoned(const PictureRequest& request)
{
    return request.stop.stop_requested();
}

// Memory kept back from each reader's count for Qt's and the allocator's own
// small needs.
inline constexpr qint64 kSlackBytes = 2LL * 1024 * 1024;

// The most pixels a reader decodes for one picture; beyond it, loading would
// keep the window from answering for too long.
inline constexpr qint64 kMostDecodedPixels = 64LL * 1000 * 1000;

} // namespace tessarine::pictures
