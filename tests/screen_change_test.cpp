// The window moved to a screen of another density: the board and the default
// picture are drawn again in that screen's pixels, with no move made. Two
// screens side by side on Qt's offscreen platform, the second twice as dense.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/support/window_fixture.h"
#include "ui/picture_box.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

QImage rgb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(WindowTest, MovedToADenserScreenTheBoardIsDrawnAgainInItsPixels)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    QScreen* const plain = screens[0]->devicePixelRatio() == 1.0 ? screens[0] : screens[1];
    QScreen* const dense = screens[0] == plain ? screens[1] : screens[0];
    ASSERT_EQ(dense->devicePixelRatio(), 2.0);
    window_->windowHandle()->setScreen(plain);
    QCoreApplication::processEvents();
    ASSERT_EQ(window_->devicePixelRatioF(), 1.0);
    start(oneMoveFromSolved(4));
    const QImage plainBoard = boardImage();
    ASSERT_EQ(plainBoard.size(), QSize(267, 267));
    const std::vector<int> tiles = tilesOf(state());

    window_->windowHandle()->setScreen(dense);
    QCoreApplication::processEvents();

    ASSERT_EQ(window_->devicePixelRatioF(), 2.0);
    EXPECT_EQ(tilesOf(state()), tiles) << "nothing moved";
    const QImage board = boardImage();
    ASSERT_EQ(board.size(), QSize(534, 534));
    // Tile 1 sits at home in the top-left cell: the dense picture's own pixels.
    const QImage densePicture =
        QImage(QStringLiteral(":/source@2x.jpg")).convertToFormat(QImage::Format_RGB32);
    int same = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x)
            same += board.pixel(x, y) == densePicture.pixel(x, y);
    EXPECT_EQ(same, 130 * 130);
    EXPECT_EQ(rgb(control<PictureBox>("p")->grab()).size(), QSize(534, 534));

    // And back again.
    window_->windowHandle()->setScreen(plain);
    QCoreApplication::processEvents();
    EXPECT_EQ(boardImage(), plainBoard);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return EXIT_FAILURE;
    const QString config = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;
    // The dense screen is twice as dense by its logical DPI, which Qt's own
    // scaling turns into a device pixel ratio of 2 for the window on every
    // Qt 6; a ratio the offscreen platform gives its screen ("dpr") reached
    // the window on Qt 6.4, and no longer does on Qt 6.8.
    file.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1},
        {"name": "dense", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 192,
         "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
