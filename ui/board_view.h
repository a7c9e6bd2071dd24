#pragma once

#include <QPixmap>
#include <QString>

#include <optional>
#include <vector>

#include "engine/board.h"
#include "render/board_overlay.h"
#include "render/painting_pass.h"
#include "ui/picture_box.h"

namespace tessarine {

class GameSession;
class Ticker;
class TimeSource;

// The board: the tiles as the session has them, cut from the game's
// picture and painted onto a surface of the board's own, which survives being
// covered and uncovered. Moved tiles glide into place over it; a hint
// outlines a tile for a moment; a click or a drag on a tile that would slide
// is turned into a request for the session.
class BoardView : public PictureBox {
    Q_OBJECT

public:
    // The tiles are cut from `picture`, the game's, which the source box
    // shows at the same size.
    BoardView(const GameSession& session, const GamePicture& picture, QSize twips, TimeSource& time,
              QWidget* parent = nullptr);

    // The picture the blank tile shows.
    void setFiller(const QPixmap& filler);

    void setTileNumbers(bool shown);

    // A new board: laid out anew, whole picture and hint gone.
    void layOut();
    // Paints the board after these moves and lets their tiles glide there.
    void showMoves(const std::vector<Move>& moves);
    // Ends every glide at once: the board at rest is exactly what was painted.
    void settle();
    // The blank takes its own tile: the picture stands whole until the next
    // game.
    void showWhole();

    // Outlines the tile in this cell for a moment.
    void showHint(Cell tile);
    void endHint();

    // While the game is paused the board shows a plain face instead of its
    // tiles, so that no one plans off the clock; it comes back as it was.
    void showPaused(bool paused);

    // Paints the board again for the screen the window is on now.
    void matchScreen();

    bool isGliding() const { return !slides_.empty(); }
    bool isShowingPausedFace() const { return paused_; }
    bool isShowingHint() const { return hint_.has_value(); }

signals:
    // The player clicked, or dragged toward the blank, the tile in this cell,
    // which would slide.
    void lineClicked(Cell cell);

protected:
    void paintContent(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void repaintBoard();
    void remakeSurface();
    void describeBoard();
    std::optional<Cell> movableTileAt(QPointF at) const;
    void showWhichTilesMove(QPointF at);
    QRect cellRectOf(Cell cell) const;
    qreal glideProgress() const;

    const GameSession& session_;
    const GamePicture& picture_;
    TimeSource& time_;
    QPixmap filler_;
    QPixmap surface_;
    BoardLook look_;

    std::vector<TileSlide> slides_;
    qint64 glideStartedAt_ = 0;
    Ticker* glideFrames_;
    Ticker* glideEnd_;

    std::optional<QRect> hint_;
    Ticker* hintShown_;

    std::optional<QPointF> pressedAt_; // on a tile that would slide
    bool paused_ = false;
};

} // namespace tessarine
