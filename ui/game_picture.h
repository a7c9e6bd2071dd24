#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace tessarine {

// The picture the game is played with, held in one place: the source box
// shows it and the board cuts its tiles from it, each reading it here. A new
// picture reaches the board at its next pass, as a new picture always has.
class GamePicture {
public:
    void set(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The picture as a box of this size shows it: from its top-left corner,
    // in the background colour where it does not reach, at the density
    // given. Made again only after the picture, the size or the density
    // changes.
    const QPixmap& view(QSize box, qreal ratio, const QColor& background) const;

private:
    QPixmap picture_;
    mutable QPixmap view_;
};

} // namespace tessarine
