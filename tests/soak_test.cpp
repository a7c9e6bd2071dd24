// A long stream of random events on the real window, offscreen: keys, clicks
// on every control, size picks, pause, About and picture loads of good and
// bad files. After every event the game must still be whole. The stream is
// drawn from a seed, printed on failure, so any failure can be replayed:
//   TESSARINE_SOAK_SEED=<seed> TESSARINE_SOAK_EVENTS=<count> soak_test
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <random>

#include "engine/cell_order.h"
#include "tests/support/window_fixture.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Deals from a seed: the same stream of events meets the same boards.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseedFromClock() override {}
    float next() override
    {
        ++draws;
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
    }

    std::uint64_t draws = 0; // a deal draws: the count tells a new game

private:
    std::mt19937_64 engine_;
};

std::uint64_t environmentNumber(const char* name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        seed_ = environmentNumber(
            "TESSARINE_SOAK_SEED",
            std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
        events_ = environmentNumber("TESSARINE_SOAK_EVENTS", 10'000);
        dice_.seed(seed_);

        auto messages = std::make_unique<ScriptedMessageBox>();
        messages_ = messages.get();
        auto files = std::make_unique<ScriptedFileChooser>();
        files_ = files.get();
        PlatformServices services;
        auto random = std::make_unique<SeededRandom>(seed_);
        random_ = random.get();
        services.random = std::move(random);
        services.messageBox = std::move(messages);
        services.fileChooser = std::move(files);
        auto time = std::make_unique<SteppedTimeSource>();
        time_ = time.get();
        services.time = std::move(time);
        services.endProgram = [] {};
        services.bestResults = std::make_unique<BestResults>(
            QDir(bestResults_.path()).filePath(QStringLiteral("best-results.txt")));
        window_ = std::make_unique<GameWindow>(std::move(services));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        writePictures();
    }

    void writePictures()
    {
        ASSERT_TRUE(folder_.isValid());
        const QDir folder(folder_.path());
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(qRgb(20, 160, 90));
        ASSERT_TRUE(picture.save(folder.filePath("good.bmp")));
        ASSERT_TRUE(picture.save(folder.filePath("good.jpg")));
        ASSERT_TRUE(picture.copy(0, 0, 100, 100).save(folder.filePath("small.bmp")));
        QFile text(folder.filePath("letter.jpg"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QFile(folder.filePath("empty.gif")).open(QIODevice::WriteOnly);
        pictures_ = {folder.filePath("good.bmp"),
                     folder.filePath("good.jpg"),
                     folder.filePath("small.bmp"),
                     folder.filePath("letter.jpg"),
                     folder.filePath("empty.gif"),
                     folder.filePath("missing.jpg"),
                     folder.path()};
    }

    template <typename Control> Control* control(const char* name) const
    {
        return window_->findChild<Control*>(QString::fromLatin1(name));
    }
    const GameState& state() const { return window_->session().state(); }
    bool running() const { return window_->session().isRunning(); }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice_); }

    // A click the player can make: on a control that is on view and live.
    void clickIfLive(const char* name)
    {
        auto* button = control<QPushButton>(name);
        if (button->isVisible() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void pickSize()
    {
        auto* sizes = control<QComboBox>("NoX");
        sizes->showPopup();
        QAbstractItemView* list = sizes->view();
        const int row = pick(sizes->count());
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // One event of the stream. Returns whether it was a move the player asked for.
    bool playOneEvent()
    {
        static const char* const kButtons[] = {"Command1", "Command2", "Command3", "Command5",
                                               "Command6", "CmdUp",    "CmdDown",  "CmdLeft",
                                               "CmdRight", "Command4"};
        static const Qt::Key kArrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        const int kind = pick(100);
        if (kind < 55) {
            QWidget* target =
                QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
            QTest::keyClick(target, kArrows[pick(4)]);
            return true;
        }
        if (kind < 80) {
            const int button = pick(10);
            clickIfLive(kButtons[button]);
            return button >= 5 && button <= 8;
        }
        if (kind < 88) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : window_.get(),
                            Qt::Key_Tab, pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
            return false;
        }
        if (kind < 92) {
            pickSize();
            return false;
        }
        if (kind < 96) {
            files_->answer =
                pick(6) ? std::optional(pictures_[pick(int(pictures_.size()))]) : std::nullopt;
            clickIfLive("Command2");
            return false;
        }
        time_->advance(pick(1500));
        return false;
    }

    void expectWhole(std::uint64_t event, const GameState& before, bool newGame, bool moveAsked,
                     bool& won)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed_ << ", event " << event);
        const GameState& now = state();
        const bool dealt = now.dealt();
        if (newGame) {
            ASSERT_EQ(now.tries, 0);
            ASSERT_EQ(now.elapsed, 0);
            won = false;
        } else if (dealt) {
            // A move that moved a tile counts one; nothing else counts.
            const bool moved = now.tiles != before.tiles;
            ASSERT_TRUE(!moved || moveAsked) << "the board changed without a move";
            ASSERT_EQ(now.tries, before.tries + (moved ? 1 : 0));
            ASSERT_TRUE(now.elapsed == before.elapsed || running() || before.elapsed == 0);
            if (moved && isSolved(now))
                won = true;
        }
        if (dealt) {
            const int n = now.size;
            ASSERT_GE(n, 3);
            ASSERT_LE(n, 7);
            std::vector<bool> seen(std::size_t(n * n) + 1, false);
            for (int k = 1; k <= n * n; ++k) {
                const int tile = now.tileIn(k);
                ASSERT_TRUE(tile >= 1 && tile <= n * n && !seen[tile]) << "cell " << k;
                seen[tile] = true;
            }
            ASSERT_EQ(now.tileAt(now.blank), n * n);
        } else {
            ASSERT_EQ(now.tries, 0);
        }
        ASSERT_EQ(running(), control<QWidget>("Frame1")->isEnabled())
            << "the game runs exactly while the arrow pad does";
        if (running()) {
            ASSERT_TRUE(dealt) << "a game runs only once dealt";
            ASSERT_FALSE(won) << "a won game stands still";
            ASSERT_EQ(control<QPushButton>("Command3")->text(), "&Pause");
        }
    }

    QTemporaryDir bestResults_; // wins are kept here, not in the player's own
    std::uint64_t seed_ = 0;
    std::uint64_t events_ = 0;
    std::mt19937_64 dice_;
    ScriptedFileChooser* files_ = nullptr;
    ScriptedMessageBox* messages_ = nullptr;
    SeededRandom* random_ = nullptr;
    SteppedTimeSource* time_ = nullptr;
    std::unique_ptr<GameWindow> window_;
    QTemporaryDir folder_;
    std::vector<QString> pictures_;
};

TEST_F(Soak, EveryEventLeavesTheGameWhole)
{
    bool won = false;
    for (std::uint64_t event = 0; event < events_; ++event) {
        const GameState before = state();
        const std::uint64_t draws = random_->draws;
        const bool moveAsked = playOneEvent();
        // What the scripted dialog and messages record would otherwise pile
        // up over a long run and hide the window's own memory.
        files_->offered.clear();
        messages_->shown.clear();
        ASSERT_NO_FATAL_FAILURE(
            expectWhole(event, before, random_->draws != draws, moveAsked, won));
    }
    std::printf("soak: %llu events from seed %llu\n", static_cast<unsigned long long>(events_),
                static_cast<unsigned long long>(seed_));
}

} // namespace
