/*
 * Walks the first TIFF directory of an EXIF block, looking for the orientation tag. The two
 * leading letters set the byte order, the header gives the directory's offset, and the entries are
 * tried in turn. Numbers are read through two bounds-checked lambdas, and a failed read gives 1.
 */
#include "pictures/exif.h"

#include <QtEndian>

#include <optional>

namespace tessarine::pictures {

int exifOrientation(QByteArrayView block)
{
    const QByteArrayView tiff =
        block.startsWith(QByteArrayView("Exif\0\0", 6)) ? block.sliced(6) : block;
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM"))
        return 1;
    const auto read16 = [&](qint64 at) -> std::optional<quint16> {
        if (at < 0 || at + 2 > tiff.size())
            return std::nullopt;
        const char* p = tiff.constData() + at;
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    const auto read32 = [&](qint64 at) -> std::optional<quint32> {
        if (at < 0 || at + 4 > tiff.size())
            return std::nullopt;
        const char* p = tiff.constData() + at;
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    const std::optional<quint16> magic = read16(2);
    const std::optional<quint32> directory = read32(4);
    if (magic != 42 || !directory)
        return 1;
    const std::optional<quint16> entries = read16(*directory);
    if (!entries)
        return 1;
    constexpr quint16 kOrientation = 0x0112;
    constexpr quint16 kShort = 3;
    for (qint64 i = 0; i < *entries; ++i) {
        // Entries of 12 bytes follow a two-byte count: with the directory at 8, entry 1 starts at
        // 8 + 2 + 12 = 22. In 64 bits a large offset cannot wrap.
        const qint64 entry = qint64(*directory) + 2 + 12 * i;
        const std::optional<quint16> tag = read16(entry);
        const std::optional<quint16> type = read16(entry + 2);
        const std::optional<quint32> count = read32(entry + 4);
        // A single short fills the first two bytes of the four-byte value field, in either byte
        // order.
        const std::optional<quint16> value = read16(entry + 8);
        if (!tag || !type || !count || !value)
            return 1;
        if (*tag == kOrientation)
            return *type == kShort && *count == 1 && *value >= 1 && *value <= 8 ? *value : 1;
    }
    return 1;
}

} // namespace tessarine::pictures
