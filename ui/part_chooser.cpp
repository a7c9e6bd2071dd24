#include "ui/part_chooser.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tessarine {

namespace {

// How near a corner, in logical pixels, a press takes the corner.
constexpr qreal kCornerReach = 10;
constexpr int kHandle = 7;
// A wheel's notch, in eighths of a degree.
constexpr int kNotch = 120;

} // namespace

PicturePart keptInside(PicturePart part, const PartChoice& choice)
{
    part.side = std::clamp(part.side, choice.leastSide, choice.mostSide);
    part.x = std::clamp<qint64>(part.x, 0, choice.natural.width - part.side);
    part.y = std::clamp<qint64>(part.y, 0, choice.natural.height - part.side);
    return part;
}

PartView::PartView(const PartChoice& choice, QWidget* parent)
    : QWidget(parent), choice_(choice), part_(keptInside(choice.part, choice)),
      scale_(std::min({kChoosingRoom.width() / double(choice.natural.width),
                       kChoosingRoom.height() / double(choice.natural.height), 1.0}))
{
    setObjectName(QStringLiteral("partView"));
    setFixedSize(int(std::lround(double(choice.natural.width) * scale_)),
                 int(std::lround(double(choice.natural.height) * scale_)));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("The part of the picture to play"));
}

QPointF PartView::onView(QPointF inPicture) const
{
    return inPicture * scale_;
}

QPointF PartView::inPicture(QPointF onView) const
{
    return onView / scale_;
}

qint64 PartView::step() const
{
    return std::max<qint64>(1, std::llround(double(part_.side) / 20));
}

void PartView::setPart(PicturePart part)
{
    part = keptInside(part, choice_);
    if (part == part_)
        return;
    part_ = part;
    update();
    emit partChanged();
}

// About the square's centre, at least a pixel a notch.
void PartView::resizeBy(int notches)
{
    if (notches == 0)
        return;
    const double factor = std::pow(kResizeFactor, notches);
    const qint64 scaled = std::llround(double(part_.side) * factor);
    const qint64 side = std::clamp(notches > 0 ? std::max(part_.side + 1, scaled)
                                               : std::min(part_.side - 1, scaled),
                                   choice_.leastSide, choice_.mostSide);
    const double centreX = double(part_.x) + double(part_.side) / 2;
    const double centreY = double(part_.y) + double(part_.side) / 2;
    setPart(
        {std::llround(centreX - double(side) / 2), std::llround(centreY - double(side) / 2), side});
}

int PartView::cornerAt(QPointF at) const
{
    const QPointF topLeft = onView(QPointF(double(part_.x), double(part_.y)));
    const qreal side = double(part_.side) * scale_;
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF point = topLeft + QPointF(corner % 2 ? side : 0, corner / 2 ? side : 0);
        if (std::abs(at.x() - point.x()) <= kCornerReach &&
            std::abs(at.y() - point.y()) <= kCornerReach)
            return corner;
    }
    return -1;
}

void PartView::showPointer(QPointF at)
{
    const int corner = cornerAt(at);
    if (corner == 0 || corner == 3)
        setCursor(Qt::SizeFDiagCursor);
    else if (corner == 1 || corner == 2)
        setCursor(Qt::SizeBDiagCursor);
    else
        setCursor(Qt::SizeAllCursor);
}

void PartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), choice_.whole);

    const QRectF square(onView(QPointF(double(part_.x), double(part_.y))),
                        QSizeF(double(part_.side), double(part_.side)) * scale_);
    // What is left out of play, dimmed.
    QPainterPath outside;
    outside.addRect(rect());
    outside.addRect(square);
    painter.fillPath(outside, QColor(0, 0, 0, 140));

    // Two lines, dark and white, so that it shows on any picture.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
    painter.drawRect(square);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(square);
    for (const QPointF corner :
         {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()}) {
        const QRectF handle(corner - QPointF(kHandle / 2.0, kHandle / 2.0),
                            QSizeF(kHandle, kHandle));
        painter.fillRect(handle, Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(handle);
    }
}

void PartView::keyPressEvent(QKeyEvent* event)
{
    const qint64 by = step();
    switch (event->key()) {
    case Qt::Key_Left:
        setPart({part_.x - by, part_.y, part_.side});
        break;
    case Qt::Key_Right:
        setPart({part_.x + by, part_.y, part_.side});
        break;
    case Qt::Key_Up:
        setPart({part_.x, part_.y - by, part_.side});
        break;
    case Qt::Key_Down:
        setPart({part_.x, part_.y + by, part_.side});
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without its Shift
        resizeBy(1);
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        resizeBy(-1);
        break;
    default:
        // Enter and Escape go on to the dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    corner_ = cornerAt(at);
    const QPointF topLeft(double(part_.x), double(part_.y));
    const double side = double(part_.side);
    if (corner_ >= 0) {
        drag_ = Drag::Resize;
        anchor_ = topLeft + QPointF(corner_ % 2 ? 0 : side, corner_ / 2 ? 0 : side);
        return;
    }
    drag_ = Drag::Move;
    const QPointF point = inPicture(at);
    if (QRectF(topLeft, QSizeF(side, side)).contains(point)) {
        grip_ = point - topLeft;
    } else {
        // A press beside the square brings it there, centred on the pointer.
        grip_ = QPointF(side / 2, side / 2);
        setPart(
            {std::llround(point.x() - grip_.x()), std::llround(point.y() - grip_.y()), part_.side});
    }
}

void PartView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const QPointF point = inPicture(at);
    switch (drag_) {
    case Drag::None:
        showPointer(at);
        break;
    case Drag::Move: {
        const QPointF topLeft = point - grip_;
        setPart({std::llround(topLeft.x()), std::llround(topLeft.y()), part_.side});
        break;
    }
    case Drag::Resize: {
        // The dragged corner stays on its side of the one that stays, and
        // the square reaches the pointer the farther way.
        const double towardX = corner_ % 2 ? 1 : -1;
        const double towardY = corner_ / 2 ? 1 : -1;
        const double wanted =
            std::max((point.x() - anchor_.x()) * towardX, (point.y() - anchor_.y()) * towardY);
        const double roomX =
            towardX > 0 ? double(choice_.natural.width) - anchor_.x() : anchor_.x();
        const double roomY =
            towardY > 0 ? double(choice_.natural.height) - anchor_.y() : anchor_.y();
        const qint64 side = std::clamp(std::llround(std::min({wanted, roomX, roomY})),
                                       choice_.leastSide, choice_.mostSide);
        const double x = towardX > 0 ? anchor_.x() : anchor_.x() - double(side);
        const double y = towardY > 0 ? anchor_.y() : anchor_.y() - double(side);
        setPart({std::llround(x), std::llround(y), side});
        break;
    }
    }
}

void PartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_ = Drag::None;
    showPointer(event->position());
}

void PartView::wheelEvent(QWheelEvent* event)
{
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    resizeBy(notches);
    event->accept();
}

PartChooser::PartChooser(const PartChoice& choice, QWidget* parent)
    : QDialog(parent), view_(new PartView(choice, this))
{
    setObjectName(QStringLiteral("partChooser"));
    setWindowTitle(tr("Choose the Part"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* words = new QLabel(tr("Drag the square to move it, or a corner to resize it; the arrow "
                                "keys move it, the wheel and + and \u2212 resize it. Enter plays "
                                "it at the next move or game."),
                             this);
    words->setWordWrap(true);
    words->setMaximumWidth(view_->width() > 320 ? view_->width() : 320);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { emit chosen(part()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(words);
    layout->addWidget(view_, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    view_->setFocus();
}

} // namespace tessarine
