// Whether every text of a window fits: each caption, button and read-out
// inside its control and off its container's border, none running into
// another control. Measured with the window's own font at its density.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

#include "ui/frame_box.h"

namespace tessarine::test {

inline QString shown(const QWidget& widget)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget.metaObject()->className()), widget.objectName());
}

// Where a widget's text is drawn, in its parent's coordinates, when the
// text fits: empty when the widget shows no text. `room` is what the
// control gives the text.
struct TextPlace {
    QRect used;
    QRect room;
};

inline QRect inParent(const QWidget& widget, const QRect& rect)
{
    return rect.translated(widget.pos());
}

inline std::optional<TextPlace> placeOfText(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QRect used(QPoint(), metrics.size(Qt::TextShowMnemonic, button->text()));
        used.moveCenter(room.center());
        return TextPlace{inParent(widget, used), inParent(widget, room)};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        const QRect used(QPoint(), button->sizeHint());
        return TextPlace{inParent(widget, used), inParent(widget, button->rect())};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->text().trimmed().isEmpty())
            return std::nullopt;
        const QRect room = label->contentsRect();
        QRect used;
        if (!label->wordWrap())
            // A line as wide as its characters' advances: the label sizes
            // itself so.
            used = QStyle::alignedRect(
                label->layoutDirection(), label->alignment(),
                QSize(metrics.horizontalAdvance(label->text()), metrics.height()), room);
        else if (Qt::mightBeRichText(label->text()))
            used = QRect(room.topLeft(), QSize(room.width(), label->heightForWidth(room.width())));
        else
            used = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                        label->text());
        return TextPlace{inParent(widget, used), inParent(widget, room)};
    }
    if (const auto* frame = qobject_cast<const FrameBox*>(&widget)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        // Set into the top edge after an indent, with a gap either side; the
        // border must show past it on the right as on the left.
        constexpr int kIndent = 8;
        const QRect used(kIndent, 0, metrics.horizontalAdvance(frame->title()) + 4,
                         metrics.height());
        const QRect room(0, 0, frame->width() - kIndent, frame->height());
        return TextPlace{inParent(widget, used), inParent(widget, room)};
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
        return TextPlace{inParent(widget, QRect(room.topLeft(), QSize(widest, metrics.height()))),
                         inParent(widget, room)};
    }
    return std::nullopt;
}

// What a widget covers of its parent for its siblings' texts: all of a
// button or a list, which paint a face of their own, the text of a label or
// a frame's caption, and nothing of a picture, whose controls lie over it by
// design, nor of another window.
inline QRect covered(const QWidget& widget)
{
    if (widget.isWindow())
        return {};
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget))
        return widget.geometry();
    if (qobject_cast<const QLabel*>(&widget) || qobject_cast<const FrameBox*>(&widget)) {
        if (const auto place = placeOfText(widget))
            return place->used;
    }
    return {};
}

// A frame's contents stay off its border.
inline QRect insideOf(const QWidget& parent)
{
    constexpr int kBorder = 2;
    if (qobject_cast<const FrameBox*>(&parent))
        return parent.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    return parent.rect();
}

inline void expectTextsFit(const QWidget& window, const QString& state)
{
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        const auto place = placeOfText(*widget);
        if (!place)
            continue;
        const QString what = QStringLiteral("%1, %2").arg(state, shown(*widget));
        EXPECT_TRUE(place->room.contains(place->used))
            << qPrintable(what) << ": the text needs " << place->used.width() << " × "
            << place->used.height() << " px, the control gives it " << place->room.width() << " × "
            << place->room.height();
        const QWidget& parent = *widget->parentWidget();
        EXPECT_TRUE(insideOf(parent).contains(place->used))
            << qPrintable(what) << " runs out of " << qPrintable(shown(parent));
        for (const QWidget* sibling : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget || !sibling->isVisibleTo(&window))
                continue;
            const QRect other = covered(*sibling);
            // Only a control's text counts: where the table lays a label
            // over a list, its text must end before the list begins.
            EXPECT_FALSE(other.intersects(place->used))
                << qPrintable(what) << " runs into " << qPrintable(shown(*sibling));
        }
    }
}

} // namespace tessarine::test
