// PNGs, decoded with libpng a row at a time straight from the device: down to
// the last row the request needs, and no further. Every allocation of libpng
// and zlib is counted against the bound; an interlaced PNG, which can only be
// decoded whole, is refused when its pixels would not fit.
#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <png.h>

#include "pictures/device_reader.h"
#include "pictures/exif.h"
#include "pictures/framing.h"
#include "pictures/picture_formats.h"

namespace tessarine::pictures {

namespace {

// The work of decoding, in units of about 4.5 ns of libpng's time here: a
// byte a row inflates to is one, a pixel of a row turned into QRgb two, four
// bytes of the file read one. At most about 1.5 s, which takes a 48 MP RGB
// photo shrunk whole.
constexpr qint64 kMostWork = 320LL * 1000 * 1000;
constexpr qint64 kPixelUnits = 2;
constexpr qint64 kBytesReadPerUnit = 4;
// PNG allows sides up to 2^31 - 1; libpng's own limit is a million.
constexpr qint64 kMostSide = PNG_USER_WIDTH_MAX;
// Each decoded row is four bytes a pixel after the transforms below.
constexpr qint64 kRowPixelBytes = 4;

// What the chunks walked from the file say, before libpng reads any.
struct PngLayout {
    PictureSize natural; // as stored
    bool interlaced = false;
    int orientation = 1; // from the first EXIF chunk before the image data
};

bool isChunkType(const QByteArray& type)
{
    return std::all_of(type.cbegin(), type.cend(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The chunks before the image data are whole and well formed, and the file
// ends with the end chunk, so that a cut anywhere is found without reading
// through a large file; the chunks libpng reads are libpng's to check
// (lengths, types, checksums, zlib) as far as it reads.
Fault walkChunks(DeviceReader& reader, PngLayout& layout)
{
    constexpr qint64 kSignatureBytes = 8;
    qint64 at = kSignatureBytes;
    for (bool first = true;; first = false) {
        const std::optional<quint32> length = reader.bigEndianAt<quint32>(at);
        const std::optional<QByteArray> type = reader.bytesAt(at + 4, 4);
        if (!length || !type)
            return Fault::CutShort;
        if (*length > 0x7FFFFFFFu || !isChunkType(*type))
            return Fault::Damaged;
        if (first) {
            if (*type != "IHDR" || *length != 13)
                return Fault::Damaged;
            const std::optional<QByteArray> header = reader.bytesAt(at + 8, 13);
            if (!header)
                return Fault::CutShort;
            const char* h = header->constData();
            layout.natural = {qFromBigEndian<quint32>(h), qFromBigEndian<quint32>(h + 4)};
            layout.interlaced = h[12] != 0;
        }
        const qint64 end = at + 12 + *length;
        if (end > reader.size())
            return Fault::CutShort;
        if (*type == "IEND")
            return Fault::Damaged; // no image data
        if (*type == "IDAT")
            break;
        if (*type == "eXIf" && layout.orientation == 1) {
            // Its orientation lies in the first directory, near its start.
            const qint64 read = std::min<qint64>(*length, DeviceReader::kWindowBytes);
            if (const std::optional<QByteArray> block = reader.bytesAt(at + 8, read))
                layout.orientation = exifOrientation(*block);
        }
        at = end;
    }
    // The end chunk, checksum and all, within the last bytes: data may follow
    // it, but not much.
    static const char kEnd[] = "\0\0\0\0IEND\xAE\x42\x60\x82";
    const qint64 tail = std::min<qint64>(reader.size() - at, DeviceReader::kWindowBytes);
    const std::optional<QByteArray> last = reader.bytesAt(reader.size() - tail, tail);
    if (!last)
        return Fault::CutShort;
    return last->contains(QByteArrayView(kEnd, sizeof kEnd - 1)) ? Fault::None : Fault::CutShort;
}

// Everything libpng's callbacks and the decoding share; on the heap, as the
// decoding may be jumped out of.
struct Session {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice* device = nullptr;
    std::stop_token stop;
    Fault fault = Fault::None;
    qint64 work = 0;
    qint64 allocated = 0;
    qint64 allocationLimit = 0;

    PictureSize natural;
    std::vector<QRgb> row;
    std::vector<QRgb> premultiplied;
    QImage image;
    std::optional<Shrinker> shrinker;
    int orientation = 1;
    bool opaque = true;
    bool alpha = false;
    qint64 inflatedRowBytes = 0;
};

Session& sessionOf(png_structp png)
{
    return *static_cast<Session*>(png_get_error_ptr(png));
}

[[noreturn]] void fail(Session& session, Fault fault)
{
    if (session.fault == Fault::None)
        session.fault = fault;
    png_longjmp(session.png, 1);
}

void chargeWork(Session& session, qint64 units)
{
    session.work += units;
    if (session.work > kMostWork)
        fail(session, Fault::TooSlow);
}

void onError(png_structp png, png_const_charp message)
{
    Session& session = sessionOf(png);
    const bool limit = std::strstr(message, "exceeds user limit") != nullptr ||
                       std::strstr(message, "Out of memory") != nullptr;
    fail(session, limit ? Fault::TooLarge : Fault::Damaged);
}

// libpng's warnings are of what touches no pixel (a bad ancillary chunk
// dropped, data after the image); what damages pixels is an error.
void onWarning(png_structp, png_const_charp) {}

// Each block handed out carries its size in front, for the count.
constexpr std::size_t kSizeBytes = alignof(std::max_align_t);

png_voidp countedMalloc(png_structp png, png_alloc_size_t bytes)
{
    auto& session = *static_cast<Session*>(png_get_mem_ptr(png));
    if (qint64(bytes) > session.allocationLimit - session.allocated) {
        session.fault = Fault::TooLarge;
        return nullptr; // libpng reports it as an error
    }
    auto* block = static_cast<unsigned char*>(std::malloc(bytes + kSizeBytes));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    session.allocated += qint64(bytes);
    return block + kSizeBytes;
}

void countedFree(png_structp png, png_voidp pointer)
{
    if (pointer == nullptr)
        return;
    auto& session = *static_cast<Session*>(png_get_mem_ptr(png));
    auto* block = static_cast<unsigned char*>(pointer) - kSizeBytes;
    png_alloc_size_t bytes = 0;
    std::memcpy(&bytes, block, sizeof bytes);
    session.allocated -= qint64(bytes);
    std::free(block);
}

void readBytes(png_structp png, png_bytep data, std::size_t length)
{
    Session& session = sessionOf(png);
    chargeWork(session, qint64(length) / kBytesReadPerUnit);
    const qint64 got = session.device->read(reinterpret_cast<char*>(data), qint64(length));
    if (got < 0)
        fail(session, Fault::Unreadable);
    if (got != qint64(length))
        fail(session, Fault::CutShort);
}

// Our own buffers come out of the same bound.
void chargeOwn(Session& session, qint64 bytes)
{
    session.allocated += bytes;
    if (session.allocated > session.allocationLimit)
        fail(session, Fault::TooLarge);
}

void premultiply(Session& session, const QRgb* in, int count, QRgb* out)
{
    for (int i = 0; i < count; ++i) {
        session.opaque = session.opaque && qAlpha(in[i]) == 255;
        out[i] = qPremultiply(in[i]);
    }
}

// Ancillary chunks that touch no pixel are skipped unread but for their
// checksums: no text, profile or palette suggestion is inflated.
void skipUnneededChunks(png_structp png)
{
    static const png_byte kSkipped[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0hIST\0pCAL\0sCAL\0"
                                       "tIME\0pHYs\0oFFs\0sBIT\0bKGD\0cHRM\0gAMA\0sRGB";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, int(sizeof kSkipped / 5));
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
}

// Every kind comes out as QRgb: eight bits, colour, alpha or a filler of 255.
void setTransforms(Session& session)
{
    png_structp png = session.png;
    png_infop info = session.info;
    const int colourType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    const bool alpha =
        (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    session.alpha = alpha;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        if (!alpha)
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        if (alpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
}

// Decodes into the session; false when it failed, with the fault set there.
// Nothing in here has a destructor.
bool decode(Session& session, const PictureRequest& request, bool interlaced)
{
    png_structp png = session.png;
    png_infop info = session.info;
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;

    png_set_read_fn(png, &session, readBytes);
    png_set_user_limits(png, png_uint_32(kMostSide), png_uint_32(kMostSide));
    png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
    png_set_chunk_cache_max(png, 1000);
    skipUnneededChunks(png);
    png_read_info(png, info);
    const qint64 width = png_get_image_width(png, info);
    const qint64 height = png_get_image_height(png, info);
    if (width != session.natural.width || height != session.natural.height)
        fail(session, Fault::Damaged);
    // The bytes each row inflates to, before it is turned into pixels.
    session.inflatedRowBytes = qint64(png_get_rowbytes(png, info)) + 1;
    setTransforms(session);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(width * kRowPixelBytes))
        fail(session, Fault::Unsupported);

    const qint64 inflatedRow = session.inflatedRowBytes;
    if (interlaced) {
        // Every pass adds pixels all over the picture: it is decoded whole.
        chargeOwn(session, width * height * kRowPixelBytes);
        chargeWork(session, height * (inflatedRow + width * kPixelUnits));
        session.image = QImage(int(width), int(height),
                               session.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < int(height); ++y) {
                if (session.stop.stop_requested())
                    fail(session, Fault::Abandoned);
                png_read_row(png, session.image.scanLine(y), nullptr);
            }
        }
        return true;
    }

    // The part asked for is of the upright picture; the rows decoded, of the
    // picture as stored.
    const int orientation = session.orientation;
    const Region part = storedRegion(
        regionFor(uprightSize(session.natural, orientation), request), session.natural,
        orientation);
    const qint64 rows = part.y + part.height;
    chargeWork(session, rows * (inflatedRow + width * kPixelUnits));
    chargeOwn(session, width * kRowPixelBytes + part.width * kRowPixelBytes);
    session.row.resize(std::size_t(width));
    session.premultiplied.resize(std::size_t(part.width));
    if (!part.scaled()) {
        chargeOwn(session, qint64(part.shownWidth) * part.shownHeight * kRowPixelBytes);
        session.image =
            QImage(part.shownWidth, part.shownHeight, QImage::Format_ARGB32_Premultiplied);
    } else {
        const QSize size(int(part.width), int(part.height));
        chargeOwn(session, Shrinker::bytesFor(size, part.shownSize()));
        session.shrinker.emplace(size, part.shownSize());
    }
    for (qint64 y = 0; y < rows; ++y) {
        if (session.stop.stop_requested())
            fail(session, Fault::Abandoned);
        png_read_row(png, reinterpret_cast<png_bytep>(session.row.data()), nullptr);
        if (y < part.y)
            continue;
        const QRgb* wanted = session.row.data() + part.x;
        if (session.shrinker) {
            premultiply(session, wanted, int(part.width), session.premultiplied.data());
            session.shrinker->addRow(session.premultiplied.data());
        } else {
            premultiply(session, wanted, part.shownWidth,
                        reinterpret_cast<QRgb*>(session.image.scanLine(int(y - part.y))));
        }
    }
    return true;
}

} // namespace

Decoded readPng(QIODevice& device, const PictureRequest& request)
{
    Decoded decoded;
    PngLayout layout;
    {
        DeviceReader reader(device);
        const Fault walked = walkChunks(reader, layout);
        // Known once the header is read, and upright.
        decoded.naturalSize = uprightSize(layout.natural, layout.orientation);
        if (walked != Fault::None) {
            decoded.fault = reader.failed() ? Fault::Unreadable : walked;
            return decoded;
        }
    }
    const PictureSize natural = layout.natural;
    if (natural.width == 0 || natural.height == 0) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    const qint64 room = kMostLoadingBytes - kSlackBytes - qint64(sizeof(Session));
    if (natural.width > kMostSide || natural.height > kMostSide ||
        (layout.interlaced && natural.width * natural.height * kRowPixelBytes *
                                      (layout.orientation == 1 ? 1 : 2) >
                                  room)) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }

    auto session = std::make_unique<Session>();
    session->device = &device;
    session->stop = request.stop;
    session->natural = natural;
    session->orientation = layout.orientation;
    session->allocationLimit = room;
    session->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, session.get(), onError,
                                            onWarning, session.get(), countedMalloc, countedFree);
    if (session->png == nullptr) {
        decoded.fault = Fault::TooLarge;
        return decoded;
    }
    session->info = png_create_info_struct(session->png);
    if (session->info == nullptr || !device.seek(0)) {
        png_destroy_read_struct(&session->png, &session->info, nullptr);
        decoded.fault = session->info == nullptr ? Fault::TooLarge : Fault::Unreadable;
        return decoded;
    }

    const bool made = decode(*session, request, layout.interlaced);
    png_destroy_read_struct(&session->png, &session->info, nullptr);
    if (!made) {
        decoded.fault = session->fault == Fault::None ? Fault::Damaged : session->fault;
        return decoded;
    }
    if (layout.interlaced) {
        decoded.image = frameDecoded(session->image, request, layout.orientation);
    } else if (session->shrinker) {
        decoded.image = turnedUpright(session->shrinker->finish(), layout.orientation);
    } else {
        decoded.image = turnedUpright(session->opaque
                                          ? session->image.convertToFormat(QImage::Format_RGB32)
                                          : std::move(session->image),
                                      layout.orientation);
    }
    return decoded;
}

} // namespace tessarine::pictures
