// Choose the Part: the square of the picture to play, moved and resized with
// keys, the wheel and the mouse within its bounds, taken with Enter or left
// with Escape, used at the next move, and kept and saved with the game.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>

#include "tests/support/window_fixture.h"
#include "ui/part_chooser.h"
#include "ui/picture_box.h"

namespace tessarine {
void PrintTo(const PicturePart& part, std::ostream* os)
{
    *os << "{" << part.x << ", " << part.y << ", " << part.side << "}";
}
} // namespace tessarine

using namespace tessarine;
using namespace tessarine::test;

namespace {

const QRgb kRed = qRgb(220, 0, 0);
const QRgb kGreen = qRgb(0, 200, 0);
const QRgb kBlue = qRgb(0, 0, 220);
const QRgb kYellow = qRgb(230, 230, 0);

// Four flat quadrants: red, green on top; blue, yellow below.
QImage quadrants(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             y < midY ? (x < midX ? kRed : kGreen) : (x < midX ? kBlue : kYellow));
    return picture;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

// ---------------------------------------------------------------------------
// The view alone: a 3200 x 2000 picture shown at a fifth, so that a pixel of
// the view is five of the picture's.

void wheel(PartView& view, int angle)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, view.mapToGlobal(at), {}, QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
}

void drag(PartView& view, QPoint from, QPoint to)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
}

struct ViewCase {
    const char* name;
    PicturePart start;
    std::function<void(PartView&)> act;
    PicturePart end;
};

TEST(PartView, KeysTheWheelAndTheMouseMoveAndResizeTheSquareWithinItsBounds)
{
    PartChoice choice;
    choice.whole = quadrants({640, 400});
    choice.natural = {3200, 2000};
    choice.leastSide = 267;
    choice.mostSide = 2000;
    const auto key = [](Qt::Key k) { return [k](PartView& v) { QTest::keyClick(&v, k); }; };
    const auto turn = [](std::vector<int> angles) {
        return [angles](PartView& v) {
            for (const int angle : angles)
                wheel(v, angle);
        };
    };
    const auto dragged = [](QPoint from, QPoint to) {
        return [from, to](PartView& v) { drag(v, from, to); };
    };
    const ViewCase cases[] = {
        {"Right moves a twentieth of the side", {0, 0, 1000}, key(Qt::Key_Right), {50, 0, 1000}},
        {"Up", {0, 500, 1000}, key(Qt::Key_Up), {0, 450, 1000}},
        {"Left stops at the picture's edge", {20, 0, 1000}, key(Qt::Key_Left), {0, 0, 1000}},
        {"Down stops at its foot", {0, 990, 1000}, key(Qt::Key_Down), {0, 1000, 1000}},
        {"+ grows about the centre", {1000, 500, 1000}, key(Qt::Key_Plus), {950, 450, 1100}},
        {"= is + without its Shift", {1000, 500, 1000}, key(Qt::Key_Equal), {950, 450, 1100}},
        {"- shrinks about the centre", {1000, 500, 1000}, key(Qt::Key_Minus), {1046, 546, 909}},
        {"+ stops at the shorter side", {500, 0, 2000}, key(Qt::Key_Plus), {500, 0, 2000}},
        {"- stops at the box's size", {0, 0, 267}, key(Qt::Key_Minus), {0, 0, 267}},
        {"+ in a corner stays inside", {2200, 1000, 1000}, key(Qt::Key_Plus), {2100, 900, 1100}},
        {"a notch of the wheel away grows", {1000, 500, 1000}, turn({120}), {950, 450, 1100}},
        {"a notch toward shrinks", {1000, 500, 1000}, turn({-120}), {1046, 546, 909}},
        {"half a notch does nothing", {1000, 500, 1000}, turn({60}), {1000, 500, 1000}},
        {"two halves make one", {1000, 500, 1000}, turn({60, 60}), {950, 450, 1100}},
        {"a drag inside moves it",
         {1000, 500, 1000},
         dragged({300, 200}, {340, 180}),
         {1200, 400, 1000}},
        {"a drag stops at the edges",
         {1000, 500, 1000},
         dragged({300, 200}, {600, 390}),
         {2200, 1000, 1000}},
        {"a press beside it brings it there",
         {0, 0, 1000},
         dragged({500, 300}, {500, 300}),
         {2000, 1000, 1000}},
        {"the bottom-right corner resizes, the top-left stays",
         {0, 0, 1000},
         dragged({200, 200}, {300, 260}),
         {0, 0, 1500}},
        {"the top-left corner resizes, the bottom-right stays",
         {1000, 500, 1000},
         dragged({200, 100}, {100, 100}),
         {500, 0, 1500}},
        {"a corner stops at the picture's edge",
         {1000, 500, 1000},
         dragged({400, 300}, {639, 399}),
         {1000, 500, 1500}},
        {"a corner stops at the box's size",
         {0, 0, 1000},
         dragged({200, 200}, {10, 10}),
         {0, 0, 267}},
    };
    for (const ViewCase& row : cases) {
        SCOPED_TRACE(row.name);
        choice.part = row.start;
        PartChooser chooser(choice);
        chooser.show();
        PartView& view = chooser.view();
        ASSERT_EQ(view.size(), QSize(640, 400));
        ASSERT_EQ(view.part(), row.start);
        row.act(view);
        EXPECT_EQ(view.part(), row.end);
        EXPECT_TRUE(chooser.isVisible()) << "only Enter or Escape closes it";
    }
}

TEST(PartView, ASquareOutsideThePictureIsBroughtInsideItsBounds)
{
    PartChoice choice;
    choice.natural = {900, 600};
    choice.leastSide = 267;
    choice.mostSide = 600;
    const struct {
        PicturePart asked;
        PicturePart kept;
    } rows[] = {
        {{150, 0, 600}, {150, 0, 600}},
        {{800, 500, 300}, {600, 300, 300}},
        {{-5, -5, 10}, {0, 0, 267}},
        {{0, 0, 5000}, {0, 0, 600}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(keptInside(row.asked, choice), row.kept);
}

// ---------------------------------------------------------------------------
// In the window.

class ChoosingThePart : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        wide_ = QDir(folder_.path()).filePath("wide.png");
        ASSERT_TRUE(quadrants({900, 600}).save(wide_));
        QObject::connect(&window_->pictures(), &PictureSource::partOffered,
                         [this](const PartChoice& choice) { offered_ = choice; });
    }

    QRgb shownAt(QPoint at) const { return control<PictureBox>("p")->grab().toImage().pixel(at); }
    bool showsAll(QRgb colour) const
    {
        return near(shownAt({5, 5}), colour) && near(shownAt({261, 5}), colour) &&
               near(shownAt({5, 261}), colour) && near(shownAt({261, 261}), colour);
    }
    // Choose the Part, once the picture has been read whole.
    PartChooser* openChooser()
    {
        if (!chooseFromMenu("choosePart") || !settle())
            return nullptr;
        for (PartChooser* chooser : window_->findChildren<PartChooser*>()) {
            if (chooser->isVisible())
                return chooser;
        }
        return nullptr;
    }
    void pressOn(PartChooser* chooser, Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&chooser->view(), key);
    }
    // The least square in the yellow quadrant's corner, and taken.
    bool chooseTheYellowCorner()
    {
        PartChooser* chooser = openChooser();
        if (chooser == nullptr)
            return false;
        pressOn(chooser, Qt::Key_Minus, 10);
        pressOn(chooser, Qt::Key_Right, 30);
        pressOn(chooser, Qt::Key_Down, 30);
        return untilLoadEnds([&] { pressOn(chooser, Qt::Key_Return); });
    }

    QTemporaryDir folder_;
    QString wide_;
    std::optional<PartChoice> offered_;
};

const PicturePart kYellowCorner{900 - 267, 600 - 267, 267};

TEST_F(ChoosingThePart, IsOfferedForThePlayersPictureOnTheBoardsMenuAndThePictures)
{
    closeMenu(openBoardMenu());
    EXPECT_FALSE(control<QAction>("choosePart")->isEnabled()) << "not for the game's own picture";
    ASSERT_TRUE(choosePicture(wide_));
    closeMenu(openBoardMenu());
    EXPECT_TRUE(control<QAction>("choosePart")->isEnabled());
    EXPECT_EQ(control<QAction>("choosePart")->text(), "Choose the P&art\u2026");

    auto* source = control<PictureBox>("p");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                 source->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(source, &rightClick);
    auto* menu = control<QMenu>("pictureMenu");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(menu->isVisible());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items << action->text();
    }
    EXPECT_EQ(items, (QStringList{"&Load Picture\u2026", "&Paste Picture", "Choose the P&art\u2026",
                                  "&Fit the Whole Picture"}));
    closeMenu(menu);

    source->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Menu);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(menu->isVisible()) << "the Menu key, where the picture has the focus";
    EXPECT_FALSE(control<QMenu>("boardMenu")->isVisible());
    closeMenu(menu);
    EXPECT_TRUE(source->toolTip().contains("Right-click to choose the part"));
}

TEST_F(ChoosingThePart, OffersTheWholePictureWithTheSquareTheBoxShows)
{
    enum class Before { Nothing, Untick, Choose };
    struct Row {
        const char* name;
        Before before;
        PicturePart offered;
    };
    const Row rows[] = {
        {"fitted whole: the centred square of the shorter side", Before::Nothing, {150, 0, 600}},
        {"at natural size: the box's square at the top-left", Before::Untick, {0, 0, 267}},
        {"a part chosen before: that part", Before::Choose, kYellowCorner},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(choosePicture(wide_));
        if (row.before == Before::Untick) {
            ASSERT_TRUE(chooseFromMenu("fitWholePicture"));
            ASSERT_TRUE(settle());
        } else if (row.before == Before::Choose) {
            ASSERT_TRUE(chooseTheYellowCorner());
        }
        offered_.reset();
        PartChooser* chooser = openChooser();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(offered_.has_value());
        EXPECT_EQ(offered_->natural, (PictureSize{900, 600}));
        EXPECT_EQ(offered_->whole.size(), QSize(640, 427)) << "fitted within 640 x 480";
        EXPECT_EQ(offered_->leastSide, 267);
        EXPECT_EQ(offered_->mostSide, 600);
        EXPECT_EQ(chooser->part(), row.offered);
        EXPECT_EQ(chooser->windowModality(), Qt::WindowModal);
        pressOn(chooser, Qt::Key_Escape);
        if (row.before == Before::Untick) { // ticked again, as a new picture comes
            ASSERT_TRUE(chooseFromMenu("fitWholePicture"));
            ASSERT_TRUE(settle());
        }
    }
}

TEST_F(ChoosingThePart, EnterTakesTheSquareForTheNextMove)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    ASSERT_TRUE(choosePicture(wide_));
    press(Qt::Key_Up);
    ASSERT_TRUE(near(boardImage().pixel(10, 10), kRed)) << "fitted whole, red at the top-left";

    ASSERT_TRUE(chooseTheYellowCorner());
    EXPECT_TRUE(showsAll(kYellow)) << "the source box shows the part at once";
    EXPECT_TRUE(near(boardImage().pixel(10, 10), kRed)) << "the board, at its next move";
    EXPECT_EQ(session().picture().part, (PictureSquare{633, 333, 267}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_->findChildren<PartChooser*>().size(), 0u) << "gone once closed";

    press(Qt::Key_Down);
    EXPECT_TRUE(near(boardImage().pixel(10, 10), kYellow));
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(ChoosingThePart, EscapeLeavesItAsItWas)
{
    ASSERT_TRUE(choosePicture(wide_));
    const qint64 before = control<PictureBox>("p")->picture().cacheKey();
    PartChooser* chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    pressOn(chooser, Qt::Key_Minus, 3);
    pressOn(chooser, Qt::Key_Left, 3);
    pressOn(chooser, Qt::Key_Escape);
    EXPECT_FALSE(window_->pictures().isLoading());
    ASSERT_TRUE(settle());
    EXPECT_EQ(control<PictureBox>("p")->picture().cacheKey(), before);
    EXPECT_EQ(session().picture().part, std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_->findChildren<PartChooser*>().size(), 0u);
}

TEST_F(ChoosingThePart, FitTheWholePictureAgainDropsTheChosenPart)
{
    ASSERT_TRUE(choosePicture(wide_));
    ASSERT_TRUE(chooseTheYellowCorner());
    ASSERT_TRUE(chooseFromMenu("fitWholePicture")); // unticked: natural size
    ASSERT_TRUE(settle());
    EXPECT_TRUE(showsAll(kRed));
    EXPECT_EQ(session().picture().part, std::nullopt);
    EXPECT_FALSE(session().picture().fitWhole);
}

TEST_F(ChoosingThePart, IsKeptAndSavedWithTheGameAndComesBackWithIt)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down, Direction::Right})));
    ASSERT_TRUE(choosePicture(wide_));
    ASSERT_TRUE(chooseTheYellowCorner());
    press(Qt::Key_Left);
    const GameRecord played = session().record();
    EXPECT_EQ(played.picture.part, (PictureSquare{633, 333, 267}));

    files_->gameAnswer = data_.filePath(QStringLiteral("part.tessarine"));
    window_->findChild<QAction*>("saveGame")->trigger();
    QFile saved(*files_->gameAnswer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.startsWith("Tessarine game 2\n"));
    EXPECT_TRUE(text.contains("\npart 633 333 267\n")) << text.toStdString();

    window_->close();
    window_.reset();
    openWindow();
    ASSERT_TRUE(settle());
    EXPECT_EQ(session().record().picture, played.picture);
    EXPECT_TRUE(showsAll(kYellow)) << "the kept game's part, read again";
    click("Command3"); // Resume
    EXPECT_TRUE(near(boardImage().pixel(10, 10), kYellow)) << "on its board at once";
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(ChoosingThePart, APictureGoneSinceSaysWhyAndOpensNothing)
{
    ASSERT_TRUE(choosePicture(wide_));
    ASSERT_TRUE(QFile::remove(wide_));
    EXPECT_EQ(openChooser(), nullptr);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].title, "Picture Not Loaded");
    EXPECT_TRUE(near(shownAt({40, 40}), kRed) && near(shownAt({226, 226}), kYellow))
        << "the box as it was";
}

} // namespace
