// WebPs, decoded by libwebp cropped to the part asked for and scaled down to
// the side asked for. libwebp takes no allocator, so what it allocates is
// reckoned from the header, before it starts: a lossy picture's decoder holds
// a few rows of macroblocks, whatever its height. Lossless coding (of a
// picture, or of a lossy picture's alpha) is left to the guarded reader: its
// Huffman tables, allocated for every group its header names before any is
// read, may take hundreds of megabytes whatever the picture's size.
#include <QIODevice>

#include <algorithm>
#include <memory>
#include <optional>

#include <webp/decode.h>

#include "pictures/device_reader.h"
#include "pictures/exif.h"
#include "pictures/framing.h"
#include "pictures/picture_formats.h"

namespace tessarine::pictures {

namespace {

// Pixels of the rows decoded, and bytes of the file: about 20 ns of libwebp's
// time each here, for a 48 MP photo shrunk whole. At most about 1.6 s.
constexpr qint64 kMostWork = 80LL * 1000 * 1000;
// What libwebp's lossy decoder holds for each pixel of a row (its rows of
// macroblocks and their caches, its scaler) and what it holds besides.
constexpr qint64 kDecoderBytesPerColumn = 128;
constexpr qint64 kDecoderBytes = 2LL * 1024 * 1024;
// The compressed data is handed to the incremental decoder this much at a
// time, so that a stop asked for is seen.
constexpr qsizetype kStepBytes = 256 * 1024;

enum class Coding { None, Lossy, Lossless };

// What the chunks walked from the file say.
struct WebpLayout {
    qint64 riffEnd = 0;
    Coding coding = Coding::None;
    PictureSize natural;
    PictureSize canvas; // from the extended header, when there is one
    bool extended = false;
    bool animated = false;
    int alphaCompression = -1; // -1 for no alpha chunk; 0 raw, 1 lossless
    bool hasAlpha = false;     // as a lossless picture's header says
    int orientation = 1;       // from its EXIF chunk
};

Fault readFrameHeader(DeviceReader& reader, qint64 at, quint32 size, WebpLayout& layout)
{
    if (layout.coding == Coding::Lossy) {
        const std::optional<QByteArray> header = reader.bytesAt(at, 10);
        if (size < 10 || !header)
            return Fault::Damaged;
        const char* h = header->constData();
        if (quint8(h[3]) != 0x9D || quint8(h[4]) != 0x01 || quint8(h[5]) != 0x2A)
            return Fault::Damaged;
        layout.natural = {qFromLittleEndian<quint16>(h + 6) & 0x3FFF,
                          qFromLittleEndian<quint16>(h + 8) & 0x3FFF};
        return Fault::None;
    }
    const std::optional<QByteArray> header = reader.bytesAt(at, 5);
    if (size < 5 || !header || quint8(header->at(0)) != 0x2F)
        return Fault::Damaged;
    const quint32 bits = qFromLittleEndian<quint32>(header->constData() + 1);
    layout.natural = {(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    layout.hasAlpha = ((bits >> 28) & 1) != 0;
    return Fault::None;
}

// The RIFF container is whole, and its chunks lie inside it.
Fault walkChunks(DeviceReader& reader, WebpLayout& layout)
{
    const std::optional<quint32> riffSize = reader.littleEndianAt<quint32>(4);
    if (!riffSize || reader.size() < 12)
        return Fault::CutShort;
    layout.riffEnd = 8 + qint64(*riffSize);
    if (layout.riffEnd < 20)
        return Fault::Damaged;
    if (layout.riffEnd > reader.size())
        return Fault::CutShort;
    for (qint64 at = 12; at < layout.riffEnd;) {
        const std::optional<QByteArray> tag = reader.bytesAt(at, 4);
        const std::optional<quint32> size = reader.littleEndianAt<quint32>(at + 4);
        if (!tag || !size)
            return Fault::Damaged;
        const qint64 data = at + 8;
        if (qint64(*size) > layout.riffEnd - data)
            return Fault::Damaged;
        if (*tag == "VP8X") {
            const std::optional<QByteArray> header = reader.bytesAt(data, 10);
            if (*size < 10 || !header)
                return Fault::Damaged;
            const char* h = header->constData();
            layout.extended = true;
            layout.animated = (h[0] & 0x02) != 0;
            const auto side = [](const char* p) {
                return qint64(quint8(p[0]) | quint8(p[1]) << 8 | quint8(p[2]) << 16) + 1;
            };
            layout.canvas = {side(h + 4), side(h + 7)};
        } else if (*tag == "EXIF") {
            // Its orientation lies in the first directory, near its start.
            const qint64 read = std::min<qint64>(*size, DeviceReader::kWindowBytes);
            if (const std::optional<QByteArray> block = reader.bytesAt(data, read))
                layout.orientation = exifOrientation(*block);
        } else if (*tag == "ANIM" || *tag == "ANMF") {
            layout.animated = true;
        } else if (*tag == "ALPH") {
            const std::optional<quint8> flags = reader.byteAt(data);
            if (*size < 1 || !flags)
                return Fault::Damaged;
            layout.alphaCompression = *flags & 0x03;
        } else if ((*tag == "VP8 " || *tag == "VP8L") && layout.coding == Coding::None) {
            layout.coding = *tag == "VP8 " ? Coding::Lossy : Coding::Lossless;
            if (const Fault frame = readFrameHeader(reader, data, *size, layout);
                frame != Fault::None)
                return frame;
        }
        at = data + *size + (*size % 2);
    }
    if (layout.coding == Coding::None && !layout.animated)
        return Fault::Damaged;
    return Fault::None;
}

Fault faultOf(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OK:
        return Fault::None;
    case VP8_STATUS_OUT_OF_MEMORY:
        return Fault::TooLarge;
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return Fault::Unsupported;
    case VP8_STATUS_SUSPENDED:
    case VP8_STATUS_NOT_ENOUGH_DATA:
    case VP8_STATUS_INVALID_PARAM:
    case VP8_STATUS_BITSTREAM_ERROR:
    case VP8_STATUS_USER_ABORT:
        break;
    }
    return Fault::Damaged;
}

struct IncrementalDecoder {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

} // namespace

Decoded readWebp(QIODevice& device, const PictureRequest& request, Bound bound)
{
    Decoded decoded;
    WebpLayout layout;
    {
        DeviceReader reader(device);
        const Fault walked = walkChunks(reader, layout);
        decoded.naturalSize = layout.natural;
        if (walked != Fault::None) {
            decoded.fault = reader.failed() ? Fault::Unreadable : walked;
            return decoded;
        }
    }
    if (layout.extended && layout.canvas.width > 0 && !layout.animated)
        decoded.naturalSize = layout.canvas;
    decoded.naturalSize = uprightSize(decoded.naturalSize, layout.orientation);
    if (layout.animated) {
        decoded.fault = Fault::Unsupported;
        return decoded;
    }
    // Lossless coding, of the picture or of its alpha, cannot be bounded here.
    const bool guarded = bound == Bound::GuardedReader;
    if (!guarded && (layout.coding == Coding::Lossless || layout.alphaCompression > 0)) {
        decoded.fault = Fault::Guarded;
        return decoded;
    }
    const PictureSize natural = layout.natural;
    if (natural.width == 0 || natural.height == 0 ||
        (layout.extended && !(layout.canvas == natural))) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }

    // The part asked for is of the upright picture; libwebp crops and scales
    // the picture as stored.
    const Region region =
        storedRegion(regionFor(uprightSize(natural, layout.orientation), request), natural,
                     layout.orientation);
    const bool alpha = layout.alphaCompression >= 0 || layout.hasAlpha;
    const qint64 held = layout.riffEnd + natural.width * kDecoderBytesPerColumn + kDecoderBytes +
                        (alpha ? natural.width * natural.height : 0) +
                        qint64(region.shownWidth) * region.shownHeight * 4;
    if (!guarded && held > kMostLoadingBytes - kSlackBytes) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }
    // libwebp decodes whole rows of macroblocks, and its incremental decoder
    // every row; the top-left square is decoded at once, down to its rows.
    const qint64 rowsDecoded =
        !region.scaled()
            ? std::min<qint64>(natural.height, (region.y + region.height + 8 + 15) / 16 * 16)
            : natural.height;
    if (!guarded && rowsDecoded * natural.width + layout.riffEnd > kMostWork) {
        decoded.fault = Fault::TooSlow;
        return decoded;
    }

    // The container, read whole: libwebp takes its partitions from memory.
    QByteArray bytes(layout.riffEnd, Qt::Uninitialized);
    if (!device.seek(0)) {
        decoded.fault = Fault::Unreadable;
        return decoded;
    }
    for (qint64 read = 0; read < bytes.size();) {
        if (abandoned(request)) {
            decoded.fault = Fault::Abandoned;
            return decoded;
        }
        const qint64 step = std::min<qint64>(bytes.size() - read, 1024 * 1024);
        if (device.read(bytes.data() + read, step) != step) {
            decoded.fault = Fault::Unreadable;
            return decoded;
        }
        read += step;
    }

    QImage image(region.shownWidth, region.shownHeight,
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    auto config = std::make_unique<WebPDecoderConfig>();
    if (image.isNull() || !WebPInitDecoderConfig(config.get())) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }
    WebPDecoderOptions& options = config->options;
    options.use_cropping = 1;
    options.crop_left = int(region.x);
    options.crop_top = int(region.y);
    options.crop_width = int(region.width);
    options.crop_height = int(region.height);
    if (region.scaled()) {
        options.use_scaling = 1;
        options.scaled_width = region.shownWidth;
        options.scaled_height = region.shownHeight;
    }
    options.use_threads = 0;
    WebPDecBuffer& output = config->output;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        output.colorspace = alpha ? MODE_bgrA : MODE_BGRA;
    else
        output.colorspace = alpha ? MODE_Argb : MODE_ARGB;
    output.is_external_memory = 1;
    output.u.RGBA.rgba = image.bits();
    output.u.RGBA.stride = int(image.bytesPerLine());
    output.u.RGBA.size = std::size_t(image.sizeInBytes());

    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    if (!region.scaled()) {
        status = WebPDecode(data, std::size_t(bytes.size()), config.get());
    } else {
        const std::unique_ptr<WebPIDecoder, IncrementalDecoder> decoder(
            WebPIDecode(nullptr, 0, config.get()));
        if (!decoder) {
            decoded.fault = Fault::TooLarge;
            return decoded;
        }
        for (qsizetype given = 0; status == VP8_STATUS_SUSPENDED && given < bytes.size();) {
            if (abandoned(request)) {
                decoded.fault = Fault::Abandoned;
                return decoded;
            }
            given = std::min(bytes.size(), given + kStepBytes);
            status = WebPIUpdate(decoder.get(), data, std::size_t(given));
        }
    }
    WebPFreeDecBuffer(&output);
    if (status != VP8_STATUS_OK) {
        decoded.fault = faultOf(status);
        return decoded;
    }
    decoded.image = turnedUpright(std::move(image), layout.orientation);
    return decoded;
}

} // namespace tessarine::pictures
