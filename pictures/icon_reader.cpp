/*
 * Decodes the bitmaps of an icon file held in memory. readIconImages checks the six-byte header,
 * then walks the 16-byte directory entries and takes from each only the offset of its bitmap; size
 * and depth come from the bitmap's own header in readEntry. Reads go through Bytes, where at
 * checks its range and byte does not, so readEntry proves the whole span of palette, colours and
 * mask before it touches a pixel.
 */
#include "pictures/icon_reader.h"

#include <QtEndian>

#include <optional>

namespace tessarine {

namespace {

constexpr int kMostSide = 256;

// Little-endian fields at checked offsets of one file.
class Bytes {
public:
    // Keeps a reference, so the array must outlive this object.
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}

    bool holds(qint64 pos, qint64 count) const
    {
        return pos >= 0 && count >= 0 && pos + count <= bytes_.size();
    }
    template <typename T> std::optional<T> at(qint64 pos) const
    {
        if (!holds(pos, sizeof(T)))
            return std::nullopt;
        return qFromLittleEndian<T>(bytes_.constData() + pos);
    }
    quint8 byte(qint64 pos) const { return quint8(bytes_[pos]); }

private:
    const QByteArray& bytes_;
};

// A bitmap with its height doubled over the colour rows and the mask rows,
// both bottom-up, each row padded to four bytes.
std::optional<QImage> readEntry(const Bytes& file, qint64 at)
{
    const auto headerSize = file.at<quint32>(at);
    const auto width = file.at<qint32>(at + 4);
    const auto doubledHeight = file.at<qint32>(at + 8);
    const auto bitsPerPixel = file.at<quint16>(at + 14);
    const auto compression = file.at<quint32>(at + 16);
    const auto coloursUsed = file.at<quint32>(at + 32);
    if (!headerSize || !width || !doubledHeight || !bitsPerPixel || !compression || !coloursUsed)
        return std::nullopt;
    const int w = *width;
    // A 32 × 32 image stores 64 here; a negative height, used for top-down rows, fails the check
    // below.
    const int h = *doubledHeight / 2;
    const int bits = *bitsPerPixel;
    if (*headerSize < 40 || *compression != 0 || w < 1 || w > kMostSide || h < 1 || h > kMostSide ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        return std::nullopt;

    // Zero colours used means a full palette, 16 entries at 4 bits.
    const qint64 paletteSize = bits <= 8 ? (*coloursUsed ? qint64(*coloursUsed) : 1 << bits) : 0;
    if (paletteSize > 256)
        return std::nullopt;
    const qint64 palette = at + *headerSize;
    // At width 17 and 4 bits, 68 bits round up to three 32-bit words, 12 bytes.
    const qint64 colourRow = (qint64(w) * bits + 31) / 32 * 4;
    const qint64 maskRow = (qint64(w) + 31) / 32 * 4;
    const qint64 colours = palette + 4 * paletteSize;
    const qint64 mask = colours + colourRow * h;
    if (!file.holds(palette, mask + maskRow * h - palette))
        return std::nullopt;

    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const qint64 row = colours + colourRow * (h - 1 - y);
        const qint64 maskBits = mask + maskRow * (h - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb colour = 0;
            if (bits <= 8) {
                const qint64 bit = qint64(x) * bits;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 starts at bit 12,
                // so byte 1 is shifted by 0 and its low half is taken.
                const int index =
                    (file.byte(row + bit / 8) >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                // A shortened palette can hold fewer entries than the index can name; reading on
                // would take pixel data for colours.
                if (index >= paletteSize)
                    return std::nullopt;
                const qint64 entry = palette + 4 * index;
                colour = qRgb(file.byte(entry + 2), file.byte(entry + 1), file.byte(entry));
            } else {
                const qint64 pixel = row + qint64(x) * (bits / 8);
                colour = qRgba(file.byte(pixel + 2), file.byte(pixel + 1), file.byte(pixel),
                               bits == 32 ? file.byte(pixel + 3) : 255);
            }
            const bool transparent = (file.byte(maskBits + x / 8) >> (7 - x % 8)) & 1;
            out[x] = transparent ? 0 : qPremultiply(colour);
        }
    }
    return image;
}

} // namespace

std::vector<QImage> readIconImages(const QByteArray& bytes)
{
    const Bytes file(bytes);
    const auto reserved = file.at<quint16>(0);
    const auto type = file.at<quint16>(2);
    const auto count = file.at<quint16>(4);
    std::vector<QImage> images;
    if (!reserved || !type || !count || *reserved != 0 || *type != 1)
        return images;
    for (int i = 0; i < *count; ++i) {
        const qint64 entry = 6 + 16 * qint64(i);
        const auto offset = file.at<quint32>(entry + 12);
        // A directory cut short ends the walk, keeping the images already read.
        if (!offset)
            break;
        // A bitmap that cannot be decoded is left out, and the next entry is still tried.
        if (std::optional<QImage> image = readEntry(file, *offset))
            images.push_back(std::move(*image));
    }
    return images;
}

} // namespace tessarine
