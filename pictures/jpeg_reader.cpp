// JPEGs, decoded with libjpeg straight from the device: at natural scale only
// down to the rows needed, or at a reduced scale for a shrunk square, so that
// a large photo never exists in memory at full size. Every allocation of
// libjpeg is counted against the bound, and the work of a file in many scans
// is counted too.
#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "pictures/device_reader.h"
#include "pictures/exif.h"
#include "pictures/framing.h"
#include "pictures/picture_formats.h"

namespace tessarine::pictures {

namespace {

// A real progressive JPEG has about ten scans.
constexpr int kMostScans = 48;
// The work of decoding, in units of about 5 ns of libjpeg's time here: a
// byte of the file read is one, a block decoded is four, once for each scan
// it is in. At most about 0.8 s, whatever kind of data it is.
constexpr qint64 kBlockUnits = 4;
constexpr qint64 kMostWork = 160LL * 1000 * 1000;
constexpr std::size_t kSourceBufferBytes = 64 * 1024;
constexpr int kCoefficientBytes = sizeof(JBLOCK); // a block's worth, per block

// Everything the decoder's callbacks and the decoding share. It lives on the
// heap, and nothing with a destructor lives on the stack of the function that
// may be jumped back to.
struct Session {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    QIODevice* device = nullptr;
    std::stop_token stop;
    JOCTET buffer[kSourceBufferBytes]{};

    Fault fault = Fault::None;
    int warnings = 0;
    int scansCounted = 0;
    qint64 work = 0;
    std::size_t allocated = 0;
    std::size_t allocationLimit = 0;
    decltype(jpeg_memory_mgr::alloc_small) allocSmall = nullptr;
    decltype(jpeg_memory_mgr::alloc_large) allocLarge = nullptr;
    decltype(jpeg_memory_mgr::alloc_sarray) allocSarray = nullptr;
    decltype(jpeg_memory_mgr::alloc_barray) allocBarray = nullptr;
    decltype(jpeg_memory_mgr::request_virt_sarray) requestVirtSarray = nullptr;
    decltype(jpeg_memory_mgr::request_virt_barray) requestVirtBarray = nullptr;

    PictureSize natural; // as stored
    int orientation = 1;
    std::vector<JSAMPLE> row;
    std::vector<QRgb> converted;
    QImage image;
    std::optional<Shrinker> shrinker;
};

Session& sessionOf(j_common_ptr info)
{
    return *static_cast<Session*>(info->client_data);
}

[[noreturn]] void fail(Session& session, Fault fault)
{
    if (session.fault == Fault::None)
        session.fault = fault;
    std::longjmp(session.jump, 1);
}

Fault faultOf(int code)
{
    switch (code) {
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE:
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return Fault::TooLarge;
    case JERR_ARITH_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_CCIR601_NOTIMPL:
    case JERR_SOF_UNSUPPORTED:
        return Fault::Unsupported;
    default:
        return Fault::Damaged;
    }
}

void onError(j_common_ptr info)
{
    fail(sessionOf(info), faultOf(info->err->msg_code));
}

// A warning is libjpeg's word for corrupt or missing data, which would
// otherwise be shown as grey: all but a few that touch no pixel refuse the
// picture at once.
void onMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // a trace
    Session& session = sessionOf(info);
    ++session.warnings;
    const jpeg_error_mgr& errors = *info->err;
    switch (errors.msg_code) {
    case JWRN_JFIF_MAJOR:
    case JWRN_ADOBE_XFORM:
    case JWRN_BOGUS_ICC:
        return;
    case JWRN_EXTRANEOUS_DATA:
        if (errors.msg_parm.i[1] == JPEG_EOI)
            return; // padding after the last scan
        break;
    default:
        break;
    }
    fail(session, Fault::Damaged);
}

void chargeWork(Session& session, qint64 units);

// The source: the device, read a buffer at a time.
void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info)
{
    Session& session = sessionOf(reinterpret_cast<j_common_ptr>(info));
    const qint64 got =
        session.device->read(reinterpret_cast<char*>(session.buffer), sizeof session.buffer);
    if (got < 0)
        fail(session, Fault::Unreadable);
    chargeWork(session, got);
    session.source.next_input_byte = session.buffer;
    session.source.bytes_in_buffer = std::size_t(got);
    if (got == 0) {
        // As libjpeg's own sources do: an end marker, and a warning.
        session.buffer[0] = 0xFF;
        session.buffer[1] = JPEG_EOI;
        session.source.bytes_in_buffer = 2;
        WARNMS(info, JWRN_JPEG_EOF);
    }
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    Session& session = sessionOf(reinterpret_cast<j_common_ptr>(info));
    jpeg_source_mgr& source = session.source;
    if (count <= 0)
        return;
    if (std::size_t(count) <= source.bytes_in_buffer) {
        source.next_input_byte += count;
        source.bytes_in_buffer -= std::size_t(count);
        return;
    }
    const qint64 beyond = count - qint64(source.bytes_in_buffer);
    source.bytes_in_buffer = 0;
    QIODevice& device = *session.device;
    if (!device.seek(std::min(device.size(), device.pos() + beyond)))
        fail(session, Fault::Unreadable);
}

void termSource(j_decompress_ptr) {}

// The memory manager's methods, counting what they hand out; the large
// buffers of the whole image are counted when they are requested, before
// they exist.
void charge(j_common_ptr info, std::size_t bytes)
{
    Session& session = sessionOf(info);
    session.allocated += bytes;
    if (bytes > session.allocationLimit || session.allocated > session.allocationLimit)
        fail(session, Fault::TooLarge);
}

void* countedSmall(j_common_ptr info, int pool, std::size_t bytes)
{
    charge(info, bytes);
    return sessionOf(info).allocSmall(info, pool, bytes);
}

void* countedLarge(j_common_ptr info, int pool, std::size_t bytes)
{
    charge(info, bytes);
    return sessionOf(info).allocLarge(info, pool, bytes);
}

JSAMPARRAY countedSarray(j_common_ptr info, int pool, JDIMENSION samplesPerRow, JDIMENSION rows)
{
    charge(info, std::size_t(samplesPerRow) * rows * sizeof(JSAMPLE));
    return sessionOf(info).allocSarray(info, pool, samplesPerRow, rows);
}

JBLOCKARRAY countedBarray(j_common_ptr info, int pool, JDIMENSION blocksPerRow, JDIMENSION rows)
{
    charge(info, std::size_t(blocksPerRow) * rows * sizeof(JBLOCK));
    return sessionOf(info).allocBarray(info, pool, blocksPerRow, rows);
}

jvirt_sarray_ptr countedVirtSarray(j_common_ptr info, int pool, boolean preZero,
                                   JDIMENSION samplesPerRow, JDIMENSION rows, JDIMENSION access)
{
    charge(info, std::size_t(samplesPerRow) * rows * sizeof(JSAMPLE));
    return sessionOf(info).requestVirtSarray(info, pool, preZero, samplesPerRow, rows, access);
}

jvirt_barray_ptr countedVirtBarray(j_common_ptr info, int pool, boolean preZero,
                                   JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION access)
{
    charge(info, std::size_t(blocksPerRow) * rows * sizeof(JBLOCK));
    return sessionOf(info).requestVirtBarray(info, pool, preZero, blocksPerRow, rows, access);
}

void countAllocations(Session& session)
{
    jpeg_memory_mgr& memory = *session.info.mem;
    session.allocSmall = memory.alloc_small;
    session.allocLarge = memory.alloc_large;
    session.allocSarray = memory.alloc_sarray;
    session.allocBarray = memory.alloc_barray;
    session.requestVirtSarray = memory.request_virt_sarray;
    session.requestVirtBarray = memory.request_virt_barray;
    memory.alloc_small = countedSmall;
    memory.alloc_large = countedLarge;
    memory.alloc_sarray = countedSarray;
    memory.alloc_barray = countedBarray;
    memory.request_virt_sarray = countedVirtSarray;
    memory.request_virt_barray = countedVirtBarray;
    // libjpeg's own limit too: with no backing store, it refuses rather than
    // exceed it.
    memory.max_memory_to_use = long(session.allocationLimit);
}

qint64 blocksIn(const jpeg_component_info& component)
{
    return qint64(component.width_in_blocks) * component.height_in_blocks;
}

void chargeWork(Session& session, qint64 units)
{
    session.work += units;
    if (session.work > kMostWork)
        fail(session, Fault::TooSlow);
}

// A new scan is counted before its data is read.
void countScan(Session& session)
{
    session.scansCounted = session.info.input_scan_number;
    if (session.scansCounted > kMostScans)
        fail(session, Fault::TooManyScans);
    qint64 blocks = 0;
    for (int i = 0; i < session.info.comps_in_scan; ++i)
        blocks += blocksIn(*session.info.cur_comp_info[i]);
    chargeWork(session, blocks * kBlockUnits);
}

void onProgress(j_common_ptr info)
{
    Session& session = sessionOf(info);
    if (session.stop.stop_requested())
        fail(session, Fault::Abandoned);
    if (session.info.input_scan_number != session.scansCounted)
        countScan(session);
}

bool isMultiScan(const jpeg_decompress_struct& info)
{
    return info.progressive_mode || info.comps_in_scan < info.num_components;
}

// What a file in many scans holds for the whole image, whatever is shown.
qint64 coefficientBytes(const jpeg_decompress_struct& info)
{
    qint64 bytes = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& component = info.comp_info[i];
        const auto roundUp = [](qint64 value, qint64 unit) {
            return (value + unit - 1) / unit * unit;
        };
        bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
                 roundUp(component.height_in_blocks, component.v_samp_factor) * kCoefficientBytes;
    }
    return bytes;
}

// The smallest of libjpeg's scales, in eighths, that leaves the part at least
// the size it is shown at.
int eighthsFor(const Region& part)
{
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (part.width * eighths / 8 >= part.shownWidth &&
            part.height * eighths / 8 >= part.shownHeight)
            return eighths;
    }
    return 8;
}

void toRgb(Session& session, const JSAMPLE* samples, int count)
{
    QRgb* out = session.converted.data();
    if (session.info.out_color_space == JCS_CMYK) {
        // Inverted, as Adobe writes it.
        for (int i = 0; i < count; ++i, samples += 4) {
            const int k = samples[3];
            out[i] = qRgb(samples[0] * k / 255, samples[1] * k / 255, samples[2] * k / 255);
        }
        return;
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(samples);
    std::copy(pixels, pixels + count, out);
}

// Decodes into the session; false when it failed, with the fault set there.
// Nothing in here has a destructor.
bool decode(Session& session, const PictureRequest& request)
{
    jpeg_decompress_struct& info = session.info;
    if (setjmp(session.jump) != 0)
        return false;

    jpeg_create_decompress(&info);
    countAllocations(session);
    info.src = &session.source;
    info.progress = &session.progress;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        fail(session, Fault::Damaged);
    session.natural = {info.image_width, info.image_height};

    if (isMultiScan(info)) {
        if (coefficientBytes(info) > qint64(session.allocationLimit))
            fail(session, info.progressive_mode ? Fault::ProgressiveLarge : Fault::TooLarge);
        countScan(session);
    }

    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        info.out_color_space = JCS_CMYK;
    } else {
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    }
    // The part asked for is of the upright picture; the part decoded, of the
    // picture as stored.
    const int orientation = session.orientation;
    const PictureSize upright = uprightSize(session.natural, orientation);
    const Region part =
        storedRegion(regionFor(upright, request), session.natural, orientation);
    const int eighths = part.scaled() ? eighthsFor(part) : 8;
    info.scale_num = JDIMENSION(eighths);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);

    // The part to read, in the pixels libjpeg puts out.
    const auto x = JDIMENSION(part.x * eighths / 8);
    const auto y = JDIMENSION(part.y * eighths / 8);
    const JDIMENSION width =
        std::min(info.output_width - x, JDIMENSION(std::max<qint64>(1, part.width * eighths / 8)));
    const JDIMENSION rows = std::min(info.output_height - y,
                                     JDIMENSION(std::max<qint64>(1, part.height * eighths / 8)));
    if (!isMultiScan(info)) {
        // One scan, entropy-decoded down to the last row wanted.
        qint64 blocks = 0;
        for (int i = 0; i < info.num_components; ++i)
            blocks += blocksIn(info.comp_info[i]);
        chargeWork(session, kBlockUnits * (blocks * (y + rows) / info.output_height + 1));
        session.scansCounted = info.input_scan_number;
    }

    jpeg_start_decompress(&info);
    JDIMENSION cropX = x;
    JDIMENSION cropWidth = width;
    jpeg_crop_scanline(&info, &cropX, &cropWidth);
    if (y > 0 && jpeg_skip_scanlines(&info, y) != y)
        fail(session, Fault::Damaged);
    session.row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    session.converted.resize(info.output_width);
    const int skip = int(x - cropX);
    if (QSize(int(width), int(rows)) == part.shownSize())
        session.image = QImage(int(width), int(rows), QImage::Format_RGB32);
    else
        session.shrinker.emplace(QSize(int(width), int(rows)), part.shownSize());
    for (JDIMENSION line = 0; line < rows; ++line) {
        if (session.stop.stop_requested())
            fail(session, Fault::Abandoned);
        JSAMPROW samples = session.row.data();
        if (jpeg_read_scanlines(&info, &samples, 1) != 1)
            fail(session, Fault::Damaged);
        toRgb(session, samples, int(info.output_width));
        const QRgb* wanted = session.converted.data() + skip;
        if (session.shrinker) {
            session.shrinker->addRow(wanted);
        } else {
            std::copy(wanted, wanted + width,
                      reinterpret_cast<QRgb*>(session.image.scanLine(int(line))));
        }
    }
    return true;
}

// A JPEG's image data, after the first start-of-scan found by walking the
// marker segments, runs on to an end-of-image marker; a thumbnail inside a
// header segment is skipped with its segment. The orientation of the first
// EXIF block met on the way is kept.
Fault checkEnd(DeviceReader& reader, int& orientation)
{
    bool exifSeen = false;
    qint64 at = 2; // past start-of-image
    while (at + 4 <= reader.size()) {
        const std::optional<quint8> prefix = reader.byteAt(at);
        const std::optional<quint8> marker = reader.byteAt(at + 1);
        if (!prefix || !marker)
            return Fault::CutShort;
        if (*prefix != 0xFF)
            return Fault::Damaged;
        if (*marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const std::optional<quint16> length = reader.bigEndianAt<quint16>(at + 2);
        if (!length)
            return Fault::CutShort;
        const qint64 segmentEnd = at + 2 + *length;
        if (*marker == 0xE1 && !exifSeen && *length >= 2) {
            const std::optional<QByteArray> payload = reader.bytesAt(at + 4, *length - 2);
            if (!payload)
                return Fault::CutShort;
            if (payload->startsWith("Exif")) {
                exifSeen = true;
                orientation = exifOrientation(*payload);
            }
        }
        if (*marker == 0xDA) // start of scan
            return reader.lastIndexOf('\xFF', '\xD9', segmentEnd) >= 0 ? Fault::None
                                                                       : Fault::CutShort;
        at = segmentEnd;
    }
    return Fault::CutShort;
}

} // namespace

Decoded readJpeg(QIODevice& device, const PictureRequest& request)
{
    Decoded decoded;
    int orientation = 1;
    {
        DeviceReader reader(device);
        const Fault end = checkEnd(reader, orientation);
        if (end != Fault::None) {
            decoded.fault = reader.failed() ? Fault::Unreadable : end;
            return decoded;
        }
    }

    // Our own part comes out of the same bound: the image shown, or the
    // shrinker, and a row or two.
    const qint64 ownBytes = Shrinker::mostBytesFor(mostShownSize(request)) + qint64(JPEG_MAX_DIMENSION) * 4 * 2;
    auto session = std::make_unique<Session>();
    session->device = &device;
    session->stop = request.stop;
    session->orientation = orientation;
    session->allocationLimit =
        std::size_t(kMostLoadingBytes - kSlackBytes - ownBytes - qint64(sizeof(Session)));
    session->info.client_data = session.get();
    session->info.err = jpeg_std_error(&session->errors);
    session->errors.error_exit = onError;
    session->errors.emit_message = onMessage;
    session->source.init_source = initSource;
    session->source.fill_input_buffer = fillInput;
    session->source.skip_input_data = skipInput;
    session->source.resync_to_restart = jpeg_resync_to_restart;
    session->source.term_source = termSource;
    session->progress.progress_monitor = onProgress;
    if (!device.seek(0)) {
        decoded.fault = Fault::Unreadable;
        return decoded;
    }

    const bool made = decode(*session, request);
    // Known from the frame header on, also when libjpeg refused what it says.
    decoded.naturalSize =
        uprightSize({session->info.image_width, session->info.image_height}, orientation);
    jpeg_destroy_decompress(&session->info);
    if (!made) {
        decoded.fault = session->fault == Fault::None ? Fault::Damaged : session->fault;
        return decoded;
    }
    decoded.image = turnedUpright(
        session->shrinker ? session->shrinker->finish() : std::move(session->image), orientation);
    return decoded;
}

} // namespace tessarine::pictures
