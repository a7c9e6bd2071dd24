// Playing on the board itself: tiles moved with the mouse, moved tiles
// gliding into place, and the board's own menu.
#include "ui/frmpuzzle.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QVariantAnimation>

#include "render/board_geometry.h"
#include "render/board_overlay.h"
#include "ui/picture_box.h"

namespace tessarine {

namespace {

// Which way a tile goes on screen for a move of this direction: toward the
// blank, from the cell the move takes it from.
QPoint unitStep(Direction direction)
{
    const Cell from = partnerOf({0, 0}, direction);
    return {-from.x, -from.y};
}

constexpr int kSlideMilliseconds = 100;

} // namespace

void frmpuzzle::createBoardMenu()
{
    boardMenu_ = new QMenu(this);
    boardMenu_->setObjectName(QStringLiteral("boardMenu"));
    tileNumbers_ = boardMenu_->addAction(QStringLiteral("Show Tile Numbers"));
    tileNumbers_->setObjectName(QStringLiteral("showTileNumbers"));
    tileNumbers_->setCheckable(true);
    connect(tileNumbers_, &QAction::toggled, this, [this](bool on) {
        look_.tileNumbers = on;
        repaintBoard();
    });
    s->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(s, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { boardMenu_->popup(s->mapToGlobal(at)); });

    s->setMouseTracking(true);
    s->setOverlay([this](QPainter& painter) {
        if (!slides_.empty())
            paintSlides(painter, s->surface(), fs->picture(), slides_,
                        slideClock_->currentValue().toReal());
        if (hintCell_)
            paintHint(painter, *hintCell_);
    });
    // A click anywhere in the window takes the game back from Solve.
    qApp->installEventFilter(this);

    slideClock_ = new QVariantAnimation(this);
    slideClock_->setStartValue(0.0);
    slideClock_->setEndValue(1.0);
    slideClock_->setDuration(kSlideMilliseconds);
    slideClock_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slideClock_, &QVariantAnimation::valueChanged, s, qOverload<>(&QWidget::update));
    connect(slideClock_, &QVariantAnimation::finished, this, &frmpuzzle::endSlides);
}

// Paints the board as the state and the look have it, and says so to a
// screen reader.
void frmpuzzle::repaintBoard()
{
    if (state_.blankX == 0)
        return; // nothing dealt yet
    const BoardPictures pictures{p->view(), fs->picture()};
    s->drawOnSurface(
        [&](QPainter& painter) { paintBoard(painter, state_, pictures, p->twipsSize(), look_); });
    describeBoard();
}

bool frmpuzzle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        stopSolving();
    if (watched != s)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        boardMousePress(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::MouseButtonRelease:
        boardMouseRelease(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::MouseMove:
        if (static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton)
            showWhichTilesMove(static_cast<const QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        s->unsetCursor();
        break;
    default:
        break;
    }
    return false;
}

// The tiles that a click at this point of the board would slide, while a
// game runs.
std::optional<LineMove> frmpuzzle::lineMoveAt(QPoint at) const
{
    if (!Timer1->isActive())
        return std::nullopt;
    const std::optional<Cell> cell = cellAt(at, state_.divisions, p->twipsSize());
    return cell ? lineMoveFor(state_, *cell) : std::nullopt;
}

void frmpuzzle::showWhichTilesMove(QPoint at)
{
    if (lineMoveAt(at))
        s->setCursor(Qt::PointingHandCursor);
    else
        s->unsetCursor();
}

void frmpuzzle::boardMousePress(const QMouseEvent& event)
{
    pressedAt_.reset();
    if (event.button() == Qt::LeftButton && lineMoveAt(event.position().toPoint()))
        pressedAt_ = event.position().toPoint();
}

// A click on a tile in the blank's line slides it; so does a drag of it
// toward the blank. A drag any other way leaves it.
void frmpuzzle::boardMouseRelease(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !pressedAt_)
        return;
    const QPoint pressed = *pressedAt_;
    pressedAt_.reset();
    const std::optional<LineMove> line = lineMoveAt(pressed);
    if (!line)
        return;
    const QPoint drag = event.position().toPoint() - pressed;
    if (drag.manhattanLength() >= QApplication::startDragDistance()) {
        const QPoint toward = unitStep(line->direction);
        const int along = QPoint::dotProduct(drag, toward);
        const int across = std::abs(drag.x() * toward.y() - drag.y() * toward.x());
        if (along <= 0 || across > along)
            return;
    }
    playLine(*line);
    showWhichTilesMove(event.position().toPoint());
}

// Each tile of the line is a move of its own, counted and checked like a
// key's; a win ends the line.
void frmpuzzle::playLine(LineMove line)
{
    endSlides();
    playingLine_ = true;
    for (int i = 0; i < line.count && Timer1->isActive(); ++i)
        slideTile(line.direction);
    playingLine_ = false;
    startSlides();
}

void frmpuzzle::startSlides()
{
    if (slides_.empty())
        return;
    slideClock_->stop();
    slideClock_->start();
}

// Every slide ends at once in its final place: the board at rest is exactly
// what the painting pass drew.
void frmpuzzle::endSlides()
{
    if (slides_.empty())
        return;
    slides_.clear();
    slideClock_->stop();
    s->update();
}

void frmpuzzle::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void frmpuzzle::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.front().toLocalFile();
    // Not inside the drop: a message box opened there would hold the
    // dragging application until it closed.
    QTimer::singleShot(0, this, [this, path] { openPicture(path); });
}

} // namespace tessarine
