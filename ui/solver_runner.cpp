/*
 * Runs one solve at a time on a worker thread and posts its answer to the runner's own thread as a
 * queued call, where the generation number decides whether it still counts.
 */
#include "ui/solver_runner.h"

#include <QMetaObject>

namespace tessarine {

SolverRunner::SolverRunner(QObject* parent) : QObject(parent) {}

SolverRunner::~SolverRunner()
{
    cancel();
}

bool SolverRunner::readyFor(int n) const
{
    return n < 4 || solver_.ready();
}

void SolverRunner::prepareFor(int n)
{
    if (n >= 4)
        solver_.prepare();
}

void SolverRunner::solve(const SolverBoard& board, std::function<void(const Solution&)> done)
{
    cancel();
    busy_ = true;
    const quint64 asked = generation_;
    worker_ = std::jthread([this, board, asked, done = std::move(done)](std::stop_token stop) {
        Solution solution = solver_.solve(board, stop);
        if (stop.stop_requested())
            return;
        // Back on the window's thread; dropped if the runner is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, asked, solution = std::move(solution), done] {
                // The worker's stop check misses a cancel that comes once the answer is queued:
                // asked at 5, cancelled to 6, it is dropped here.
                if (asked != generation_)
                    return;
                // Cleared before the callback, so a solve started inside done stays marked busy.
                busy_ = false;
                done(solution);
            },
            Qt::QueuedConnection);
    });
}

void SolverRunner::cancel()
{
    ++generation_;
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    busy_ = false;
}

} // namespace tessarine
