// Time that moves only when a test says so.
#pragma once

#include <QPointer>

#include <algorithm>
#include <vector>

#include "ui/time_source.h"

namespace tessarine::test {

// Holds a clock that stands still between calls of advance(), and hands out tickers that read it.
// The tickers keep a reference to this source, so it must outlive any use of them.
class SteppedTimeSource final : public TimeSource {
public:
    qint64 milliseconds() const override { return now_; }

    Ticker* makeTicker(int intervalMs, Repeat repeat, QObject* parent) override
    {
        auto* ticker = new SteppedTicker(*this, intervalMs, repeat, parent);
        // The pointer turns null when the ticker is deleted, by its parent for one, and nextDue()
        // then passes over it.
        tickers_.emplace_back(ticker);
        return ticker;
    }

    // Moves time on by ms, firing on the way every tick that falls due, in
    // the order they fall due.
    void advance(qint64 ms)
    {
        const qint64 until = now_ + ms;
        // The search starts afresh after each tick, so a ticker that a slot starts or stops counts
        // at once. With a repeating ticker of 100 started at 0, advance(250) fires at 100 and 200
        // and ends at 250.
        while (SteppedTicker* next = nextDue(until)) {
            // The clock shows the tick's own moment while its slots run, so a start() in one
            // counts from there.
            now_ = next->due;
            next->fire();
        }
        now_ = until;
    }

private:
    class SteppedTicker final : public Ticker {
    public:
        SteppedTicker(SteppedTimeSource& time, int interval, Repeat repeat, QObject* parent)
            : Ticker(parent), time_(time), interval_(interval), repeat_(repeat)
        {}
        void start() override
        {
            active_ = true;
            // Starting a running ticker again puts its tick off to a full interval from now.
            due = time_.now_ + interval_;
        }
        void stop() override { active_ = false; }
        // A tick already set keeps its time; the new interval counts from the next start() or
        // repeat.
        void setInterval(int interval) override { interval_ = interval; }
        bool isActive() const override { return active_; }

        void fire()
        {
            // Settled before the signal, so that a slot's own start() or stop() has the last word.
            if (repeat_ == Repeat::Once)
                active_ = false;
            else
                due += interval_;
            emit ticked();
        }

        qint64 due = 0;

    private:
        SteppedTimeSource& time_;
        int interval_;
        Repeat repeat_;
        bool active_ = false;
    };

    SteppedTicker* nextDue(qint64 until) const
    {
        SteppedTicker* next = nullptr;
        for (const QPointer<SteppedTicker>& ticker : tickers_) {
            // A tick due exactly at the end still fires. Of two due together, the one made first
            // wins, as the comparison is strict.
            if (ticker && ticker->isActive() && ticker->due <= until &&
                (!next || ticker->due < next->due))
                next = ticker;
        }
        return next;
    }

    qint64 now_ = 0;
    std::vector<QPointer<SteppedTicker>> tickers_;
};

} // namespace tessarine::test
