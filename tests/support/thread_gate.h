// A gate that work on another thread stops at until the test opens it, so
// that a test holds the work at a point it knows, and knows that it is there,
// without sleeping.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace tessarine::test {

// Long enough for any thread of a test to get anywhere on a slow, busy
// machine; only a test that is going to fail waits this long.
inline constexpr std::chrono::seconds kThreadBound{60};

class ThreadGate {
public:
    // On the worker's thread: counts its arrival, then waits until the gate
    // opens or stop is asked. True when it was let through.
    bool pass(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        ++arrivals_;
        changed_.notify_all();
        return changed_.wait(lock, stop, [this] { return open_; });
    }

    // On the test's thread: waits until count workers have arrived in all,
    // at most kThreadBound.
    bool waitForArrivals(int count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kThreadBound, [&] { return arrivals_ >= count; });
    }

    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    int arrivals() const
    {
        const std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    int arrivals_ = 0;
    bool open_ = false;
};

} // namespace tessarine::test
