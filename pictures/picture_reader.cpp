#include "pictures/picture_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "pictures/guarded_launch.h"
#include "pictures/picture_formats.h"

namespace tessarine {

namespace {

using pictures::Fault;

// Files larger than this are no picture a player means to slide about, and
// walking one would keep the window waiting.
constexpr qint64 kMostFileBytes = 256LL * 1024 * 1024;

enum class Format { Bmp, Gif, Jpeg, Png, Webp, Heif, Avif, Other };

// An ISO base media file (HEIF's container, and AVIF's) says what it holds in
// the brands of its first box.
Format isoFormatOf(const QByteArray& start)
{
    if (start.size() < 16 || start.mid(4, 4) != "ftyp")
        return Format::Other;
    const qint64 boxBytes = qFromBigEndian<quint32>(start.constData());
    QList<QByteArray> brands{start.mid(8, 4)};
    for (qint64 at = 16; at + 4 <= std::min<qint64>(boxBytes, start.size()); at += 4)
        brands << start.mid(at, 4);
    const auto holds = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (brands.contains(QByteArray(name)))
                return true;
        }
        return false;
    };
    const QByteArray& major = brands.first();
    if (major == "avif" || major == "avis")
        return Format::Avif;
    if (holds({"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs"}))
        return Format::Heif;
    if (holds({"avif", "avis"}))
        return Format::Avif;
    if (holds({"mif1", "msf1"}))
        return Format::Heif;
    return Format::Other;
}

// By content, as the name may say anything.
Format formatOf(QIODevice& device)
{
    const QByteArray start = device.peek(64);
    if (start.startsWith("BM"))
        return Format::Bmp;
    if (start.startsWith("GIF87a") || start.startsWith("GIF89a"))
        return Format::Gif;
    if (start.startsWith("\xFF\xD8"))
        return Format::Jpeg;
    if (start.startsWith("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (start.startsWith("RIFF") && start.mid(8, 4) == "WEBP")
        return Format::Webp;
    return isoFormatOf(start);
}

QString kindOf(Format format)
{
    switch (format) {
    case Format::Bmp:
        return QStringLiteral("BMP");
    case Format::Gif:
        return QStringLiteral("GIF");
    case Format::Jpeg:
        return QStringLiteral("JPEG");
    case Format::Png:
        return QStringLiteral("PNG");
    case Format::Webp:
        return QStringLiteral("WebP");
    case Format::Heif:
        return QStringLiteral("HEIF");
    case Format::Avif:
        return QStringLiteral("AVIF");
    case Format::Other:
        break;
    }
    return QString();
}

// The player reads these: they go through Qt's translation, where the
// translation tools find them as PictureReader's.
struct Said {
    Q_DECLARE_TR_FUNCTIONS(PictureReader)
};

// A picture with no name is a pasted one.
Picture refused(const QString& name, const QString& why, PictureSize natural = {})
{
    if (name.isEmpty())
        //: A message box's text when a paste fails. %1, on a line of its own,
        //: is one of the reasons below, each a sentence about the picture.
        return {QImage(), natural, Said::tr("The pasted picture cannot be loaded:\r\n%1").arg(why)};
    //: A message box's text. %1 is the file's name; %2, on a line of its
    //: own, is one of the reasons below, each a sentence about the file.
    return {QImage(), natural, Said::tr("The file \"%1\" cannot be loaded:\r\n%2").arg(name, why)};
}

QString sizeInWords(PictureSize size)
{
    //: A picture's width by its height, as %1 in the reasons below.
    return Said::tr("%1 × %2 pixels").arg(size.width).arg(size.height);
}

QString why(Fault fault, PictureSize natural, Format format)
{
    switch (fault) {
    case Fault::CutShort:
        return Said::tr("it is cut short.");
    case Fault::Unsupported:
        return Said::tr("it is a kind of %1 picture this game cannot read.").arg(kindOf(format));
    case Fault::TooLarge:
        return Said::tr("at %1 it is too large to load safely.").arg(sizeInWords(natural));
    case Fault::TooSlow:
        return Said::tr("at %1 it is too large to load quickly.").arg(sizeInWords(natural));
    case Fault::ProgressiveLarge:
        return Said::tr("at %1 this progressive JPEG is too large to load safely; saved as "
                        "a standard (baseline) JPEG it would load.")
            .arg(sizeInWords(natural));
    case Fault::TooManyScans:
        return Said::tr("it is a progressive JPEG in too many passes to load quickly; saved "
                        "as a standard (baseline) JPEG it would load.");
    case Fault::Unreadable:
        return Said::tr("it cannot be read to its end.");
    case Fault::Abandoned:
        return Said::tr("its reading was abandoned.");
    case Fault::TooLargeToRead:
        if (natural.width > 0)
            return Said::tr("at %1 it is too large to read.").arg(sizeInWords(natural));
        return Said::tr("it is too large to read.");
    case Fault::TooLongToRead:
        return Said::tr("it took too long to read.");
    case Fault::ReaderMissing:
        return Said::tr("the game's own reader of %1 pictures is missing.").arg(kindOf(format));
    case Fault::Guarded:
    case Fault::Damaged:
    case Fault::None:
        break;
    }
    return Said::tr("it is a damaged picture.");
}

} // namespace

Picture readPicture(const QString& path, const PictureRequest& request)
{
    return readPictureAt(QFile::encodeName(path), request);
}

Picture readPictureAt(const QByteArray& nativePath, const PictureRequest& request)
{
    const QString path = QFile::decodeName(nativePath);
    const QFileInfo info(path);
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    if (nativePath.isEmpty())
        return refused(name, Said::tr("it does not exist."));
#ifdef Q_OS_UNIX
    // The kind of file is known before it is opened: opening a pipe would
    // wait for a writer, and a device would read forever.
    const QByteArray& local = nativePath;
    struct stat status {};
    if (::stat(local.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return refused(name, Said::tr("it does not exist."));
        return refused(
            name,
            Said::tr("it cannot be read (%1).").arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISDIR(status.st_mode))
        return refused(name, Said::tr("it is a folder, not a picture."));
    if (!S_ISREG(status.st_mode))
        return refused(name, Said::tr("it is not a picture file."));
    if (status.st_size == 0)
        return refused(name, Said::tr("it is empty."));
    if (status.st_size > kMostFileBytes)
        return refused(name, Said::tr("it is too large to be a picture for this game."));

    // Opened without waiting, and checked again, in case another file took
    // its name in between.
    const int descriptor = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refused(
            name,
            Said::tr("it cannot be read (%1).").arg(QString::fromLocal8Bit(std::strerror(errno))));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refused(name, Said::tr("it cannot be read (%1).").arg(file.errorString()));
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return refused(name, Said::tr("it is not a picture file."));
#else
    if (!info.exists())
        return refused(name, Said::tr("it does not exist."));
    if (info.isDir())
        return refused(name, Said::tr("it is a folder, not a picture."));
    if (!info.isFile())
        return refused(name, Said::tr("it is not a picture file."));
    if (info.size() == 0)
        return refused(name, Said::tr("it is empty."));
    if (info.size() > kMostFileBytes)
        return refused(name, Said::tr("it is too large to be a picture for this game."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(name, Said::tr("it cannot be read (%1).").arg(file.errorString()));
#endif
    return readPicture(file, request, name);
}

Picture readPicture(QIODevice& device, const PictureRequest& request,
                    const QString& nameForMessages)
{
    Q_ASSERT(request.side >= 1 && request.side <= kMostRequestSide);
    const QString& name = nameForMessages;
    if (!device.isReadable() || device.isSequential())
        return refused(name, Said::tr("it cannot be read."));
    if (device.size() == 0)
        return refused(name, Said::tr("it is empty."));
    if (device.size() > kMostFileBytes)
        return refused(name, Said::tr("it is too large to be a picture for this game."));
    if (!device.seek(0))
        return refused(name, Said::tr("it cannot be read to its end."));
    if (pictures::abandoned(request))
        return refused(name, why(Fault::Abandoned, {}, Format::Other));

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
    case Format::Png:
        decoded = pictures::readPng(device, request);
        break;
    case Format::Webp:
        decoded = pictures::readWebp(device, request);
        if (decoded.fault == Fault::Guarded)
            decoded = pictures::readGuarded(device, pictures::GuardedKind::Webp, request);
        break;
    case Format::Heif:
        decoded = pictures::readGuarded(device, pictures::GuardedKind::Heif, request);
        break;
    case Format::Avif:
        decoded = pictures::readGuarded(device, pictures::GuardedKind::Avif, request);
        break;
    case Format::Other:
        return refused(name,
                       Said::tr("it is not a BMP, GIF, JPEG, PNG, WebP, HEIC or AVIF picture."));
    }
    // A stop asked for while Qt decoded is only seen now.
    if (decoded.fault == Fault::None && pictures::abandoned(request))
        decoded.fault = Fault::Abandoned;
    if (decoded.fault != Fault::None)
        return refused(name, why(decoded.fault, decoded.naturalSize, format), decoded.naturalSize);
    return {std::move(decoded.image), decoded.naturalSize, QString()};
}

std::vector<PictureKind> pictureKinds()
{
    return {
        //: A filter of the file dialog: keep the pattern in parentheses.
        {Said::tr("Bitmap Files (*.bmp)"), {QStringLiteral("*.bmp")}},
        {Said::tr("Gif Files (*.gif)"), {QStringLiteral("*.gif")}},
        {Said::tr("Jpeg Files (*.jpg)"),
         {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe")}},
        {Said::tr("Png Files (*.png)"), {QStringLiteral("*.png")}},
        {Said::tr("WebP Files (*.webp)"), {QStringLiteral("*.webp")}},
        {Said::tr("HEIC/HEIF Pictures (*.heic;*.heif)"),
         {QStringLiteral("*.heic"), QStringLiteral("*.heif"), QStringLiteral("*.hif")}},
        {Said::tr("AVIF Pictures (*.avif)"), {QStringLiteral("*.avif")}},
    };
}

} // namespace tessarine
