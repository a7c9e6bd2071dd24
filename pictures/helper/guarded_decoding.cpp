// HEIC/HEIF with libheif (and libde265), AVIF with libavif (and dav1d), and
// WebP of any coding with libwebp. Each library decodes the whole picture;
// the process's own limits bound what that takes.
#include "pictures/helper/guarded_decoding.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <memory>

#include <avif/avif.h>
#include <libheif/heif.h>
#include <webp/decode.h>

#include "pictures/framing.h"

namespace tessarine::pictures {

namespace {

// Past what any camera takes, and what the game would show in any case.
constexpr int kMostSide = 65535;
// The helper's code, libraries and threads' stacks take about 110 MiB of its
// address space; the rest holds the decoding.
constexpr qint64 kProgramBytes = 160LL * 1024 * 1024;
// What decoding takes for each pixel at the most: the coded planes (up to
// 3 bytes at 4:4:4, 6 at more than 8 bits), the RGBA picture (4) and, for a
// turned HEIF, libheif's turned copy (4).
constexpr qint64 kBytesPerPixel = 14;

// Whether the file's top-level boxes run past its end: a file cut short,
// which the libraries call damaged, or worse, read as far as it goes.
bool cutShort(QByteArrayView file)
{
    for (qint64 at = 0; at < file.size();) {
        if (file.size() - at < 8)
            return true;
        const auto* box = reinterpret_cast<const uchar*>(file.data() + at);
        qint64 size = qFromBigEndian<quint32>(box);
        if (size == 1) {
            if (file.size() - at < 16)
                return true;
            size = qint64(qFromBigEndian<quint64>(box + 8) & 0x7FFFFFFFFFFFFFFFull);
        } else if (size == 0) {
            return false; // to the end of the file
        }
        if (size < 8)
            return false; // not a box: the library says what is wrong
        if (size > file.size() - at)
            return true;
        at += size;
    }
    return false;
}

Fault faultOf(const heif_error& error)
{
    switch (error.code) {
    case heif_error_Ok:
        return Fault::None;
    case heif_error_Memory_allocation_error:
        return Fault::TooLargeToRead;
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature:
        return Fault::Unsupported;
    default:
        break;
    }
    if (error.subcode == heif_suberror_End_of_data)
        return Fault::CutShort;
    if (error.subcode == heif_suberror_Security_limit_exceeded)
        return Fault::TooLargeToRead;
    return Fault::Damaged;
}

struct HeifContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HeifHandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct HeifOptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

// libheif turns the picture upright itself, as its rotation and mirroring
// say, and gives the upright size from the header.
Decoded readHeif(QByteArrayView file, const PictureRequest& request, qint64 mostPixels,
                 const std::function<void(PictureSize)>& sizeKnown)
{
    Decoded decoded;
    const std::unique_ptr<heif_context, HeifContextFree> context(heif_context_alloc());
    if (!context) {
        decoded.fault = Fault::TooLargeToRead;
        return decoded;
    }
    heif_context_set_maximum_image_size_limit(context.get(), kMostSide);
    heif_error error = heif_context_read_from_memory_without_copy(
        context.get(), file.data(), std::size_t(file.size()), nullptr);
    heif_image_handle* primary = nullptr;
    if (error.code == heif_error_Ok)
        error = heif_context_get_primary_image_handle(context.get(), &primary);
    const std::unique_ptr<heif_image_handle, HeifHandleRelease> handle(primary);
    if (error.code != heif_error_Ok) {
        // Limits on the file's own structure (counts of items and extents) are
        // met by damaged files; a large picture is told by its size, below.
        decoded.fault = error.subcode == heif_suberror_Security_limit_exceeded ? Fault::Damaged
                                                                               : faultOf(error);
        return decoded;
    }
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    decoded.naturalSize = {width, height};
    sizeKnown(decoded.naturalSize);
    if (qint64(width) * height > mostPixels) {
        decoded.fault = Fault::TooLargeToRead;
        return decoded;
    }

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, HeifOptionsFree> options(
        heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1;
    heif_image* decodedImage = nullptr;
    error = heif_decode_image(handle.get(), &decodedImage, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                              options.get());
    const std::unique_ptr<heif_image, HeifImageRelease> image(decodedImage);
    if (error.code != heif_error_Ok) {
        decoded.fault = faultOf(error);
        return decoded;
    }
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved,
                                                          &stride);
    if (pixels == nullptr ||
        heif_image_get_width(image.get(), heif_channel_interleaved) != width ||
        heif_image_get_height(image.get(), heif_channel_interleaved) != height ||
        heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    const QImage whole(pixels, width, height, stride,
                       alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    decoded.image = frameDecoded(whole, request);
    if (decoded.image.isNull())
        decoded.fault = Fault::TooLargeToRead;
    return decoded;
}

Fault faultOf(avifResult result)
{
    switch (result) {
    case AVIF_RESULT_OK:
        return Fault::None;
    case AVIF_RESULT_OUT_OF_MEMORY:
        return Fault::TooLargeToRead;
    case AVIF_RESULT_TRUNCATED_DATA:
        return Fault::CutShort;
    case AVIF_RESULT_NOT_IMPLEMENTED:
    case AVIF_RESULT_UNSUPPORTED_DEPTH:
    case AVIF_RESULT_NO_CODEC_AVAILABLE:
        return Fault::Unsupported;
    default:
        return Fault::Damaged;
    }
}

// The EXIF orientation that stands for an AVIF's rotation (anticlockwise, in
// quarter turns) followed by its mirroring (top to bottom, or left to right).
int orientationOf(const avifImage& image)
{
    // libavif 1.0 renamed the mirror's field after the standard; its meaning
    // stayed the same.
#if AVIF_VERSION_MAJOR >= 1
    const int mirrorAxis = image.imir.axis;
#else
    const int mirrorAxis = image.imir.mode;
#endif
    static constexpr int kOrientations[4][3] = {
        {1, 4, 2}, // no turn: not mirrored, mirrored top to bottom, left to right
        {8, 5, 7}, // a quarter turn
        {3, 2, 4}, // a half turn
        {6, 7, 5}, // three quarters
    };
    const int turns =
        (image.transformFlags & AVIF_TRANSFORM_IROT) != 0 ? image.irot.angle % 4 : 0;
    const int mirror = (image.transformFlags & AVIF_TRANSFORM_IMIR) != 0 ? 1 + (mirrorAxis & 1) : 0;
    return kOrientations[turns][mirror];
}

struct AvifDecoderDestroy {
    void operator()(avifDecoder* decoder) const { avifDecoderDestroy(decoder); }
};

// libavif leaves the rotation and mirroring to its caller: the part is taken
// from the picture as stored, then turned.
Decoded readAvif(QByteArrayView file, const PictureRequest& request, qint64 mostPixels,
                 const std::function<void(PictureSize)>& sizeKnown)
{
    Decoded decoded;
    const std::unique_ptr<avifDecoder, AvifDecoderDestroy> decoder(avifDecoderCreate());
    if (!decoder) {
        decoded.fault = Fault::TooLargeToRead;
        return decoded;
    }
    decoder->codecChoice = AVIF_CODEC_CHOICE_DAV1D;
    decoder->maxThreads = 2;
    decoder->ignoreExif = AVIF_TRUE;
    decoder->ignoreXMP = AVIF_TRUE;
    decoder->imageDimensionLimit = kMostSide;
    // libavif refuses a picture past its limit as it parses (it cannot be
    // raised past its default): the room is the lower bound.
    decoder->imageSizeLimit =
        uint32_t(std::clamp<qint64>(mostPixels, 1, AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
    avifResult result = avifDecoderSetIOMemory(
        decoder.get(), reinterpret_cast<const uint8_t*>(file.data()), std::size_t(file.size()));
    if (result == AVIF_RESULT_OK)
        result = avifDecoderParse(decoder.get());
    if (result != AVIF_RESULT_OK) {
        decoded.fault = faultOf(result);
        return decoded;
    }
    const avifImage& header = *decoder->image;
    if (header.width == 0 || header.height == 0) {
        decoded.fault = Fault::Damaged;
        return decoded;
    }
    const int orientation = orientationOf(header);
    decoded.naturalSize = uprightSize({header.width, header.height}, orientation);
    sizeKnown(decoded.naturalSize);
    if (qint64(header.width) * header.height > mostPixels) {
        decoded.fault = Fault::TooLargeToRead;
        return decoded;
    }

    result = avifDecoderNextImage(decoder.get());
    if (result != AVIF_RESULT_OK) {
        decoded.fault = faultOf(result);
        return decoded;
    }
    const avifImage& image = *decoder->image;
    const bool alpha = image.alphaPlane != nullptr;
    QImage whole(int(image.width), int(image.height),
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (whole.isNull()) {
        decoded.fault = Fault::TooLargeToRead;
        return decoded;
    }
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, &image);
    rgb.depth = 8;
    rgb.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AVIF_RGB_FORMAT_BGRA : AVIF_RGB_FORMAT_ARGB;
    rgb.alphaPremultiplied = AVIF_TRUE;
    rgb.pixels = whole.bits();
    rgb.rowBytes = uint32_t(whole.bytesPerLine());
    result = avifImageYUVToRGB(&image, &rgb);
    if (result != AVIF_RESULT_OK) {
        decoded.fault = faultOf(result);
        return decoded;
    }
    decoded.image = frameDecoded(whole, request, orientation);
    if (decoded.image.isNull())
        decoded.fault = Fault::TooLargeToRead;
    return decoded;
}

Decoded readAnyWebp(QByteArrayView file, const PictureRequest& request, qint64 mostPixels,
                    const std::function<void(PictureSize)>& sizeKnown)
{
    int width = 0;
    int height = 0;
    if (WebPGetInfo(reinterpret_cast<const uint8_t*>(file.data()), std::size_t(file.size()),
                    &width, &height) != 0 &&
        qint64(width) * height > mostPixels)
        return {{}, {width, height}, Fault::TooLargeToRead};
    QBuffer device;
    device.setData(file.data(), file.size());
    device.open(QIODevice::ReadOnly);
    Decoded decoded = readWebp(device, request, Bound::GuardedReader);
    if (decoded.naturalSize.width > 0)
        sizeKnown(decoded.naturalSize);
    return decoded;
}

} // namespace

void loadDecoders()
{
    heif_init(nullptr);
}

qint64 mostPixelsWithin(qint64 addressSpaceBytes)
{
    return std::max<qint64>(0, addressSpaceBytes - kProgramBytes) / kBytesPerPixel;
}

Decoded decodeGuarded(QByteArrayView file, const GuardedRequest& request,
                      const std::function<void(PictureSize)>& sizeKnown)
{
    const qint64 mostPixels = mostPixelsWithin(request.addressSpaceBytes);
    if (request.kind != GuardedKind::Webp && cutShort(file))
        return {{}, {}, Fault::CutShort};
    switch (request.kind) {
    case GuardedKind::Heif:
        return readHeif(file, request.picture, mostPixels, sizeKnown);
    case GuardedKind::Avif:
        return readAvif(file, request.picture, mostPixels, sizeKnown);
    case GuardedKind::Webp:
        break;
    }
    return readAnyWebp(file, request.picture, mostPixels, sizeKnown);
}

} // namespace tessarine::pictures
