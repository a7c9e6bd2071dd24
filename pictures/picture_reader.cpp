#include "pictures/picture_reader.h"

#include <QFile>
#include <QFileInfo>

#include "pictures/picture_formats.h"

namespace tessarine {

namespace {

using pictures::Fault;

// Files larger than this are no picture a player means to slide about, and
// walking one would keep the window waiting.
constexpr qint64 kMostFileBytes = 256LL * 1024 * 1024;

enum class Format { Bmp, Gif, Jpeg, Other };

// By content, as the name may say anything.
Format formatOf(QIODevice& device)
{
    const QByteArray start = device.peek(6);
    if (start.startsWith("BM"))
        return Format::Bmp;
    if (start == "GIF87a" || start == "GIF89a")
        return Format::Gif;
    if (start.startsWith("\xFF\xD8"))
        return Format::Jpeg;
    return Format::Other;
}

Picture refused(const QString& name, const QString& why, PictureSize natural = {})
{
    return {QImage(), natural,
            QStringLiteral("The file \"%1\" cannot be loaded:\r\n%2").arg(name, why)};
}

QString sizeInWords(PictureSize size)
{
    return QStringLiteral("%1 × %2 pixels").arg(size.width).arg(size.height);
}

QString why(Fault fault, PictureSize natural, Format format)
{
    const QString kind = format == Format::Bmp   ? QStringLiteral("BMP")
                         : format == Format::Gif ? QStringLiteral("GIF")
                                                 : QStringLiteral("JPEG");
    switch (fault) {
    case Fault::CutShort:
        return QStringLiteral("it is cut short.");
    case Fault::Unsupported:
        return QStringLiteral("it is a kind of %1 picture this game cannot read.").arg(kind);
    case Fault::TooLarge:
        return QStringLiteral("at %1 it is too large to load safely.").arg(sizeInWords(natural));
    case Fault::TooSlow:
        return QStringLiteral("at %1 it is too large to load quickly.").arg(sizeInWords(natural));
    case Fault::ProgressiveLarge:
        return QStringLiteral("at %1 this progressive JPEG is too large to load safely; saved as "
                              "a standard (baseline) JPEG it would load.")
            .arg(sizeInWords(natural));
    case Fault::TooManyScans:
        return QStringLiteral("it is a progressive JPEG in too many passes to load quickly; saved "
                              "as a standard (baseline) JPEG it would load.");
    case Fault::Unreadable:
        return QStringLiteral("it cannot be read to its end.");
    case Fault::Damaged:
    case Fault::None:
        break;
    }
    return QStringLiteral("it is a damaged picture.");
}

} // namespace

Picture readPicture(const QString& path, const PictureRequest& request)
{
    const QFileInfo info(path);
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    if (path.isEmpty() || !info.exists())
        return refused(name, QStringLiteral("it does not exist."));
    if (info.isDir())
        return refused(name, QStringLiteral("it is a folder, not a picture."));
    if (info.size() == 0)
        return refused(name, QStringLiteral("it is empty."));
    if (info.size() > kMostFileBytes)
        return refused(name, QStringLiteral("it is too large to be a picture for this game."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(name, QStringLiteral("it cannot be read (%1).").arg(file.errorString()));
    return readPicture(file, request, name);
}

Picture readPicture(QIODevice& device, const PictureRequest& request,
                    const QString& nameForMessages)
{
    Q_ASSERT(request.side >= 1 && request.side <= kMostRequestSide);
    const QString& name = nameForMessages;
    if (!device.isReadable() || device.isSequential())
        return refused(name, QStringLiteral("it cannot be read."));
    if (device.size() == 0)
        return refused(name, QStringLiteral("it is empty."));
    if (device.size() > kMostFileBytes)
        return refused(name, QStringLiteral("it is too large to be a picture for this game."));
    if (!device.seek(0))
        return refused(name, QStringLiteral("it cannot be read to its end."));

    const Format format = formatOf(device);
    pictures::Decoded decoded;
    switch (format) {
    case Format::Bmp:
        decoded = pictures::readBmp(device, request);
        break;
    case Format::Gif:
        decoded = pictures::readGif(device, request);
        break;
    case Format::Jpeg:
        decoded = pictures::readJpeg(device, request);
        break;
    case Format::Other:
        return refused(name, QStringLiteral("it is not a BMP, GIF or JPEG picture."));
    }
    if (decoded.fault != Fault::None)
        return refused(name, why(decoded.fault, decoded.naturalSize, format), decoded.naturalSize);
    return {std::move(decoded.image), decoded.naturalSize, QString()};
}

} // namespace tessarine
