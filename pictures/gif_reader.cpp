// GIFs. Qt's reader allocates the whole logical screen, and walks every pixel
// the image data claims, inside the frame or not; both are checked from the
// file before Qt is given it.
#include <QImageReader>

#include <array>
#include <optional>

#include "pictures/device_reader.h"
#include "pictures/framing.h"
#include "pictures/picture_formats.h"
#include "pictures/qt_warnings.h"

namespace tessarine::pictures {

namespace {

constexpr qint64 kScreenEnd = 13; // the header and the logical screen descriptor

struct GifLayout {
    qint64 screenWidth = 0;
    qint64 screenHeight = 0;
    // The first image: where it lies on the screen, and where its LZW data
    // starts (at the byte that gives its code size).
    qint64 left = 0;
    qint64 top = 0;
    qint64 width = 0;
    qint64 height = 0;
    qint64 dataAt = -1;

    // The size Qt makes the picture: the screen, or the first image's extent
    // on a side where the screen has none.
    PictureSize naturalSize() const
    {
        return {screenWidth != 0 ? screenWidth : left + width,
                screenHeight != 0 ? screenHeight : top + height};
    }
};

qint64 colourTableBytes(quint8 flags)
{
    return flags & 0x80 ? qint64(3) << ((flags & 0x07) + 1) : 0;
}

// Returns where a chain of sub-blocks ends, or -1 when the file ends first.
qint64 skipSubBlocks(DeviceReader& reader, qint64 at)
{
    while (true) {
        const std::optional<quint8> size = reader.byteAt(at);
        if (!size)
            return -1;
        if (*size == 0)
            return at + 1;
        at += 1 + *size;
    }
}

// Walks the blocks to the trailer; the trailer's byte alone proves nothing,
// as any data byte may have its value.
Fault walkBlocks(DeviceReader& reader, GifLayout& layout)
{
    const auto width = reader.littleEndianAt<quint16>(6);
    const auto height = reader.littleEndianAt<quint16>(8);
    const std::optional<quint8> flags = reader.byteAt(10);
    if (!width || !height || !flags || reader.size() < kScreenEnd)
        return Fault::CutShort;
    layout.screenWidth = *width;
    layout.screenHeight = *height;
    qint64 at = kScreenEnd + colourTableBytes(*flags);
    while (at >= 0) {
        const std::optional<quint8> introducer = reader.byteAt(at);
        if (!introducer)
            return Fault::CutShort;
        switch (*introducer) {
        case 0x3B: // trailer
            return layout.dataAt < 0 ? Fault::Damaged : Fault::None;
        case 0x21: // extension: its label, then its data
            at = skipSubBlocks(reader, at + 2);
            break;
        case 0x2C: { // image: its descriptor, its colours, the code size, then its data
            const std::optional<QByteArray> descriptor = reader.bytesAt(at, 10);
            if (!descriptor)
                return Fault::CutShort;
            const char* d = descriptor->constData();
            const qint64 dataAt = at + 10 + colourTableBytes(quint8(d[9]));
            if (layout.dataAt < 0) {
                layout.left = qFromLittleEndian<quint16>(d + 1);
                layout.top = qFromLittleEndian<quint16>(d + 3);
                layout.width = qFromLittleEndian<quint16>(d + 5);
                layout.height = qFromLittleEndian<quint16>(d + 7);
                layout.dataAt = dataAt;
            }
            at = skipSubBlocks(reader, dataAt + 1);
            break;
        }
        default:
            return Fault::Damaged;
        }
    }
    return Fault::CutShort;
}

// Counts the pixels the first image's LZW codes make, without making them:
// fewer than the image holds is missing data, and many more would have Qt
// walk them all.
Fault checkImageData(DeviceReader& reader, const GifLayout& layout, const PictureRequest& request)
{
    const std::optional<quint8> codeSize = reader.byteAt(layout.dataAt);
    if (!codeSize || *codeSize < 1 || *codeSize > 8)
        return Fault::Damaged;
    const qint64 pixels = layout.width * layout.height;
    const qint64 mostPixels = pixels + layout.width + 4096; // a little slack for lax encoders

    constexpr int kMostCodes = 4096;
    const int clear = 1 << *codeSize;
    const int end = clear + 1;
    std::array<qint64, kMostCodes> lengths{};
    int width = *codeSize + 1;
    int next = clear + 2;
    int previous = -1;
    const auto lengthOf = [&](int code) { return code < clear ? 1 : lengths[std::size_t(code)]; };
    qint64 made = 0;
    quint32 bits = 0;
    int bitCount = 0;
    for (qint64 at = layout.dataAt + 1;;) {
        const std::optional<quint8> blockSize = reader.byteAt(at);
        if (!blockSize)
            return Fault::CutShort;
        if (*blockSize == 0)
            break;
        if (abandoned(request))
            return Fault::Abandoned;
        for (qint64 i = 1; i <= *blockSize; ++i) {
            const std::optional<quint8> byte = reader.byteAt(at + i);
            if (!byte)
                return Fault::CutShort;
            bits |= quint32(*byte) << bitCount;
            bitCount += 8;
            while (bitCount >= width) {
                const int code = int(bits & ((1u << width) - 1));
                bits >>= width;
                bitCount -= width;
                if (code == clear) {
                    width = *codeSize + 1;
                    next = clear + 2;
                    previous = -1;
                    continue;
                }
                if (code == end)
                    return made < pixels ? Fault::Damaged : Fault::None;
                qint64 length = 1;
                if (previous < 0) {
                    if (code > clear)
                        return Fault::Damaged;
                } else if (code < next) {
                    length = lengthOf(code);
                } else if (code == next) {
                    length = lengthOf(previous) + 1;
                } else {
                    return Fault::Damaged;
                }
                if (previous >= 0 && next < kMostCodes) {
                    lengths[std::size_t(next)] = lengthOf(previous) + 1;
                    if (++next == 1 << width && width < 12)
                        ++width;
                }
                previous = code;
                made += length;
                if (made > mostPixels)
                    return Fault::Damaged;
            }
        }
        at += 1 + *blockSize;
    }
    return made < pixels ? Fault::Damaged : Fault::None;
}

} // namespace

Decoded readGif(QIODevice& device, const PictureRequest& request)
{
    DeviceReader reader(device);
    GifLayout layout;
    Decoded decoded;
    const Fault fault = walkBlocks(reader, layout);
    if (fault == Fault::None || fault == Fault::Damaged)
        decoded.naturalSize = layout.naturalSize();
    if (fault != Fault::None) {
        decoded.fault = reader.failed() ? Fault::Unreadable : fault;
        return decoded;
    }
    const PictureSize natural = decoded.naturalSize;
    // An image of no pixels leaves the screen blank: nothing of a picture.
    if (natural.width == 0 || natural.height == 0 || layout.width == 0 || layout.height == 0) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }

    // Qt holds the screen and, for some frames, a copy of what they cover.
    const Region region = regionFor(natural, request);
    const qint64 needed = natural.width * natural.height * 4 * 2 +
                          Shrinker::bytesFor(QSize(int(region.width), int(region.height)),
                                             region.shownSize());
    if (needed > kMostLoadingBytes - kSlackBytes) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }
    // An image of more pixels than Qt may walk lies mostly off a screen that
    // fits in the bound.
    if (layout.width * layout.height > kMostDecodedPixels) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    if (const Fault data = checkImageData(reader, layout, request); data != Fault::None) {
        decoded.fault = reader.failed() ? Fault::Unreadable : data;
        return decoded;
    }

    device.seek(0);
    QImage whole;
    {
        QtWarningCatcher warnings;
        QImageReader decoder(&device, "gif");
        whole = decoder.read();
        if (warnings.caught())
            whole = QImage();
    }
    if (whole.size() != QSize(int(natural.width), int(natural.height))) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    decoded.image = frameDecoded(whole, request);
    return decoded;
}

} // namespace tessarine::pictures
