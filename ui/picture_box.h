#pragma once

#include <QPixmap>
#include <QWidget>

#include "ui/game_picture.h"

namespace tessarine {

// A box that shows a picture at its natural size from its top-left corner,
// cut off at its edges, in the window's background colour where the picture
// does not reach. A focus the player brought with the keyboard shows as a thin
// frame, drawn over whatever the box shows.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    // The box's size in twips, the unit its cells are measured in. It shows
    // `shown` where one is given, a picture held elsewhere; else a picture
    // of its own.
    explicit PictureBox(QSize twips, QWidget* parent = nullptr, GamePicture* shown = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return shown_->picture(); }

    // The inside of the box as it shows its picture: box-sized, in the
    // background colour where the picture does not reach.
    const QPixmap& view() const;

    QSize twipsSize() const { return twips_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // What the box shows, under the focus frame.
    virtual void paintContent(QPainter& painter);

private:
    GamePicture own_;
    GamePicture* shown_;
    QSize twips_;
    bool focusFromKeyboard_ = false;
};

} // namespace tessarine
