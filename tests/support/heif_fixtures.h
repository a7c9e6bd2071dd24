// HEIC and AVIF files written by libheif's own encoders (x265 and aom), and
// AVIF files written by libavif with the rotation and mirroring asked for, in
// memory, for the tests and benchmarks that read them.
#pragma once

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <avif/avif.h>
#include <libheif/heif.h>

#include <cstring>

namespace tessarine::testing {

enum class HeifCodec { Hevc, Av1 };

struct HeifOptions {
    HeifCodec codec = HeifCodec::Hevc;
    // The EXIF orientation the file asks for, as libheif writes it: rotation
    // and mirroring boxes, the picture stored as given.
    int orientation = 1;
    int quality = 90;
};

// The picture as stored; its alpha is kept when it has any.
inline QByteArray heifFile(const QImage& picture, HeifOptions options = {})
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage rgb = picture.convertToFormat(alpha ? QImage::Format_RGBA8888
                                                     : QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_image* image = nullptr;
    heif_error error =
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          &image);
    if (error.code == heif_error_Ok)
        error = heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(),
                                     8);
    if (error.code == heif_error_Ok) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        const std::size_t rowBytes = std::size_t(rgb.width()) * (alpha ? 4 : 3);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + std::ptrdiff_t(y) * stride, rgb.constScanLine(y), rowBytes);
    }
    heif_encoder* encoder = nullptr;
    if (error.code == heif_error_Ok)
        error = heif_context_get_encoder_for_format(
            context,
            options.codec == HeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1,
            &encoder);
    if (error.code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, options.quality);
        // aom's fastest: a test picture is small and flat.
        if (options.codec == HeifCodec::Av1)
            heif_encoder_set_parameter_integer(encoder, "speed", 9);
        heif_encoding_options* encoding = heif_encoding_options_alloc();
        encoding->image_orientation = heif_orientation(options.orientation);
        error = heif_context_encode_image(context, image, encoder, encoding, nullptr);
        heif_encoding_options_free(encoding);
        heif_encoder_release(encoder);
    }
    QByteArray bytes;
    if (error.code == heif_error_Ok) {
        heif_writer writer{};
        writer.writer_api_version = 1;
        writer.write = [](heif_context*, const void* data, size_t size, void* out) {
            static_cast<QByteArray*>(out)->append(static_cast<const char*>(data),
                                                  qsizetype(size));
            return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
        };
        error = heif_context_write(context, &writer, &bytes);
    }
    if (error.code != heif_error_Ok)
        ADD_FAILURE() << "libheif could not write the picture: " << error.message;
    heif_image_release(image);
    heif_context_free(context);
    return bytes;
}

// An AVIF of the picture as stored, which asks to be turned anticlockwise by
// quarterTurns and then mirrored: 0 top to bottom, 1 left to right, -1 not.
inline QByteArray avifFile(const QImage& picture, int quarterTurns = 0, int mirror = -1)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    avifImage* image =
        avifImageCreate(uint32_t(rgba.width()), uint32_t(rgba.height()), 8, AVIF_PIXEL_FORMAT_YUV444);
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.pixels = const_cast<uint8_t*>(rgba.constBits());
    rgb.rowBytes = uint32_t(rgba.bytesPerLine());
    avifResult result = avifImageRGBToYUV(image, &rgb);
    if (quarterTurns != 0) {
        image->transformFlags |= AVIF_TRANSFORM_IROT;
        image->irot.angle = uint8_t(quarterTurns);
    }
    if (mirror >= 0) {
        image->transformFlags |= AVIF_TRANSFORM_IMIR;
#if AVIF_VERSION_MAJOR >= 1
        image->imir.axis = uint8_t(mirror);
#else
        image->imir.mode = uint8_t(mirror);
#endif
    }
    avifEncoder* encoder = avifEncoderCreate();
    encoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
    encoder->speed = 10;
    encoder->minQuantizer = encoder->maxQuantizer = 10;
    avifRWData output = AVIF_DATA_EMPTY;
    if (result == AVIF_RESULT_OK)
        result = avifEncoderWrite(encoder, image, &output);
    QByteArray bytes;
    if (result == AVIF_RESULT_OK)
        bytes = QByteArray(reinterpret_cast<const char*>(output.data), qsizetype(output.size));
    else
        ADD_FAILURE() << "libavif could not write the picture: " << avifResultToString(result);
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    avifImageDestroy(image);
    return bytes;
}

} // namespace tessarine::testing
