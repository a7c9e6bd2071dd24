/*
 * Turns a request into ten command-line words and back, and checks the bytes that come back as the
 * answer. argumentsFor and parseArguments work by position and share the two name tables, so a
 * change to one must be matched in the other. mostAnswerBytes and parseAnswer both work from the
 * game's own request, so the helper never decides how large a picture is accepted. What is read is
 * refused whole if one part of it is wrong.
 */
#include "pictures/guarded_protocol.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "pictures/framing.h"

namespace tessarine::pictures {

namespace {

constexpr std::array<std::pair<GuardedKind, const char*>, 3> kKinds = {{
    {GuardedKind::Heif, "heif"},
    {GuardedKind::Avif, "avif"},
    {GuardedKind::Webp, "webp"},
}};

constexpr std::array<std::pair<Framing, const char*>, 4> kFramings = {{
    {Framing::TopLeft, "top-left"},
    {Framing::CentredSquare, "centred-square"},
    {Framing::Part, "part"},
    {Framing::Whole, "whole"},
}};

// Matches the whole word and its case: "heif" is found, "Heif" is not.
template <typename T, std::size_t N>
std::optional<T> named(const std::array<std::pair<T, const char*>, N>& names, const QString& word)
{
    for (const auto& [value, name] : names) {
        if (word == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

// A value without a row in its table gives an empty word, which named() finds nowhere, so
// parseArguments refuses it. A new kind or framing therefore needs its row.
template <typename T, std::size_t N>
QString nameOf(const std::array<std::pair<T, const char*>, N>& names, T value)
{
    for (const auto& [each, name] : names) {
        if (each == value)
            return QString::fromLatin1(name);
    }
    return QString();
}

// Plain decimal digits, within [least, most].
std::optional<qint64> number(const QString& word, qint64 least, qint64 most)
{
    // A sign is not a digit, so negative numbers stop here. 19 digits is the length of the largest
    // qint64, 9223372036854775807.
    if (word.isEmpty() || word.size() > 19 ||
        !std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = word.toLongLong(&ok);
    // 19 digits can still overflow: 9999999999999999999 passes the length test and is caught by
    // ok.
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

// Low enough that a part's offset plus its side, at most 2^41, stays far inside a qint64. It also
// caps the address space asked for.
constexpr qint64 kMostCoordinate = qint64(1) << 40;

// The faults a helper may report; any other is damage.
bool reportable(std::uint32_t fault)
{
    switch (Fault(fault)) {
    case Fault::None:
    case Fault::CutShort:
    case Fault::Damaged:
    case Fault::Unsupported:
    case Fault::TooLargeToRead:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList argumentsFor(const GuardedRequest& request)
{
    const PictureRequest& picture = request.picture;
    // The order here is the order parseArguments indexes. A box with negative sides, as a default
    // QSize has, is sent as 0 by 0, since number() takes no sign.
    return {nameOf(kKinds, request.kind),
            nameOf(kFramings, picture.framing),
            QString::number(picture.side),
            QString::number(picture.part.x),
            QString::number(picture.part.y),
            QString::number(picture.part.side),
            QString::number(std::max(0, picture.box.width())),
            QString::number(std::max(0, picture.box.height())),
            QString::number(request.addressSpaceBytes),
            QString::number(request.cpuSeconds)};
}

std::optional<GuardedRequest> parseArguments(const QStringList& arguments)
{
    if (arguments.size() != 10)
        return std::nullopt;
    GuardedRequest request;
    const std::optional<GuardedKind> kind = named(kKinds, arguments[0]);
    const std::optional<Framing> framing = named(kFramings, arguments[1]);
    const std::optional<qint64> side = number(arguments[2], 1, kMostRequestSide);
    const std::optional<qint64> x = number(arguments[3], 0, kMostCoordinate);
    const std::optional<qint64> y = number(arguments[4], 0, kMostCoordinate);
    const std::optional<qint64> partSide = number(arguments[5], 1, kMostCoordinate);
    const std::optional<qint64> boxWidth = number(arguments[6], 0, kMostRequestSide);
    const std::optional<qint64> boxHeight = number(arguments[7], 0, kMostRequestSide);
    const std::optional<qint64> room = number(arguments[8], 1, kMostCoordinate);
    const std::optional<qint64> seconds = number(arguments[9], 1, 3600);
    if (!kind || !framing || !side || !x || !y || !partSide || !boxWidth || !boxHeight || !room ||
        !seconds)
        return std::nullopt;
    // Only Whole needs a box with both sides; the other framings may carry zeros.
    if (*framing == Framing::Whole && (*boxWidth == 0 || *boxHeight == 0))
        return std::nullopt;
    request.kind = *kind;
    request.picture.framing = *framing;
    request.picture.side = int(*side);
    request.picture.part = {*x, *y, *partSide};
    request.picture.box = QSize(int(*boxWidth), int(*boxHeight));
    request.addressSpaceBytes = *room;
    request.cpuSeconds = int(*seconds);
    return request;
}

qint64 mostAnswerBytes(const PictureRequest& request)
{
    const QSize most = mostShownSize(request);
    // The records take 12 and 20 bytes, so a 256 × 256 picture makes 32 + 262144 = 262176.
    // Widening the width first keeps the product in 64 bits.
    return qint64(sizeof(SizeRecord)) + qint64(sizeof(ResultRecord)) +
           qint64(most.width()) * most.height() * 4;
}

Decoded parseAnswer(const QByteArray& answer, const PictureRequest& request)
{
    Decoded decoded;
    // Set first, so that each early return below reports damage unless a fault has been accepted.
    decoded.fault = Fault::Damaged;
    qsizetype at = 0;
    SizeRecord size;
    // The size record is optional: a helper that fails before knowing the size sends only the
    // result, which is then looked for at offset 0.
    if (answer.size() >= qsizetype(sizeof size) &&
        answer.startsWith(QByteArrayView(size.tag, sizeof size.tag))) {
        std::memcpy(&size, answer.constData(), sizeof size);
        if (size.width == 0 || size.height == 0)
            return decoded;
        // Kept even when a later check fails, so a refused picture can still tell its size.
        decoded.naturalSize = {size.width, size.height};
        at = sizeof size;
    }
    ResultRecord result;
    // The length is tested first because sliced() must stay within the answer.
    if (answer.size() - at < qsizetype(sizeof result) ||
        QByteArrayView(answer).sliced(at, sizeof result.tag) !=
            QByteArrayView(result.tag, sizeof result.tag))
        return decoded;
    std::memcpy(&result, answer.constData() + at, sizeof result);
    at += sizeof result;
    if (!reportable(result.fault))
        return decoded;
    if (Fault(result.fault) != Fault::None) {
        // A fault comes with zero dimensions and nothing after it; otherwise it counts as damage.
        if (at == answer.size() && result.width == 0 && result.height == 0 && result.alpha == 0)
            decoded.fault = Fault(result.fault);
        return decoded;
    }
    // A picture: of the size this request makes of its natural size, and no
    // more bytes than its pixels.
    if (decoded.naturalSize.width == 0 || result.alpha > 1)
        return decoded;
    const Region region = regionFor(decoded.naturalSize, request);
    if (qint64(result.width) != region.shownWidth || qint64(result.height) != region.shownHeight)
        return decoded;
    const qint64 pixelBytes = qint64(result.width) * result.height * 4;
    // The exact length keeps the row copies below within the answer: 100 × 50 pixels need 20000
    // bytes, no more and no fewer.
    if (answer.size() - at != pixelBytes)
        return decoded;
    QImage image(int(result.width), int(result.height),
                 result.alpha != 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return decoded;
    const char* pixels = answer.constData() + at;
    const qsizetype rowBytes = qsizetype(result.width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Rows arrive packed, without padding: at 100 pixels wide, row 3 starts at byte 1200.
        std::memcpy(row, pixels + y * rowBytes, std::size_t(rowBytes));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            if (result.alpha == 0) {
                // RGB32 expects a top byte of 0xFF, so 0x00123456 becomes 0xFF123456 whatever was
                // sent.
                row[x] = pixel | 0xFF000000u;
            } else {
                // For example, alpha 0x80 with red 0x90 refuses the whole picture.
                const int alpha = qAlpha(pixel);
                // Premultiplied: no colour exceeds its alpha.
                if (qRed(pixel) > alpha || qGreen(pixel) > alpha || qBlue(pixel) > alpha)
                    return decoded;
            }
        }
    }
    // Handed over only after every pixel has passed, so a refusal part way returns no half-checked
    // image.
    decoded.image = std::move(image);
    decoded.fault = Fault::None;
    return decoded;
}

} // namespace tessarine::pictures
