// Loading a picture of the player's own as the source picture.
#include "ui/frmpuzzle.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "ui/control_table.h"
#include "ui/picture_box.h"
#include "pictures/picture_reader.h"

namespace tessarine {

namespace {

// A JPEG may also be named .jpeg or .jpe; the descriptions stay as they read.
const QString kPictureFilter = QStringLiteral(
    "Bitmap Files (*.bmp)|*.bmp|Gif Files (*.gif)|*.gif|Jpeg Files (*.jpg)|*.jpg;*.jpeg;*.jpe|"
    "Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.jpeg;*.jpe;*.gif");

// Both outer sides of the measuring box must exceed this, in twips.
constexpr int kLeastPictureTwips = 4000;

// What of a picture p shows. At natural size that is its top-left 4000 twips
// square, a picture pixel to a logical pixel; fitted, its centred square at
// the screen's own resolution where the picture holds that many pixels.
PictureRequest requestFor(bool fitWhole, QSize shown, qreal devicePixelRatio)
{
    if (!fitWhole)
        return {Framing::TopLeft, shown.width()};
    const int side = int(std::ceil(shown.width() * devicePixelRatio));
    return {Framing::CentredSquare, std::min(side, kMostRequestSide)};
}

} // namespace

void frmpuzzle::Command2_Click()
{
    cdq.Filter = kPictureFilter;
    cdq.FilterIndex = 4;
    if (cdq.ShowOpen())
        loadPicture(cdq.FileName);
    s->setFocus();
}

void frmpuzzle::openPicture(const QString& path)
{
    loadPicture(path);
    s->setFocus();
}

bool frmpuzzle::loadPicture(const QString& path)
{
    const QSize shown = toPixels(QRect(QPoint(), p->twipsSize())).size();
    const Picture file =
        readPicture(path, requestFor(cdq.FitWholePicture, shown, devicePixelRatioF()));
    if (!file.ok()) {
        services_.messageBox->show(file.problem, QStringLiteral("Picture Not Loaded"),
                                   MessageBox::Icon::Warning);
        return false;
    }
    // Measured by the size its header gives, however large: the measuring
    // box holds none of its pixels.
    Check->measure(file.naturalSize.width, file.naturalSize.height);
    const qint64 height = Check->twipsHeight();
    const qint64 width = Check->twipsWidth();
    if (height > kLeastPictureTwips && width > kLeastPictureTwips) {
        QPixmap picture = QPixmap::fromImage(file.image);
        // A fitted square fills the box whatever its pixel count.
        if (cdq.FitWholePicture)
            picture.setDevicePixelRatio(qreal(picture.width()) / shown.width());
        p->setPicture(picture);
        usesDefaultPicture_ = false;
        return true;
    }
    services_.messageBox->show(QStringLiteral("The Picture should be 4000 X 4000 \r\n\r\n"
                                              "Selected picture size was Height : %1 Width %2")
                                   .arg(height)
                                   .arg(width),
                               QStringLiteral("Picture Rejected"), MessageBox::Icon::Information);
    return false;
}

} // namespace tessarine
