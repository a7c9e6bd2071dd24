#pragma once

#include <QObject>

#include <deque>
#include <filesystem>

#include "engine/board.h"
#include "engine/solver/solver.h"
#include "ui/latest_answer.h"

namespace tessarine {

class GameSession;
class Ticker;
class TimeSource;

// Hint and Solve. The solver runs on a thread of its own and its answer comes
// back on the window's thread, where it is taken only while it still fits the
// board: an answer that comes after a move, a new game or a pause is dropped,
// and one that failed is said, never lost. Solve plays its answer out a move
// at a time, until the game ends or anything else happens to it.
class SolverController : public QObject {
    Q_OBJECT

public:
    // What Hint and Solve can do at the moment.
    enum class Offer {
        None,         // no game runs
        GettingReady, // the solver builds its tables, which takes seconds
        Working,      // an answer is on its way, or being played
        Ready,
    };

    // Where the solver's 4 x 4 tables come from: when neither a file nor a
    // build is given, the file the game was built or installed with.
    SolverController(GameSession& session, TimeSource& time, Solver::TableSource tables = {},
                     QObject* parent = nullptr);
    // Cancels a search under way and waits for its thread.
    ~SolverController() override;

    // Asking also starts getting the solver ready for the board's size.
    Offer offer();

    void hint();
    void solve();
    // Whatever was asked, or is being played, ends here.
    void stop();

    // For tests, which wait for the answers of the worker thread: whether
    // one is on its way, and the solver itself.
    bool isAnswering() const { return answer_.isBusy(); }
    const Solver& solver() const { return solver_; }

signals:
    // The tile to move next.
    void hintFound(Cell tile);
    // The solver could not answer; why, in words.
    void failed(const QString& why);
    // What offer() would say has changed of itself.
    void offerChanged();

private:
    enum class Use { Hint, Solve };
    void ask(Use use);
    void take(Use use, const Solution& solution);
    void playNextMove();
    void watchReadiness();
    void getReady();

    GameSession& session_;
    const std::filesystem::path tableFile_; // none when the tables are only built
    Solver solver_;
    // An answer is taken only while its ask is still the last thing that
    // happened. Last of the members the worker touches, so it ends first.
    LatestAnswer<Solution> answer_{*this};
    // What Solve has still to play, a step at a time; the moves of one step
    // are made as one input, and their tiles glide together.
    std::deque<std::vector<Direction>> steps_;
    Ticker* solveStep_;
    Ticker* readiness_;
    bool saidBuilding_ = false; // what watchReadiness last saw of the build
};

} // namespace tessarine
