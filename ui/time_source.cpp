/*
 * Implements the time interfaces over Qt: a clock that counts from the source's creation, and
 * tickers that pass a QTimer's timeout on as their own signal.
 */
#include "ui/time_source.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tessarine {

namespace {

class TimerTicker final : public Ticker {
public:
    TimerTicker(int intervalMs, TimeSource::Repeat repeat, QObject* parent) : Ticker(parent)
    {
        timer_.setInterval(intervalMs);
        timer_.setSingleShot(repeat == TimeSource::Repeat::Once);
        connect(&timer_, &QTimer::timeout, this, &Ticker::ticked);
    }

    // Starting a running QTimer restarts it, so the next tick is again a whole interval away.
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    void setInterval(int intervalMs) override { timer_.setInterval(intervalMs); }

private:
    QTimer timer_;
};

class SystemTimeSource final : public TimeSource {
public:
    // An elapsed timer has no defined reading until started, so this comes before milliseconds()
    // can be asked.
    SystemTimeSource() { clock_.start(); }

    qint64 milliseconds() const override { return clock_.elapsed(); }

    Ticker* makeTicker(int intervalMs, Repeat repeat, QObject* parent) override
    {
        return new TimerTicker(intervalMs, repeat, parent);
    }

private:
    QElapsedTimer clock_;
};

} // namespace

std::unique_ptr<TimeSource> makeSystemTimeSource()
{
    return std::make_unique<SystemTimeSource>();
}

} // namespace tessarine
