#include "ui/board_view.h"

#include <QAccessible>
#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "render/board_geometry.h"
#include "ui/accessibility.h"
#include "ui/game_session.h"
#include "ui/time_source.h"

namespace tessarine {

namespace {

constexpr int kGlideMilliseconds = 100;
constexpr int kFrameMilliseconds = 16;
constexpr int kHintMilliseconds = 1200;

// Which way a tile goes on screen for a move of this direction: toward the
// blank, from the cell the move takes it from.
QPoint unitStep(Direction direction)
{
    const Cell from = partnerOf({0, 0}, direction);
    return {-from.x, -from.y};
}

} // namespace

BoardView::BoardView(const GameSession& session, const GamePicture& picture, QSize twips,
                     TimeSource& time, QWidget* parent)
    : PictureBox(twips, parent), session_(session), picture_(picture), time_(time),
      glideFrames_(time.makeTicker(kFrameMilliseconds, TimeSource::Repeat::Every, this)),
      glideEnd_(time.makeTicker(kGlideMilliseconds, TimeSource::Repeat::Once, this)),
      hintShown_(time.makeTicker(kHintMilliseconds, TimeSource::Repeat::Once, this))
{
    setMouseTracking(true);
    connect(glideFrames_, &Ticker::ticked, this, qOverload<>(&QWidget::update));
    connect(glideEnd_, &Ticker::ticked, this, &BoardView::settle);
    connect(hintShown_, &Ticker::ticked, this, &BoardView::endHint);
    describeBoard();
}

void BoardView::setFiller(const QPixmap& filler)
{
    filler_ = filler;
}

void BoardView::setTileNumbers(bool shown)
{
    look_.tileNumbers = shown;
    repaintBoard();
}

void BoardView::layOut()
{
    settle();
    endHint();
    look_.finished = false;
    repaintBoard();
}

// A new input's moves end the last input's glide at once; the tiles of one
// input, a line of them, glide together.
void BoardView::showMoves(const std::vector<Move>& moves)
{
    settle();
    endHint();
    repaintBoard();
    // A tile that moves twice in one input glides once, from where it was to
    // where it comes to rest.
    std::vector<std::pair<Cell, Cell>> travels; // from, now
    for (const Move& move : moves) {
        const auto tile = std::find_if(travels.begin(), travels.end(), [&](const auto& travel) {
            return travel.second == move.from;
        });
        if (tile == travels.end())
            travels.push_back({move.from, move.to});
        else
            tile->second = move.to;
    }
    for (const auto& [from, to] : travels) {
        if (from != to)
            slides_.push_back({cellRectOf(from), cellRectOf(to)});
    }
    glideStartedAt_ = time_.milliseconds();
    glideFrames_->start();
    glideEnd_->start();
}

void BoardView::settle()
{
    glideFrames_->stop();
    glideEnd_->stop();
    if (slides_.empty())
        return;
    slides_.clear();
    update();
}

void BoardView::showWhole()
{
    look_.finished = true;
    repaintBoard();
}

void BoardView::showHint(Cell tile)
{
    hint_ = cellRectOf(tile);
    hintShown_->start();
    update();
}

void BoardView::endHint()
{
    hintShown_->stop();
    if (!hint_)
        return;
    hint_.reset();
    update();
}

void BoardView::showPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    update();
    describeBoard();
}

void BoardView::matchScreen()
{
    remakeSurface();
    repaintBoard();
}

// The whole board, every time: the surface then holds exactly the pixels of
// the board at rest.
void BoardView::repaintBoard()
{
    const GameState& state = session_.state();
    if (!state.dealt())
        return;
    // A game can be dealt before the board has its first size: a kept game
    // brought back as the window is made.
    const qreal ratio = devicePixelRatioF();
    if (surface_.size() != size() * ratio || surface_.devicePixelRatio() != ratio)
        remakeSurface();
    surface_.fill(palette().color(backgroundRole()));
    QPainter painter(&surface_);
    paintBoard(
        painter, state,
        {picture_.view(size(), devicePixelRatioF(), palette().color(backgroundRole())), filler_},
        twipsSize(), look_);
    painter.end();
    update();
    describeBoard();
}

// Tells a screen reader where the blank is and how far the picture has come.
void BoardView::describeBoard()
{
    const QString description =
        paused_ ? tr("Paused") : boardDescription(session_.state(), look_.finished);
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

qreal BoardView::glideProgress() const
{
    const qreal elapsed = qreal(time_.milliseconds() - glideStartedAt_);
    return std::clamp(elapsed / kGlideMilliseconds, 0.0, 1.0);
}

void BoardView::paintContent(QPainter& painter)
{
    if (paused_) {
        painter.drawTiledPixmap(rect(), filler_);
        QFont font = painter.font();
        font.setPixelSize(height() / 8);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(250, 250, 240));
        painter.drawText(rect(), Qt::AlignCenter, tr("Paused"));
        return;
    }
    painter.drawPixmap(0, 0, surface_);
    if (!slides_.empty()) {
        static const QEasingCurve easing(QEasingCurve::OutCubic);
        paintSlides(painter, surface_, filler_, slides_, easing.valueForProgress(glideProgress()));
    }
    if (hint_)
        paintHint(painter, *hint_);
}

void BoardView::resizeEvent(QResizeEvent*)
{
    remakeSurface();
    repaintBoard();
}

// A new surface starts in the background colour and keeps what the old one
// held where the two overlap.
void BoardView::remakeSurface()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap fresh(size() * ratio);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(palette().color(backgroundRole()));
    if (!surface_.isNull()) {
        QPainter painter(&fresh);
        painter.drawPixmap(0, 0, surface_);
    }
    surface_ = fresh;
}

QRect BoardView::cellRectOf(Cell cell) const
{
    return cellRect(cell, session_.state().size, twipsSize());
}

// The tile under a point of the board, when a click there would slide it.
std::optional<Cell> BoardView::movableTileAt(QPointF at) const
{
    if (!session_.isRunning())
        return std::nullopt;
    const std::optional<Cell> cell = cellAt(at, session_.state().size, twipsSize());
    if (!cell || !readLine(session_.state(), *cell))
        return std::nullopt;
    return cell;
}

void BoardView::showWhichTilesMove(QPointF at)
{
    if (movableTileAt(at))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    pressedAt_.reset();
    if (event->button() == Qt::LeftButton && movableTileAt(event->position()))
        pressedAt_ = event->position();
    PictureBox::mousePressEvent(event);
}

// A click on a tile in the blank's line slides it; so does a drag of it
// toward the blank. A drag any other way leaves it.
void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    PictureBox::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressedAt_)
        return;
    const QPointF pressed = *pressedAt_;
    pressedAt_.reset();
    const std::optional<Cell> tile = movableTileAt(pressed);
    if (!tile)
        return;
    const QPoint drag = (event->position() - pressed).toPoint();
    if (drag.manhattanLength() >= QApplication::startDragDistance()) {
        const QPoint toward = unitStep(readLine(session_.state(), *tile)->direction);
        const int along = QPoint::dotProduct(drag, toward);
        const int across = std::abs(drag.x() * toward.y() - drag.y() * toward.x());
        if (along <= 0 || across > along)
            return;
    }
    emit lineClicked(*tile);
    showWhichTilesMove(event->position());
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        showWhichTilesMove(event->position());
    PictureBox::mouseMoveEvent(event);
}

void BoardView::leaveEvent(QEvent* event)
{
    unsetCursor();
    PictureBox::leaveEvent(event);
}

} // namespace tessarine
