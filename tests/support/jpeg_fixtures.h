// JPEG files made with libjpeg or byte by byte, for the tests that load them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace tessarine::testing {

enum class JpegColours { Rgb, Grey, Cmyk };

struct JpegOptions {
    int quality = 95;
    bool progressive = false;
    JpegColours colours = JpegColours::Rgb;
};

// Adobe's inverted CMYK, as Qt and the reader take it: full black ink and
// the colour in the other three.
inline QByteArray jpegFile(const QImage& picture, JpegOptions options = {})
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    switch (options.colours) {
    case JpegColours::Rgb:
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        break;
    case JpegColours::Grey:
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegColours::Cmyk:
        info.input_components = 4;
        info.in_color_space = JCS_CMYK;
        break;
    }
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    QByteArray row(image.width() * info.input_components, '\0');
    for (int y = 0; y < image.height(); ++y) {
        const uchar* rgb = image.constScanLine(y);
        auto* out = reinterpret_cast<JSAMPLE*>(row.data());
        for (int x = 0; x < image.width(); ++x, rgb += 3) {
            switch (options.colours) {
            case JpegColours::Rgb:
                *out++ = rgb[0];
                *out++ = rgb[1];
                *out++ = rgb[2];
                break;
            case JpegColours::Grey:
                *out++ = JSAMPLE(qGray(rgb[0], rgb[1], rgb[2]));
                break;
            case JpegColours::Cmyk:
                *out++ = rgb[0];
                *out++ = rgb[1];
                *out++ = rgb[2];
                *out++ = 255;
                break;
            }
        }
        JSAMPROW rows[] = {reinterpret_cast<JSAMPROW>(row.data())};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Where the first segment with this marker starts, by walking the segments.
inline qsizetype jpegSegment(const QByteArray& jpeg, quint8 marker)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg.at(at)) == 0xFF) {
        if (quint8(jpeg.at(at + 1)) == marker)
            return at;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

// The same file with another size in its frame header.
inline QByteArray withFrameSize(QByteArray jpeg, quint16 width, quint16 height)
{
    qsizetype frame = jpegSegment(jpeg, 0xC0);
    if (frame < 0)
        frame = jpegSegment(jpeg, 0xC2);
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg;
}

// Cut just after its first scan's header, with an end marker added.
inline QByteArray cutAfterScanHeader(const QByteArray& jpeg)
{
    const qsizetype scan = jpegSegment(jpeg, 0xDA);
    const qsizetype end = scan + 2 + qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    return jpeg.left(end) + QByteArrayLiteral("\xFF\xD9");
}

// Entropy-coded bits, most significant first, with 0xFF stuffed.
class JpegBits {
public:
    void put(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = quint8((byte_ << 1) | ((value >> i) & 1));
            if (++filled_ == 8)
                flushByte();
        }
    }
    // Pads the last byte with ones, as a scan ends.
    QByteArray take()
    {
        while (filled_ != 0)
            put(1, 1);
        QByteArray bytes = bytes_;
        bytes_.clear();
        return bytes;
    }

private:
    void flushByte()
    {
        bytes_.append(char(byte_));
        if (byte_ == 0xFF)
            bytes_.append('\0');
        byte_ = 0;
        filled_ = 0;
    }

    QByteArray bytes_;
    quint8 byte_ = 0;
    int filled_ = 0;
};

inline QByteArray jpegMarker(quint8 marker, const QByteArray& payload)
{
    QByteArray segment("\xFF");
    segment.append(char(marker));
    char length[2];
    qToBigEndian(quint16(payload.size() + 2), length);
    return segment + QByteArray(length, 2) + payload;
}

// An EXIF block whose first directory holds the given entries, each a tag,
// a type, a count and a 16-bit value, in either byte order.
struct ExifEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    quint16 value;
};

inline QByteArray exifBlock(const std::vector<ExifEntry>& entries, bool bigEndian = true)
{
    QByteArray tiff(bigEndian ? "MM" : "II");
    const auto put16 = [&](quint16 value) {
        char bytes[2];
        bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
        tiff.append(bytes, 2);
    };
    const auto put32 = [&](quint32 value) {
        char bytes[4];
        bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
        tiff.append(bytes, 4);
    };
    put16(42);
    put32(8);
    put16(quint16(entries.size()));
    for (const ExifEntry& entry : entries) {
        put16(entry.tag);
        put16(entry.type);
        put32(entry.count);
        put16(entry.value); // a short sits in the first two bytes of the value
        put16(0);
    }
    put32(0); // no next directory
    return QByteArray("Exif\0\0", 6) + tiff;
}

// The JPEG with an APP1 segment holding the payload, just after its start.
inline QByteArray withApp1(const QByteArray& jpeg, const QByteArray& payload)
{
    return jpeg.left(2) + jpegMarker(0xE1, payload) + jpeg.mid(2);
}

inline QByteArray withExifOrientation(const QByteArray& jpeg, int orientation,
                                      bool bigEndian = true)
{
    return withApp1(jpeg, exifBlock({{0x0112, 3, 1, quint16(orientation)}}, bigEndian));
}

// The start of a grey JPEG of flat quantisation, through its frame header.
inline QByteArray greyJpegHeader(quint8 frameMarker, quint16 width, quint16 height)
{
    QByteArray jpeg("\xFF\xD8");
    jpeg += jpegMarker(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray frame("\x08");
    char side[2];
    qToBigEndian(height, side);
    frame += QByteArray(side, 2);
    qToBigEndian(width, side);
    frame += QByteArray(side, 2);
    frame += QByteArray("\x01\x01\x11\x00", 4);
    return jpeg + jpegMarker(frameMarker, frame);
}

// A Huffman table of one class and slot, its codes all of one length.
inline QByteArray huffmanTable(quint8 classAndSlot, int length, const QByteArray& symbols)
{
    QByteArray table(1, char(classAndSlot));
    for (int i = 1; i <= 16; ++i)
        table.append(char(i == length ? symbols.size() : 0));
    return jpegMarker(0xC4, table + symbols);
}

// A baseline grey JPEG of mid-grey blocks in two bits each: DC "no
// difference" and AC "end of block". The least data a picture of this size
// can hold, and the most blocks to decode for it.
inline QByteArray flatBaselineJpeg(quint16 width, quint16 height)
{
    QByteArray jpeg = greyJpegHeader(0xC0, width, height);
    jpeg += huffmanTable(0x00, 1, QByteArray(1, '\0'));
    jpeg += huffmanTable(0x10, 1, QByteArray(1, '\0'));
    jpeg += jpegMarker(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    return jpeg + QByteArray((blocks * 2 + 7) / 8, '\0') + QByteArrayLiteral("\xFF\xD9");
}

// A progressive grey JPEG whose DC scan sets every block to mid-grey and
// whose AC scans, as many as asked, each end every block at once: valid
// scans that hold nothing, each costing the decoder a pass over the image.
inline QByteArray emptyScansJpeg(quint16 width, quint16 height, int acScans)
{
    QByteArray jpeg = greyJpegHeader(0xC2, width, height);
    // DC: one code for "no difference". AC: a 4-bit code for each class of
    // end-of-band run, EOB0 to EOB14.
    jpeg += huffmanTable(0x00, 1, QByteArray(1, '\0'));
    QByteArray runs;
    for (int r = 0; r <= 14; ++r)
        runs.append(char(r << 4));
    jpeg += huffmanTable(0x10, 4, runs);

    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    jpeg += jpegMarker(0xDA, QByteArray("\x01\x01\x00\x00\x00\x00", 6));
    jpeg += QByteArray((blocks + 7) / 8, '\0');
    JpegBits bits;
    for (int scan = 0; scan < acScans; ++scan) {
        jpeg += jpegMarker(0xDA, QByteArray("\x01\x01\x00\x01\x3F\x00", 6));
        for (qint64 left = blocks; left > 0;) {
            const qint64 run = std::min<qint64>(left, 32767);
            int r = 0;
            while ((qint64(2) << r) <= run)
                ++r;
            bits.put(quint32(r), 4);
            bits.put(quint32(run - (qint64(1) << r)), r);
            left -= run;
        }
        jpeg += bits.take();
    }
    return jpeg + QByteArrayLiteral("\xFF\xD9");
}

} // namespace tessarine::testing
