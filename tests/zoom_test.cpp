// The window's zoom: the whole window drawn as a denser screen draws it, in
// steps of a quarter up to what the screen has room for, the game going on
// through it, and the zoom remembered. On one offscreen screen of 2560 x 1600
// pixels, room for 325 %, set up by this file's own main.
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

#include "pictures/picture_reader.h"
#include "tests/support/last_key_check.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_fixture.h"
#include "ui/board_menu.h"
#include "ui/command_line.h"
#include "ui/picture_box.h"
#include "ui/window_zoom.h"
#include "ui/zoom_steps.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Checks zoom first as plain rules (reading a step, fitting the screen, placing the frame, parsing
// the command line) and then on a live window. ZoomTest adds to the shared fixture the zoom for
// the run, access to the file that remembers it, and reopening; ZoomWithPictures adds a picture
// reader held at a gate, and ZoomPixels a run for each density. Window tests usually bring a game
// to a known state, zoom with a key, and compare game, picture or file with what they were before.
// The pixel test starts this same program again in a second process, so main prepares the screen
// for both.
constexpr QSize kScreen{2560, 1600};
constexpr int kRoomFor = 325; // 464 x 3.25 + the frame's 4 fits 1600; 3.5 does not

// ---------------------------------------------------------------------------
// The rules, without a window

TEST(ZoomSteps, ReadsAWholeStepFrom100To1000AndNothingElse)
{
    // Each refusal has its own reason: 130 is in range but between steps, 1025 is a step but past
    // 1000, and "150 %" has a space before the sign. Space around the whole text is forgiven, and
    // a leading zero does not change the number.
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"100", 100},           {"150", 150},
        {"1000", 1000},         {"175%", 175},
        {"200\n", 200},         {" 125 \r\n", 125},
        {"90", std::nullopt},   {"130", std::nullopt},
        {"1025", std::nullopt}, {"", std::nullopt},
        {"%", std::nullopt},    {"1.5", std::nullopt},
        {"-150", std::nullopt}, {"150 %", std::nullopt},
        {"0150", 150},          {"abc", std::nullopt},
    };
    for (const auto& [text, percent] : cases)
        EXPECT_EQ(readZoom(text), percent) << '"' << text << '"';
    // The written form ends in a newline and must read back as the same number, or a zoom would
    // not survive to the next start.
    EXPECT_EQ(zoomText(175), "175\n");
    EXPECT_EQ(readZoom(zoomText(175).toStdString()), 175);
}

TEST(ZoomSteps, TheLargestStepIsTheLastWhoseFrameFitsTheRoom)
{
    struct Case {
        QSizeF client;
        QMargins frame;
        QSize room;
        int largest;
    };
    // The frame is added after scaling and does not grow with the zoom: 464 x 2.5 = 1160, and a
    // title bar of 30 makes 1190, within 1200. Were the bar scaled too, 1160 + 75 would not fit
    // and the answer would be 225.
    const Case cases[] = {
        {{548, 464}, {}, {548, 464}, 100}, // just room for 100 %
        {{548, 464}, {}, {500, 400}, 100}, // none: 100 % all the same
        {{548, 464}, {2, 2, 2, 2}, {2560, 1600}, 325},
        {{548, 464}, {0, 30, 0, 0}, {1600, 1200}, 250}, // a title bar counts
        {{548, 464}, {0, 31, 0, 0}, {1600, 1200}, 250},
        {{548, 464}, {}, {1096, 928}, 200}, // exactly twice
        {{548, 464}, {}, {1095, 928}, 175},
        {{1096, 928}, {}, {2560, 1600}, 150}, // a screen of 200 % already
        {{548, 464}, {}, {100000, 100000}, kMostZoom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(largestZoomThatFits(c.client, c.frame, c.room), c.largest)
            << c.room.width() << " x " << c.room.height();
}

TEST(ZoomSteps, ANewFrameKeepsItsCentreAndStaysInTheRoom)
{
    const QRect room(0, 0, 1600, 1200);
    struct Case {
        QRect old;
        QSize size;
        QRect placed;
    };
    // The first case has its centre at (800, 600), so the new corner is 800 - 548 = 252 and 600 -
    // 464 = 136. In the third, the centre (1326, 968) would put the corner at (778, 504), and the
    // room pulls it back to 1600 - 1096 = 504 and 1200 - 928 = 272.
    const Case cases[] = {
        {{526, 368, 548, 464}, {1096, 928}, {252, 136, 1096, 928}},  // centre kept
        {{0, 0, 548, 464}, {1096, 928}, {0, 0, 1096, 928}},          // pushed in at the top left
        {{1052, 736, 548, 464}, {1096, 928}, {504, 272, 1096, 928}}, // and at the bottom right
        {{100, 100, 548, 464}, {2000, 1300}, {0, 0, 2000, 1300}},    // too large: the top left
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepingCentre(c.old, c.size, room), c.placed);
}

TEST(ZoomCommandLine, TakesAStepForTheRunAndCallsAnythingElseAMistake)
{
    const auto read = [](std::vector<QByteArray> arguments) { return readCommandLine(arguments); };
    const CommandLine zoomed = read({"--zoom", "150", "photo.jpg"});
    EXPECT_EQ(zoomed.action, CommandLine::Action::Play);
    EXPECT_EQ(zoomed.zoom, 150);
    EXPECT_EQ(zoomed.picture, "photo.jpg");
    EXPECT_EQ(read({"--zoom", "200%"}).zoom, 200);
    EXPECT_EQ(read({}).zoom, std::nullopt);
    // Below the range, between two steps, not a number, and no value at all: each must name the
    // zoom in its message, so that the player knows which argument was wrong.
    for (const std::vector<QByteArray>& wrong : std::vector<std::vector<QByteArray>>{
             {"--zoom", "90"}, {"--zoom", "160"}, {"--zoom", "big"}, {"--zoom"}}) {
        const CommandLine line = read(wrong);
        EXPECT_EQ(line.action, CommandLine::Action::Mistake) << wrong.back().toStdString();
        EXPECT_TRUE(line.mistake.contains(QLatin1String("zoom"))) << line.mistake.toStdString();
    }
    EXPECT_TRUE(usageText().contains(QLatin1String("--zoom PERCENT")));
}

// ---------------------------------------------------------------------------
// The window

class ZoomTest : public WindowTest {
protected:
    // Derived fixtures change services through adjustZoomServices, not by overriding this method,
    // so that the zoom for the run is still passed on.
    void adjustServices(PlatformServices& services) override
    {
        services.zoomForRun = zoomForRun_;
        adjustZoomServices(services);
    }
    virtual void adjustZoomServices(PlatformServices&) {}

    // Where the fixture has the window remember its zoom.
    QString zoomFile() const { return data_.filePath(QStringLiteral("zoom.txt")); }
    // Waits until the window has finished remembering its zoom, since reading sooner could find
    // the old bytes. "(none)" stands for a file that cannot be opened, which keeps a missing file
    // apart from an empty one.
    QByteArray zoomFileBytes() const
    {
        EXPECT_TRUE(window_->zoom().waitUntilRemembered(kThreadBound));
        QFile file(zoomFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // Replaces the whole file, and the QFile closes as it goes out of scope, so the bytes are
    // there before a following reopen. A failed assertion leaves this helper but not the test that
    // called it.
    void writeZoomFile(const QByteArray& bytes) const
    {
        QFile file(zoomFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Starts again as the next run of the program would. The old window is destroyed first, so
    // that two windows do not share one zoom file.
    void reopen()
    {
        window_.reset();
        openWindow();
    }

    WindowZoom& zoom() const { return window_->zoom(); }
    BoardMenu& menu() const { return *window_->findChild<BoardMenu*>(); }
    // A key as the player presses it, and the window's answer taken in.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        press(k, modifiers);
        QCoreApplication::processEvents();
    }
    // The centre of the window's frame in the screen's own pixels.
    QPointF nativeCentre() const
    {
        // Frame geometry is in logical pixels, which grow with the zoom: a centre at (1280, 800)
        // on the screen reads as (640, 400) at 200 %. The product can be compared across zooms.
        // QRectF keeps the half pixel that QRect's centre would round away.
        return QRectF(window_->frameGeometry()).center() * window_->devicePixelRatioF();
    }
    // The room the screen gives, in its own pixels.
    QRect room() const { return QRect(QPoint(), kScreen); }

    // The same deal in the middle of a game: moves made, the clock at 1:05,
    // tile numbers shown and a hint's outline on the board.
    void playToTheMiddle()
    {
        start(tilesOf(afterMoves(3, {Direction::Down, Direction::Right, Direction::Down,
                                     Direction::Right, Direction::Up})));
        press(Qt::Key_Left);
        press(Qt::Key_Down);
        // The clock is brought to 65 seconds before the hint is asked for, because the outline
        // stays for a limited time and could be gone after the wait.
        wait(65'000);
        menu().tileNumbers()->trigger();
        press(Qt::Key_H);
        // A failure here ends the helper alone, which is why the tests that need the outline check
        // for it again.
        ASSERT_TRUE(waitUntil([&] { return board()->isShowingHint(); }, 1));
    }
    QImage windowImage() const
    {
        // The grab is in device pixels, 1096 x 928 at 200 %. One fixed format makes two images
        // comparable pixel by pixel.
        return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Taken in when a window opens, so a test sets it before reopen(). Without a value, the
    // remembered zoom counts.
    std::optional<int> zoomForRun_;
};

TEST_F(ZoomTest, KeysZoomInStepsAboutTheCentreAndStopAtTheScreensRoom)
{
    ASSERT_EQ(window_->devicePixelRatioF(), 1.0);
    ASSERT_EQ(zoom().largest(), kRoomFor);
    EXPECT_FALSE(menu().zoomOut()->isEnabled()) << "nothing below 100 %";
    EXPECT_FALSE(menu().normalSize()->isEnabled());
    // Taken once, before the first step, so that small shifts adding up over the steps would show
    // as well.
    const QPointF centre = nativeCentre();
    for (int percent = 125; percent <= kRoomFor; percent += kZoomStep) {
        // Plus and Equal take turns, 125 by Equal and 150 by Plus, so both keys are shown to zoom
        // in.
        key(percent % 50 == 0 ? Qt::Key_Plus : Qt::Key_Equal);
        SCOPED_TRACE(percent);
        EXPECT_EQ(zoom().percent(), percent);
        EXPECT_DOUBLE_EQ(window_->devicePixelRatioF(), percent / 100.0);
        EXPECT_EQ(window_->size(), QSize(548, 464)) << "the layout stays in logical pixels";
        // Within a logical pixel's rounding.
        EXPECT_NEAR(nativeCentre().x(), centre.x(), percent / 100.0 + 1);
        EXPECT_NEAR(nativeCentre().y(), centre.y(), percent / 100.0 + 1);
        // The frame is turned back into the screen's pixels before it is held against the room;
        // the pixel allowed on each side is for rounding.
        const QRectF frame(QPointF(window_->frameGeometry().topLeft()) * percent / 100.0,
                           QSizeF(window_->frameGeometry().size()) * percent / 100.0);
        EXPECT_TRUE(QRectF(room()).adjusted(-1, -1, 1, 1).contains(frame))
            << "never off the screen";
    }
    EXPECT_FALSE(menu().zoomIn()->isEnabled());
    key(Qt::Key_Equal);
    EXPECT_EQ(zoom().percent(), kRoomFor) << "no further than the screen has room for";
    EXPECT_TRUE(menu().fillScreen()->isChecked());

    key(Qt::Key_Minus);
    EXPECT_EQ(zoom().percent(), kRoomFor - kZoomStep);
    key(Qt::Key_0);
    EXPECT_EQ(zoom().percent(), 100);
    EXPECT_EQ(window_->devicePixelRatioF(), 1.0);
    key(Qt::Key_Minus);
    EXPECT_EQ(zoom().percent(), 100) << "nothing below 100 %";
}

TEST_F(ZoomTest, TheMenusItemsZoomAsTheKeysDoAndFillTheScreenComesBack)
{
    // Each row starts from the zoom the row before it left. Fill Screen, chosen again, goes back
    // to the zoom it was chosen at, 100 the first time and 125 the second. The item pointers are
    // collected once, so the menu's actions have to outlive a zoom.
    const struct {
        QAction* item;
        int percent;
    } steps[] = {
        {menu().zoomIn(), 125},     {menu().zoomIn(), 150},          {menu().zoomOut(), 125},
        {menu().normalSize(), 100}, {menu().fillScreen(), kRoomFor}, {menu().fillScreen(), 100},
        {menu().zoomIn(), 125},     {menu().fillScreen(), kRoomFor}, {menu().fillScreen(), 125},
    };
    for (const auto& step : steps) {
        step.item->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(zoom().percent(), step.percent) << step.item->text().toStdString();
    }
    // Filled, the window stands in the middle of the screen.
    key(Qt::Key_F11, Qt::NoModifier);
    // The rows above end at 125, so F11 really changes the zoom here.
    ASSERT_EQ(zoom().percent(), kRoomFor);
    EXPECT_NEAR(nativeCentre().x(), kScreen.width() / 2.0, 2.0);
    EXPECT_NEAR(nativeCentre().y(), kScreen.height() / 2.0, 2.0);
    EXPECT_TRUE(menu().fillScreen()->isChecked());
    for (QAction* item :
         {menu().zoomIn(), menu().zoomOut(), menu().normalSize(), menu().fillScreen()})
        EXPECT_EQ(item->shortcutContext(), Qt::WindowShortcut) << "the keys work with it closed";
}

// No text cut, nothing overlapping, "Last Key" inside its box: at every
// step up to the screen's room.
TEST_F(ZoomTest, EveryStepFitsItsTextsAndTheLastKey)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    wait(3599 * 1000); // the clock's widest, 59:59
    for (int percent = 100; percent <= kRoomFor; percent += kZoomStep) {
        SCOPED_TRACE(percent);
        ASSERT_EQ(zoom().percent(), percent);
        expectTextsFit(*window_, QStringLiteral("at %1 %").arg(percent));
        expectEveryLetterOfTheLastKeyInsideItsBox(*window_, [this](Qt::Key k) { press(k); });
        // Zooms for the next round, whose first assertion checks that it worked. In the last
        // round, at 325, there is no larger step and the key changes nothing.
        key(Qt::Key_Equal);
    }
}

TEST_F(ZoomTest, TheZoomFileIsWrittenOnlyWhenTheZoomChangesAndReadAtTheNextStart)
{
    // Ctrl+0 at 100 % asks for the zoom the window already has, which must not count as a change.
    key(Qt::Key_0);
    EXPECT_EQ(zoomFileBytes(), "(none)") << "opened and left at 100 %, nothing is written";
    key(Qt::Key_Equal);
    key(Qt::Key_Equal);
    EXPECT_EQ(zoomFileBytes(), "150\n");

    reopen();
    EXPECT_EQ(zoom().percent(), 150);
    EXPECT_DOUBLE_EQ(window_->devicePixelRatioF(), 1.5);
    EXPECT_EQ(window_->size(), QSize(548, 464));
    // The picture's ratio is 2.0 though the window's is 1.5, unlike a player's photo, which is cut
    // for the density in use.
    EXPECT_EQ(control<PictureBox>("p")->picture().devicePixelRatio(), 2.0)
        << "the island is made for a denser screen from the start";
    // Down to 125 and back to 150, so the file must end with the same bytes as before.
    key(Qt::Key_Minus);
    key(Qt::Key_Equal);
    EXPECT_EQ(zoomFileBytes(), "150\n");

    // 1000 is a valid step, so it is not treated as damage: the window opens at the 325 it has
    // room for, and opening must not write that smaller number back.
    writeZoomFile("1000\n");
    reopen();
    EXPECT_EQ(zoom().percent(), kRoomFor) << "as far as the screen has room";
    EXPECT_EQ(zoomFileBytes(), "1000\n") << "the player's zoom is kept for a larger screen";
}

TEST_F(ZoomTest, ADamagedZoomFileStartsAt100)
{
    // Not a number, between steps, empty, too long for any integer type, and below the range. The
    // hundred digits check that an overflowing number is refused and does not wrap round to some
    // zoom.
    for (const QByteArray& damaged : {QByteArray("abc"), QByteArray("130"), QByteArray(""),
                                      QByteArray(100, '1'), QByteArray("90\n")}) {
        writeZoomFile(damaged);
        reopen();
        EXPECT_EQ(zoom().percent(), 100) << damaged.toStdString();
        EXPECT_EQ(window_->devicePixelRatioF(), 1.0);
    }
}

TEST_F(ZoomTest, TheCommandLinesZoomHoldsForTheRunAndIsNotRemembered)
{
    // File and command line disagree on purpose, so the zoom seen tells which of them was
    // followed.
    writeZoomFile("150\n");
    zoomForRun_ = 200;
    reopen();
    EXPECT_EQ(zoom().percent(), 200);
    EXPECT_DOUBLE_EQ(window_->devicePixelRatioF(), 2.0);
    // Closing hides the window but keeps the object, so the zoom can still be asked whether it has
    // finished writing.
    window_->close();
    EXPECT_EQ(zoomFileBytes(), "150\n");
    // With the run's zoom gone, the next window must find 150 in the file; 200 here would mean
    // that it had been remembered.
    zoomForRun_.reset();
    reopen();
    EXPECT_EQ(zoom().percent(), 150);
}

// ---------------------------------------------------------------------------
// The game goes on through a zoom

TEST_F(ZoomTest, AGlideAHintAPausedBoardAndTheAboutPanelGoOnThroughAZoom)
{
    playToTheMiddle();
    const std::vector<int> tiles = tilesOf(state());
    const int tries = state().tries;
    const QString clock = caption("Timet");
    key(Qt::Key_Equal);
    EXPECT_TRUE(board()->isShowingHint()) << "the hint's outline stays its time";
    EXPECT_EQ(tilesOf(state()), tiles);
    EXPECT_EQ(state().tries, tries);
    EXPECT_EQ(caption("Timet"), clock);
    EXPECT_EQ(phase(), Phase::Running);

    // The move is made first and the zoom falls in the middle of its glide. The count of tries
    // goes up by one at the move and must not go up again when the board is drawn anew.
    press(Qt::Key_Right, Qt::NoModifier);
    ASSERT_TRUE(board()->isGliding());
    key(Qt::Key_Equal);
    EXPECT_TRUE(board()->isGliding()) << "the glide goes on";
    EXPECT_EQ(state().tries, tries + 1);
    wait(100);
    EXPECT_FALSE(board()->isGliding());

    // Command3 pauses and later resumes. Command5 opens the About panel, which pauses the game
    // too, and Command6 closes it and lets the game run on.
    click("Command3");
    key(Qt::Key_Minus);
    EXPECT_TRUE(board()->isShowingPausedFace());
    EXPECT_EQ(phase(), Phase::Paused);
    click("Command3");
    click("Command5");
    key(Qt::Key_0);
    EXPECT_TRUE(control<QWidget>("Frame4")->isVisible()) << "the About panel stays open";
    EXPECT_EQ(phase(), Phase::Paused);
    click("Command6");
    EXPECT_EQ(phase(), Phase::Running);
    // One move to the right is all that separates the board from the one noted at the start, so
    // four zooms, a pause and the panel left the tiles alone.
    EXPECT_EQ(tilesOf(state()), tilesOf(afterMoves(boardOf(3, tiles), {Direction::Right})));
}

TEST_F(ZoomTest, SolveGoesOnThroughAZoomToTheComputersWin)
{
    start(tilesOf(afterMoves(3, {Direction::Down, Direction::Right, Direction::Down,
                                 Direction::Right, Direction::Up, Direction::Left})));
    menu().solve()->trigger();
    // Zooming only after Solve's first move puts the zoom in the middle of its play; the count
    // noted next must then still rise.
    ASSERT_TRUE(waitUntil([&] { return state().tries > 0; }, 10));
    const int triesBefore = state().tries;
    key(Qt::Key_Equal);
    ASSERT_TRUE(waitUntil([&] { return phase() == Phase::Won; }, 10));
    EXPECT_GT(state().tries, triesBefore) << "Solve played on after the zoom";
    EXPECT_TRUE(isSolved(state()));
    ASSERT_EQ(messages_->shown.size(), 1u);
    // The wording tells the computer's win from the player's, so the zoom must not make the game
    // forget who was solving.
    EXPECT_TRUE(messages_->shown.front().text.contains("computer solved"));
    EXPECT_EQ(zoom().percent(), 125);
}

// A reader that stops at a gate, and notes what each read asked for.
class ZoomWithPictures : public ZoomTest {
protected:
    void adjustZoomServices(PlatformServices& services) override
    {
        // The side is noted before the gate, so a read that is stopped while waiting is still on
        // record. The gate is given the request's stop token, so a cancelled read leaves it
        // without the gate being opened.
        services.readPicture = [this](const PictureOrigin& origin, const PictureRequest& request) {
            sides_.push_back(request.side);
            if (gated_ && !gate_.pass(request.stop))
                return Picture{QImage(), {}, QStringLiteral("stopped")};
            return readPictureAt(origin.nativePath, request);
        };
    }
    QString photo()
    {
        const QString path = data_.filePath(QStringLiteral("photo.png"));
        EXPECT_TRUE(blockPicture(QSize(900, 700)).save(path));
        return path;
    }
    // Red and green follow the column and the row, and blue changes in small blocks, so the photo
    // has detail all over.
    QImage blockPicture(QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 7 + y / 5) % 256));
        return image;
    }
    const QPixmap& sourcePicture() const { return control<PictureBox>("p")->picture(); }

    std::vector<int> sides_; // written by the reader's thread, read once it is done
    ThreadGate gate_;
    // Read on the reader's thread, so tests set it before they ask for the read it is meant to
    // hold.
    bool gated_ = false;
};

TEST_F(ZoomWithPictures, APlayersPhotoIsReadAgainAtTheNewDensityOffTheWindowsThread)
{
    ASSERT_TRUE(loadPicture(photo()));
    start(oneMoveFromSolved(4));
    ASSERT_EQ(sides_, std::vector<int>{267});
    // A copy, not a reference: the reference would follow the box to its new picture, and the
    // comparison of keys below would compare that picture with itself.
    const QPixmap before = sourcePicture();
    // Created after the first load has ended, so anything it records comes from the zoom.
    QSignalSpy loads(&window_->pictures(), &PictureSource::loadEnded);

    gated_ = true; // hold the read again, so the window is seen meanwhile
    key(Qt::Key_Equal);
    ASSERT_TRUE(gate_.waitForArrivals(1));
    // Gives the window the chance to change the picture too early, which the next check would
    // catch.
    QCoreApplication::processEvents();
    EXPECT_EQ(sourcePicture().cacheKey(), before.cacheKey()) << "the old picture meanwhile";
    gate_.open();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sides_, (std::vector<int>{267, 334}));
    EXPECT_EQ(sourcePicture().width(), 334) << "cut from the photo at 125 %";
    // 267 x 1.25 is 333.75, rounded up to 334 whole pixels. The ratio is 334 / 267, a little over
    // 1.25, so that the picture still covers exactly 267 logical pixels.
    EXPECT_DOUBLE_EQ(sourcePicture().devicePixelRatio(), 334.0 / 267.0);
    EXPECT_TRUE(loads.isEmpty()) << "no new load: the same picture";
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(session().picture().kind, PictureNote::Kind::File);
}

TEST_F(ZoomWithPictures, ALoadUnderWayStartsAgainForTheNewDensityAndEndsOnce)
{
    gated_ = true;
    QSignalSpy loads(&window_->pictures(), &PictureSource::loadEnded);
    window_->pictures().load(photo());
    ASSERT_TRUE(gate_.waitForArrivals(1));
    key(Qt::Key_Equal); // the read under way is stopped and asked again
    // The gate is still shut, so a second arrival means that the zoom asked for a new read and did
    // not wait for the first to finish.
    ASSERT_TRUE(gate_.waitForArrivals(2));
    gate_.open();
    // wait() answers true only for a signal that comes while it waits. The second half covers a
    // load that ended just before.
    ASSERT_TRUE(loads.wait(10'000) || !loads.isEmpty());
    ASSERT_TRUE(settle());
    // The stopped read must not report an end of its own: one load asked for, one end, and that a
    // success.
    ASSERT_EQ(loads.size(), 1);
    EXPECT_TRUE(loads.front().at(0).toBool());
    EXPECT_EQ(sides_, (std::vector<int>{267, 334}));
    EXPECT_EQ(sourcePicture().width(), 334) << "nothing stale: the picture for 125 %";
}

// ---------------------------------------------------------------------------
// The pixel test: the window zoomed on a plain screen is drawn as the window
// at 100 % on a screen that much denser (QT_SCALE_FACTOR), which another
// process of this test draws.

constexpr char kReferenceEnvironment[] = "TESSARINE_REFERENCE_IMAGE";

// Mid-game at the screen's own density; run alone, a check that the drawing
// is what the comparison needs. Asked by the pixel test, in a process of its
// own with QT_SCALE_FACTOR set, it also writes the window's image there.
TEST_F(ZoomTest, DrawsMidGameAtTheScreensDensity)
{
    playToTheMiddle();
    const QImage image = windowImage();
    const qreal ratio = window_->devicePixelRatioF();
    EXPECT_EQ(image.size(), (QSizeF(548, 464) * ratio).toSize());
    EXPECT_EQ(caption("Timet"), "1:5 Minutes");
    EXPECT_TRUE(board()->isShowingHint());
    // Without the variable nothing is written, so an ordinary run of all the tests leaves no image
    // behind.
    const QString reference = qEnvironmentVariable(kReferenceEnvironment);
    if (!reference.isEmpty()) {
        EXPECT_TRUE(image.save(reference));
    }
}

// Both members name the same density, once as the zoom to reach by keys and once as Qt's scale
// factor, so they must change together: 150 goes with "1.5".
struct Density {
    int percent;
    const char* scaleFactor;
};

class ZoomPixels : public ZoomTest, public ::testing::WithParamInterface<Density> {};

TEST_P(ZoomPixels, AreTheDenserScreensPixelForPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString reference = folder.filePath(QStringLiteral("reference.png"));
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process alone; this one stays at a ratio of 1 and gets its density from
    // the zoom.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(GetParam().scaleFactor));
    environment.insert(QLatin1String(kReferenceEnvironment), reference);
    other.setProcessEnvironment(environment);
    // Errors and normal output arrive together, so the message below shows all the child said when
    // it fails.
    other.setProcessChannelMode(QProcess::MergedChannels);
    // The filter names the drawing test in full, so a new name there must be carried over here. If
    // it matched nothing, no image would be written, and the null check below would fail.
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ZoomTest.DrawsMidGameAtTheScreensDensity")});
    ASSERT_TRUE(other.waitForFinished(60'000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAll().toStdString();
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());

    // Zoomed in the middle of the game, with the keys.
    playToTheMiddle();
    // Two presses for 150 and four for 200.
    for (int percent = 100; percent < GetParam().percent; percent += kZoomStep)
        key(Qt::Key_Equal);
    ASSERT_EQ(zoom().percent(), GetParam().percent);
    // The reference was drawn with the outline on the board, so without it here the images would
    // differ for a reason that is not the zoom.
    ASSERT_TRUE(board()->isShowingHint());
    const QImage zoomed = windowImage();
    // The loops read both images at the same places, so a smaller reference would be read past its
    // edge.
    ASSERT_EQ(zoomed.size(), expected.size());
    int differing = 0;
    int most = 0;
    for (int y = 0; y < zoomed.height(); ++y) {
        for (int x = 0; x < zoomed.width(); ++x) {
            const QRgb a = zoomed.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // The largest gap among the three colours: (10, 20, 30) against (12, 20, 25) gives 5.
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            differing += difference != 0;
            most = std::max(most, difference);
        }
    }
    // Printed on success as well, so that the log shows how many pixels were compared.
    std::printf("%d %%: %d of %lld pixels differ, by at most %d\n", GetParam().percent, differing,
                qint64(zoomed.width()) * zoomed.height(), most);
    EXPECT_EQ(differing, 0) << "by at most " << most;
}

// The percent becomes the end of the test's name, as in AreTheDenserScreensPixelForPixel/150, so
// two densities must not share one.
INSTANTIATE_TEST_SUITE_P(Densities, ZoomPixels,
                         ::testing::Values(Density{200, "2"}, Density{150, "1.5"}),
                         [](const auto& info) { return std::to_string(info.param.percent); });

} // namespace

int main(int argc, char* argv[])
{
    // Declared before the application, and so removed after it: the screen's description stays on
    // disk while Qt runs.
    QTemporaryDir folder;
    if (!folder.isValid())
        return EXIT_FAILURE;
    const QString config = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;
    // The size must stay equal to kScreen, which the tests calculate with. A dpr of 1 makes the
    // window start at the ratio of 1.0 they expect.
    file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 2560, "height": 1600,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closed here so that the text is on disk before the platform plugin reads it.
    file.close();
    // Must come before QApplication, which picks its platform as it is constructed. It replaces
    // any platform set outside, so this process and the child it starts have the same screen.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
