#pragma once

#include <QObject>

#include <memory>

namespace tessarine {

// A repeating or one-off timer. The window's parts take theirs from a
// TimeSource, so that a test can step time by hand instead of sleeping.
class Ticker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts afresh: the first tick comes a whole interval from now.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // From the next start on.
    virtual void setInterval(int intervalMs) = 0;

signals:
    void ticked();
};

// Where the window's parts get the time.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Milliseconds from some fixed moment; never goes back.
    virtual qint64 milliseconds() const = 0;

    // A stopped ticker, owned by parent, that ticks every intervalMs once
    // started, or once only.
    enum class Repeat { Every, Once };
    virtual Ticker* makeTicker(int intervalMs, Repeat repeat, QObject* parent) = 0;
};

// The system's monotonic clock and Qt's timers.
std::unique_ptr<TimeSource> makeSystemTimeSource();

} // namespace tessarine
