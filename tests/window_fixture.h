// A real window, shown offscreen, with its dice, message box and file dialog
// scripted so that no test waits on chance or on a modal window.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "ui/frmpuzzle.h"
#include "ui/picture_box.h"

namespace tessarine::testing {

// Draws exactly the values it was given; a draw past them ends the run.
class ScriptedRandom final : public RandomSource {
public:
    void reseedFromClock() override {}
    float next() override
    {
        if (values.empty()) {
            // A deal would draw on for ever: stop here, loudly.
            std::fputs("ScriptedRandom: the deal drew more values than were scripted\n", stderr);
            std::abort();
        }
        const float value = values.front();
        values.pop_front();
        return value;
    }
    // Queues the draws that deal exactly these tiles, in cell order.
    void deal(const std::vector<int>& tiles)
    {
        const float cells = static_cast<float>(tiles.size());
        for (int tile : tiles)
            values.push_back((static_cast<float>(tile) - 0.25f) / cells); // rounds to tile
    }

    std::deque<float> values;
};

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
                                      bool& fitWhole) override
    {
        offered.push_back({nameFilters, selectedFilter, fitWhole});
        if (fit)
            fitWhole = *fit;
        return answer;
    }

    struct Offer {
        QStringList nameFilters;
        QString selected;
        bool fitWhole;
    };
    std::vector<Offer> offered;
    std::optional<QString> answer; // no name: the player cancels
    std::optional<bool> fit;       // how the player leaves the check box, if they touch it
};

// Tiles 1..n² in their home cells.
inline std::vector<int> solvedTiles(int n)
{
    std::vector<int> tiles(n * n);
    std::iota(tiles.begin(), tiles.end(), 1);
    return tiles;
}

// Solved but for the blank, one cell above its home: Up wins.
inline std::vector<int> oneMoveFromSolved(int n)
{
    std::vector<int> tiles = solvedTiles(n);
    std::swap(tiles[n * n - 2], tiles[n * n - 1]);
    return tiles;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto random = std::make_unique<ScriptedRandom>();
        auto messages = std::make_unique<ScriptedMessageBox>();
        auto files = std::make_unique<ScriptedFileChooser>();
        random_ = random.get();
        messages_ = messages.get();
        files_ = files.get();
        PlatformServices services;
        services.random = std::move(random);
        services.messageBox = std::move(messages);
        services.fileChooser = std::move(files);
        services.endProgram = [this] { ++endRequests_; };
        window_ = std::make_unique<frmpuzzle>(std::move(services));
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    template <typename Control> Control* control(const char* name) const
    {
        auto* found = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    const GameState& state() const { return window_->gameState(); }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }
    bool clockRunning() const { return control<QTimer>("Timer1")->isActive(); }
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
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
    // Start with the deal scripted.
    void start(const std::vector<int>& tiles)
    {
        random_->deal(tiles);
        click("Command1");
    }

    ScriptedRandom* random_ = nullptr;
    ScriptedMessageBox* messages_ = nullptr;
    ScriptedFileChooser* files_ = nullptr;
    int endRequests_ = 0;
    std::unique_ptr<frmpuzzle> window_;
};

} // namespace tessarine::testing
