#include "ui/picture_source.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "render/twips.h"
#include "ui/message_box.h"

namespace tessarine {

namespace {

// A JPEG may also be named .jpeg or .jpe; the descriptions stay as they read.
const char* const kPictureFilter = QT_TRANSLATE_NOOP(
    "PictureSource",
    "Bitmap Files (*.bmp)|*.bmp|Gif Files (*.gif)|*.gif|Jpeg Files (*.jpg)|*.jpg;*.jpeg;*.jpe|"
    "Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.jpeg;*.jpe;*.gif");

constexpr int kLeastPictureTwips = 4000;
constexpr int kBorderPixels = 2;

} // namespace

bool PictureMeasure::largeEnough() const
{
    return heightTwips > kLeastPictureTwips && widthTwips > kLeastPictureTwips;
}

PictureMeasure measurePicture(PictureSize natural)
{
    const auto outer = [](qint64 pixels) { return (pixels + 2 * kBorderPixels) * kTwipsPerPixel; };
    return {outer(natural.height), outer(natural.width)};
}

PictureSource::PictureSource(std::unique_ptr<FileChooser> chooser, MessageBox& messages,
                             const QWidget& box, QObject* parent)
    : QObject(parent), dialog_(std::move(chooser)), messages_(messages), box_(box)
{}

void PictureSource::chooseAndLoad()
{
    dialog_.Filter = tr(kPictureFilter);
    dialog_.FilterIndex = 4;
    if (dialog_.ShowOpen())
        load(dialog_.FileName);
}

// What of a picture the box shows. At natural size that is its top-left
// square, a picture pixel to a logical pixel; fitted, its centred square at
// the screen's own resolution where the picture holds that many pixels.
PictureRequest PictureSource::requestForBox() const
{
    if (!dialog_.FitWholePicture)
        return {Framing::TopLeft, box_.width()};
    const int side = int(std::ceil(box_.width() * box_.devicePixelRatioF()));
    return {Framing::CentredSquare, std::min(side, kMostRequestSide)};
}

bool PictureSource::load(const QString& path)
{
    const Picture file = readPicture(path, requestForBox());
    if (!file.ok()) {
        messages_.show(file.problem, tr("Picture Not Loaded"), MessageBox::Icon::Warning);
        return false;
    }
    // Measured by the size its header gives, however large.
    const PictureMeasure measure = measurePicture(file.naturalSize);
    if (!measure.largeEnough()) {
        messages_.show(tr("The Picture should be 4000 X 4000 \r\n\r\n"
                          "Selected picture size was Height : %1 Width %2")
                           .arg(measure.heightTwips)
                           .arg(measure.widthTwips),
                       tr("Picture Rejected"), MessageBox::Icon::Information);
        return false;
    }
    QPixmap picture = QPixmap::fromImage(file.image);
    // A fitted square fills the box whatever its pixel count.
    if (dialog_.FitWholePicture)
        picture.setDevicePixelRatio(qreal(picture.width()) / box_.width());
    emit pictureTaken(picture);
    return true;
}

} // namespace tessarine
