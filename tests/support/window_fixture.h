// A real window, shown offscreen, with its dice, clock, message box and file
// dialog scripted so that no test waits on chance, on time or on a modal
// window.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/game_boards.h"
#include "tests/support/scripted_random.h"
#include "tests/support/stepped_time.h"
#include "tests/support/thread_gate.h"
#include "ui/board_view.h"
#include "ui/game_session.h"
#include "ui/game_window.h"
#include "ui/picture_source.h"
#include "ui/player_language.h"
#include "ui/solver_controller.h"

namespace tessarine::test {

class ScriptedMessageBox final : public MessageBox {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
    };
    void show(const QString& text, const QString& title, Icon icon) override
    {
        shown.push_back({text, title, icon});
        if (whileOpen)
            whileOpen();
    }

    std::vector<Shown> shown;
    std::function<void()> whileOpen; // runs while the box would be on screen
};

class ScriptedFileChooser final : public FileChooser {
public:
    std::optional<QString> chooseFile(const QStringList& nameFilters, const QString& selectedFilter,
                                      const QString& folder) override
    {
        offered.push_back({nameFilters, selectedFilter, folder});
        return answer;
    }

    struct Offer {
        QStringList nameFilters;
        QString selected;
        QString folder; // where the dialog opens
    };
    std::optional<QString> chooseWhereToSave(const QStringList&, const QString& suggested) override
    {
        suggestedSaves.push_back(suggested);
        if (whileOpen)
            whileOpen();
        return gameAnswer;
    }
    std::optional<QString> chooseToOpen(const QStringList&) override
    {
        ++opensAsked;
        if (whileOpen)
            whileOpen();
        return gameAnswer;
    }

    std::vector<Offer> offered;
    std::optional<QString> answer;     // no name: the player cancels
    std::optional<QString> gameAnswer; // Save Game's and Open Game's file
    std::vector<QString> suggestedSaves;
    int opensAsked = 0;
    std::function<void()> whileOpen; // runs while a game's dialog would be on screen
};

class ScriptedQuestion final : public TextQuestion {
public:
    std::optional<QString> ask(const QString& title, const QString&) override
    {
        asked.push_back(title);
        return answer;
    }
    std::vector<QString> asked;
    std::optional<QString> answer; // no text: the player cancels
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window speaks as the game does: in English, its counts in
        // English plural forms, unless a fixture asks for another language.
        spoken_.speak({language()}, QLocale::c());
        // A win writes the best results: here, never in the player's own.
        EXPECT_TRUE(data_.isValid());
        openWindow();
    }

    // A window as the program opens one, on this test's data folder: a second
    // one brings back what the first kept.
    void openWindow()
    {
        auto random = std::make_unique<ScriptedRandom>();
        auto messages = std::make_unique<ScriptedMessageBox>();
        auto files = std::make_unique<ScriptedFileChooser>();
        auto time = std::make_unique<SteppedTimeSource>();
        auto question = std::make_unique<ScriptedQuestion>();
        question_ = question.get();
        random_ = random.get();
        messages_ = messages.get();
        files_ = files.get();
        time_ = time.get();
        PlatformServices services;
        services.random = std::move(random);
        services.messageBox = std::move(messages);
        services.fileChooser = std::move(files);
        services.time = std::move(time);
        services.endProgram = [this] { ++endRequests_; };
        services.question = std::move(question);
        services.bestResults = std::make_unique<BestResults>(bestResultsFile());
        services.keptGames = keptGamesFolder();
        services.zoomFile = data_.filePath(QStringLiteral("zoom.txt"));
        adjustServices(services);
        bests_ = services.bestResults.get();
        window_ = std::make_unique<GameWindow>(std::move(services));
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // A fixture's chance to replace more of what the window needs.
    virtual void adjustServices(PlatformServices&) {}
    // The language the window speaks, as a desktop would ask for it.
    virtual QString language() const { return QStringLiteral("en"); }

    template <typename Control> Control* control(const char* name) const
    {
        auto* found = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    GameSession& session() const { return window_->session(); }
    const GameState& state() const { return session().state(); }
    Phase phase() const { return session().phase(); }
    BoardView* board() const { return control<BoardView>("s"); }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // What the board shows, as the player sees it.
    QImage boardImage() const
    {
        return board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void click(const char* button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // A key as the player presses it: to whichever control has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        QTest::keyClick(target, key, modifiers);
    }
    // The board's menu, opened as a right-click on the board opens it: its
    // items stand as the player would find them.
    QMenu* openBoardMenu()
    {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10),
                                     board()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(board(), &rightClick);
        return control<QMenu>("boardMenu");
    }
    // Closed, the menu hands the keys back to the window, as the desktop
    // does; the offscreen platform leaves no window active.
    void closeMenu(QMenu* menu)
    {
        menu->close();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // An item of the board's menu, chosen as the player chooses it; false
    // when the menu does not offer it.
    bool chooseFromMenu(const char* item)
    {
        QMenu* menu = openBoardMenu();
        auto* action = control<QAction>(item);
        const bool offered = action->isEnabled();
        closeMenu(menu);
        if (offered)
            action->trigger();
        return offered;
    }
    // Start with the deal scripted, at the size of the tiles given.
    void start(const std::vector<int>& tiles)
    {
        session().setSize(int(std::lround(std::sqrt(double(tiles.size())))));
        random_->deal(tiles);
        click("Command1");
    }
    // Time goes on by ms, and every timer that falls due on the way fires.
    void wait(qint64 ms) { time_->advance(ms); }

    // Takes in the answers of the window's threads: what has come, and what
    // a picture load or the solver still has on its way, waiting for it.
    // The clock stands still meanwhile, however long the thread takes.
    // False when an answer has not come within kThreadBound.
    bool settle()
    {
        QCoreApplication::processEvents();
        QTimer bound;
        bound.setSingleShot(true);
        bound.start(std::chrono::milliseconds(kThreadBound));
        while (window_->pictures().isLoading() || window_->solver().isAnswering()) {
            if (!bound.isActive())
                return false;
            // Until the next event: a thread's answer is posted as one.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    // Steps of stepMs of the test's clock, each after taking in the threads'
    // answers, until done() holds: at most maxSteps of them.
    bool waitUntil(const std::function<bool()>& done, int stepMs = 100, int maxSteps = 1000)
    {
        for (int step = 0;; ++step) {
            if (!settle())
                return false;
            if (done())
                return true;
            if (step == maxSteps)
                return false;
            wait(stepMs);
        }
    }
    // The solver's 4 x 4 tables, when the window is getting them: read or
    // built on the solver's own thread.
    bool waitForSolverTables() const
    {
        return window_->solver().solver().waitForTables(kThreadBound);
    }

    // A picture is read off the window's thread: these wait for the load
    // they start to end, and say whether the picture was taken.
    bool loadPicture(const QString& path)
    {
        return untilLoadEnds([&] { window_->pictures().load(path); });
    }
    // Through the dialog, as the player loads a picture; no name cancels.
    bool choosePicture(const std::optional<QString>& path)
    {
        files_->answer = path;
        return untilLoadEnds([&] { click("Command2"); });
    }
    template <typename Start> bool untilLoadEnds(Start start)
    {
        QSignalSpy ended(&window_->pictures(), &PictureSource::loadEnded);
        start();
        if (ended.isEmpty() && !ended.wait(10'000))
            return false;
        return ended.takeFirst().at(0).toBool();
    }

    QString bestResultsFile() const { return data_.filePath(QStringLiteral("best-results.txt")); }
    // The wins are written off the window's thread: waits until they are,
    // and takes in what the writes told the window.
    bool bestsWritten()
    {
        const bool written = bests_->waitUntilWritten(kThreadBound);
        QCoreApplication::processEvents();
        return written;
    }
    QString keptGamesFolder() const { return data_.filePath(QStringLiteral("unfinished-games")); }

    PlayerLanguage spoken_;
    QTemporaryDir data_;
    ScriptedRandom* random_ = nullptr;
    ScriptedMessageBox* messages_ = nullptr;
    ScriptedFileChooser* files_ = nullptr;
    ScriptedQuestion* question_ = nullptr;
    SteppedTimeSource* time_ = nullptr;
    BestResults* bests_ = nullptr;
    int endRequests_ = 0;
    std::unique_ptr<GameWindow> window_;
};

} // namespace tessarine::test
