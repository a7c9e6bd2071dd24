#include "ui/picture_source.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "render/twips.h"
#include "ui/clipboard_fetch.h"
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

QString noPictureToPaste()
{
    return PictureSource::tr("There is no picture on the clipboard to paste.");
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

int leastPictureSide()
{
    return kLeastPictureTwips / kTwipsPerPixel - 2 * kBorderPixels + 1;
}

PictureSource::PictureSource(std::unique_ptr<FileChooser> chooser, MessageBox& messages,
                             const QWidget& box, TimeSource& time, Reader read, QObject* parent)
    : QObject(parent), dialog_(std::move(chooser)), messages_(messages), box_(box),
      pasteProgram_(QCoreApplication::applicationFilePath()),
      read_(read ? std::move(read) : Reader(&tessarine::read)),
      busyPointer_(time.makeTicker(kBusyAfterMilliseconds, TimeSource::Repeat::Once, this))
{
    dialog_.InitDir = CommonDialog::picturesFolder();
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

void PictureSource::pasteClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where no other program can hold the clipboard (offscreen, say), or
    // this one holds it, its data is here already.
    const QString platform = QGuiApplication::platformName();
    const bool shared =
        platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    if (!shared || clipboard->ownsClipboard()) {
        if (const QMimeData* data = clipboard->mimeData())
            paste(*data);
        else
            paste(QMimeData());
        return;
    }
    stopLoading();
    busyPointer_->start();
    fetching_.ask(
        [program = pasteProgram_](std::stop_token stop) { return fetchClipboard(program, stop); },
        [this](const FetchedClipboard& fetched) { takeFetched(fetched); });
}

// Another program's clipboard, fetched: read as a paste from this program's
// own would be.
void PictureSource::takeFetched(const FetchedClipboard& fetched)
{
    switch (fetched.kind) {
    case FetchedClipboard::Kind::Picture:
        load(PictureOrigin{{}, fetched.bytes, {}});
        return;
    case FetchedClipboard::Kind::File:
        load(PictureOrigin{fetched.path, {}, {}});
        return;
    case FetchedClipboard::Kind::Stopped:
        return;
    case FetchedClipboard::Kind::Nothing:
    case FetchedClipboard::Kind::Refused:
        break;
    }
    stopBusyPointer();
    messages_.show(fetched.kind == FetchedClipboard::Kind::Nothing
                       ? noPictureToPaste()
                       : QCoreApplication::translate("PictureReader",
                                                     "The pasted picture cannot be loaded:\r\n%1")
                             .arg(fetched.problem),
                   tr("Picture Not Loaded"), MessageBox::Icon::Warning);
    emit loadEnded(false);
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
        messages_.show(noPictureToPaste(), tr("Picture Not Loaded"), MessageBox::Icon::Warning);
        emit loadEnded(false);
        return;
    }
    // No name: the reader words its messages for a paste.
    load(PictureOrigin{{}, bytes, {}});
}

void PictureSource::restore(const PictureNote& note)
{
    if (note.kind != PictureNote::Kind::File)
        return;
    fitWhole_ = note.fitWhole;
    load(PictureOrigin{QByteArray::fromStdString(note.path), {}, {}}, note);
}

void PictureSource::refit(bool fitWhole)
{
    fitWhole_ = fitWhole;
    if (!canChoosePart())
        return;
    PictureNote note = shownNote_;
    note.fitWhole = fitWhole;
    note.part.reset();
    load(shown_, note);
}

void PictureSource::offerPart()
{
    if (!canChoosePart())
        return;
    const qreal density = box_.devicePixelRatioF();
    PictureRequest request;
    request.framing = Framing::Whole;
    request.box =
        QSize(std::min(int(std::ceil(kChoosingRoom.width() * density)), kMostRequestSide),
              std::min(int(std::ceil(kChoosingRoom.height() * density)), kMostRequestSide));
    read(shown_, request, [this](const Picture& whole) { offer(whole); });
}

void PictureSource::takePart(const PicturePart& part)
{
    if (!canChoosePart())
        return;
    PictureNote note = shownNote_;
    note.part = PictureSquare{part.x, part.y, part.side};
    load(shown_, note);
}

int PictureSource::boxSide() const
{
    return std::min(int(std::ceil(box_.width() * box_.devicePixelRatioF())), kMostRequestSide);
}

// What of a picture the box shows: the square the player chose, its top-left
// square a picture pixel to a screen pixel, or its centred square fitted to
// the box; at the screen's own resolution each way, where the picture holds
// that many pixels.
PictureRequest PictureSource::requestFor(const PictureNote& note) const
{
    PictureRequest request;
    request.side = boxSide();
    if (note.part) {
        request.framing = Framing::Part;
        request.part = {note.part->x, note.part->y, note.part->side};
    } else {
        request.framing = note.fitWhole ? Framing::CentredSquare : Framing::TopLeft;
    }
    return request;
}

void PictureSource::load(const PictureOrigin& origin)
{
    PictureNote note;
    const bool pasted = !origin.bytes.isEmpty();
    note.kind = pasted ? PictureNote::Kind::Pasted : PictureNote::Kind::File;
    note.path = pasted ? std::string() : origin.nativePath.toStdString();
    note.fitWhole = fitWhole_;
    load(origin, note);
}

void PictureSource::load(const PictureOrigin& origin, const PictureNote& note)
{
    read(origin, requestFor(note), [this, origin, note](const Picture& file) {
        loading_.reset();
        take(file, origin, note);
    });
    loading_.emplace(origin, note);
}

// A load under way starts again at the new density; the picture shown is
// read again, the old one in place meanwhile, and one that can no longer be
// read stays as it is, without a word.
void PictureSource::readAgain()
{
    if (loading_) {
        const auto [origin, note] = *loading_;
        load(origin, note);
        return;
    }
    if (!canChoosePart())
        return;
    read(shown_, requestFor(shownNote_), [this, note = shownNote_](const Picture& file) {
        if (file.ok() && measurePicture(file.naturalSize).largeEnough())
            emit pictureReadAgain(forBox(file, note));
    });
}

void PictureSource::read(const PictureOrigin& origin, const PictureRequest& request, Answer answer)
{
    stopLoading();
    busyPointer_->start();
    loads_.ask(
        [read = read_, origin, request](std::stop_token stop) {
            PictureRequest stoppable = request;
            stoppable.stop = stop;
            return read(origin, stoppable);
        },
        [this, answer = std::move(answer)](const Picture& file) {
            stopBusyPointer();
            answer(file);
        });
}

// A fitted or chosen square fills the box whatever its pixel count; a
// natural one puts a picture pixel on each of the screen's.
QPixmap PictureSource::forBox(const Picture& file, const PictureNote& note) const
{
    QPixmap picture = QPixmap::fromImage(file.image);
    picture.setDevicePixelRatio(note.fitWhole || note.part ? qreal(picture.width()) / box_.width()
                                                           : box_.devicePixelRatioF());
    return picture;
}

void PictureSource::take(const Picture& file, const PictureOrigin& origin, const PictureNote& note)
{
    if (!file.ok()) {
        messages_.show(file.problem, tr("Picture Not Loaded"), MessageBox::Icon::Warning);
        emit loadEnded(false);
        return;
    }
    // Measured by the size its header gives, however large.
    const PictureMeasure measure = measurePicture(file.naturalSize);
    if (!measure.largeEnough()) {
        //: A third line under the two above, in the picture's own pixels:
        //: width × height, then this picture's.
        const QString inPixels = tr("It needs at least %1 \u00d7 %1 pixels; this one is %2 "
                                    "\u00d7 %3.")
                                     .arg(leastPictureSide())
                                     .arg(file.naturalSize.width)
                                     .arg(file.naturalSize.height);
        messages_.show(tr("The Picture should be 4000 X 4000 \r\n\r\n"
                          "Selected picture size was Height : %1 Width %2")
                               .arg(measure.heightTwips)
                               .arg(measure.widthTwips) +
                           QStringLiteral("\r\n\r\n") + inPixels,
                       tr("Picture Rejected"), MessageBox::Icon::Information);
        emit loadEnded(false);
        return;
    }
    shown_ = origin;
    shownNote_ = note;
    emit pictureTaken(forBox(file, note), note);
    emit loadEnded(true);
}

// The square offered first: the one chosen before, or else the one the fit
// shows, the centred square of the whole shorter side or the box's at the
// top-left.
void PictureSource::offer(const Picture& whole)
{
    if (!whole.ok()) {
        messages_.show(whole.problem, tr("Picture Not Loaded"), MessageBox::Icon::Warning);
        return;
    }
    PartChoice choice;
    choice.whole = whole.image;
    choice.natural = whole.naturalSize;
    choice.mostSide = std::min(whole.naturalSize.width, whole.naturalSize.height);
    choice.leastSide = std::min<qint64>(boxSide(), choice.mostSide);
    if (shownNote_.part) {
        choice.part = {shownNote_.part->x, shownNote_.part->y, shownNote_.part->side};
    } else if (shownNote_.fitWhole) {
        choice.part = {(whole.naturalSize.width - choice.mostSide) / 2,
                       (whole.naturalSize.height - choice.mostSide) / 2, choice.mostSide};
    } else {
        choice.part = {0, 0, choice.leastSide};
    }
    emit partOffered(choice);
}

void PictureSource::stopLoading()
{
    loading_.reset();
    fetching_.cancel();
    loads_.cancel();
    stopBusyPointer();
}

void PictureSource::stopBusyPointer()
{
    busyPointer_->stop();
    if (showingBusy_) {
        showingBusy_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace tessarine
