// "Last Key" reads inside its box: every letter of each key's name lies below
// the frame's top border line and above its bottom one, at any density.
#include "tests/support/window_fixture.h"
#include "ui/frame_box.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

TEST_F(WindowTest, EveryLetterOfTheLastKeyLiesInsideItsBox)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    auto* frame = control<FrameBox>("Frame5");
    auto* label = control<QLabel>("Lastkey");
    // The border as drawn: down a column near the right edge, away from the
    // caption, the first and last rows that are not the window's colour.
    const QPixmap frameShown = frame->grab();
    const QImage frameImage = frameShown.toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb window = frame->palette().color(frame->backgroundRole()).rgb();
    const int column = frameImage.width() - int(6 * frameShown.devicePixelRatio());
    int topRow = -1;
    int bottomRow = -1;
    for (int y = 0; y < frameImage.height(); ++y) {
        if (frameImage.pixel(column, y) != window) {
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
        const QRgb background = label->palette().color(label->backgroundRole()).rgb();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) {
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

} // namespace
