#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tessarine {

// Writes files on a thread of its own, one after another in the order asked,
// so that a slow disk or another window's lock never holds the window up. A
// write asked again under the same name before it began is made once, as
// last asked. Every write asked is made before the writer goes.
class BackgroundWriter : public QObject {
    Q_OBJECT

public:
    // Makes the write; returns why it failed, or nothing.
    using Write = std::function<QString()>;

    explicit BackgroundWriter(QObject* parent = nullptr);
    // Waits for every write asked.
    ~BackgroundWriter() override;

    void ask(const QString& name, Write write);
    // Drops a write of this name not yet begun, waits for the one under way,
    // then makes this one on the caller's thread: for a window about to go.
    QString writeNow(const QString& name, const Write& write);
    // Waits until every write asked is made, at most `bound`; true when
    // they are.
    bool waitUntilWritten(std::chrono::milliseconds bound);

signals:
    // A write asked made in the background failed, told on the owner's
    // thread.
    void failed(const QString& why);

private:
    struct Asked {
        QString name;
        Write write;
    };
    void run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Asked> asked_;
    bool writing_ = false;
    std::jthread thread_; // started by the first write asked
};

} // namespace tessarine
