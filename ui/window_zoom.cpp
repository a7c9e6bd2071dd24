#include "ui/window_zoom.h"

#include <QApplication>
#include <QBackingStore>
#include <QHash>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

// Qt's per-screen scale factor has no public setter: QT_SCREEN_SCALE_FACTORS
// is read once, at start. The private one is what that variable sets.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <vector>

#include "storage/background_writer.h"
#include "storage/shared_file.h"
#include "storage/whole_file.h"
#include "ui/zoom_steps.h"

namespace tessarine {

namespace {

// The total of Qt's scaling on every screen (QT_SCALE_FACTOR).
qreal everyScreensFactor()
{
    return QHighDpiScaling::factor(static_cast<const QScreen*>(nullptr));
}

// A screen's own density as Qt found it, from the desktop's setting: found
// before any zoom changes it, and kept for the run, as Qt keeps it.
qreal ownDensity(const QScreen* screen)
{
    static QHash<QString, qreal> found;
    const QString key =
        screen->name().isEmpty() ? QString::number(quintptr(screen), 16) : screen->name();
    auto at = found.constFind(key);
    if (at == found.constEnd())
        at = found.insert(key, QHighDpiScaling::factor(screen) / everyScreensFactor());
    return *at;
}

void setDensity(QScreen* screen, int percent)
{
    QHighDpiScaling::setScreenFactor(screen, ownDensity(screen) * percent / kNormalZoom);
    // The style draws the faces of buttons and lists at the densest screen's
    // density, which Qt finds once and keeps until a screen comes or goes,
    // and keeps them by their size alone: both are found again.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    QPixmapCache::clear();
}

// A window made on the screen, where it stands in the screen's own pixels.
struct Placed {
    QPointer<QWidget> widget;
    QRect frame;
    QMargins margins;
};

std::vector<Placed> windowsOn(const QScreen* screen)
{
    std::vector<Placed> placed;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (!window || !window->handle() || window->screen() != screen ||
            window->type() == Qt::Popup || window->type() == Qt::ToolTip)
            continue;
        const QMargins margins = window->handle()->frameMargins();
        placed.push_back({widget, window->handle()->geometry().marginsAdded(margins), margins});
    }
    return placed;
}

// A window drawn at its screen's new density: the same logical size, so
// that its frame grows or shrinks in the screen's pixels about its centre.
// Qt has no public way to redraw a window for a density that changed under
// it on the same screen, so it is told as the platform would tell it, or
// before Qt 6.6 as a change of screen would.
void redraw(const Placed& placed, QScreen* screen, bool centre)
{
    QWidget& widget = *placed.widget;
    QWindow& window = *widget.windowHandle();
    const QRect room = screen->handle()->availableGeometry();
    const QSize client = QHighDpi::toNativePixels(widget.size(), screen);
    const QSize frameSize = client.grownBy(placed.margins);
    const QRect frame = keepingCentre(centre ? room : placed.frame, frameSize, room);
    const QPoint clientAt = frame.topLeft() + QPoint(placed.margins.left(), placed.margins.top());
    window.setGeometry(QRect(QHighDpi::fromNativePixels(clientAt, screen), widget.size()));
    if (QBackingStore* store = widget.backingStore())
        store->resize(widget.size());
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
        QWindowSystemInterface::SynchronousDelivery>(&window);
#else
    QMetaObject::invokeMethod(&window, "handleScreenChange", Qt::DirectConnection);
#endif
}

} // namespace

WindowZoom::WindowZoom(QWidget& window, QString file, QObject* parent)
    : QObject(parent), window_(window), file_(std::move(file)), writer_(new BackgroundWriter(this))
{
    connect(writer_, &BackgroundWriter::failed, this, [](const QString& why) {
        qWarning("Tessarine: the zoom cannot be kept for the next start: %s", qPrintable(why));
    });
    if (file_.isEmpty())
        return;
    const SmallFile kept = readSmallFile(file_, 64);
    if (kept.state != SmallFile::State::Read)
        return;
    if (const std::optional<int> percent =
            readZoom(std::string_view(kept.bytes.constData(), std::size_t(kept.bytes.size()))))
        remembered_ = *percent;
}

WindowZoom::~WindowZoom()
{
    if (screen_)
        setDensity(screen_, kNormalZoom);
}

int WindowZoom::largest() const
{
    const QScreen* screen = window_.screen();
    if (!screen || !screen->handle())
        return kNormalZoom;
    const QWindow* window = window_.windowHandle();
    const QMargins frame =
        window && window->handle() ? window->handle()->frameMargins() : QMargins();
    const qreal atNormal = everyScreensFactor() * ownDensity(screen);
    return largestZoomThatFits(QSizeF(window_.size()) * atNormal, frame,
                               screen->handle()->availableGeometry().size());
}

void WindowZoom::applyAtStart(std::optional<int> forRun)
{
    QScreen* screen = window_.screen();
    if (!screen || !screen->handle())
        return;
    const int percent = std::clamp(forRun.value_or(remembered_), kNormalZoom, largest());
    if (percent == kNormalZoom)
        return;
    setDensity(screen, percent);
    screen_ = screen;
    percent_ = percent;
}

void WindowZoom::zoomIn()
{
    zoomTo(percent_ + kZoomStep, Place::KeepCentre);
    remember();
}

void WindowZoom::zoomOut()
{
    zoomTo(percent_ - kZoomStep, Place::KeepCentre);
    remember();
}

void WindowZoom::normalSize()
{
    zoomTo(kNormalZoom, Place::KeepCentre);
    remember();
}

void WindowZoom::fillScreen()
{
    const int most = largest();
    if (percent_ == most && most > kNormalZoom) {
        zoomTo(std::exchange(beforeFill_, std::nullopt).value_or(kNormalZoom), Place::KeepCentre);
    } else {
        beforeFill_ = percent_;
        zoomTo(most, Place::Centre);
    }
    remember();
}

bool WindowZoom::followScreen(QScreen* screen)
{
    if (!screen_ || screen_ == screen)
        return false;
    // The screen left goes back to its own density; the new one takes the
    // zoom, as far as it has room.
    setDensity(screen_, kNormalZoom);
    screen_ = nullptr;
    const int wanted = std::exchange(percent_, kNormalZoom);
    zoomTo(wanted, Place::KeepCentre);
    return true;
}

QString WindowZoom::defaultFile()
{
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/zoom.txt");
}

void WindowZoom::zoomTo(int percent, Place place)
{
    percent = std::clamp(percent, kNormalZoom, largest());
    if (percent == percent_ && place == Place::KeepCentre)
        return;
    QScreen* screen = window_.screen();
    if (!screen)
        return;
    // Menus and tooltips open now were placed for the old density.
    for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open)
        QApplication::activePopupWidget()->close();
    QToolTip::hideText();

    const std::vector<Placed> shown = windowsOn(screen);
    if (percent != percent_) {
        setDensity(screen, percent);
        screen_ = percent == kNormalZoom ? nullptr : screen;
        percent_ = percent;
    }
    for (const Placed& placed : shown) {
        if (placed.widget)
            redraw(placed, screen, place == Place::Centre && placed.widget == &window_);
    }
    emit zoomed(percent_);
}

bool WindowZoom::waitUntilRemembered(std::chrono::milliseconds bound)
{
    return writer_->waitUntilWritten(bound);
}

// Off the window's thread, as another window may hold the file's lock.
void WindowZoom::remember()
{
    if (file_.isEmpty() || percent_ == remembered_)
        return;
    writer_->ask(file_, [file = file_, text = zoomText(percent_)] {
        return changeShared(file, 64, [&](const SmallFile&) {
            return Rewritten{Rewritten::Kind::Write, text, {}};
        });
    });
    remembered_ = percent_;
}

} // namespace tessarine
