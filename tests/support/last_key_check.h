// "Last Key" reads inside its box: every letter of each key's name lies below
// the frame's top border line and above its bottom one, at any density. The
// game must be running; each arrow key is pressed in turn.
#pragma once

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui/frame_box.h"

namespace tessarine::test {

inline void expectEveryLetterOfTheLastKeyInsideItsBox(const QWidget& window,
                                                      const std::function<void(Qt::Key)>& press)
{
    auto* frame = window.findChild<FrameBox*>(QStringLiteral("Frame5"));
    auto* label = window.findChild<QLabel*>(QStringLiteral("Lastkey"));
    ASSERT_TRUE(frame && label);
    // The border as drawn: down a column near the right edge, away from the
    // caption, the first and last rows that are not the window's colour.
    const QPixmap frameShown = frame->grab();
    const QImage frameImage = frameShown.toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = frame->palette().color(frame->backgroundRole()).rgb();
    const int column = frameImage.width() - int(6 * frameShown.devicePixelRatio());
    int topRow = -1;
    int bottomRow = -1;
    for (int y = 0; y < frameImage.height(); ++y) {
        if (frameImage.pixel(column, y) != background) {
            if (topRow < 0)
                topRow = y;
            bottomRow = y;
        }
    }
    ASSERT_GE(topRow, 0);
    ASSERT_GT(bottomRow, topRow + 2);
    const qreal frameRatio = frameShown.devicePixelRatio();
    const qreal topBorder = (topRow + 1) / frameRatio;       // below its last row
    const qreal bottomBorder = (bottomRow - 1) / frameRatio; // above its first row
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        press(key);
        SCOPED_TRACE(label->text().toStdString());
        const QPixmap shown = label->grab();
        const QImage image = shown.toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb labelBackground = label->palette().color(label->backgroundRole()).rgb();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != labelBackground) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, 0) << "the name is drawn";
        const qreal ratio = shown.devicePixelRatio();
        EXPECT_GT(label->y() + top / ratio, topBorder);
        EXPECT_LT(label->y() + (bottom + 1) / ratio, bottomBorder);
        EXPECT_TRUE(frame->rect().contains(label->geometry()));
    }
}

} // namespace tessarine::test
