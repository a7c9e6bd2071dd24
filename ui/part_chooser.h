#pragma once

#include <QDialog>
#include <QImage>
#include <QPointF>

#include "ui/picture_source.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace tessarine {

// The square a part may be, within the picture and the sides the choice
// allows: moved inside the picture, its side held between the least and the
// most.
PicturePart keptInside(PicturePart part, const PartChoice& choice);

// The whole picture, fitted, with the square over it. The square is dragged
// to move it and resized from its corners or with the wheel; the arrow keys
// move it, + and - resize it.
class PartView : public QWidget {
    Q_OBJECT

public:
    explicit PartView(const PartChoice& choice, QWidget* parent = nullptr);

    const PicturePart& part() const { return part_; }
    // Where a point of the picture, in its own pixels, lies on the view.
    QPointF onView(QPointF inPicture) const;

    // An arrow key moves the square by this many picture pixels.
    qint64 step() const;
    // A notch of the wheel, or + or -, grows or shrinks the side by this
    // factor.
    static constexpr double kResizeFactor = 1.1;

signals:
    void partChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    QPointF inPicture(QPointF onView) const;
    // The corner of the square near a point of the view: 0 top-left, 1
    // top-right, 2 bottom-left, 3 bottom-right; -1 for none.
    int cornerAt(QPointF onView) const;
    void setPart(PicturePart part);
    void resizeBy(int notches);
    void showPointer(QPointF onView);

    PartChoice choice_;
    PicturePart part_;
    double scale_; // view pixels to a picture pixel
    Drag drag_ = Drag::None;
    QPointF grip_;   // a move: where in the square it was taken, in picture pixels
    QPointF anchor_; // a resize: the corner that stays, in picture pixels
    int corner_ = -1;
    int wheelAngle_ = 0; // eighths of a degree not yet turned into a notch
};

// Choose the Part: the view, and the buttons to take the square or leave it
// as it was; Enter takes it, Escape leaves it. Opened over the window
// without holding anything up, and gone once closed.
class PartChooser : public QDialog {
    Q_OBJECT

public:
    explicit PartChooser(const PartChoice& choice, QWidget* parent = nullptr);

    const PicturePart& part() const { return view_->part(); }
    PartView& view() const { return *view_; }

signals:
    // Once the player takes the square.
    void chosen(const tessarine::PicturePart& part);

private:
    PartView* view_;
};

} // namespace tessarine
