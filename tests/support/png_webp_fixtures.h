// PNG and WebP files made with libpng and libwebp, or wrapped byte by byte,
// for the tests that load them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <optional>
#include <vector>

namespace tessarine::testing {

// Encodes a QImage to the bytes of a whole image file in memory, then offers helpers that take
// such bytes apart and rebuild them. The PNG side has libpng append to a byte array; a header can
// then be found, altered and given a fresh checksum. The WebP side lets libwebp encode, and lifts
// the picture's chunk out of that result to wrap it in a larger container. Nothing is shared
// between calls, and each result is a separate array.
enum class PngKind { Rgb, Rgba, Palette, Grey, GreyAlpha, Rgb16, Grey16 };

struct PngOptions {
    PngKind kind = PngKind::Rgb;
    bool interlaced = false;
    // Alpha of every pixel, for the kinds that have it.
    int alpha = 255;
};

// Any picture in any of the kinds; an indexed picture keeps its palette for
// PngKind::Palette, and a grey kind stores each colour's qGray.
inline QByteArray pngFile(const QImage& picture, PngOptions options = {})
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "libpng could not write the picture";
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // libpng delivers the file in pieces; its io pointer is the address of the local array, to
    // which the callback appends each piece.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, std::size_t size) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), qsizetype(size));
        },
        nullptr);
    // These defaults are those of PngKind::Rgb; the switch changes only what differs, so Rgb16
    // sets just the depth.
    int colourType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    switch (options.kind) {
    case PngKind::Rgb:
        break;
    case PngKind::Rgba:
        colourType = PNG_COLOR_TYPE_RGB_ALPHA;
        break;
    case PngKind::Palette:
        colourType = PNG_COLOR_TYPE_PALETTE;
        break;
    case PngKind::Grey:
        colourType = PNG_COLOR_TYPE_GRAY;
        break;
    case PngKind::GreyAlpha:
        colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
        break;
    case PngKind::Rgb16:
        depth = 16;
        break;
    case PngKind::Grey16:
        colourType = PNG_COLOR_TYPE_GRAY;
        depth = 16;
        break;
    }
    const int width = picture.width();
    const int height = picture.height();
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colourType,
                 options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and the row indices below both come from this one image, so that each index
    // finds its own colour.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    if (options.kind == PngKind::Palette) {
        std::vector<png_color> palette;
        for (const QRgb colour : indexed.colorTable())
            palette.push_back(
                {png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))});
        // The palette has to be set before png_write_info, which writes the chunks that precede
        // the pixels.
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    png_write_info(png, info);

    // The picture's own alpha is dropped here; the kinds with alpha take options.alpha instead.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::vector<png_byte>& row = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            const QRgb colour = rgb.pixel(x, y);
            // Adds one sample to the row. At depth 16 the byte goes in twice: 200 becomes C8 C8,
            // which is 51400 of 65535, the same fraction as 200 of 255.
            const auto put = [&](int value) {
                if (depth == 16)
                    row.push_back(png_byte(value)); // value * 257, high byte first
                row.push_back(png_byte(value));
            };
            switch (options.kind) {
            case PngKind::Palette:
                row.push_back(png_byte(indexed.pixelIndex(x, y)));
                break;
            case PngKind::Grey:
            case PngKind::Grey16:
                put(qGray(colour));
                break;
            case PngKind::GreyAlpha:
                put(qGray(colour));
                put(options.alpha);
                break;
            case PngKind::Rgba:
                put(qRed(colour));
                put(qGreen(colour));
                put(qBlue(colour));
                put(options.alpha);
                break;
            case PngKind::Rgb:
            case PngKind::Rgb16:
                put(qRed(colour));
                put(qGreen(colour));
                put(qBlue(colour));
                break;
            }
        }
    }
    // Pointers are taken only once the rows are filled, since growing a row can move its bytes.
    // png_write_image needs all rows at once, as interlacing passes over the picture several
    // times.
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Where the chunk of this type starts (at its length), or -1.
inline qsizetype pngChunk(const QByteArray& png, const char* type)
{
    // Starts after the 8-byte signature. A chunk is its data plus 12 bytes of length, type and
    // checksum, so an IHDR of 13 data bytes at 8 puts the next chunk at 33.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        if (png.mid(at + 4, 4) == type)
            return at;
        at += 12 + qFromBigEndian<quint32>(png.constData() + at);
    }
    return -1;
}

// A chunk with its checksum, as libpng would write it.
inline QByteArray pngChunkBytes(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    // The checksum covers the type and the data but not the length.
    const QByteArray typed = QByteArray(type) + data;
    chunk += typed;
    char crc[4];
    qToBigEndian(
        quint32(::crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
        crc);
    return chunk + QByteArray(crc, 4);
}

// The header of a PNG declaring another size, its checksum made right.
inline QByteArray withPngSize(QByteArray png, quint32 width, quint32 height, bool interlaced)
{
    const qsizetype header = pngChunk(png, "IHDR");
    // Skips the length and type. In these 13 bytes the width is at 0, the height at 4 and the
    // interlace method at 12.
    QByteArray data = png.mid(header + 8, 13);
    qToBigEndian(width, data.data());
    qToBigEndian(height, data.data() + 4);
    data[12] = interlaced ? 1 : 0;
    // 25 is the whole chunk, 4 + 4 + 13 + 4, so the chunks after it keep their places and their
    // contents.
    return png.replace(header, 25, pngChunkBytes("IHDR", data));
}

// A lossy WebP, in the simple container of one VP8 chunk.
inline QByteArray webpFile(const QImage& picture, float quality = 95)
{
    // Three bytes a pixel, as the encoder expects. Qt pads each line to a multiple of four bytes,
    // so the stride is passed too: a width of 5 uses 15 bytes of 16.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    uint8_t* out = nullptr;
    const std::size_t size = WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(),
                                           int(rgb.bytesPerLine()), quality, &out);
    // Copies the encoder's buffer, which can then be freed.
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    WebPFree(out);
    EXPECT_GT(size, 0u) << "libwebp could not write the picture";
    return bytes;
}

// Keeps the RGB values exactly, where webpFile only approximates them; alpha is dropped.
inline QByteArray losslessWebpFile(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    uint8_t* out = nullptr;
    const std::size_t size = WebPEncodeLosslessRGB(rgb.constBits(), rgb.width(), rgb.height(),
                                                   int(rgb.bytesPerLine()), &out);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    WebPFree(out);
    return bytes;
}

// Tag, little-endian size, data, then a zero byte if the data is odd in length. The size leaves
// out that padding: 5 bytes of data declare 5 but make a chunk of 14.
inline QByteArray riffChunk(const char* tag, const QByteArray& data)
{
    QByteArray chunk(tag);
    char size[4];
    qToLittleEndian(quint32(data.size()), size);
    chunk += QByteArray(size, 4) + data;
    if (data.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

// The declared size counts what follows it, "WEBP" included, so 20 bytes of chunks declare 24 in a
// file of 32.
inline QByteArray riffWebp(const QByteArray& chunks)
{
    char size[4];
    qToLittleEndian(quint32(4 + chunks.size()), size);
    return QByteArray("RIFF") + QByteArray(size, 4) + "WEBP" + chunks;
}

// The VP8 chunk of a simple lossy WebP.
inline QByteArray vp8Chunk(const QByteArray& simpleWebp)
{
    // Drops "RIFF", the size and "WEBP". The chunk keeps its own header and padding, so it must
    // not go through riffChunk again.
    return simpleWebp.mid(12);
}

// A lossy WebP in the extended container: its header, then, as asked, an
// EXIF chunk and raw (uncompressed) alpha of one value, then the picture.
inline QByteArray extendedWebp(const QImage& picture, bool exif, std::optional<quint8> alpha)
{
    QByteArray header(10, '\0');
    // The flags announce the chunks added below and must agree with them.
    header[0] = char((exif ? 0x08 : 0) | (alpha ? 0x10 : 0));
    // Stores a side less one in three little-endian bytes: 300 becomes 299, or 2B 01 00.
    const auto side = [&](int at, int value) {
        header[at] = char((value - 1) & 0xFF);
        header[at + 1] = char(((value - 1) >> 8) & 0xFF);
        header[at + 2] = char(((value - 1) >> 16) & 0xFF);
    };
    side(4, picture.width());
    side(7, picture.height());
    QByteArray chunks = riffChunk("VP8X", header);
    if (alpha) {
        const QByteArray plane(qsizetype(picture.width()) * picture.height(), char(*alpha));
        // The leading zero byte says the alpha is neither compressed nor filtered; one byte a
        // pixel follows.
        chunks += riffChunk("ALPH", QByteArray(1, '\0') + plane);
    }
    chunks += vp8Chunk(webpFile(picture));
    // EXIF follows the picture. Its length is given because the bytes contain zeros, which would
    // otherwise end the array early.
    if (exif)
        chunks += riffChunk("EXIF", QByteArray("MM\0\x2A\0\0\0\x08\0\0", 10));
    return riffWebp(chunks);
}

// A lossy WebP whose frame header declares another size.
inline QByteArray withVp8Size(QByteArray webp, quint16 width, quint16 height)
{
    // Steps over the tag and size to the frame, whose width and height stand at bytes 6 and 8.
    // Each has 14 bits, with scaling in the two above, so plain sizes end at 16383.
    const qsizetype frame = webp.indexOf("VP8 ") + 8;
    qToLittleEndian(width, webp.data() + frame + 6);
    qToLittleEndian(height, webp.data() + frame + 8);
    return webp;
}

} // namespace tessarine::testing
