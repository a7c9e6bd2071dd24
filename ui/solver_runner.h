#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <thread>

#include "engine/solver.h"

namespace tessarine {

// The solver, run off the window's thread: a solve is asked for and its
// answer comes back later on the window's thread, unless it was cancelled
// first. Nothing here ever waits on the solver.
class SolverRunner : public QObject {
    Q_OBJECT

public:
    explicit SolverRunner(QObject* parent = nullptr);
    // Cancels a solve in progress and waits for its thread.
    ~SolverRunner() override;

    // Whether a board of side n is answered without first building tables.
    bool readyFor(int n) const;
    // Starts building the tables a board of side n needs, in the background.
    void prepareFor(int n);

    // Solves the board in the background and hands the solution to done on
    // this object's thread. A new solve cancels the one before.
    void solve(const SolverBoard& board, std::function<void(const Solution&)> done);
    void cancel();
    bool busy() const { return busy_; }

private:
    Solver solver_;
    std::jthread worker_;
    bool busy_ = false;
    // Counts solves and cancels: an answer is handed over only while its
    // solve is still the last thing asked.
    quint64 generation_ = 0;
};

} // namespace tessarine
