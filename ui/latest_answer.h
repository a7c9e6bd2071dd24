#pragma once

#include <QMetaObject>
#include <QObject>

#include <stop_token>
#include <thread>
#include <utility>

namespace tessarine {

// Work done off the window's thread whose answer matters only while it is the
// latest asked for: a newer ask, a cancel or the end of its owner stops the
// work under way (through its stop token, which the work must heed) and
// drops its answer. The answer is taken on the owner's thread.
//
// Keep it a member of its owner, so that it lives exactly as long: an answer
// posted to an owner that is gone is dropped by Qt.
template <typename Answer> class LatestAnswer {
public:
    explicit LatestAnswer(QObject& owner) : owner_(owner) {}
    // Stops the work under way and waits for its thread.
    ~LatestAnswer() { cancel(); }

    LatestAnswer(const LatestAnswer&) = delete;
    LatestAnswer& operator=(const LatestAnswer&) = delete;

    // Runs work(stop) on a thread of its own; unless something newer came
    // first, take(answer) then runs on the owner's thread.
    template <typename Work, typename Take> void ask(Work work, Take take)
    {
        cancel();
        busy_ = true;
        const quint64 asked = generation_;
        worker_ = std::jthread([this, asked, work = std::move(work),
                                take = std::move(take)](std::stop_token stop) mutable {
            Answer answer = work(stop);
            if (stop.stop_requested())
                return;
            QMetaObject::invokeMethod(
                &owner_,
                [this, asked, take = std::move(take), answer = std::move(answer)]() mutable {
                    if (asked != generation_)
                        return;
                    busy_ = false;
                    take(std::move(answer));
                },
                Qt::QueuedConnection);
        });
    }

    // Stops the work under way, waits for it, and drops any answer of it.
    void cancel()
    {
        ++generation_;
        if (worker_.joinable()) {
            worker_.request_stop();
            worker_.join();
        }
        busy_ = false;
    }

    // An answer is on its way: asked for, and not yet taken or dropped.
    bool isBusy() const { return busy_; }

private:
    QObject& owner_;
    std::jthread worker_;
    quint64 generation_ = 0; // only on the owner's thread
    bool busy_ = false;
};

} // namespace tessarine
