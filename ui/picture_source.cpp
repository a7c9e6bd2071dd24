#include "ui/picture_source.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "render/twips.h"
#include "ui/message_box.h"
#include "ui/time_source.h"

namespace tessarine {

namespace {

constexpr int kLeastPictureTwips = 4000;
constexpr int kBorderPixels = 2;
// A load that takes longer shows the busy pointer.
constexpr int kBusyAfterMilliseconds = 100;

// The dialog's entries as they always were (BMP, GIF, JPEG and the three
// together as "Pictures"), then the kinds added since, then every kind the
// reader reads at once, which the dialog offers first.
QString filterList()
{
    const std::vector<PictureKind> kinds = pictureKinds();
    QStringList items;
    QStringList everyPattern;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i == 3) {
            items << QCoreApplication::translate("PictureSource", "Pictures (*.bmp;*.jpg;*.gif)")
                  << QStringLiteral("*.bmp;*.jpg;*.jpeg;*.jpe;*.gif");
        }
        items << kinds[i].description << kinds[i].patterns.join(QLatin1Char(';'));
        everyPattern << kinds[i].patterns;
    }
    items << QCoreApplication::translate("PictureSource", "All pictures")
          << everyPattern.join(QLatin1Char(';'));
    return items.join(QLatin1Char('|'));
}

// Raw bytes in a format the reader knows, as a browser or an image editor
// puts a picture on the clipboard; Qt's own decoding of it would not be
// bounded.
QByteArray pictureBytes(const QMimeData& clipboard)
{
    for (const char* type : {"image/png", "image/jpeg", "image/bmp", "image/gif", "image/webp",
                             "image/x-bmp", "image/x-MS-bmp"}) {
        const QString format = QLatin1String(type);
        if (clipboard.hasFormat(format))
            return clipboard.data(format);
    }
    return {};
}

Picture read(const PictureOrigin& origin, const PictureRequest& request)
{
    if (origin.bytes.isEmpty())
        return readPictureAt(origin.nativePath, request);
    QBuffer buffer;
    buffer.setData(origin.bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPicture(buffer, request, origin.name);
}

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
                             const QWidget& box, TimeSource& time, Reader read, QObject* parent)
    : QObject(parent), dialog_(std::move(chooser)), messages_(messages), box_(box),
      read_(read ? std::move(read) : Reader(&tessarine::read)),
      busyPointer_(time.makeTicker(kBusyAfterMilliseconds, TimeSource::Repeat::Once, this))
{
    dialog_.FitWholePicture = true;
    connect(busyPointer_, &Ticker::ticked, this, [this] {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        showingBusy_ = true;
    });
}

PictureSource::~PictureSource()
{
    stopLoading();
}

void PictureSource::chooseAndLoad()
{
    dialog_.Filter = filterList();
    dialog_.FilterIndex = int(pictureKinds().size()) + 2; // All pictures, the last
    if (dialog_.ShowOpen())
        load(dialog_.FileName);
}

void PictureSource::load(const QString& path)
{
    load(PictureOrigin{QFile::encodeName(path), {}, {}});
}

void PictureSource::paste(const QMimeData& clipboard)
{
    const QList<QUrl> urls = clipboard.urls();
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        load(urls.front().toLocalFile());
        return;
    }
    const QByteArray bytes = pictureBytes(clipboard);
    if (bytes.isEmpty()) {
        messages_.show(tr("There is no picture on the clipboard to paste."),
                       tr("Picture Not Loaded"), MessageBox::Icon::Warning);
        emit loadEnded(false);
        return;
    }
    load(PictureOrigin{{}, bytes, tr("the pasted picture")});
}

void PictureSource::restore(const PictureNote& note)
{
    if (note.kind != PictureNote::Kind::File)
        return;
    dialog_.FitWholePicture = note.fitWhole;
    load(PictureOrigin{QByteArray::fromStdString(note.path), {}, {}});
}

void PictureSource::load(const PictureOrigin& origin)
{
    start(Job{origin, dialog_.FitWholePicture, false});
}

void PictureSource::readAgain()
{
    if (isLoading() && running_)
        start(*running_);
    else if (shown_)
        start(Job{shown_->origin, shown_->fitWhole, true});
}

// What of a picture the box shows: its top-left square a picture pixel to a
// screen pixel, or its centred square fitted to the box; at the screen's own
// resolution either way, where the picture holds that many pixels.
PictureRequest PictureSource::requestFor(const Job& job) const
{
    const int side =
        std::min(int(std::ceil(box_.width() * box_.devicePixelRatioF())), kMostRequestSide);
    return {job.fitWhole ? Framing::CentredSquare : Framing::TopLeft, side, {}};
}

void PictureSource::start(const Job& job)
{
    stopLoading();
    busy_ = true;
    running_ = job;
    busyPointer_->start();
    const quint64 asked = ++generation_;
    const PictureRequest request = requestFor(job);
    worker_ = std::jthread([this, job, request, asked](std::stop_token stop) {
        PictureRequest stoppable = request;
        stoppable.stop = stop;
        Picture file = read_(job.origin, stoppable);
        if (stop.stop_requested())
            return;
        // Back on the window's thread; dropped if the source is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, asked, job, file = std::move(file)] {
                if (asked != generation_)
                    return;
                busy_ = false;
                running_.reset();
                busyPointer_->stop();
                if (showingBusy_) {
                    showingBusy_ = false;
                    QGuiApplication::restoreOverrideCursor();
                }
                take(file, job);
            },
            Qt::QueuedConnection);
    });
}

// A fitted square fills the box whatever its pixel count; a natural one puts
// a picture pixel on each of the screen's.
QPixmap PictureSource::forBox(const Picture& file, bool fitWhole) const
{
    QPixmap picture = QPixmap::fromImage(file.image);
    picture.setDevicePixelRatio(fitWhole ? qreal(picture.width()) / box_.width()
                                         : box_.devicePixelRatioF());
    return picture;
}

void PictureSource::take(const Picture& file, const Job& job)
{
    // Measured by the size its header gives, however large.
    const bool largeEnough = file.ok() && measurePicture(file.naturalSize).largeEnough();
    if (job.again) {
        if (largeEnough)
            emit pictureReadAgain(forBox(file, job.fitWhole));
        return;
    }
    if (!file.ok()) {
        messages_.show(file.problem, tr("Picture Not Loaded"), MessageBox::Icon::Warning);
        emit loadEnded(false);
        return;
    }
    if (!largeEnough) {
        const PictureMeasure measure = measurePicture(file.naturalSize);
        messages_.show(tr("The Picture should be 4000 X 4000 \r\n\r\n"
                          "Selected picture size was Height : %1 Width %2")
                           .arg(measure.heightTwips)
                           .arg(measure.widthTwips),
                       tr("Picture Rejected"), MessageBox::Icon::Information);
        emit loadEnded(false);
        return;
    }
    shown_ = job;
    PictureNote note;
    note.kind = job.origin.bytes.isEmpty() ? PictureNote::Kind::File : PictureNote::Kind::Pasted;
    note.path = job.origin.bytes.isEmpty() ? job.origin.nativePath.toStdString() : std::string();
    note.fitWhole = job.fitWhole;
    emit pictureTaken(forBox(file, job.fitWhole), note);
    emit loadEnded(true);
}

void PictureSource::stopLoading()
{
    ++generation_;
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    busy_ = false;
    busyPointer_->stop();
    if (showingBusy_) {
        showingBusy_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace tessarine
