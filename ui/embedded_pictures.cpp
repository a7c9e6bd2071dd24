#include "ui/embedded_pictures.h"

#include <QFile>

#include <vector>

#include "pictures/icon_reader.h"
#include "pictures/picture_reader.h"

namespace tessarine {

namespace {

void reportMissing(const QString& name)
{
    qCritical("Tessarine: the embedded picture %s cannot be loaded", qPrintable(name));
}

} // namespace

QPixmap embeddedPicture(const QString& name, int side)
{
    QFile file(QStringLiteral(":/") + name);
    const Picture picture = file.open(QIODevice::ReadOnly)
                                ? readPicture(file, {Framing::TopLeft, side}, name)
                                : Picture{QImage(), {}, QStringLiteral("missing")};
    if (!picture.ok())
        reportMissing(name);
    return QPixmap::fromImage(picture.image);
}

QIcon embeddedIcon(const QString& name)
{
    QIcon icon;
    for (const qreal density : {1.0, 2.0}) {
        const QString file =
            density > 1.0 ? QStringLiteral("%1@2x.ico").arg(name) : name + QStringLiteral(".ico");
        QFile ico(QStringLiteral(":/") + file);
        const std::vector<QImage> images =
            ico.open(QIODevice::ReadOnly) ? readIconImages(ico.readAll()) : std::vector<QImage>{};
        if (images.empty())
            reportMissing(file);
        for (const QImage& image : images) {
            QPixmap pixmap = QPixmap::fromImage(image);
            pixmap.setDevicePixelRatio(density);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

QPixmap defaultSourcePicture(int boxSide, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return embeddedPicture(QStringLiteral("source.jpg"), boxSide);
    QPixmap dense = embeddedPicture(QStringLiteral("source@2x.jpg"), 2 * boxSide);
    dense.setDevicePixelRatio(2.0);
    return dense;
}

} // namespace tessarine
