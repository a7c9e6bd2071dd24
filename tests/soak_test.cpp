// A long stream of random events on the real window, offscreen: keys, clicks
// on every control, size picks, pause, About, every item of the board's menu,
// picture loads of good, damaged and missing files, pastes of large and
// damaged pictures, and time going by. Hint, Solve and the loads run on
// threads of their own, as in play. The menu's items are found at run time,
// and every dialog layer has an answer scripted before each event, so that
// items added to the menu are soaked as they come. After every event the
// game must still be whole; after the stream the window still answers, and
// the heap holds what it held before, within a margin.
//
// The stream is drawn from a fixed seed, which a failure names; another
// stream, or a longer one:
//   TESSARINE_SOAK_SEED=<seed> TESSARINE_SOAK_EVENTS=<count> soak_test
#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPixmapCache>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "tests/support/modal_closer.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/sanitizers.h"
#include "tests/support/window_fixture.h"

using namespace tessarine;
using namespace tessarine::test;

#ifdef TESSARINE_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the program's allocations hold now: its heap in use, not what
// the allocator keeps in reserve (nor, under AddressSanitizer, what it holds
// back from reuse to catch stale pointers).
std::size_t heapInUse()
{
#if defined(TESSARINE_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

// What the heap may hold after the stream beyond what it held before: the
// caches that fill with use (Qt's glyphs and pixmaps, the best results'
// window once shown), and nothing that grows with the number of events.
constexpr std::size_t kHeapMargin = 8 * 1024 * 1024;

constexpr std::uint64_t kDefaultSeed = 20261216;

// Deals from a seed: the same stream of events meets the same boards.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // The stream's own seed alone picks its boards, whatever the window asks.
    void seed(std::uint64_t) override {}
    void reseedFromClock() override {}
    float next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

private:
    std::mt19937_64 engine_;
};

std::uint64_t environmentNumber(const char* name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

QByteArray encodedAs(const QImage& picture, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

// A photo-sized picture, cheap to make: bands of colour.
QImage largePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x / 16 % 256, y / 16 % 256, (x + y) / 64 % 256);
    }
    return picture;
}

class Soak : public WindowTest {
protected:
    Soak()
        : seed_(environmentNumber("TESSARINE_SOAK_SEED", kDefaultSeed)),
          events_(environmentNumber("TESSARINE_SOAK_EVENTS", 10'000)), dice_(seed_)
    {}

    void adjustServices(PlatformServices& services) override
    {
        services.random = std::make_unique<SeededRandom>(seed_);
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        writePictures();
        QObject::connect(&session(), &GameSession::dealt, [this] {
            dealtNow_ = true;
            movesSinceDeal_ = 0;
            // An opened or brought-back game comes with tries of its own.
            triesAtDeal_ = state().tries;
        });
        QObject::connect(&session(), &GameSession::moved, [this](const auto& moves, Mover) {
            movesNow_ += std::int32_t(moves.size());
            movesSinceDeal_ += std::int32_t(moves.size());
        });
    }

    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    void writePictures()
    {
        using namespace tessarine::testing;
        ASSERT_TRUE(folder_.isValid());
        const QDir folder(folder_.path());
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(qRgb(20, 160, 90));
        const QByteArray jpeg = encodedAs(picture, "JPEG");
        const QByteArray png = encodedAs(picture, "PNG");
        pictures_ = {
            writeFile(folder, "good.bmp", encodedAs(picture, "BMP")),
            writeFile(folder, "good.jpg", jpeg),
            writeFile(folder, "good.png", png),
            writeFile(folder, "small.bmp", encodedAs(picture.copy(0, 0, 100, 100), "BMP")),
            writeFile(folder, "letter.jpg", "not a picture"),
            writeFile(folder, "empty.gif", ""),
            writeFile(folder, "cut.jpg", jpeg.left(jpeg.size() / 2)),
            writeFile(folder, "cut.png", png.left(png.size() / 2)),
            writeFile(folder, "huge.bmp", oversizedBmp(60'000, 60'000)),
            folder.filePath("missing.jpg"),
            folder.path(),
        };
        // What a browser or an image editor puts on the clipboard.
        const QImage large = largePicture({3000, 2000});
        clipboardPictures_ = {
            {"image/jpeg", encodedAs(large, "JPEG", 80)},
            {"image/png", encodedAs(large, "PNG")},
            {"image/png", png.left(png.size() - 40)},
            {"image/bmp", oversizedBmp(40'000, 40'000)},
            {"image/jpeg", damaged(jpeg)},
        };
    }

    // A copy with a run of bytes past its header overwritten, from the dice.
    QByteArray damaged(QByteArray bytes)
    {
        const int at = 20 + pick(int(bytes.size()) - 40);
        for (int i = 0; i < 16 && at + i < bytes.size(); ++i)
            bytes[at + i] = char(pick(256));
        return bytes;
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice_); }

    // A click the player can make: on a control that is on view and live.
    void clickIfLive(const char* name)
    {
        auto* button = control<QPushButton>(name);
        if (button->isVisible() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void pickSize(int row)
    {
        auto* sizes = control<QComboBox>("NoX");
        sizes->showPopup();
        QAbstractItemView* list = sizes->view();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(),
                        key, modifiers);
    }
    // A key to the game's window, whichever window had the focus.
    void pressInWindow(Qt::Key key)
    {
        QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.get(), key);
    }

    // Whatever a dialog may ask next gets an answer from the dice: a file of
    // the list or none, and the check box either way. The message box takes
    // every message as it comes.
    void scriptTheDialogs()
    {
        files_->answer = pick(6)
                             ? std::optional(pictures_[std::size_t(pick(int(pictures_.size())))])
                             : std::nullopt;
        files_->fit = pick(2) == 0;
        // Save Game and Open Game share one file, which a save writes and an
        // open reads back; a deal number, or words that are none.
        files_->gameAnswer = pick(4)
                                 ? std::optional(data_.filePath(QStringLiteral("soak.tessarine")))
                                 : std::nullopt;
        question_->answer =
            pick(3) ? std::optional(QStringLiteral("%1-%2").arg(3 + pick(5)).arg(pick(1'000'000)))
                    : std::optional(QStringLiteral("not a number"));
    }

    // A picture, damaged bytes, a copied file or plain text, as the
    // clipboard may hold when the player pastes.
    void fillTheClipboard()
    {
        auto* data = new QMimeData;
        switch (pick(4)) {
        case 0:
        case 1: {
            const auto& [type, bytes] =
                clipboardPictures_[std::size_t(pick(int(clipboardPictures_.size())))];
            data->setData(QString::fromLatin1(type), bytes);
            break;
        }
        case 2:
            data->setUrls(
                {QUrl::fromLocalFile(pictures_[std::size_t(pick(int(pictures_.size())))])});
            break;
        default:
            data->setText(QStringLiteral("no picture"));
            break;
        }
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // Every item of the menu and of its submenus, as they stand now.
    static void collectItems(const QMenu& menu, std::vector<QAction*>& items)
    {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            if (action->menu())
                collectItems(*action->menu(), items);
            else if (action->isEnabled())
                items.push_back(action);
        }
    }

    // The player opens the board's menu and chooses one of the items it
    // offers, whatever they are.
    void chooseFromTheMenu()
    {
        QWidget* board = control<QWidget>("s");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                     board->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(board, &rightClick);
        auto* menu = window_->findChild<QMenu*>("boardMenu");
        ASSERT_NE(menu, nullptr);
        std::vector<QAction*> items;
        collectItems(*menu, items);
        if (!items.empty()) {
            QAction* item = items[std::size_t(pick(int(items.size())))];
            chosen_[item->objectName()] += 1;
            menu->close();
            item->trigger();
        }
        menu->close();
    }

    // One event of the stream.
    void playOneEvent()
    {
        static const char* const kButtons[] = {"Command1", "Command2", "Command3", "Command5",
                                               "Command6", "CmdUp",    "CmdDown",  "CmdLeft",
                                               "CmdRight", "Command4"};
        static const Qt::Key kArrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        scriptTheDialogs();
        const int kind = pick(1000);
        if (kind < 450) {
            pressOnFocus(kArrows[pick(4)]);
        } else if (kind < 650) {
            clickIfLive(kButtons[pick(10)]);
        } else if (kind < 700) {
            pressOnFocus(Qt::Key_Tab, pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 730) {
            pickSize(pick(control<QComboBox>("NoX")->count()));
        } else if (kind < 770) {
            clickIfLive("Command2");
        } else if (kind < 850) {
            chooseFromTheMenu();
        } else if (kind < 880) {
            fillTheClipboard();
        } else if (kind < 900) {
            pressOnFocus(Qt::Key_V, Qt::ControlModifier);
        } else if (kind < 915) {
            // A load, and another before the first has ended.
            clickIfLive("Command2");
            fillTheClipboard();
            pressOnFocus(Qt::Key_V, Qt::ControlModifier);
        } else {
            time_->advance(pick(1500));
        }
    }

    void expectWhole(std::uint64_t event, const GameState& before, bool& won)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed_ << ", event " << event);
        const GameState& now = state();
        const bool dealt = now.dealt();
        if (dealtNow_) {
            // The moves since the deal, and no others, count.
            ASSERT_EQ(now.tries, triesAtDeal_ + movesSinceDeal_);
            won = movesSinceDeal_ > 0 && isSolved(now);
        } else if (dealt) {
            // Each move made counts one; nothing else counts or moves a tile.
            ASSERT_EQ(now.tries, before.tries + movesNow_);
            ASSERT_TRUE(movesNow_ > 0 || now.tiles == before.tiles)
                << "the board changed without a move";
            ASSERT_TRUE(now.elapsed == before.elapsed || running() || before.elapsed == 0);
            if (movesNow_ > 0 && isSolved(now))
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

    bool running() const { return session().isRunning(); }

    // What fills once and stays: the 4 x 4 tables, read at the first deal of
    // that size; the 3 x 3 table, made at the first answer of that size; the
    // best results, read at the first win.
    void warmUp()
    {
        pickSize(1);
        click("Command1");
        ASSERT_TRUE(waitForSolverTables());
        pickSize(0);
        click("Command1");
        window_->solver().solve();
        ASSERT_TRUE(waitUntil([&] { return !running(); }, 260, 100));
        messages_->shown.clear();
    }

    // The window, after all that: a new game takes the player's keys, and
    // Solve brings it home.
    void expectTheWindowAnswers()
    {
        SCOPED_TRACE(::testing::Message() << "after the stream of seed " << seed_);
        ASSERT_TRUE(settle());
        clickIfLive("Command6"); // About, if it was left open
        pickSize(0);
        click("Command1");
        ASSERT_TRUE(running());
        ASSERT_EQ(state().tries, 0);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
            pressInWindow(key);
            if (state().tries > 0)
                break;
        }
        ASSERT_EQ(state().tries, 1) << "a key moved a tile";
        messages_->shown.clear();
        window_->solver().solve();
        ASSERT_TRUE(waitUntil([&] { return !messages_->shown.empty(); }, 260, 100));
        EXPECT_TRUE(isSolved(state()));
        EXPECT_TRUE(messages_->shown.back().text.startsWith("The computer solved the puzzle"));
    }

    const std::uint64_t seed_;
    const std::uint64_t events_;
    std::mt19937_64 dice_;
    QTemporaryDir folder_;
    std::vector<QString> pictures_;
    std::vector<std::pair<const char*, QByteArray>> clipboardPictures_;
    bool dealtNow_ = false;
    std::int32_t movesNow_ = 0;
    std::int32_t movesSinceDeal_ = 0;
    std::int32_t triesAtDeal_ = 0;
    std::map<QString, int> chosen_; // how often each menu item was chosen
};

TEST_F(Soak, EveryEventLeavesTheGameWholeAndTheWindowAnswersAfterwards)
{
    // A dialog of its own that no layer scripts still never holds the
    // stream up: it is closed as soon as it is up.
    const ModalCloser closer([](QWidget*) {});
    warmUp();
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t heapBefore = heapInUse();

    bool won = false;
    for (std::uint64_t event = 0; event < events_; ++event) {
        const GameState before = state();
        dealtNow_ = false;
        movesNow_ = 0;
        playOneEvent();
        ASSERT_TRUE(settle()) << "seed " << seed_ << ", event " << event;
        // What the scripted dialog and messages record would otherwise pile
        // up over a long run and hide the window's own memory.
        files_->offered.clear();
        messages_->shown.clear();
        ASSERT_NO_FATAL_FAILURE(expectWhole(event, before, won));
    }
    ASSERT_FALSE(chosen_.empty()) << "the menu was never opened";

    expectTheWindowAnswers();

    QGuiApplication::clipboard()->clear();
    QPixmapCache::clear();
    files_->offered.clear();
    messages_->shown.clear();
    const std::size_t heapAfter = heapInUse();
    EXPECT_LE(heapAfter, heapBefore + kHeapMargin)
        << "the heap held " << heapBefore << " bytes before and " << heapAfter << " after";

    std::printf("soak: %llu events from seed %llu; heap %zu bytes before, %zu after; menu items:",
                static_cast<unsigned long long>(events_), static_cast<unsigned long long>(seed_),
                heapBefore, heapAfter);
    for (const auto& [name, count] : chosen_)
        std::printf(" %s %d", qPrintable(name), count);
    std::printf("\n");
}

} // namespace
