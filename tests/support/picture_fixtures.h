// Picture files written byte by byte, for the tests that load them.
#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

namespace tessarine::testing {

inline void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The colour of each block of the block picture, by zero-based column and row.
inline QRgb blockColour(int column, int row)
{
    return qRgb(30 + 45 * column, 30 + 45 * row, 220 - 20 * (column + row));
}

// Blocks of colour, each the size of a cell of a 4 x 4 board in the source
// box, so that the colour a board cell shows names the part of the picture it
// was cut from. Indexed, so that a GIF can hold it exactly.
inline QImage blockPicture(QSize size)
{
    // Palette indices 40 to 64, so that the codes of a GIF made from it hold
    // bytes of every value, the value of its trailer among them.
    constexpr int kFirstBlock = 40;
    QImage picture(size, QImage::Format_Indexed8);
    QList<QRgb> colours(256, qRgb(0, 0, 0));
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            colours[kFirstBlock + column * 5 + row] = blockColour(column, row);
    picture.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, kFirstBlock + std::min(x / 67, 4) * 5 + std::min(y / 67, 4));
    return picture;
}

// An 8-bit GIF whose LZW codes stay 9 bits wide: the table is cleared before
// it would grow past them. Qt reads GIFs but cannot write them.
inline QByteArray gifFile(const QImage& indexed)
{
    QByteArray gif("GIF89a");
    appendLittleEndian(gif, quint32(indexed.width()), 2);
    appendLittleEndian(gif, quint32(indexed.height()), 2);
    gif.append('\xF7').append('\0').append('\0'); // 256-colour global table
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        gif.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    }
    gif.append(',');
    appendLittleEndian(gif, 0, 4);
    appendLittleEndian(gif, quint32(indexed.width()), 2);
    appendLittleEndian(gif, quint32(indexed.height()), 2);
    gif.append('\0').append('\x08');

    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](quint32 code) {
        bits |= code << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    constexpr quint32 kClear = 256;
    constexpr quint32 kEnd = 257;
    int sinceClear = 254;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == 254) {
                put(kClear);
                sinceClear = 0;
            }
            put(quint32(indexed.pixelIndex(x, y)));
            ++sinceClear;
        }
    }
    put(kEnd);
    if (bitCount > 0)
        codes.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

// A bitmap header that declares a picture of the given size, and next to no
// pixels after it.
inline QByteArray oversizedBmp(int width, int height)
{
    QByteArray bmp("BM");
    appendLittleEndian(bmp, 54 + 16, 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, 54, 4);
    appendLittleEndian(bmp, 40, 4);
    appendLittleEndian(bmp, quint32(width), 4);
    appendLittleEndian(bmp, quint32(height), 4);
    appendLittleEndian(bmp, 1, 2);  // planes
    appendLittleEndian(bmp, 24, 2); // bits per pixel
    appendLittleEndian(bmp, 0, 4);  // uncompressed
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, 3780, 4);
    appendLittleEndian(bmp, 3780, 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, 0, 4);
    return bmp + QByteArray(16, '\x7F');
}

// An 8-bit bitmap with a 256-colour palette, rows bottom up, in one of the
// forms that Qt reads but does not write: with the 12-byte header of OS/2,
// or run-length encoded.
inline QByteArray handWrittenBmp(const QImage& indexed, bool coreHeader)
{
    QByteArray pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        for (int x = 0; x < indexed.width();) {
            const int index = indexed.pixelIndex(x, y);
            if (coreHeader) {
                pixels.append(char(index));
                ++x;
                continue;
            }
            int run = 1;
            while (x + run < indexed.width() && run < 255 &&
                   indexed.pixelIndex(x + run, y) == index)
                ++run;
            pixels.append(char(run)).append(char(index));
            x += run;
        }
        if (coreHeader) {
            while (pixels.size() % 4 != 0)
                pixels.append('\0');
        } else {
            pixels.append('\0').append('\0'); // end of row
        }
    }
    if (!coreHeader)
        pixels.append('\0').append('\x01'); // end of bitmap

    const quint32 infoSize = coreHeader ? 12 : 40;
    const quint32 offset = 14 + infoSize + 256 * (coreHeader ? 3 : 4);
    QByteArray bmp("BM");
    appendLittleEndian(bmp, offset + quint32(pixels.size()), 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, offset, 4);
    appendLittleEndian(bmp, infoSize, 4);
    const int sideBytes = coreHeader ? 2 : 4;
    appendLittleEndian(bmp, quint32(indexed.width()), sideBytes);
    appendLittleEndian(bmp, quint32(indexed.height()), sideBytes);
    appendLittleEndian(bmp, 1, 2); // planes
    appendLittleEndian(bmp, 8, 2); // bits per pixel
    if (!coreHeader) {
        appendLittleEndian(bmp, 1, 4); // 8-bit run-length encoding
        appendLittleEndian(bmp, quint32(pixels.size()), 4);
        appendLittleEndian(bmp, 3780, 4);
        appendLittleEndian(bmp, 3780, 4);
        appendLittleEndian(bmp, 256, 4);
        appendLittleEndian(bmp, 0, 4);
    }
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        bmp.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        if (!coreHeader)
            bmp.append('\0');
    }
    return bmp + pixels;
}

// A run-length bitmap of 4 or 8 bits, of grey levels, with the given codes as
// its pixel data, as they are: for bitmaps whose runs go wrong.
inline QByteArray runLengthCodes(int width, int height, int bitCount, const QByteArray& codes)
{
    const quint32 colours = 1u << bitCount;
    const quint32 offset = 14 + 40 + colours * 4;
    QByteArray bmp("BM");
    appendLittleEndian(bmp, offset + quint32(codes.size()), 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, offset, 4);
    appendLittleEndian(bmp, 40, 4);
    appendLittleEndian(bmp, quint32(width), 4);
    appendLittleEndian(bmp, quint32(height), 4);
    appendLittleEndian(bmp, 1, 2);
    appendLittleEndian(bmp, quint32(bitCount), 2);
    appendLittleEndian(bmp, bitCount == 8 ? 1 : 2, 4); // RLE8 or RLE4
    appendLittleEndian(bmp, quint32(codes.size()), 4);
    appendLittleEndian(bmp, 3780, 4);
    appendLittleEndian(bmp, 3780, 4);
    appendLittleEndian(bmp, colours, 4);
    appendLittleEndian(bmp, 0, 4);
    for (quint32 i = 0; i < colours; ++i) {
        const char level = char(i * 255 / (colours - 1));
        bmp.append(level).append(level).append(level).append('\0');
    }
    return bmp + codes;
}

// An uncompressed bitmap with the 40-byte header, of any depth Qt reads:
// 1, 4 and 8 bits index the picture's colour table (which must fit), 16 bits
// are 5-5-5, 24 and 32 bits are blue, green, red (and a byte unused).
inline QByteArray bitmapFile(const QImage& picture, int bitCount, bool topDown = false)
{
    const bool indexed = bitCount <= 8;
    const QImage image = indexed ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const int stride = (image.width() * bitCount + 31) / 32 * 4;
    QByteArray pixels(qsizetype(stride) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uchar*>(pixels.data()) +
                    qsizetype(stride) * (topDown ? y : image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            if (indexed) {
                const int bit = x * bitCount;
                const int shift = 8 - bitCount - bit % 8;
                row[bit / 8] |= uchar(image.pixelIndex(x, y) << shift);
                continue;
            }
            const QRgb colour = image.pixel(x, y);
            if (bitCount == 16) {
                const auto packed = quint16((qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 |
                                            qBlue(colour) >> 3);
                row[2 * x] = uchar(packed & 0xFF);
                row[2 * x + 1] = uchar(packed >> 8);
                continue;
            }
            uchar* at = row + x * (bitCount / 8);
            at[0] = uchar(qBlue(colour));
            at[1] = uchar(qGreen(colour));
            at[2] = uchar(qRed(colour));
        }
    }
    const QList<QRgb> colours = indexed ? image.colorTable().mid(0, 1 << bitCount) : QList<QRgb>();
    const quint32 offset = 14 + 40 + quint32(colours.size()) * 4;
    QByteArray bmp("BM");
    appendLittleEndian(bmp, offset + quint32(pixels.size()), 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, offset, 4);
    appendLittleEndian(bmp, 40, 4);
    appendLittleEndian(bmp, quint32(image.width()), 4);
    appendLittleEndian(bmp, quint32(topDown ? -image.height() : image.height()), 4);
    appendLittleEndian(bmp, 1, 2); // planes
    appendLittleEndian(bmp, quint32(bitCount), 2);
    appendLittleEndian(bmp, 0, 4); // uncompressed
    appendLittleEndian(bmp, quint32(pixels.size()), 4);
    appendLittleEndian(bmp, 3780, 4);
    appendLittleEndian(bmp, 3780, 4);
    appendLittleEndian(bmp, quint32(colours.size()), 4);
    appendLittleEndian(bmp, 0, 4);
    for (const QRgb colour : colours) {
        bmp.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        bmp.append('\0');
    }
    return bmp + pixels;
}

// The ways a picture file is written here.
enum class Encoding { Bmp, BmpRunLength, BmpCoreHeader, Gif, Jpeg, Png };

inline QString suffix(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Gif:
        return QStringLiteral("gif");
    case Encoding::Jpeg:
        return QStringLiteral("jpg");
    case Encoding::Png:
        return QStringLiteral("png");
    default:
        return QStringLiteral("bmp");
    }
}

inline QByteArray encoded(const QImage& indexed, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Gif:
        return gifFile(indexed);
    case Encoding::BmpRunLength:
    case Encoding::BmpCoreHeader:
        return handWrittenBmp(indexed, encoding == Encoding::BmpCoreHeader);
    default:
        break;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = suffix(encoding).toLatin1();
    EXPECT_TRUE(indexed.convertToFormat(QImage::Format_RGB32).save(&buffer, format.constData()))
        << format.constData();
    return bytes;
}

inline QString writeFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return file.fileName();
}

// A whole 300 x 300 picture whose header is made to declare another size.
inline QByteArray claimingSize(Encoding encoding, quint16 width, quint16 height)
{
    QByteArray bytes = encoded(blockPicture({300, 300}), encoding);
    const auto put16 = [&](qsizetype at, bool bigEndian, quint16 value) {
        bytes[at + (bigEndian ? 0 : 1)] = char(value >> 8);
        bytes[at + (bigEndian ? 1 : 0)] = char(value & 0xFF);
    };
    if (encoding == Encoding::Gif) {
        constexpr qsizetype kImage = 13 + 256 * 3; // after the screen and its colours
        put16(6, false, width);
        put16(8, false, height);
        put16(kImage + 5, false, width);
        put16(kImage + 7, false, height);
    } else {
        const qsizetype frame = bytes.indexOf(QByteArrayLiteral("\xFF\xC0"));
        EXPECT_GT(frame, 0);
        put16(frame + 5, true, height);
        put16(frame + 7, true, width);
    }
    return bytes;
}

inline QString cutInHalf(const QDir& folder, const QString& baseName, Encoding encoding)
{
    const QByteArray whole = encoded(blockPicture({300, 300}), encoding);
    return writeFile(folder, baseName + QLatin1Char('.') + suffix(encoding),
                     whole.left(whole.size() / 2));
}

// An 8-bit bitmap one pixel wide and height high, every pixel of colour.
// Only its headers and colours are written; the rest of the file is a hole,
// which reads as zeros, the index of colour, and takes no room on disk.
inline QString writeTallBitmap(const QDir& folder, const QString& name, qint32 height, QRgb colour)
{
    QImage dot(1, 1, QImage::Format_Indexed8);
    dot.setColorTable({colour, qRgb(0, 0, 0)});
    dot.setPixel(0, 0, 0);
    QByteArray header = bitmapFile(dot, 8).chopped(4); // without its one row
    QByteArray tall;
    appendLittleEndian(tall, quint32(height), 4);
    header.replace(22, 4, tall);
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(header), header.size());
    EXPECT_TRUE(file.resize(header.size() + qint64(height) * 4));
    return file.fileName();
}

} // namespace tessarine::testing
