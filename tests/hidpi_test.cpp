// The window on a screen of twice the density (QT_SCALE_FACTOR=2): the layout
// keeps its logical pixels, and the board is cut from the picture drawn at
// twice the density, pixel for pixel, not from an enlarged one.
#include <QDir>
#include <QIcon>
#include <QTemporaryDir>

#include "render/board_geometry.h"
#include "tests/support/window_fixture.h"
#include "ui/part_chooser.h"
#include "ui/picture_box.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

TEST_F(WindowTest, AtTwiceTheDensityTheBoardHoldsTheDensePicturesPixels)
{
    ASSERT_EQ(window_->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(window_->size(), QSize(548, 464)) << "the layout is in logical pixels";
    EXPECT_EQ(control<QWidget>("s")->geometry(), QRect(276, 0, 267, 267));

    start(oneMoveFromSolved(4));
    const QImage board = boardImage();
    ASSERT_EQ(board.size(), QSize(534, 534));
    const QImage dense =
        QImage(QStringLiteral(":/source@2x.jpg")).convertToFormat(QImage::Format_RGB32);
    const QImage plain =
        QImage(QStringLiteral(":/source.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(dense.size(), QSize(680, 1018));

    // Tile 1 sits at home in the top-left cell.
    const QRect cell = cellRect({1, 1}, 4, {4000, 4000});
    int fromDense = 0;
    int fromEnlarged = 0;
    for (int y = 0; y < 2 * cell.height(); ++y)
        for (int x = 0; x < 2 * cell.width(); ++x) {
            fromDense += board.pixel(x, y) == dense.pixel(x, y);
            fromEnlarged += board.pixel(x, y) == plain.pixel(x / 2, y / 2);
        }
    const int pixels = 4 * cell.width() * cell.height();
    EXPECT_EQ(fromDense, pixels);
    EXPECT_LT(fromEnlarged, pixels / 2);

    // The arrow pad's pictures are drawn at 64 pixels for these screens.
    const QIcon arrow = control<QPushButton>("CmdUp")->icon();
    EXPECT_EQ(arrow.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

TEST_F(WindowTest, AtTwiceTheDensityAFittedPictureIsCutAtTheScreensResolution)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString photo = QDir(folder.path()).filePath("photo.jpg");
    QImage picture(1500, 1000, QImage::Format_RGB32);
    picture.fill(qRgb(30, 120, 200));
    ASSERT_TRUE(picture.save(photo));
    ASSERT_TRUE(choosePicture(photo));
    ASSERT_TRUE(messages_->shown.empty());
    const QPixmap shown = control<PictureBox>("p")->picture();
    EXPECT_EQ(shown.size(), QSize(534, 534)) << "two device pixels to a logical one";
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(267, 267));
}

} // namespace

namespace {

// At natural size a picture pixel lands on a screen pixel, as a fitted one
// does: a one-pixel checkerboard stays crisp, not blurred to grey.
TEST_F(WindowTest, AtTwiceTheDensityANaturalPictureIsShownPixelForPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath("checks.png");
    QImage checks(800, 700, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(checks.save(path));
    ASSERT_TRUE(chooseFromMenu("fitWholePicture")) << "untick Fit the Whole Picture";
    ASSERT_TRUE(choosePicture(path));
    const QImage shown =
        control<PictureBox>("p")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(534, 534));
    EXPECT_EQ(shown, checks.copy(0, 0, 534, 534));
}

} // namespace

namespace {

// The least part is the box at a picture pixel to a screen pixel: 534 of
// them here, shown crisp.
TEST_F(WindowTest, AtTwiceTheDensityTheLeastPartIsShownPixelForPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath("checks.png");
    QImage checks(800, 700, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(checks.save(path));
    ASSERT_TRUE(choosePicture(path));
    ASSERT_TRUE(chooseFromMenu("choosePart"));
    ASSERT_TRUE(settle());
    auto* chooser = window_->findChild<PartChooser*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->part(), (PicturePart{50, 0, 700})) << "fitted whole at first";
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&chooser->view(), Qt::Key_Minus);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&chooser->view(), Qt::Key_Left);
    EXPECT_EQ(chooser->part(), (PicturePart{0, 83, 534}));
    ASSERT_TRUE(untilLoadEnds([&] { QTest::keyClick(&chooser->view(), Qt::Key_Return); }));

    const QPixmap shown = control<PictureBox>("p")->picture();
    EXPECT_EQ(shown.size(), QSize(534, 534));
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(267, 267));
    const QImage grabbed =
        control<PictureBox>("p")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, checks.copy(0, 83, 534, 534));
}

} // namespace
