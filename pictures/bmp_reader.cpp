// Bitmaps. Qt's reader allocates the whole bitmap whatever its size, so an
// uncompressed one is cut down first: the rows and columns needed are copied
// into a small bitmap of the same header, which Qt then decodes.
#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "pictures/device_reader.h"
#include "pictures/framing.h"
#include "pictures/picture_formats.h"
#include "pictures/qt_warnings.h"

namespace tessarine::pictures {

namespace {

constexpr quint32 kUncompressed = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitFields = 3;

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12; // OS/2's, with 16-bit sides
// The bytes a bitmap's small copies take at most, raw and decoded, in one go.
constexpr qint64 kBandBytes = 4LL * 1024 * 1024;
// What reading a row costs beside its pixels, in pixels' worth of time.
constexpr qint64 kRowPixels = 16;

// What a bitmap's headers say of its pixels.
struct BmpHeader {
    qint64 dataOffset = 0;
    quint32 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0; // negative when the rows run top down
    int bitCount = 0;
    quint32 compression = kUncompressed;
    qint64 colourEnd = 0;    // where the headers, masks and colours end
    qint64 declaredSize = 0; // the file's size, as its header gives it

    bool topDown() const { return height < 0; }
    qint64 rows() const { return std::abs(height); }
    qint64 rowBytes() const { return (width * bitCount + 31) / 32 * 4; }
    bool runLength() const { return compression == kRle8 || compression == kRle4; }
};

struct HeaderRead {
    BmpHeader header;
    Fault fault = Fault::None;
};

// The file header, then the 12-byte header of OS/2 or one of the longer
// ones of Windows that Qt reads.
HeaderRead readHeader(DeviceReader& reader)
{
    HeaderRead read;
    BmpHeader& header = read.header;
    const auto offset = reader.littleEndianAt<quint32>(10);
    const auto infoSize = reader.littleEndianAt<quint32>(14);
    if (!offset || !infoSize)
        return {header, Fault::CutShort};
    header.dataOffset = *offset;
    header.infoSize = *infoSize;
    header.declaredSize = reader.littleEndianAt<quint32>(2).value_or(0);
    std::optional<quint16> planes;
    quint32 coloursUsed = 0;
    if (header.infoSize == kCoreHeaderBytes) {
        const auto width = reader.littleEndianAt<quint16>(18);
        const auto height = reader.littleEndianAt<quint16>(20);
        planes = reader.littleEndianAt<quint16>(22);
        const auto bitCount = reader.littleEndianAt<quint16>(24);
        if (!width || !height || !planes || !bitCount)
            return {header, Fault::CutShort};
        header.width = *width;
        header.height = *height;
        header.bitCount = *bitCount;
        // Qt takes these sides as signed.
        if (header.width > 0x7FFF || header.height > 0x7FFF)
            return {header, Fault::Unsupported};
    } else if (header.infoSize == 40 || header.infoSize == 64 || header.infoSize == 108 ||
               header.infoSize == 124) {
        const auto width = reader.littleEndianAt<qint32>(18);
        const auto height = reader.littleEndianAt<qint32>(22);
        planes = reader.littleEndianAt<quint16>(26);
        const auto bitCount = reader.littleEndianAt<quint16>(28);
        const auto compression = reader.littleEndianAt<quint32>(30);
        const auto used = reader.littleEndianAt<quint32>(46);
        if (!width || !height || !planes || !bitCount || !compression || !used)
            return {header, Fault::CutShort};
        header.width = *width;
        header.height = *height;
        header.bitCount = *bitCount;
        header.compression = *compression;
        coloursUsed = *used;
    } else {
        return {header, Fault::Unsupported};
    }

    if (header.width <= 0 || header.height == 0 || *planes != 1)
        return {header, Fault::Damaged};
    const int bits = header.bitCount;
    const bool knownDepth =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownCoding = header.compression == kUncompressed ||
                             (bits == 8 && header.compression == kRle8) ||
                             (bits == 4 && header.compression == kRle4) ||
                             ((bits == 16 || bits == 32) && header.compression == kBitFields);
    if (!knownDepth || !knownCoding)
        return {header, Fault::Unsupported};
    if (header.runLength() && header.topDown())
        return {header, Fault::Damaged};

    // The masks and the colours come before the pixels.
    const qint64 masks = header.compression == kBitFields && header.infoSize < 108 ? 12 : 0;
    qint64 colours = 0;
    if (bits <= 8) {
        colours = coloursUsed != 0 ? coloursUsed : 1 << bits;
        if (colours > 256)
            return {header, Fault::Damaged};
    }
    const qint64 colourBytes = colours * (header.infoSize == kCoreHeaderBytes ? 3 : 4);
    header.colourEnd = kFileHeaderBytes + header.infoSize + masks + colourBytes;
    if (header.dataOffset < header.colourEnd)
        return {header, Fault::Damaged};
    if (header.dataOffset - kFileHeaderBytes > DeviceReader::kWindowBytes)
        return {header, Fault::Unsupported};
    return read;
}

// Run-length data runs on to its end-of-bitmap code, and every run and jump
// stays inside the picture: Qt would clip one that does not, without a word.
Fault checkRunLength(DeviceReader& reader, const BmpHeader& header)
{
    const bool fourBit = header.compression == kRle4;
    qint64 at = header.dataOffset;
    qint64 x = 0;
    qint64 y = 0; // counted from the first row stored, the bottom one
    while (true) {
        const std::optional<quint8> count = reader.byteAt(at);
        const std::optional<quint8> code = reader.byteAt(at + 1);
        if (!count || !code)
            return Fault::CutShort;
        at += 2;
        if (*count != 0) { // a run of one colour, or two alternating
            x += *count;
            if (x > header.width || y >= header.rows())
                return Fault::Damaged;
            continue;
        }
        switch (*code) {
        case 0: // the end of a row
            x = 0;
            ++y;
            if (y > header.rows())
                return Fault::Damaged;
            break;
        case 1:
            return Fault::None;
        case 2: { // a jump, by columns and rows
            const std::optional<quint8> right = reader.byteAt(at);
            const std::optional<quint8> up = reader.byteAt(at + 1);
            if (!right || !up)
                return Fault::CutShort;
            at += 2;
            x += *right;
            y += *up;
            if (x > header.width || y >= header.rows())
                return Fault::Damaged;
            break;
        }
        default: { // pixels as they are, padded to a 16-bit boundary
            x += *code;
            if (x > header.width || y >= header.rows())
                return Fault::Damaged;
            const qint64 literal = fourBit ? (*code + 1) / 2 : *code;
            at += literal + (literal % 2);
            break;
        }
        }
    }
}

Fault checkComplete(DeviceReader& reader, const BmpHeader& header)
{
    // Pixels said to start past the end of a file that holds all its
    // headers, and past the size it declares, are no cut but a wrong offset.
    if (header.dataOffset >= reader.size()) {
        const bool wrongOffset =
            reader.size() >= header.colourEnd && header.dataOffset >= header.declaredSize;
        return wrongOffset ? Fault::Damaged : Fault::CutShort;
    }
    if (header.runLength())
        return checkRunLength(reader, header);
    const qint64 pixelBytes = reader.size() - header.dataOffset;
    return header.rows() <= pixelBytes / header.rowBytes() ? Fault::None : Fault::CutShort;
}

QImage decodeWithQt(QIODevice& device, const char* format)
{
    QtWarningCatcher warnings;
    QImageReader decoder(&device, format);
    // Named, so that Qt goes straight to its own reader instead of loading
    // every image plugin to ask it first.
    decoder.setAutoDetectImageFormat(false);
    QImage image = decoder.read();
    return warnings.caught() ? QImage() : image;
}

// Part of an uncompressed bitmap: rows [firstRow, firstRow + rows) from the
// top, and columns from firstColumn on, widened to the left to whole bytes.
struct Band {
    QImage image;
    int skip = 0; // the columns it was widened by
};

Band decodeBand(DeviceReader& reader, const BmpHeader& header, qint64 firstRow, int rows,
                qint64 firstColumn, int columns)
{
    const int pixelsPerByte = header.bitCount < 8 ? 8 / header.bitCount : 1;
    Band band;
    band.skip = int(firstColumn % pixelsPerByte);
    const qint64 width = columns + band.skip;
    const qint64 firstByte = (firstColumn - band.skip) * header.bitCount / 8;
    const qint64 usedBytes = (width * header.bitCount + 7) / 8;
    const qint64 stride = (width * header.bitCount + 31) / 32 * 4;

    const qint64 headerBytes = header.dataOffset - kFileHeaderBytes;
    const std::optional<QByteArray> infoAndColours = reader.bytesAt(kFileHeaderBytes, headerBytes);
    if (!infoAndColours)
        return {};
    QByteArray bmp(header.dataOffset + stride * rows, '\0');
    char* bytes = bmp.data();
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(quint32(bmp.size()), bytes + 2);
    qToLittleEndian<quint32>(quint32(header.dataOffset), bytes + 10);
    std::copy(infoAndColours->cbegin(), infoAndColours->cend(), bytes + kFileHeaderBytes);
    if (header.infoSize == kCoreHeaderBytes) {
        qToLittleEndian<quint16>(quint16(width), bytes + 18);
        qToLittleEndian<quint16>(quint16(rows), bytes + 20);
    } else {
        qToLittleEndian<qint32>(qint32(width), bytes + 18);
        qToLittleEndian<qint32>(header.topDown() ? -rows : rows, bytes + 22);
        qToLittleEndian<quint32>(quint32(stride * rows), bytes + 34);
    }
    for (int row = 0; row < rows; ++row) {
        const qint64 pictureRow = firstRow + row;
        const qint64 fileRow = header.topDown() ? pictureRow : header.rows() - 1 - pictureRow;
        const int bandRow = header.topDown() ? row : rows - 1 - row;
        if (!reader.readInto(header.dataOffset + fileRow * header.rowBytes() + firstByte,
                             bytes + header.dataOffset + bandRow * stride, usedBytes))
            return {};
    }
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::ReadOnly);
    band.image = decodeWithQt(buffer, "bmp");
    if (band.image.size() != QSize(int(width), rows))
        band.image = QImage();
    return band;
}

Decoded readUncompressed(DeviceReader& reader, const BmpHeader& header, Decoded decoded,
                         const PictureRequest& request)
{
    const Region region = regionFor(decoded.naturalSize, request);
    if (!region.scaled()) {
        const Band band = decodeBand(reader, header, region.y, region.shownHeight, region.x,
                                     region.shownWidth);
        if (band.image.isNull())
            return {{}, decoded.naturalSize, reader.failed() ? Fault::Unreadable : Fault::Damaged};
        decoded.image =
            shownFormat(band.image.copy(band.skip, 0, region.shownWidth, region.shownHeight));
        return decoded;
    }

    // Each row is a read of its own, costly however narrow the row.
    if (region.width * region.height + region.height * kRowPixels > kMostDecodedPixels)
        return {{}, decoded.naturalSize, Fault::TooSlow};
    const int width = int(region.width);
    const int height = int(region.height);
    Shrinker shrinker({width, height}, region.shownSize());
    std::vector<QRgb> row(static_cast<std::size_t>(width));
    const qint64 bandRowBytes = qint64(width) * 4 + (qint64(width) * header.bitCount + 31) / 8;
    const int bandRows = int(std::clamp<qint64>(kBandBytes / bandRowBytes, 1, height));
    for (int done = 0; done < height;) {
        if (abandoned(request))
            return {{}, decoded.naturalSize, Fault::Abandoned};
        const int rows = std::min(bandRows, height - done);
        const Band band = decodeBand(reader, header, region.y + done, rows, region.x, width);
        if (band.image.isNull())
            return {{}, decoded.naturalSize, reader.failed() ? Fault::Unreadable : Fault::Damaged};
        for (int y = 0; y < rows; ++y) {
            premultipliedRow(band.image, y, band.skip, width, row.data());
            shrinker.addRow(row.data());
        }
        done += rows;
    }
    decoded.image = shrinker.finish();
    return decoded;
}

} // namespace

Decoded readBmp(QIODevice& device, const PictureRequest& request)
{
    DeviceReader reader(device);
    const HeaderRead read = readHeader(reader);
    const BmpHeader& header = read.header;
    Decoded decoded;
    if (read.fault == Fault::None || read.fault == Fault::Unsupported)
        decoded.naturalSize = {header.width, header.rows()};
    if (read.fault != Fault::None) {
        decoded.fault = reader.failed() ? Fault::Unreadable : read.fault;
        return decoded;
    }
    if (const Fault whole = checkComplete(reader, header); whole != Fault::None) {
        decoded.fault = reader.failed() ? Fault::Unreadable : whole;
        return decoded;
    }
    if (!header.runLength())
        return readUncompressed(reader, header, decoded, request);

    // Qt decodes run-length data into the whole bitmap at once.
    constexpr qint64 kRoom = kMostLoadingBytes - kSlackBytes;
    if (header.width * header.rows() > kRoom / 4) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }
    const Region region = regionFor(decoded.naturalSize, request);
    if (header.width * header.rows() * 4 +
            Shrinker::bytesFor(QSize(int(region.width), int(region.height)), region.shownSize()) >
        kRoom) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }
    device.seek(0);
    const QImage whole = decodeWithQt(device, "bmp");
    if (whole.size() != QSize(int(header.width), int(header.rows()))) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    decoded.image = frameDecoded(whole, request);
    return decoded;
}

} // namespace tessarine::pictures
