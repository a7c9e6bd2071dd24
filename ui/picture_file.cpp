#include "picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>

namespace tessarine {

namespace {

// Files larger than this are no picture a player means to slide about.
constexpr qint64 kMostFileBytes = 256LL * 1024 * 1024;

std::uint32_t littleEndian32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

std::uint16_t bigEndian16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(bytes.at(at)) << 8) |
                                      static_cast<std::uint8_t>(bytes.at(at + 1)));
}

// Decoders fill in what a cut-off file lacks without a word, so each format
// is checked for its own end before it is decoded.

// An uncompressed bitmap holds all its rows.
bool bmpIsComplete(const QByteArray& bytes)
{
    if (bytes.size() < 34)
        return false;
    const std::uint32_t dataOffset = littleEndian32(bytes, 10);
    const auto width = static_cast<std::int32_t>(littleEndian32(bytes, 18));
    const auto height = static_cast<std::int32_t>(littleEndian32(bytes, 22));
    const auto bitCount = static_cast<std::uint16_t>(
        static_cast<std::uint8_t>(bytes.at(28)) | (static_cast<std::uint8_t>(bytes.at(29)) << 8));
    const std::uint32_t compression = littleEndian32(bytes, 30);
    constexpr std::uint32_t kUncompressed = 0;
    constexpr std::uint32_t kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields)
        return bytes.size() > qsizetype(dataOffset);
    const qint64 rowBytes = (qint64(width) * bitCount + 31) / 32 * 4;
    const qint64 rows = height < 0 ? -qint64(height) : qint64(height);
    return qint64(bytes.size()) >= qint64(dataOffset) + rowBytes * rows;
}

// A GIF ends with its trailer byte.
bool gifIsComplete(const QByteArray& bytes)
{
    return bytes.endsWith('\x3B');
}

// A JPEG's image data, after the first start-of-scan found by walking the
// marker segments, runs on to an end-of-image marker; a thumbnail inside a
// header segment is skipped with its segment.
bool jpegIsComplete(const QByteArray& bytes)
{
    qsizetype at = 2; // past start-of-image
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes.at(at)) != 0xFF)
            return false;
        const auto marker = static_cast<std::uint8_t>(bytes.at(at + 1));
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const qsizetype segmentEnd = at + 2 + bigEndian16(bytes, at + 2);
        if (marker == 0xDA) // start of scan
            return bytes.indexOf(QByteArrayLiteral("\xFF\xD9"), segmentEnd) >= 0;
        at = segmentEnd;
    }
    return false;
}

bool isComplete(const QByteArray& format, const QByteArray& bytes)
{
    if (format == "bmp")
        return bmpIsComplete(bytes);
    if (format == "gif")
        return gifIsComplete(bytes);
    return jpegIsComplete(bytes);
}

PictureFile refused(const QString& path, const QString& why)
{
    return {
        QImage(),
        QStringLiteral("The file \"%1\" cannot be loaded:\r\n%2")
            .arg(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName(), why)};
}

} // namespace

PictureFile readPictureFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return refused(path, QStringLiteral("it does not exist."));
    if (info.isDir())
        return refused(path, QStringLiteral("it is a folder, not a picture."));
    if (info.size() == 0)
        return refused(path, QStringLiteral("it is empty."));
    if (info.size() > kMostFileBytes)
        return refused(path, QStringLiteral("it is too large to be a picture for this game."));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(path, QStringLiteral("it cannot be read (%1).").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != info.size())
        return refused(path, QStringLiteral("it cannot be read to its end."));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg")
        return refused(path, QStringLiteral("it is not a BMP, GIF or JPEG picture."));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refused(path, QStringLiteral("it is a damaged picture."));
    if (qint64(size.width()) * size.height() > kMostPicturePixels)
        return refused(path, QStringLiteral("at %1 × %2 pixels it is too large to load safely.")
                                 .arg(size.width())
                                 .arg(size.height()));
    if (!isComplete(format, bytes))
        return refused(path, QStringLiteral("it is cut short."));

    QImage image = reader.read();
    if (image.isNull())
        return refused(path,
                       QStringLiteral("it is a damaged picture (%1).").arg(reader.errorString()));
    return {image, QString()};
}

} // namespace tessarine
